/*
 * Plays one match as a state machine: Apply checks the player and the turn, then hands the action
 * to a handler, which changes the state and answers with an Outcome. A turn goes from Draw to
 * Discard, and in the last round from Draw to LayDown, then Send if a card fits a meld of another,
 * then Discard, which passes the turn on. The handlers refuse before they change anything, so a
 * refused request leaves the match as it was. Player pn is players_[pn - 1], a rule that the turn
 * order and the standings both rest on.
 */
#include "sandbox/games/phom/phom_match.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "cardrules/phom_score.h"

namespace ZUVI::sandbox::phom {
namespace {

namespace PHOM = CARD::PHOM;

/// The last in the standing, and whoever leaves, pay this many bets; each place above pays one bet less.
constexpr int kMomBets = 4;
/// What every other player pays the one who declares U.
constexpr int kUBets = 5;
/// An eat in the eater's fourth round.
constexpr int kLastEatBets = 4;

bool Has(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

// Cards that `from` does not hold are passed over. LayDown and Swap need this, since part of what
// they remove lies in an eaten meld and not in the hand.
void Remove(Cards& from, const Cards& cards) {
  std::erase_if(from, [&](int card) { return Has(cards, card); });
}

Cards Sorted(Cards cards) {
  std::ranges::sort(cards);
  return cards;
}

// Works on a copy, so the caller's order stays. It also refuses numbers outside the deck. An empty
// list passes, so a caller that needs a card must check for that itself, as Send does.
bool AllDifferent(Cards cards) {
  std::ranges::sort(cards);
  return std::ranges::adjacent_find(cards) == cards.end() &&
         std::ranges::all_of(cards, [](int card) { return card >= 0 && card < CARD::kCardCount; });
}

Outcome Refuse(std::string why) { return {.refusal = std::move(why)}; }

}  // namespace

// The hands must already be dealt, ten cards to firstPn and nine to the others; nothing here
// counts them. A number of rounds outside 1 to kRounds is brought to the nearer end.
PhomMatch::PhomMatch(std::vector<Player> players, Cards deck, int firstPn, std::int64_t bet, int rounds)
    : players_(std::move(players)),
      deck_(std::move(deck)),
      firstPn_(firstPn),
      bet_(bet),
      rounds_(std::clamp(rounds, 1, kRounds)),
      turnPn_(firstPn) {
  // The position in the vector gives the play number, whatever the caller put there. The hands are
  // sorted here because Draw later inserts by binary search.
  for (std::size_t i = 0; i < players_.size(); ++i) {
    players_[i].pn = static_cast<int>(i) + 1;
    std::ranges::sort(players_[i].hand);
  }
  // The leader discards first, without drawing; in a match of one round that is his lay-down turn.
  stage_ = LayDownTurn() ? Stage::LayDown : Stage::Discard;
}

// The cards are the numbers from 0 up, shuffled and cut from the front. Four players take 10 + 9 +
// 9 + 9 = 37 of them, and what is left is the deck.
PhomMatch PhomMatch::Deal(const std::vector<std::pair<std::int64_t, int>>& seated, int firstPn, std::int64_t bet,
                          Random& random) {
  Cards deck(CARD::kCardCount);
  std::iota(deck.begin(), deck.end(), 0);
  random.Shuffle(deck);
  std::vector<Player> players;
  auto next = deck.begin();
  for (const auto& [uid, seat] : seated) {
    // The play number is not set yet, so it is taken from how many players were dealt before this
    // one.
    const int count = static_cast<int>(players.size()) + 1 == firstPn ? kHandSize + 1 : kHandSize;
    players.push_back({.uid = uid, .seat = seat, .hand = Cards(next, next + count)});
    next += count;
  }
  return PhomMatch(std::move(players), Cards(next, deck.end()), firstPn, bet);
}

// The pointer stays valid for the whole match, as players_ does not grow or shrink after the
// constructor. A number that nobody has, 0 among them, gives null.
Player* PhomMatch::Find(int pn) {
  const auto found = std::ranges::find(players_, pn, &Player::pn);
  return found == players_.end() ? nullptr : &*found;
}

const Player* PhomMatch::ByPn(int pn) const { return const_cast<PhomMatch*>(this)->Find(pn); }

const Player* PhomMatch::Of(std::int64_t uid) const {
  const auto found = std::ranges::find(players_, uid, &Player::uid);
  return found == players_.end() ? nullptr : &*found;
}

// The next player who has not left, going round the table, or 0 when nobody else remains. With
// four players and after = 4, the first step looks at index (3 + 1) % 4 = 0, which is player 1. It
// also works when `after` has just left.
int PhomMatch::NextActive(int after) const {
  const int count = static_cast<int>(players_.size());
  for (int step = 1; step <= count; ++step) {
    const Player& player = players_[(after - 1 + step) % count];
    if (!player.quit && player.pn != after) return player.pn;
  }
  return 0;
}

// The remainder of a negative number is negative in C++, hence the second + count. For turnPn_ = 1
// among four, (0 - 1) % 4 is -1, plus 4 is 3, which is player 4. The loop stops before it comes
// back to the player on turn.
int PhomMatch::previousPn() const {
  const int count = static_cast<int>(players_.size());
  for (int step = 1; step < count; ++step) {
    const Player& player = players_[((turnPn_ - 1 - step) % count + count) % count];
    if (!player.quit) return player.pn;
  }
  return 0;
}

int PhomMatch::ActiveCount() const { return static_cast<int>(std::ranges::count(players_, false, &Player::quit)); }

// The cap matters once the player has made his last discard, when discards + 1 would be 5 in a
// match of four rounds.
int PhomMatch::round() const {
  const Player* player = ByPn(turnPn_);
  return player ? std::min(player->discards + 1, rounds_) : rounds_;
}

// Counts discards, not draws, so the answer is the same before and after the player takes a card.
// In four rounds it holds from his third discard on, in a match of one round from the start.
bool PhomMatch::LayDownTurn() const {
  const Player* player = ByPn(turnPn_);
  return player && !player->laidDown && player->discards == rounds_ - 1;
}

Combinations PhomMatch::EatenMelds(const Player& player) const {
  Combinations melds;
  for (const Meld& meld : player.eaten) melds.push_back(meld.cards);
  return melds;
}

// The pointer goes into table_ and is lost when a meld is added there; Send keeps such pointers
// only while no meld is added.
Meld* PhomMatch::LaidMeld(int id) {
  const auto found = std::ranges::find(table_, id, &Meld::id);
  return found == table_.end() ? nullptr : &*found;
}

void PhomMatch::StartTurn(int pn) {
  turnPn_ = pn;
  stage_ = Stage::Draw;
}

// The stage is checked here for the actions that belong to one stage. Swap and U are open in two,
// Discard and LayDown, and check that themselves.
Outcome PhomMatch::Apply(int pn, const Action& action) {
  Player* player = Find(pn);
  if (ended_ || !player || player->quit) return Refuse("There is no match for you at this table.");
  if (pn != turnPn_) return Refuse("It is not your turn.");
  switch (action.kind) {
    case Action::Draw: return stage_ == Stage::Draw ? Draw(*player) : Refuse("You cannot draw now.");
    case Action::Eat: return stage_ == Stage::Draw ? Eat(*player, action.cards) : Refuse("You cannot eat now.");
    case Action::Discard:
      if (stage_ != Stage::Discard || action.cards.size() != 1) return Refuse("You cannot discard now.");
      return Discard(*player, action.cards.front());
    case Action::LayDown:
      return stage_ == Stage::LayDown ? LayDown(*player, action.cards) : Refuse("You cannot lay down now.");
    case Action::Send:
      return stage_ == Stage::Send ? Send(*player, action.sends) : Refuse("You cannot send cards now.");
    case Action::Pass: return stage_ == Stage::Send ? Pass(*player) : Refuse("You cannot send cards now.");
    case Action::Swap: return Swap(*player, action.meld, action.cards);
    case Action::U: return DeclareU(*player);
  }
  return Refuse("You cannot do that now.");
}

// The stage must be set before CanDeclareU is asked, because that refuses in the Draw stage.
Outcome PhomMatch::AfterTaking(Player& player, Outcome outcome) {
  stage_ = LayDownTurn() ? Stage::LayDown : Stage::Discard;
  outcome.accepted = true;
  outcome.nextPn = player.pn;
  outcome.nextStage = stage_;
  outcome.mayDeclareU = CanDeclareU(player.pn);
  return outcome;
}

// Cards leave the deck by moving drawn_ on; deck_ itself keeps its size. Drawing gives up the last
// discard, which nobody can eat afterwards.
Outcome PhomMatch::Draw(Player& player) {
  if (deckLeft() <= 0) return Refuse("The deck is empty.");
  const int card = deck_[drawn_++];
  player.hand.insert(std::ranges::upper_bound(player.hand, card), card);
  lastDiscard_ = -1;
  return AfterTaking(player, {.card = card});
}

Outcome PhomMatch::Eat(Player& player, const Cards& cards) {
  // The second test closes the discard of a player who has left: previousPn skips him, so the
  // numbers no longer agree.
  if (lastDiscard_ < 0 || lastDiscarderPn_ != previousPn()) return Refuse("There is no discard to eat.");
  if (!AllDifferent(cards) || !PHOM::CanEat(player.hand, EatenMelds(player), lastDiscard_, cards)) {
    return Refuse("Those cards make no meld with the discard.");
  }
  Player& discarder = *Find(lastDiscarderPn_);
  Cards meld = cards;
  meld.push_back(lastDiscard_);
  Meld eaten{.id = nextMeldId_++, .cards = Sorted(meld), .eaten = lastDiscard_, .pn = player.pn};
  Remove(player.hand, cards);
  // The card moves from the discarder's row into the meld, so that it does not lie in two places.
  // His count of discards stays, since the rounds are reckoned by it.
  if (!discarder.row.empty() && discarder.row.back() == lastDiscard_) discarder.row.pop_back();
  const bool last = LayDownTurn();
  ++player.eats;
  ++discarder.eatenFrom;
  if (last) ++player.lastEats, ++discarder.lastEatenFrom;
  // player.eats already counts this eat, so the first costs one bet, the second two and the third
  // three. In the last round the price is kLastEatBets whatever came before: with a bet of 100, a
  // second eat moves 200, or 400 if it falls in that round.
  const int bets = last ? kLastEatBets : player.eats;
  player.eaten.push_back(eaten);
  lastDiscard_ = -1;
  return AfterTaking(player,
                     {.card = eaten.eaten, .meld = eaten, .transfer = Transfer{discarder.pn, player.pn, bet_ * bets}});
}

Outcome PhomMatch::Discard(Player& player, int card) {
  if (!Has(player.hand, card)) return Refuse("You do not hold that card.");
  std::erase(player.hand, card);
  player.row.push_back(card);
  ++player.discards;
  lastDiscard_ = card;
  lastDiscarderPn_ = player.pn;
  Outcome outcome{.accepted = true, .card = card};
  // The match is over when each player still in it has made his discards, 16 in all for four
  // players and four rounds. The outcome then names no next player.
  const bool allDone =
      std::ranges::all_of(players_, [&](const Player& other) { return other.quit || other.discards >= rounds_; });
  if (allDone) {
    ended_ = true;
    outcome.ended = true;
    return outcome;
  }
  // The turn moves before the outcome is filled in, so nextPn and nextStage describe the next
  // player's draw.
  StartTurn(NextActive(player.pn));
  outcome.nextPn = turnPn_;
  outcome.nextStage = stage_;
  return outcome;
}

Outcome PhomMatch::LayDown(Player& player, const Cards& cards) {
  Cards eatenCards;
  // The hand does not contain the cards of eaten melds, so both are put together to see what he
  // may lay down.
  Cards held = player.hand;
  for (const Meld& meld : player.eaten) {
    eatenCards.push_back(meld.eaten);
    held.insert(held.end(), meld.cards.begin(), meld.cards.end());
  }
  if (!AllDifferent(cards) || !std::ranges::all_of(cards, [&](int card) { return Has(held, card); })) {
    return Refuse("You do not hold those cards.");
  }
  // Each card of an eaten meld must be among the cards laid down, but the cards may be grouped
  // anew. The eaten cards go along to PHOM::LayDown for that.
  for (const Meld& meld : player.eaten) {
    if (!std::ranges::all_of(meld.cards, [&](int card) { return Has(cards, card); })) {
      return Refuse("Your eaten melds must be laid down.");
    }
  }
  const auto melds = PHOM::LayDown(cards, eatenCards);
  if (!melds) return Refuse("Those cards are not melds.");
  Cards rest = player.hand;
  Remove(rest, cards);
  // The turn still ends with a discard. A player with two eaten melds of three has 10 - 6 = 4
  // cards in hand, so he can lay down one more meld of three and no more.
  if (rest.empty()) return Refuse("Keep a card to discard.");

  Outcome outcome;
  for (const Cards& cards : *melds) {
    Meld laid{.cards = cards, .pn = player.pn};
    // A meld with an eaten card in it keeps the id that clients learned at the eat; the others,
    // still at id 0, get a fresh one.
    for (const Meld& eaten : player.eaten) {
      if (Has(cards, eaten.eaten)) laid.id = eaten.id, laid.eaten = eaten.eaten;
    }
    if (laid.id == 0) laid.id = nextMeldId_++;
    table_.push_back(laid);
    player.laid.push_back(laid.id);
    outcome.laid.push_back(laid);
  }
  player.hand = std::move(rest);
  player.eaten.clear();
  // Set even when no meld was laid, since he has had his turn to do so; Standings then finds
  // `laid` empty and counts him as mom.
  player.laidDown = true;
  player.layOrder = ++laidCount_;
  // Sendable reads the hand, the laid ids and the table, so it must come after those are changed.
  stage_ = Sendable(player.pn).empty() ? Stage::Discard : Stage::Send;
  return Continue(player, std::move(outcome));
}

Outcome PhomMatch::Continue(Player& player, Outcome outcome) {
  outcome.accepted = true;
  outcome.nextPn = player.pn;
  outcome.nextStage = stage_;
  return outcome;
}

std::vector<std::pair<int, Cards>> PhomMatch::Sendable(int pn) const {
  const Player* player = ByPn(pn);
  std::vector<std::pair<int, Cards>> sendable;
  if (!player || player->laid.empty()) return sendable;
  Combinations others;
  std::vector<int> ids;
  // ids runs beside others, because a sending names its meld by the position in that list and not
  // by id.
  for (const Meld& meld : table_) {
    if (meld.pn == pn) continue;
    others.push_back(meld.cards);
    ids.push_back(meld.id);
  }
  std::size_t total = 0;
  for (const PHOM::Sending& sending : PHOM::SendTargets(player->hand, others)) {
    sendable.emplace_back(ids[sending.meld], sending.cards);
    total += sending.cards.size();
  }
  // A run grows a card at a time, so the last card sent can stay behind without spoiling the others.
  if (total > 0 && total >= player->hand.size()) {
    // With two cards in hand that both fit, total is 2 and one is taken back, so one goes and one
    // stays to discard. An entry emptied by this is dropped.
    sendable.back().second.pop_back();
    if (sendable.back().second.empty()) sendable.pop_back();
  }
  return sendable;
}

Outcome PhomMatch::Send(Player& player, const std::vector<std::pair<int, Cards>>& sends) {
  if (sends.empty()) return Pass(player);
  Cards all;
  for (const auto& [id, cards] : sends) all.insert(all.end(), cards.begin(), cards.end());
  if (player.laid.empty()) return Refuse("Only a player who has laid a meld down may send cards.");
  if (all.empty() || !AllDifferent(all) ||
      !std::ranges::all_of(all, [&](int card) { return Has(player.hand, card); })) {
    return Refuse("You do not hold those cards.");
  }
  if (all.size() >= player.hand.size()) return Refuse("Keep a card to discard.");
  // Each meld as it would be, checked before any of them changes.
  std::vector<std::pair<Meld*, Cards>> grown;
  for (const auto& [id, cards] : sends) {
    Meld* meld = LaidMeld(id);
    if (!meld || meld->pn == player.pn) return Refuse("There is no such meld to send to.");
    // A request may name one meld twice, so the second entry builds on the first. To 2-3-4, a 5
    // and then a 6 make 2-3-4-5 and 2-3-4-5-6; the 6 first is refused, as 2-3-4-6 is no meld.
    const auto earlier = std::ranges::find(grown, meld, &std::pair<Meld*, Cards>::first);
    Cards joined = earlier != grown.end() ? earlier->second : meld->cards;
    joined.insert(joined.end(), cards.begin(), cards.end());
    if (!PHOM::IsMeld(joined)) return Refuse("Those cards do not fit that meld.");
    if (earlier != grown.end()) {
      earlier->second = std::move(joined);
    } else {
      grown.emplace_back(meld, std::move(joined));
    }
  }
  for (auto& [meld, cards] : grown) meld->cards = Sorted(std::move(cards));
  Remove(player.hand, all);
  // There is one sending in a turn, so whatever the player wants to send must come in a single
  // request.
  stage_ = Stage::Discard;
  return Continue(player, {.sent = sends});
}

Outcome PhomMatch::Pass(Player& player) {
  stage_ = Stage::Discard;
  return Continue(player, {});
}

// The new meld has the old size and keeps the eaten card, so the hand keeps its size too. With
// 7-7-7 of which the seven of hearts was eaten, and the 8 and 9 of hearts in hand, the run 7-8-9
// may take its place and the two other sevens return to the hand.
Outcome PhomMatch::Swap(Player& player, int id, const Cards& cards) {
  if ((stage_ != Stage::Discard && stage_ != Stage::LayDown) || player.laidDown) {
    return Refuse("You cannot swap a meld now.");
  }
  const auto found = std::ranges::find(player.eaten, id, &Meld::id);
  if (found == player.eaten.end()) return Refuse("You have no such eaten meld.");
  Meld& meld = *found;
  const bool fromHand =
      std::ranges::all_of(cards, [&](int card) { return Has(meld.cards, card) || Has(player.hand, card); });
  if (!AllDifferent(cards) || cards.size() != meld.cards.size() || !Has(cards, meld.eaten) || !fromHand ||
      !PHOM::IsMeld(cards)) {
    return Refuse("Those cards do not make the meld anew.");
  }
  Outcome outcome{.before = meld};
  Cards returned = meld.cards;
  Remove(returned, cards);
  Remove(player.hand, cards);
  player.hand.insert(player.hand.end(), returned.begin(), returned.end());
  std::ranges::sort(player.hand);
  meld.cards = Sorted(cards);
  outcome.meld = meld;
  outcome.accepted = true;
  outcome.nextPn = player.pn;
  outcome.nextStage = stage_;
  outcome.mayDeclareU = CanDeclareU(player.pn);
  return outcome;
}

// Open only between taking a card and laying down. The leader counts as having taken one, as he
// starts with ten cards in the Discard stage, or LayDown in a match of one round.
bool PhomMatch::CanDeclareU(int pn) const {
  const Player* player = ByPn(pn);
  if (ended_ || !player || pn != turnPn_ || player->laidDown) return false;
  if (stage_ != Stage::Discard && stage_ != Stage::LayDown) return false;
  return PHOM::IsU(player->hand, EatenMelds(*player), 1);
}

Outcome PhomMatch::DeclareU(Player& player) {
  if (!CanDeclareU(player.pn)) return Refuse("You are not U.");
  const auto arrangement = PHOM::Arrange(player.hand, EatenMelds(player));
  Outcome outcome{.accepted = true, .ended = true};
  // These melds go into the outcome alone, with id 0. The table, the hand and the eaten melds stay
  // as they are, and Standings arranges them again.
  for (const Cards& cards : arrangement->melds) outcome.laid.push_back({.cards = cards, .pn = player.pn});
  player.u = true;
  uPn_ = player.pn;
  ended_ = true;
  return outcome;
}

// May come on anybody's turn; the stage changes only if the one who leaves was on turn. If he had
// not drawn yet, the discard before him stays open to the next player. His leaving can also end
// the match, when he alone still had a discard to make.
Outcome PhomMatch::Quit(int pn) {
  Player* player = Find(pn);
  if (ended_ || !player || player->quit) return {};
  player->quit = true;
  if (firstPn_ == pn) firstPn_ = NextActive(pn);
  const bool allDone =
      std::ranges::all_of(players_, [&](const Player& other) { return other.quit || other.discards >= rounds_; });
  if (ActiveCount() < 2 || allDone) {
    ended_ = true;
    return {.accepted = true, .ended = true};
  }
  if (turnPn_ == pn) StartTurn(NextActive(pn));
  return {.accepted = true, .nextPn = turnPn_, .nextStage = stage_};
}

// Changes nothing; the caller passes the action to Apply like one from a player.
Action PhomMatch::Choice(bool eager) const {
  const Player* player = ByPn(turnPn_);
  if (ended_ || !player) return {};
  const Combinations eaten = EatenMelds(*player);
  switch (stage_) {
    case Stage::Draw:
      if (eager && lastDiscard_ >= 0 && lastDiscarderPn_ == previousPn()) {
        for (std::size_t a = 0; a < player->hand.size(); ++a) {
          for (std::size_t b = a + 1; b < player->hand.size(); ++b) {
            // Tries the hand two cards at a time, 36 pairs for nine cards, and takes the first
            // that fits.
            const Cards pair{player->hand[a], player->hand[b]};
            if (PHOM::CanEat(player->hand, eaten, lastDiscard_, pair)) return {.kind = Action::Eat, .cards = pair};
          }
        }
      }
      return {.kind = Action::Draw};
    case Stage::Send: {
      const auto sendable = Sendable(player->pn);
      if (sendable.empty()) return {.kind = Action::Pass};
      return {.kind = Action::Send, .sends = sendable};
    }
    case Stage::LayDown: {
      if (eager && CanDeclareU(player->pn)) return {.kind = Action::U};
      auto arrangement = PHOM::Arrange(player->hand, eaten);
      Combinations melds = arrangement ? arrangement->melds : eaten;
      // Everything in melds: the last meld found in the hand stays there, to discard from.
      if (arrangement && arrangement->rest.empty() && melds.size() > eaten.size()) melds.pop_back();
      Cards cards;
      for (const Cards& meld : melds) cards.insert(cards.end(), meld.begin(), meld.end());
      return {.kind = Action::LayDown, .cards = cards};
    }
    case Stage::Discard: {
      if (eager && CanDeclareU(player->pn)) return {.kind = Action::U};
      const auto arrangement = PHOM::Arrange(player->hand, player->laidDown ? Combinations{} : eaten);
      // When the melds take in the whole hand, the discard has to break one, so the choice is from
      // the full hand. Of two cards with equal points, the one with the higher number goes.
      Cards rest = arrangement && !arrangement->rest.empty() ? arrangement->rest : player->hand;
      // The card that counts most goes first.
      const auto highest =
          std::ranges::max_element(rest, {}, [](int card) { return std::tuple(PHOM::Points(card), card); });
      return {.kind = Action::Discard, .cards = {*highest}};
    }
  }
  return {};
}

// Sorts by U, then those who stayed before those who left, then meld before mom, fewer points,
// earlier lay-down and play number. Someone who never laid down is valued by the best that
// PHOM::Arrange finds in his cards.
std::vector<Standing> PhomMatch::Standings() const {
  std::vector<Standing> standings;
  std::vector<std::tuple<int, bool, int, int, int>> order;  // quit, mom, points, lay order, pn
  for (const Player& player : players_) {
    const auto arrangement = PHOM::Arrange(player.hand, EatenMelds(player));
    const int points = player.laidDown || !arrangement ? PHOM::Points(player.hand) : arrangement->points;
    const bool mom = player.laidDown ? player.laid.empty() : (!arrangement || arrangement->melds.empty());
    standings.push_back({.pn = player.pn, .points = points, .mom = mom && !player.u});
    // Never having laid down is kept as 0, which would sort first; one more than the number of
    // players puts it last.
    const int layOrder = player.layOrder == 0 ? static_cast<int>(players_.size()) + 1 : player.layOrder;
    order.emplace_back(player.u ? -1 : player.quit, mom && !player.u, points, layOrder, player.pn);
  }
  std::ranges::sort(order);
  for (std::size_t place = 0; place < order.size(); ++place) {
    // The standings stay in play-number order, so the place is written to the slot pn - 1.
    standings[static_cast<std::size_t>(std::get<4>(order[place]) - 1)].rank = static_cast<int>(place) + 1;
  }
  return standings;
}

// Eats are not in here, as they were paid when they happened. With a bet of 100 and no mom, the
// second, third and fourth pay 100, 200 and 300; a mom or one who left pays 400. After a U each of
// the others pays 500.
std::vector<Transfer> PhomMatch::Settlement() const {
  std::vector<Transfer> transfers;
  const std::vector<Standing> standings = Standings();
  const auto winner = std::ranges::find(standings, 1, &Standing::rank);
  for (const Standing& standing : standings) {
    if (standing.rank == 1) continue;
    const Player& player = players_[static_cast<std::size_t>(standing.pn - 1)];
    const int bets = uPn_ != 0 ? kUBets : player.quit || standing.mom ? kMomBets : standing.rank - 1;
    transfers.push_back({.fromPn = standing.pn, .toPn = winner->pn, .coins = bet_ * bets});
  }
  return transfers;
}

}  // namespace ZUVI::sandbox::phom
