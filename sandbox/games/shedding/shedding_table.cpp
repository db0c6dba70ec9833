/*
 * Runs a shedding match at a table by translating between client commands, turn timers and the
 * match object. `Deal` builds the match, tells each member their own cards and arms the first
 * turn. From then on a client's request, a bot's choice and an expired clock each put a move to
 * the match, and an accepted one goes through `After`, which reports it and either announces the
 * next turn or calls `End`. The match alone holds hands, table and turn, so the code here reads
 * them from it and copies what it needs before a move changes them.
 */
#include "sandbox/games/shedding/shedding_table.h"

#include <algorithm>

#include "base/text.h"
#include "games/cards/kit/protocol/shedding_records.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox::shedding {
namespace {

using namespace CARDS::SHEDDING;
using namespace CARDS::SHEDDING::Cmd;
using XARN::XarnCommandKey::CMDChangeDealerUser;
using XARN::XarnCommandKey::CMDMatchResultInfo;
using XARN::XarnCommandKey::CMDReconnect;

// Cards are numbered by rank first and suit second, and rank 0 is the 3: C(0, 1) is the 3 of clubs
// and C(3, 0) the first of the 6s. Sorting the numbers therefore sorts by rank.
int C(int rank, int suit) { return rank * CARD::kSuitCount + suit; }

// An empty list gives an empty text; cards 4 and 17 give "4,17".
std::string JoinCards(const Cards& cards) {
  std::string text;
  for (int card : cards) text += (text.empty() ? "" : ",") + std::to_string(card);
  return text;
}

/// The first seat's hand is made to order, the others share what is left.
std::vector<Hand> ForcedHands(const Cards& first, const std::vector<XarnPlayer*>& seated, Random& random,
                              std::size_t cardsEach) {
  Cards rest;
  for (int card = 0; card < CARD::kCardCount; ++card) {
    if (std::ranges::find(first, card) == first.end()) rest.push_back(card);
  }
  // A Fisher-Yates shuffle from the end: position i swaps with one of 0 to i, itself included, so
  // a card may also stay where it is.
  for (std::size_t i = rest.size() - 1; i > 0; --i) std::swap(rest[i], rest[random.Index(i + 1)]);
  std::vector<Hand> hands;
  std::size_t next = 0;
  for (const XarnPlayer* player : seated) {
    Hand hand{.uid = player->id, .seat = player->seat};
    if (hands.empty()) {
      hand.cards = first;
    } else {
      // Consecutive slices of the shuffled rest, so no card is dealt twice: with 13 cards each the
      // second player gets rest[0] to rest[12], the third rest[13] to rest[25].
      hand.cards.assign(rest.begin() + next, rest.begin() + next + cardsEach);
      next += cardsEach;
    }
    hands.push_back(std::move(hand));
  }
  return hands;
}

/// A hand whose weakest play is the 3 of clubs alone: no other 3, no 4 or 5 to make a run with it. It takes from the
/// hands other than the player's what it needs, and gives them what it had.
Cards LeaderHand(std::vector<Hand>& hands, int player, int leader, std::size_t cardsEach) {
  // The leader's own hand goes into the pool too, since it is dealt anew along with the others.
  // The player's hand is left as it was made.
  Cards pool;
  for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
    if (i != player) pool.insert(pool.end(), hands[i].cards.begin(), hands[i].cards.end());
  }
  std::ranges::sort(pool);
  Cards crafted = {C(0, 1)};
  Cards others;
  // The pool is sorted, so the leader gets the lowest cards from the 6s up until the hand is full.
  // The 3 of clubs is skipped because it is already in. With four hands of 13 the pool has 39
  // cards: 13 make the leader's hand and 26 refill the other two.
  for (int card : pool) {
    if (card == C(0, 1)) continue;
    (card >= C(3, 0) && crafted.size() < cardsEach ? crafted : others).push_back(card);
  }
  std::size_t next = 0;
  for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
    if (i == player || i == leader) continue;
    hands[i].cards.assign(others.begin() + next, others.begin() + next + cardsEach);
    next += cardsEach;
  }
  return crafted;
}

}  // namespace

void SheddingTable::OnJoin(XarnPlayer& player) {
  if (InMatch()) ShowRunningMatch(player);
}

// Standing up in a running match forfeits it, but a hand that already has its place keeps it, as
// does a watcher's absence of one.
void SheddingTable::OnStand(XarnPlayer& player, int seat) {
  if (!InMatch()) return;
  const Hand* hand = match_->Of(player.id);
  if (!hand || hand->place != 0) return;
  // Number and turn are read before `Forfeit`, which may move the turn on.
  const int pn = hand->pn;
  const bool onTurn = pn == match_->turnPn();
  const Outcome outcome = match_->Forfeit(pn);
  if (outcome.matchEnded) return End();
  // When someone else is on turn, their clock keeps running undisturbed; only the leaver's own
  // turn has to be handed on.
  if (onTurn) AnnounceTurn(outcome.nextPn, outcome.roundEnded);
}

std::unique_ptr<SheddingMatch> SheddingTable::Make(std::optional<ForcedHand> forced) {
  if (!forced) {
    Seats seats;
    for (const XarnPlayer* player : Seated()) seats.emplace_back(player->id, player->seat);
    return MakeMatch(seats);
  }
  // The first human seat gets the hand made to order.
  std::vector<XarnPlayer*> order = HumansFirst();
  // The humans come first, the bots after them; a hand for a bot that is not seated goes to the player.
  if (forced->toBot > 0) {
    const auto bots = std::ranges::count_if(order, [](const XarnPlayer* player) { return player->IsBot(); });
    if (forced->toBot <= bots) {
      // Brings the chosen bot to the front, where `ForcedHands` gives out the made hand. With one
      // human, three bots and `toBot` 2, `at` is 4 - 3 + 2 - 1 = 2, the second bot. A number above
      // the count of bots leaves the human in front.
      const auto at = std::ssize(order) - bots + forced->toBot - 1;
      std::ranges::rotate(order, order.begin() + at);
    }
  }
  const auto cardsEach = static_cast<std::size_t>(CardsEach());
  std::vector<Hand> hands = ForcedHands(forced->cards, order, random, cardsEach);
  // The order used for handing out cards is not the seat order, but the match numbers its players
  // in the order it receives them, so the hands are sorted back by seat.
  std::ranges::sort(hands, {}, &Hand::seat);
  const int count = static_cast<int>(hands.size());
  int first = 0;
  for (int i = 0; i < count; ++i) {
    // Finds the made hand again after the sort; `first` is an index from 0.
    if (hands[i].uid == order.front()->id) first = i;
  }
  if (forced->follow) {
    // The seat before, wrapping round: with four hands and `first` 0 it is (0 - 1 + 4) % 4 = 3.
    const int leader = (first - 1 + count) % count;
    hands[leader].cards = LeaderHand(hands, first, leader, cardsEach);
    first = leader;
  }
  // Index to player number, which counts from 1. Without `follow` the holder of the made hand
  // leads.
  return MakeMatch(std::move(hands), first + 1);
}

void SheddingTable::Deal() {
  NextMatch();
  // The exchange empties `forced_`, so a made-to-order deal serves one match and the next is dealt
  // as usual.
  match_ = Make(std::exchange(forced_, std::nullopt));
  std::vector<Response::PlayerInfo> upi;
  for (const Hand& hand : match_->hands()) upi.push_back({.pn = hand.pn, .uid = hand.uid, .pos = hand.seat});
  for (XarnPlayer* member : members()) {
    // Built anew for each member, so nobody is sent another's cards; a member without a hand gets
    // an empty list.
    const Hand* own = match_->Of(member->id);
    member->Answer(ReceiveCardList, json::ToValue(Response::ReceiveCardListContent{
                                        .pgf = match_->firstPn(), .upi = upi, .lc = own ? own->cards : Cards{}}));
  }
  if (!AfterDeal()) return End();
  if (ArmsFirstTurn()) ArmTurn();
}

// Takes the turn from the match, so the match must have moved before this is called. The base is
// given a null player when no hand has the turn.
void SheddingTable::ArmTurn() {
  const Hand* hand = match_->ByPn(match_->turnPn());
  CardTable::ArmTurn(hand ? PlayerOf(*hand) : nullptr);
}

void SheddingTable::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  const Hand* hand = InMatch() ? match_->Of(player.id) : nullptr;
  // The game sees each command first, even with no match running; `hand` is then null, as it is
  // for someone who is not playing.
  if (OnGameCommand(player, hand, cmd, parameters)) return;
  if (cmd != PlayCard && cmd != PassTurn) return XarnRoom::OnCommand(player, cmd, parameters);
  const std::string& title = game().info().title;
  if (!hand) return player.Error("There is no match for you at this table.");
  const int pn = hand->pn;
  if (cmd == PassTurn) {
    const auto pass = Require<Request::PassTurnContent>(parameters);
    // A wrong `pn` only raises a complaint. The pass still counts for the sender's own number, so
    // nobody can move for another.
    if (RequestsNamePlayer() && pass.pn != pn)
      game().Complain("{}: {} passed as player {}, but is player {}", title, player.name, pass.pn, pn);
    const Outcome outcome = match_->Pass(pn);
    if (!outcome.accepted) return player.Error(outcome.refusal);
    return After(outcome, pn, false, {});
  }
  auto play = Require<Request::PlayCardContent>(parameters);
  if (RequestsNamePlayer() && play.pn != pn)
    game().Complain("{}: {} played as player {}, but is player {}", title, player.name, play.pn, pn);
  // A prepared refusal is used up by the first play that comes. It answers the sender alone and
  // leaves the match untouched, so the same player is still on turn.
  if (const auto refusal = std::exchange(refuseNext_, std::nullopt)) {
    return player.Answer(ReceivePlayCardsResult,
                         json::Object{{"pn", pn}, {"lc", json::ToValue(play.c)}, {"em", *refusal}});
  }
  // This only complains about cards not held; whether the play stands is decided by `Play` below.
  for (int card : play.c) {
    if (std::ranges::find(hand->cards, card) == hand->cards.end()) {
      game().Complain("{}: {} played card {}, which is not in the hand", title, player.name, card);
    }
  }
  const Outcome outcome = match_->Play(pn, play.c);
  if (!outcome.accepted) {
    return player.Answer(ReceivePlayCardsResult,
                         json::Object{{"pn", pn}, {"lc", json::ToValue(play.c)}, {"em", player.Say(outcome.refusal)}});
  }
  After(outcome, pn, true, play.c);
}

// The common end of every accepted move, whether from a client, a bot or the clock. The move is
// reported first, then a cut, then the next turn or the result, so the client hears of the last
// play before the match closes.
void SheddingTable::After(const Outcome& outcome, int actor, bool played, const Cards& cards) {
  CancelTurn();
  if (played) {
    // An accepted play carries no `em`: its presence is what tells the client of a refusal. `ib` warns of a last
    // card.
    const Hand* hand = match_->ByPn(actor);
    Answer(ReceivePlayCardsResult,
           json::Object{{"pn", actor}, {"lc", json::ToValue(cards)}, {"ib", hand && hand->cards.size() == 1}});
  } else {
    Answer(ReceivePassTurnResult, json::ToValue(Response::ReceivePassTurnResultContent{
                                      .pn = actor, .np = outcome.nextPn, .ier = outcome.roundEnded}));
  }
  if (outcome.cut) {
    const Hand* cutter = match_->ByPn(outcome.cut->cutterPn);
    const Hand* cutted = match_->ByPn(outcome.cut->cuttedPn);
    // A hand that is not found is reported as 0.
    const auto number = [&](const Hand* hand) { return !hand ? 0 : CutsByPlayer() ? hand->pn : hand->seat; };
    // The same sum goes out twice with opposite signs: a cut of 500 gives `clo` -500 and `cwi`
    // 500.
    Answer(
        ReceiveEndOfTurnResult,
        json::ToValue(Response::ReceiveEndOfTurnResultContent{
            .cuter = number(cutter), .cutee = number(cutted), .clo = -outcome.cut->coins, .cwi = outcome.cut->coins}));
  }
  if (outcome.matchEnded) return End();
  AnnounceTurn(outcome.nextPn, outcome.roundEnded);
  AfterTurn();
}

// `pn` is only what the clients are told; the clock is armed for the match's own `turnPn`, so the
// two must agree.
void SheddingTable::AnnounceTurn(int pn, bool roundEnded) {
  Answer(ReceiveChangeTurn,
         json::ToValue(Response::ReceiveChangeTurnContent{.pn = pn, .ier = roundEnded, .iir = true}));
  ArmTurn();
}

void SheddingTable::OnTurnExpired() {
  const int pn = match_->turnPn();
  // Read before `TimeOut`, which changes the table and the hand. An empty table means the player
  // leads, so the move is a play of the lowest card, the front one in a sorted hand; otherwise it
  // is a pass and `lowest` goes unused.
  const bool leading = match_->table().empty();
  const Hand* hand = match_->ByPn(pn);
  const Cards lowest = hand && !hand->cards.empty() ? Cards{hand->cards.front()} : Cards{};
  const Outcome outcome = match_->TimeOut();
  if (outcome.accepted) After(outcome, pn, leading, lowest);
}

void SheddingTable::OnBotTurn() {
  if (!InMatch()) return;
  const int pn = match_->turnPn();
  const Cards choice = match_->BotChoice();
  const Outcome outcome = choice.empty() ? match_->Pass(pn) : match_->Play(pn, choice);
  if (outcome.accepted) return After(outcome, pn, !choice.empty(), choice);
  // A choice the match refuses is replaced by the time-out move, so a bot cannot hold up the
  // table.
  OnTurnExpired();
}

void SheddingTable::End() {
  CancelTurn();
  // What each still held, by player number.
  Response::ReceiveUserCardLeftContent left;
  for (const Hand& hand : match_->hands()) left.lc.push_back(hand.cards);
  Answer(ReceiveUserCardLeft, json::ToValue(left));

  // Settlement follows the order of `hands()` once the match has ended, which is why `changes[i]`
  // belongs to hand i below.
  const std::vector<std::int64_t> changes = match_->Settlement();
  std::string rmi;
  json::Array rows;
  for (std::size_t i = 0; i < match_->hands().size(); ++i) {
    const Hand& hand = match_->hands()[i];
    XarnPlayer* player = PlayerOf(hand);
    // The figure reported is what `Settle` returns, not the computed change. A player no longer
    // found is shown with 0 and an empty name.
    const std::int64_t change = player ? player->Settle(changes[i], game().info().title) : 0;
    // A name inside the result text, whose fields are joined by "," and players by "|".
    std::string name = player ? player->name : "";
    std::ranges::replace(name, ',', ' ');
    std::ranges::replace(name, '|', ' ');
    rmi += (rmi.empty() ? "" : "|") + ResultFields(hand, name, change);
    rows.push_back(json::Array{hand.uid, change, player ? player->Coins() : 0});
  }
  Push(CMDMatchResultInfo, json::Object{{"suc", true},
                                        {"mess", ""},
                                        {"du", StarterAfterResult()},
                                        {"rd", rows},
                                        {"rmi", ResultText(std::move(rmi))}});
  // Set before `AfterResult`, which can thus read it; `StarterAfterResult` above runs while it
  // still holds the earlier value.
  lastWinner_ = match_->Winner();
  AfterResult();
  if (owner()) Push(CMDChangeDealerUser, json::Object{{"uid", owner()->id}});
  ScheduleBotStart();
}

void SheddingTable::OnRestore(XarnPlayer& player) {
  Response::RecMatchData data;
  if (!InMatch()) {
    // Outside a match only `mt` is filled, with an empty list; the fields of a running match are
    // left unset.
    data.mt = std::vector<Response::XarnRecUpdatePlayerInfo>{};
  } else {
    std::vector<Response::XarnRecUpdatePlayerInfo> players;
    for (const Hand& hand : match_->hands()) {
      const XarnPlayer* who = PlayerOf(hand);
      // Everyone's card count is sent, but the cards themselves only for the player who is coming
      // back. `pst` turns 1 once a hand has its place.
      players.push_back({.pn = hand.pn,
                         .uid = hand.uid,
                         .pos = hand.seat,
                         .Name = who ? who->name : "",
                         .nuc = static_cast<int>(hand.cards.size()),
                         .c = hand.uid == player.id ? hand.cards : Cards{},
                         .pst = hand.place == 0 ? 0 : 1});
    }
    data.upi = std::move(players);
    data.lc = JoinCards(match_->table());
    data.cp = match_->turnPn();
    data.tor = TurnMillisecondsLeft();
  }
  player.Push(CMDReconnect, json::ToValue(Response::RecContent{.mt = data, .isp = player.IsSeated()}));
}

}  // namespace ZUVI::sandbox::shedding
