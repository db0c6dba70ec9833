/*
 * Joins the players' commands to a PhomMatch: a command becomes an Action, Act applies it, moves
 * the coins of an eat, reports the outcome to the members and then arms the next turn or ends the
 * match. Bots and expired turns go the same way, with the match's own choice as the action. Deal
 * makes the match, shuffled or from a script set beforehand, and End pays, sends the result and
 * waits for the humans before the next start. What a member is sent depends on who he is: hands,
 * drawn cards and eaten melds are shown in full only to their holder.
 */
#include "sandbox/games/phom/phom_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "sandbox/core/commands.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox::phom {
namespace {

namespace Cmd = CARDS::PHOM::Cmd;
namespace Request = CARDS::PHOM::Request;
namespace Response = CARDS::PHOM::Response;
using CARDS::PHOM::CardSendPhom;
using CARDS::PHOM::PhomPhom;
using XARN::XarnCommandKey::CMDChangeDealerUser;
using XARN::XarnCommandKey::CMDGameData;
using XARN::XarnCommandKey::CMDMatchResultInfo;
using XARN::XarnCommandKey::CMDReconnect;

/// A card that the viewer may not see.
constexpr int kHidden = CARD::kCardCount;
/// A table that a bot owns starts again this long after the end at the latest, whether its humans said they saw
/// the result or not.
constexpr double kResultSeconds = 15;

// Shows the cards openly; a caller that must hide some covers them in the record afterwards.
PhomPhom MeldRecord(const Meld& meld) { return {.id = meld.id, .lc = meld.cards, .pn = meld.pn, .eac = meld.eaten}; }

std::vector<CardSendPhom> SendRecords(const std::vector<std::pair<int, Cards>>& sends) {
  std::vector<CardSendPhom> records;
  for (const auto& [id, cards] : sends) records.push_back({.lc = cards, .ph = id});
  return records;
}

// The numbers of Stage go to the client as they are, so renumbering the enum would change the
// messages.
int Na(Stage stage) { return static_cast<int>(stage); }

}  // namespace

// Keeps a deal for the next match. Hands follow the order of HumansFirst, `first` is an index from
// 0 into it, and an empty hand is left to chance. The checks come before the deal is stored, so a
// refused one leaves the earlier script in place.
void PhomTable::Script(ScriptedDeal deal) {
  Cards all = deal.deck;
  for (const Cards& hand : deal.hands) all.insert(all.end(), hand.begin(), hand.end());
  std::ranges::sort(all);
  if (std::ranges::adjacent_find(all) != all.end() ||
      std::ranges::any_of(all, [](int card) { return card < 0 || card >= CARD::kCardCount; })) {
    throw CommandError("a scripted deal names a card twice, or one that is not a card");
  }
  if (deal.first < 0 || deal.first >= SeatCount()) throw CommandError("there is no player {} to lead", deal.first);
  if (deal.rounds < 1 || deal.rounds > kRounds) throw CommandError("a match has 1 to {} rounds", kRounds);
  for (std::size_t i = 0; i < deal.hands.size(); ++i) {
    // The leader's hand has the tenth card, because he discards without drawing.
    const std::size_t size = static_cast<int>(i) == deal.first ? kHandSize + 1 : kHandSize;
    if (!deal.hands[i].empty() && deal.hands[i].size() != size) {
      throw CommandError("hand {} must have {} cards", i, size);
    }
  }
  scripted_ = std::move(deal);
}

// Builds a deal in which the player before the human leads, so that the human is second to play
// and meets the prepared discard or draw on his first turn. The hands of further players stay
// empty and are dealt at random.
void PhomTable::Script(Scene scene) {
  const std::vector<XarnPlayer*> order = HumansFirst();
  const std::vector<XarnPlayer*> seated = Seated();
  if (order.empty() || order.front()->IsBot() || seated.size() < 2) {
    throw CommandError("the scene needs the player seated with somebody else");
  }
  // Whoever sits before the player in the order of play.
  const auto own = std::ranges::find(seated, order.front());
  // Seats go round, so the one before the first is the last. With two at the table it is simply
  // the other player.
  XarnPlayer* before = own == seated.begin() ? seated.back() : *(own - 1);
  const int at = static_cast<int>(std::ranges::find(order, before) - order.begin());
  ScriptedDeal deal{.hands = std::vector<Cards>(order.size()), .first = at};
  Cards& mine = deal.hands.front();
  Cards& theirs = deal.hands[static_cast<std::size_t>(at)];
  // Cards by rank from the Ace (0) and suit: spades, clubs, diamonds, hearts.
  const auto c = [](int rank, int suit) { return rank * CARD::kSuitCount + suit; };
  // Ten cards that make no meld, of which `highest` counts most: the one that he discards first.
  const auto leader = [&](int highest) {
    // The prepared card comes first and nine from the list fill the hand up to ten. The list skips
    // that same card, since Script refuses a deal that names one twice.
    Cards cards{highest};
    for (const int card : {c(0, 0), c(1, 1), c(2, 2), c(3, 3), c(5, 0), c(5, 1), c(0, 1), c(1, 2), c(2, 3)}) {
      if (cards.size() < kHandSize + 1 && card != highest) cards.push_back(card);
    }
    return cards;
  };
  switch (scene) {
    case Scene::Eat:
      // The King of hearts comes, and the Jack and Queen of hearts eat it.
      theirs = leader(c(12, 3));
      mine = {c(10, 3), c(11, 3), c(0, 2), c(1, 3), c(3, 1), c(4, 2), c(5, 3), c(7, 0), c(8, 1)};
      break;
    case Scene::Swap:
      // The seven of hearts comes; the sevens eat it, and the eight and nine of hearts may take their place.
      theirs = leader(c(6, 3));
      mine = {c(6, 0), c(6, 2), c(7, 3), c(8, 3), c(0, 2), c(2, 1), c(3, 2), c(11, 0), c(12, 1)};
      break;
    case Scene::Choose:
    case Scene::ChooseLong:
      // One round: after his draw the fives and a run of diamonds, 4-5-6 or 4 to 9, share the five of diamonds.
      theirs = leader(c(12, 3));
      // In the short hand only one of the two melds can stand, as both need the five of diamonds.
      // In the long one the fives can have it and 6-7-8-9 still make a run, with the 4 left over.
      mine = scene == Scene::Choose
                 ? Cards{c(4, 0), c(4, 1), c(4, 2), c(3, 2), c(5, 2), c(0, 3), c(2, 0), c(9, 1), c(11, 0)}
                 : Cards{c(4, 0), c(4, 1), c(4, 2), c(3, 2), c(5, 2), c(6, 2), c(7, 2), c(8, 2), c(11, 0)};
      // The leader does not draw, so the first card of the deck is the one that the human draws.
      deal.deck = {c(7, 1)};
      deal.rounds = 1;
      break;
    case Scene::Send:
      // One round: the one before him lays down 2-3-4 of spades; he lays down his sevens and sends the 5 and 6.
      theirs = {c(1, 0), c(2, 0), c(3, 0), c(8, 1), c(9, 2), c(10, 3), c(12, 1), c(0, 2), c(4, 3), c(10, 0)};
      // With the drawn card he has ten; the three sevens leave seven in hand, and after the 5 and
      // 6 are sent five remain, enough for the discard.
      mine = {c(6, 1), c(6, 2), c(6, 3), c(4, 0), c(5, 0), c(0, 1), c(1, 2), c(2, 3), c(11, 1)};
      deal.deck = {c(7, 2)};
      deal.rounds = 1;
      break;
    case Scene::U:
      // His draw, the Queen of diamonds, makes three melds and a card to discard.
      theirs = leader(c(6, 0));
      mine = {c(1, 0), c(2, 0), c(3, 0), c(7, 1), c(7, 2), c(7, 3), c(9, 2), c(10, 2), c(12, 3)};
      deal.deck = {c(11, 2)};
      break;
  }
  // Goes through the checks of the other Script, so a slip in a scene's cards is caught there.
  Script(std::move(deal));
}

// Turns the seated players into a match. A script is taken out of scripted_ at once, so it serves
// for one deal, even if that deal then fails for want of cards.
PhomMatch PhomTable::Make() {
  const std::vector<XarnPlayer*> seated = Seated();
  std::vector<std::pair<std::int64_t, int>> seats;
  for (const XarnPlayer* player : seated) seats.emplace_back(player->id, player->seat);
  const auto scripted = std::exchange(scripted_, std::nullopt);
  if (!scripted) {
    // The last winner leads again while he sits here; otherwise the first seat does.
    const auto winner = std::ranges::find(seated, lastWinner_, &XarnPlayer::id);
    const int first = winner == seated.end() ? 1 : static_cast<int>(winner - seated.begin()) + 1;
    return PhomMatch::Deal(seats, first, setup().bet, random);
  }
  const std::vector<XarnPlayer*> order = HumansFirst();
  // Scripts count players with the humans first, the match counts them by seat. This turns the
  // first kind of index into a play number.
  const auto at = [&](std::size_t index) {
    return static_cast<int>(std::ranges::find(seated, order[index]) - seated.begin()) + 1;
  };
  // Fewer players may be seated now than when the script was stored; if its leader is gone, player
  // 1 leads.
  const int firstPn = static_cast<std::size_t>(scripted->first) < order.size() ? at(scripted->first) : 1;
  Cards rest;
  for (int card = 0; card < CARD::kCardCount; ++card) {
    // A card named in the script's deck or hands must not turn up a second time among the random
    // ones.
    bool named = std::ranges::find(scripted->deck, card) != scripted->deck.end();
    for (const Cards& hand : scripted->hands) named = named || std::ranges::find(hand, card) != hand.end();
    if (!named) rest.push_back(card);
  }
  random.Shuffle(rest);
  Cards deck = scripted->deck;
  // The hands that the script leaves to chance come out of what it does not name, or else off the end of its deck.
  std::size_t needed = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i >= scripted->hands.size() || scripted->hands[i].empty())
      needed += at(i) == firstPn ? kHandSize + 1 : kHandSize;
  }
  // Taking from the back keeps the scripted draws at the front of the deck for as long as
  // possible.
  while (rest.size() < needed && !deck.empty()) {
    rest.push_back(deck.back());
    deck.pop_back();
  }
  if (rest.size() < needed) throw CommandError("the scripted deal leaves too few cards to deal");
  std::vector<Player> players(seated.size());
  // The match numbers the players by their place in this vector, so it follows the seats and not
  // the order of the script.
  for (std::size_t i = 0; i < seated.size(); ++i) players[i] = {.uid = seated[i]->id, .seat = seated[i]->seat};
  for (std::size_t i = 0; i < order.size(); ++i) {
    Player& player = players[static_cast<std::size_t>(at(i) - 1)];
    const int count = at(i) == firstPn ? kHandSize + 1 : kHandSize;
    if (i < scripted->hands.size() && !scripted->hands[i].empty()) {
      player.hand = scripted->hands[i];
    } else {
      // Random hands come off the end of the shuffled rest, which shrinks by as many cards, so no
      // card is dealt twice.
      player.hand.assign(rest.end() - count, rest.end());
      rest.resize(rest.size() - static_cast<std::size_t>(count));
    }
  }
  // The scripted cards are drawn first, in their order, and the shuffled remainder after them.
  deck.insert(deck.end(), rest.begin(), rest.end());
  return PhomMatch(std::move(players), std::move(deck), firstPn, setup().bet, scripted->rounds);
}

// Starts a match and tells the members. The restart timer is stopped first, so that the wait for
// the last result cannot run out in the middle of the new match.
void PhomTable::Deal() {
  timers.Cancel(restartTimer_);
  awaitingResult_.clear();
  NextMatch();
  match_ = std::make_unique<PhomMatch>(Make());
  changes_.clear();
  // Refuse repeats the last play to a player whose discard is turned down; without this it would
  // show one from the match before.
  lastPlay_ = {};
  std::vector<CARDS::PHOM::PhomUpdatePlayerInfo> upi;
  for (const Player& player : match_->players())
    upi.push_back({.pn = player.pn, .uid = player.uid, .pos = player.seat});
  for (XarnPlayer* member : members()) {
    const Player* own = match_->Of(member->id);
    // A member who does not play gets an empty hand, but the same list of players.
    member->Answer(Cmd::DealCards, json::ToValue(Response::DealCardsContent{
                                       .pgf = match_->firstPn(), .lc = own ? own->hand : Cards{}, .upi = upi}));
  }
  ArmTurn();
  // The leader already holds ten cards and may be U before anyone has played.
  OfferU(match_->turnPn());
}

// Null when there is no match, no such play number or nobody found for the user, so callers must
// check.
XarnPlayer* PhomTable::PlayerOf(int pn) const {
  const Player* player = match_ ? match_->ByPn(pn) : nullptr;
  return player ? CardTable::PlayerOf(player->uid) : nullptr;
}

void PhomTable::ArmTurn() { CardTable::ArmTurn(PlayerOf(match_->turnPn())); }

// Told to the player alone. The match is asked again here, so a call when he may not declare does
// nothing.
void PhomTable::OfferU(int pn) {
  if (!match_->CanDeclareU(pn)) return;
  if (XarnPlayer* player = PlayerOf(pn)) player->Answer(Cmd::InfoUsersU, json::Object{{"pn", pn}});
}

// Reads the command into an Action first and checks the player afterwards. The stage and the cards
// are left to the match, which refuses what does not fit.
void PhomTable::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  Action action;
  switch (cmd) {
    case Cmd::GetCard: action.kind = Action::Draw; break;
    case Cmd::PlayCards:
      action = {.kind = Action::Discard, .cards = {Require<Request::PlayCardsContent>(parameters).c}};
      break;
    case Cmd::GetPhom: {
      const auto eat = Require<Request::GetPhomContent>(parameters);
      const Player* own = InMatch() ? match_->Of(player.id) : nullptr;
      if (own && own->pn == match_->turnPn() && match_->lastDiscard() >= 0 &&
          (eat.c != match_->lastDiscard() || eat.prp != match_->previousPn() || eat.pn != own->pn)) {
        game().Complain("Phom: {} ate card {} from player {} as player {}, but the discard is {} of player {}",
                        player.name, eat.c, eat.prp, eat.pn, match_->lastDiscard(), match_->previousPn());
      }
      action = {.kind = Action::Eat, .cards = eat.lc};
      break;
    }
    case Cmd::HaPhom:
      action = {.kind = Action::LayDown, .cards = Require<Request::HaPhomContent>(parameters).lc};
      break;
    case Cmd::ChangePhom: {
      const auto swap = Require<Request::DoiPhomContent>(parameters);
      action = {.kind = Action::Swap, .cards = swap.lc, .meld = swap.id};
      break;
    }
    case Cmd::SendCardToPhom:
      // The same command without its list passes.
      if (!json::Find(parameters, "pl")) {
        action.kind = Action::Pass;
        break;
      }
      action.kind = Action::Send;
      for (const CardSendPhom& send : Require<Request::SendCardToPhomContent>(parameters).pl) {
        action.sends.emplace_back(send.ph, send.lc);
      }
      break;
    case Cmd::RequestU: action.kind = Action::U; break;
    default: return XarnRoom::OnCommand(player, cmd, parameters);
  }
  // The match would refuse these two cases as well, but Act would report them as complaints. A
  // request that comes too late is answered here without one.
  const Player* own = InMatch() ? match_->Of(player.id) : nullptr;
  if (!own || own->quit) return Refuse(player, action, "There is no match for you at this table.", false);
  if (own->pn != match_->turnPn()) return Refuse(player, action, "It is not your turn.", false);
  // A refusal set beforehand hits one discard, made by the player on turn, and is used up by it;
  // the next one goes through.
  if (action.kind == Action::Discard && refuseNext_) {
    return Refuse(player, action, *std::exchange(refuseNext_, std::nullopt), false);
  }
  Act(action, &player);
}

// Answers in the form of the command that was refused, with the text in `em`, so the client can
// undo its own move. Commands without such a form get a plain error.
void PhomTable::Refuse(XarnPlayer& asker, const Action& action, const std::string& why, bool complain) {
  if (complain) game().Complain("Phom: {}'s request was refused: {}", asker.name, why);
  const std::string said = asker.Say(why);
  const Player* own = match_ ? match_->Of(asker.id) : nullptr;
  const int pn = own ? own->pn : 0;
  switch (action.kind) {
    case Action::Draw:
      return asker.Answer(Cmd::GetCard, json::ToValue(Response::GetCardContent{
                                            .rct = match_ ? match_->deckLeft() : 0, .c = -1, .pn = pn, .em = said}));
    case Action::Discard: {
      // A copy of the last accepted play with the text added; lastPlay_ itself keeps no text.
      Response::PlayCardsContent refusal = lastPlay_;
      refusal.em = said;
      return asker.Answer(Cmd::PlayCards, json::ToValue(refusal));
    }
    case Action::LayDown:
      return asker.Answer(Cmd::HaPhom, json::ToValue(Response::HaPhomContent{.pn = pn, .em = said}));
    case Action::Swap:
      return asker.Answer(Cmd::ChangePhom, json::ToValue(Response::DoiPhomContent{.pn = pn, .em = said}));
    default: return asker.Error(why);
  }
}

// Applies an action for the player on turn. `asker` is null when the server moves for him; a
// refusal then has nobody to go to and is only reported.
void PhomTable::Act(const Action& action, XarnPlayer* asker) {
  // Must be read before Apply, because a discard moves the turn on and the report is about the one
  // who played.
  const int pn = match_->turnPn();
  const Outcome outcome = match_->Apply(pn, action);
  if (!outcome.accepted) {
    if (asker) return Refuse(*asker, action, outcome.refusal, true);
    game().Complain("Phom: the server's own move for player {} was refused: {}", pn, outcome.refusal);
    return;
  }
  // Reached only by an accepted action: after a refusal the turn's time runs on.
  CancelTurn();
  if (outcome.transfer) Pay(*outcome.transfer);
  Report(action, outcome, pn);
  if (outcome.ended || match_->ended()) return End();
  ArmTurn();
  // Comes after the report, so the player has the new card before he is offered U.
  if (outcome.mayDeclareU) OfferU(pn);
}

void PhomTable::Report(const Action& action, const Outcome& outcome, int pn) {
  const int na = Na(outcome.nextStage);
  switch (action.kind) {
    case Action::Draw:
      for (XarnPlayer* member : members()) {
        // Only the drawer learns the card; the others get -1 and see just that the deck has
        // shrunk.
        const bool drawer = match_->Of(member->id) && match_->Of(member->id)->pn == pn;
        member->Answer(Cmd::GetCard,
                       json::ToValue(Response::GetCardContent{
                           .rct = match_->deckLeft(), .c = drawer ? outcome.card : -1, .na = na, .pn = pn}));
      }
      return;
    case Action::Eat:
      for (XarnPlayer* member : members()) {
        // A fresh record for each member, since the cards are covered in it for the others. Of a
        // seven eaten with two more, they see the eaten seven and two hidden cards.
        PhomPhom meld = MeldRecord(outcome.meld);
        const Player* own = match_->Of(member->id);
        if (!own || own->pn != pn) {
          for (int& card : meld.lc) card = card == meld.eac ? card : kHidden;
        }
        member->Answer(Cmd::GetPhom, json::ToValue(Response::GetPhomContent{.np = pn, .na = na, .ph = meld, .pn = pn}));
      }
      return;
    case Action::Discard:
      // Kept for later refusals as well as sent. The match has already passed the turn on, so
      // LayDownTurn speaks of the next player; after the end there is none, hence the test.
      lastPlay_ = {
          .np = outcome.nextPn, .c = outcome.card, .na = na, .pn = pn, .vhp = !outcome.ended && match_->LayDownTurn()};
      Answer(Cmd::PlayCards, json::ToValue(lastPlay_));
      if (!outcome.ended) Answer(Cmd::ChangeTurn, json::ToValue(Response::ChangeTurnContent{.pn = outcome.nextPn}));
      return;
    case Action::LayDown: {
      std::vector<PhomPhom> melds;
      for (const Meld& meld : outcome.laid) melds.push_back(MeldRecord(meld));
      // Read after the lay-down, so it covers the cards that are left. Only the one who laid down
      // receives it, as it tells what he holds.
      const auto sendable = SendRecords(match_->Sendable(pn));
      for (XarnPlayer* member : members()) {
        const Player* own = match_->Of(member->id);
        const bool layer = own && own->pn == pn;
        member->Answer(Cmd::HaPhom,
                       json::ToValue(Response::HaPhomContent{.pn = pn,
                                                             .ph = melds,
                                                             .na = na,
                                                             .np = pn,
                                                             .end = outcome.ended,
                                                             .pl = layer ? sendable : std::vector<CardSendPhom>{}}));
      }
      return;
    }
    case Action::Send:
      Answer(Cmd::SendCardToPhom,
             json::ToValue(Response::SendCardToPhomContent{
                 .pl = SendRecords(outcome.sent), .pn = pn, .na = na, .np = pn, .end = outcome.ended}));
      return;
    case Action::Pass:
      Answer(Cmd::PassSendCardToPhom,
             json::ToValue(Response::PassSendCardToPhomContent{.pn = pn, .na = na, .np = pn, .end = outcome.ended}));
      return;
    case Action::Swap:
      // The others are told nothing, because the cards of an eaten meld are hidden from them until
      // it is laid down.
      if (XarnPlayer* swapper = PlayerOf(pn)) {
        swapper->Answer(Cmd::ChangePhom, json::ToValue(Response::DoiPhomContent{.pn = pn,
                                                                                .ph = MeldRecord(outcome.meld),
                                                                                .phc = MeldRecord(outcome.before),
                                                                                .vhp = match_->LayDownTurn()}));
      }
      return;
    case Action::U: {
      Response::UserUContent u{.ty = 1, .pn = pn, .nu = 1};
      for (const Meld& meld : outcome.laid) u.pl.push_back(meld.cards);
      Answer(Cmd::UserU, json::ToValue(u));
      return;
    }
  }
}

// Used for eats during play and for the settlement at the end, both of which add up in changes_.
// If either side cannot be found, no coins move.
void PhomTable::Pay(const Transfer& transfer) {
  XarnPlayer* from = PlayerOf(transfer.fromPn);
  XarnPlayer* to = PlayerOf(transfer.toPn);
  if (!from || !to || transfer.coins <= 0) return;
  // The receiver gets what Settle reports for the payer, with the sign turned, and not the sum
  // that was asked. If 400 is asked and Settle gives -250, then 250 goes over, and changes_ holds
  // -250 and +250.
  const std::int64_t paid = -from->Settle(-transfer.coins, game().info().title);
  to->Settle(paid, game().info().title);
  changes_[transfer.fromPn] -= paid;
  changes_[transfer.toPn] += paid;
}

// A player whose time ran out gets the cautious choice, which neither eats nor declares U.
void PhomTable::OnTurnExpired() { Act(match_->Choice(false), nullptr); }

void PhomTable::OnBotTurn() {
  if (InMatch()) Act(match_->Choice(true), nullptr);
}

// A player who stands up during a match leaves it. Without a match, or once he has left, nothing
// happens.
void PhomTable::OnStand(XarnPlayer& player, int) {
  const Player* own = InMatch() ? match_->Of(player.id) : nullptr;
  if (!own || own->quit) return;
  const int pn = own->pn;
  const Outcome outcome = match_->Quit(pn);
  // Sent after Quit, so stage, turn and leader are the ones that hold without him.
  Answer(Cmd::UserQuitGame,
         json::ToValue(Response::QuitGameContent{
             .pn = pn, .na = Na(match_->stage()), .np = match_->turnPn(), .sta = match_->firstPn()}));
  if (outcome.ended) return End();
  ArmTurn();
}

// Closes the match in a fixed order: the cards left, the coins, then the result, which needs the
// payments done because it shows each player's change and balance.
void PhomTable::End() {
  CancelTurn();
  const auto& players = match_->players();
  Response::RemainCardsContent remain;
  for (const Player& player : players) {
    CARDS::PHOM::PhomCardOfUser left{.cr = player.hand};
    for (const Meld& meld : match_->table()) {
      if (meld.pn == player.pn) left.pl.push_back(MeldRecord(meld));
    }
    remain.lc.push_back(std::move(left));
  }
  Answer(Cmd::RemainCards, json::ToValue(remain));

  // Adds to the changes from eats. With a bet of 100, a player who ate once and came second has
  // +100 - 100 = 0 in the result.
  for (const Transfer& transfer : match_->Settlement()) Pay(transfer);
  const std::vector<Standing> standings = match_->Standings();
  std::vector<std::string> records;
  json::Array rows;
  awaitingResult_.clear();
  for (const Player& player : players) {
    const Standing& standing = standings[static_cast<std::size_t>(player.pn - 1)];
    XarnPlayer* who = PlayerOf(player.pn);
    const std::int64_t change = changes_[player.pn];
    // The name stands inside a text whose fields are joined by "," and players by "|".
    std::string name = who ? who->name : "";
    std::ranges::replace(name, ',', ' ');
    std::ranges::replace(name, '|', ' ');
    // Fields: 0 user id, 1 U, 2 points, 3-7 the kinds of U and what they cost others (none here), 8 no meld,
    // 9 left the match, 10-11 the rounds won and lost by eats (none here), 12 discards eaten, 13 own discards
    // eaten, 14-15 the same in the fourth round, 16 place, 17 coins, 18 player number, 19 seat, 20 cards held,
    // 21 name.
    records.push_back(fmt::format("{},{},{},0,0,0,0,0,{},{},0:0:0:0,0:0:0:0,{},{},{},{},{},{},{},{},{},{}", player.uid,
                                  player.u ? 1 : 0, standing.points, standing.mom ? 1 : 0, player.quit ? 1 : 0,
                                  player.eats, player.eatenFrom, player.lastEats, player.lastEatenFrom, standing.rank,
                                  change, player.pn, player.seat, player.hand.size(), name));
    // A player who can no longer be found is listed with 0 coins, while his change is still the
    // one kept by play number.
    rows.push_back(json::Array{player.uid, change, who ? who->Coins() : 0});
    // Remembered by user id, not play number, since the numbers are given anew in each match. Make
    // looks him up to lead the next one.
    if (standing.rank == 1) lastWinner_ = player.uid;
    // Only humans who are connected and still in this room are waited for; anyone else would
    // merely hold the next start up until the timer.
    if (who && !who->IsBot() && who->connection && who->room == this) awaitingResult_.insert(who->id);
  }
  // Kept after sending, so that OnRestore can give it to a player who comes back.
  lastResult_ = XARN::XarnMathResultInfoContent{
      .suc = true, .du = owner() ? owner()->id : -1, .rd = rows, .rmi = fmt::format("{}", fmt::join(records, "|"))};
  Push(CMDMatchResultInfo, json::ToValue(*lastResult_));
  if (owner()) Push(CMDChangeDealerUser, json::Object{{"uid", owner()->id}});
  timers.Cancel(restartTimer_);
  if (awaitingResult_.empty()) return ScheduleBotStart();
  restartTimer_ = timers.After(kResultSeconds, [this] {
    awaitingResult_.clear();
    ScheduleBotStart();
  });
}

// The last human awaited sets off the next start. With two of them, the first message only
// shortens the list; a repeated one erases nothing and is ignored.
void PhomTable::OnEndMatch(XarnPlayer& player) {
  if (InMatch()) return game().Complain("Phom: {} said the result was seen while a match runs", player.name);
  if (awaitingResult_.erase(player.id) == 0 || !awaitingResult_.empty()) return;
  timers.Cancel(restartTimer_);
  ScheduleBotStart();
}

// One player's state as `viewer` may see it: the hand goes only to its holder, laid melds to
// everybody.
XARN::XarnMathDataPhom PhomTable::PlayerData(const Player& player, std::int64_t viewer) const {
  const XarnPlayer* who = CardTable::PlayerOf(player.uid);
  XARN::XarnMathDataPhom data{.uid = player.uid,
                              .pos = player.seat,
                              .csd = player.row,
                              .idowned = player.laidDown,
                              .pn = player.pn,
                              .Name = who ? who->name : "",
                              .cr = player.uid == viewer ? player.hand : Cards{}};
  const auto add = [&](const Meld& meld, bool visible) {
    XARN::XarnPhomDataPhom record{.eac = meld.eaten, .lc = meld.cards, .id = meld.id, .pn = meld.pn};
    // Covers the cards with kHidden, kHidden + 1 and so on, numbers beyond the deck that differ
    // from each other. The eaten card stays known through `eac`.
    if (!visible) std::iota(record.lc.begin(), record.lc.end(), kHidden);
    data.pl.push_back(std::move(record));
  };
  // Laying down empties player.eaten, so from then on his melds are found on the table.
  if (player.laidDown) {
    for (const Meld& meld : match_->table()) {
      if (meld.pn == player.pn) add(meld, true);
    }
  } else {
    for (const Meld& meld : player.eaten) add(meld, player.uid == viewer);
  }
  return data;
}

// Shows a newcomer the running match as an onlooker sees it: viewer 0 is meant to match no player,
// so no hand is sent. Those who left the match are omitted.
void PhomTable::OnJoin(XarnPlayer& player) {
  if (!InMatch()) return;
  XARN::XarnMathDataPhomContent data{.rct = match_->deckLeft(), .nch = match_->firstPn(), .ri = match_->round()};
  for (const Player& each : match_->players()) {
    if (!each.quit) data.upi.push_back(PlayerData(each, 0));
  }
  player.Push(CMDGameData, json::ToValue(data));
}

// Sends a returning player the last result and, while a match runs, its full state with his own
// hand and the time left in the turn.
void PhomTable::OnRestore(XarnPlayer& player) {
  Response::ReconnectDataContent content{.uid = player.id, .isp = player.IsSeated(), .DataResult = lastResult_};
  if (InMatch()) {
    Response::ReconnectMatchData mt{.rct = match_->deckLeft(),
                                    .nch = match_->firstPn(),
                                    .na = Na(match_->stage()),
                                    .ri = match_->round(),
                                    .lcard = match_->lastDiscard(),
                                    .cp = match_->turnPn(),
                                    .prp = match_->previousPn(),
                                    .tor = TurnMillisecondsLeft()};
    for (const Player& each : match_->players()) {
      if (!each.quit) mt.upi.push_back(PlayerData(each, player.id));
    }
    content.mt = std::move(mt);
  }
  player.Push(CMDReconnect, json::ToValue(content));
  if (InMatch()) {
    // The offer of U is a message of its own and not part of the state above, so it is made again;
    // OfferU stays silent unless it still holds.
    if (const Player* own = match_->Of(player.id)) OfferU(own->pn);
  }
}

// Sends one made-up lay-down that repeats the same meld `melds` times, to make a message of a
// chosen size. The match itself does not change.
void PhomTable::FloodLayDown(int melds) {
  if (!InMatch() || match_->players().empty()) throw CommandError("there is no match to lay melds down in");
  const int pn = match_->players().front().pn;
  const PhomPhom meld{.id = 1, .lc = {0, 1, 2}, .pn = pn};
  const Response::HaPhomContent laid{
      .pn = pn, .ph = std::vector<PhomPhom>(static_cast<std::size_t>(melds), meld), .np = pn};
  for (XarnPlayer* member : members()) member->Answer(Cmd::HaPhom, json::ToValue(laid));
}

}  // namespace ZUVI::sandbox::phom
