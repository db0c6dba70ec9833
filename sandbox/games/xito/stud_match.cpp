/*
 * Keeps the cards, coins and turn of one stud hand, with no clock and no messages: the caller
 * reads the returned Move and decides when to go on. The constructor deals two cards, each
 * NextCard opens a betting round or leaves the turn at 0, and the moves check their conditions
 * before After books the coins and finds the next player. A turn of 0 means that nobody may bet.
 * Settle closes the hand and pays the pots.
 */
#include "sandbox/games/xito/stud_match.h"

#include <algorithm>

namespace ZUVI::sandbox::xito {

using XARN::XiTo::CardType;
using XARN::XiTo::Action::FollowOrFold;
using XARN::XiTo::Action::RaiseOrCheck;

// A royal flush has no type of its own here and counts as a straight flush. The return after the
// switch answers for a value outside the listed categories.
CardType TypeOf(hands::Category category) {
  switch (category) {
    case hands::Category::HighCard: return CardType::MAU_THAU;
    case hands::Category::Pair: return CardType::DZACH;
    case hands::Category::TwoPairs: return CardType::THU;
    case hands::Category::Trips: return CardType::SAM_CO;
    case hands::Category::Straight: return CardType::SANH;
    case hands::Category::Flush: return CardType::THUNG;
    case hands::Category::FullHouse: return CardType::CU_LU;
    case hands::Category::Quads: return CardType::TU_QUY;
    case hands::Category::StraightFlush:
    case hands::Category::RoyalFlush: return CardType::THUNG_PHA_SANH;
  }
  return CardType::KO_KET_QUA;
}

// Player numbers run from 1 in the entrants' order, so player `pn` sits at index pn - 1. Negative
// money becomes 0, which counts as all in, so such a player is dealt cards but gets no turn.
StudMatch::StudMatch(std::vector<Entrant> entrants, std::int64_t bet) : bet_(bet) {
  int pn = 0;
  for (Entrant& entrant : entrants) {
    StudPlayer player{.pn = ++pn, .uid = entrant.uid, .money = std::max<std::int64_t>(0, entrant.money)};
    player.hand = std::move(entrant.hand);
    // Exactly five entries, short hands padded with card 0, keep the two-card copy below and the
    // indexing in NextCard within range.
    player.hand.resize(5, 0);
    player.cards.assign(player.hand.begin(), player.hand.begin() + 2);
    players_.push_back(std::move(player));
  }
  cardsEach_ = 2;
}

// The pointer stays good for the life of the match, because players_ grows only in the
// constructor. Null for 0 or a number past the last player.
const StudPlayer* StudMatch::Player(int pn) const {
  return pn >= 1 && pn <= static_cast<int>(players_.size()) ? &players_[pn - 1] : nullptr;
}

StudPlayer* StudMatch::Mutable(int pn) { return const_cast<StudPlayer*>(Player(pn)); }

// Null for a user who was not dealt into this hand, such as a watcher.
const StudPlayer* StudMatch::OfUser(std::int64_t uid) const {
  for (const StudPlayer& player : players_) {
    if (player.uid == uid) return &player;
  }
  return nullptr;
}

int StudMatch::Live() const {
  return static_cast<int>(std::ranges::count_if(players_, [](const StudPlayer& p) { return !p.folded; }));
}

int StudMatch::CanBet() const {
  return static_cast<int>(std::ranges::count_if(players_, [](const StudPlayer& p) { return !p.folded && !p.allIn(); }));
}

std::int64_t StudMatch::Pot() const {
  std::int64_t pot = 0;
  for (const StudPlayer& player : players_) pot += player.put;
  return pot;
}

// The most that one player has put in this round. Folded players count too, so a bet stands for
// the others after its maker has folded.
std::int64_t StudMatch::High() const {
  std::int64_t high = 0;
  for (const StudPlayer& player : players_) high = std::max(high, player.round);
  return high;
}

// Compares only face-up cards, and only of players who can still bet: an all-in player with the
// best cards is passed over. On equal cards the lower player number wins, as only a strictly
// better value replaces the best.
int StudMatch::FirstToAct() const {
  const StudPlayer* best = nullptr;
  hands::HandValue bestValue;
  for (const StudPlayer& player : players_) {
    if (player.folded || player.allIn()) continue;
    // The cards that everyone sees: all but the one turned down.
    std::vector<int> shown;
    for (std::size_t i = 0; i < player.cards.size(); ++i) {
      if (i != 1) shown.push_back(player.cards[i]);
    }
    hands::HandValue value = hands::Rank(shown);
    if (!best || value > bestValue) {
      best = &player;
      bestValue = std::move(value);
    }
  }
  return best ? best->pn : 0;
}

int StudMatch::NextCard() {
  if (ended_ || cardsEach_ >= 5) return 0;
  for (StudPlayer& player : players_) {
    player.round = 0;
    player.acted = false;
    // A live player's card count is the index of his next card in `hand`. Folded players get none,
    // so their count falls behind cardsEach_.
    if (!player.folded) player.cards.push_back(player.hand[player.cards.size()]);
  }
  ++cardsEach_;
  turn_ = CanBet() >= 2 ? FirstToAct() : 0;
  return turn_;
}

// Capped at the player's money: with 300 as the round's high, 100 already in and 150 left, he
// follows with 150 rather than 200 and is all in.
std::int64_t StudMatch::ToFollow(int pn) const {
  const StudPlayer* player = Player(pn);
  return player ? std::min(player->money, High() - player->round) : 0;
}

int StudMatch::ModeOf(int pn) const { return ToFollow(pn) > 0 ? FollowOrFold : RaiseOrCheck; }

// With a bet of 100 and 200 to follow this is 300, the follow included. A player whose money does
// not exceed the follow gets just that money, the same sum as ToFollow.
std::int64_t StudMatch::MinRaise(int pn) const {
  const StudPlayer* player = Player(pn);
  return player ? std::min(player->money, ToFollow(pn) + bet_) : 0;
}

bool StudMatch::HandOver() const { return ended_ || Live() <= 1 || (turn_ == 0 && cardsEach_ >= 5); }

// Goes once round the table from the seat after `pn`, wrapping past the last: after player 3 of 4
// come 4, 1, 2, then 3 himself. Someone who has acted is asked again only if a later raise left
// him below the high.
int StudMatch::NextToAct(int pn) const {
  const int count = static_cast<int>(players_.size());
  const std::int64_t high = High();
  for (int step = 1; step <= count; ++step) {
    const StudPlayer& player = players_[(pn - 1 + step) % count];
    if (player.folded || player.allIn()) continue;
    if (!player.acted || player.round < high) return player.pn;
  }
  return 0;
}

// Books a move that the caller has already checked; nothing here tests the amount. The coins are
// moved first, because Live, CanBet and ToFollow below must see the state after the move.
Move StudMatch::After(StudPlayer& player, std::int64_t put) {
  player.money -= put;
  player.put += put;
  player.round += put;
  player.acted = true;
  Move move{.accepted = true, .put = put};
  // A lone player who can still bet has nobody to bet against once everyone else has folded or is all in.
  turn_ = Live() <= 1 ? 0 : NextToAct(player.pn);
  // A lone bettor keeps the turn while he owes a follow. If B is all in, A folds and C has nothing
  // to follow, the round ends without asking C.
  if (turn_ > 0 && CanBet() == 1 && ToFollow(turn_) == 0) turn_ = 0;
  if (Live() <= 1) ended_ = true;
  if (turn_ > 0) {
    move.np = turn_;
    move.nac = ModeOf(turn_);
    move.follow = ToFollow(turn_);
  } else {
    move.nac = HandOver() ? XARN::XiTo::Action::EndMatch : XARN::XiTo::Action::EndRound;
  }
  return move;
}

Move StudMatch::Check(int pn) {
  StudPlayer* player = Mutable(pn);
  if (!player || pn != turn_) return Refuse("It is not your turn.");
  if (ToFollow(pn) > 0) return Refuse("There is a bet to follow.");
  return After(*player, 0);
}

Move StudMatch::Raise(int pn, std::int64_t coins) {
  StudPlayer* player = Mutable(pn);
  if (!player || pn != turn_) return Refuse("It is not your turn.");
  if (ToFollow(pn) > 0) return Refuse("There is a bet to follow.");
  if (coins > player->money) return Refuse("That is more than you have at the table.");
  // With a bet of 100 and 60 left, only 60 passes. The test against zero matters when the table's
  // bet is itself 0.
  if (coins < std::min(player->money, bet_) || coins <= 0) return Refuse("That raise is too small.");
  return After(*player, coins);
}

Move StudMatch::Follow(int pn) {
  StudPlayer* player = Mutable(pn);
  if (!player || pn != turn_) return Refuse("It is not your turn.");
  const std::int64_t follow = ToFollow(pn);
  if (follow <= 0) return Refuse("There is no bet to follow.");
  return After(*player, follow);
}

// `coins` is the whole sum put in: with 200 to follow and a bet of 100, at least 300 unless the
// player has less.
Move StudMatch::FollowAndRaise(int pn, std::int64_t coins) {
  StudPlayer* player = Mutable(pn);
  if (!player || pn != turn_) return Refuse("It is not your turn.");
  if (ToFollow(pn) <= 0) return Refuse("There is no bet to follow.");
  if (coins > player->money) return Refuse("That is more than you have at the table.");
  if (coins < MinRaise(pn)) return Refuse("That raise is too small.");
  return After(*player, coins);
}

// The one move allowed out of turn, for a player who leaves. What he has put in stays in the pot.
Move StudMatch::Fold(int pn) {
  StudPlayer* player = Mutable(pn);
  if (!player || player->folded) return Refuse("You are not in this hand.");
  const bool onTurn = pn == turn_;
  player->folded = true;
  player->acted = true;
  if (!onTurn) {
    // A player who leaves out of turn: the turn stays where it is, unless nobody is left to bet against.
    if (Live() <= 1) {
      ended_ = true;
      turn_ = 0;
    }
    Move move{.accepted = true, .np = turn_};
    move.nac = turn_ ? ModeOf(turn_) : XARN::XiTo::Action::EndMatch;
    move.follow = turn_ ? ToFollow(turn_) : 0;
    return move;
  }
  return After(*player, 0);
}

CardType StudMatch::TypeOf(const StudPlayer& player) const {
  if (player.folded) return CardType::UP_BAI;
  if (player.cards.size() < 5) return CardType::KO_KET_QUA;
  // The qualifier is needed: inside the class, the member TypeOf hides the free function of the
  // same name.
  return xito::TypeOf(hands::Rank(player.cards).category);
}

// To be called once: `put` is not cleared, so a second call would pay the same pots again.
std::vector<Settled> StudMatch::Settle() {
  ended_ = true;
  turn_ = 0;
  std::vector<hands::Stake> stakes;
  std::vector<hands::HandValue> values;
  for (const StudPlayer& player : players_) {
    stakes.push_back({.amount = player.put, .folded = player.folded});
    values.push_back(hands::Rank(player.cards));
  }
  const std::vector<hands::Pot> pots = hands::Pots(stakes);
  const std::vector<std::int64_t> paid =
      hands::Payouts(pots, static_cast<int>(players_.size()), [&](int a, int b) { return values[a] <=> values[b]; });
  std::vector<Settled> settled;
  for (std::size_t i = 0; i < players_.size(); ++i) {
    StudPlayer& player = players_[i];
    player.money += paid[i];
    // The change is the payout less the player's own stake: 900 paid on 300 put in gives 600, and
    // nothing paid gives -300.
    settled.push_back({.pn = player.pn,
                       .uid = player.uid,
                       .change = paid[i] - player.put,
                       .money = player.money,
                       .type = TypeOf(player)});
  }
  return settled;
}

}  // namespace ZUVI::sandbox::xito
