#include "sandbox/games/tienlen/tien_len_table.h"

#include <algorithm>

#include "base/text.h"
#include "games/cards/kit/protocol/shedding_records.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/match_records.h"

namespace ZUVI::sandbox::tienlen {
namespace {

using namespace CARDS::SHEDDING;
using namespace CARDS::SHEDDING::Cmd;
using XARN::XarnCommandKey::CMDChangeDealerUser;
using XARN::XarnCommandKey::CMDGameData;
using XARN::XarnCommandKey::CMDMatchResultInfo;
using XARN::XarnCommandKey::CMDReconnect;

int C(int rank, int suit) { return rank * CARD::kSuitCount + suit; }

/// A name inside the result text, whose fields are joined by "," and players by "|".
std::string ResultField(std::string name) {
  std::ranges::replace(name, ',', ' ');
  std::ranges::replace(name, '|', ' ');
  return name;
}

std::string JoinCards(const Cards& cards) {
  std::string text;
  for (int card : cards) text += (text.empty() ? "" : ",") + std::to_string(card);
  return text;
}

/// The hands of a forced deal: the first seat's is made to order, the others share what is left.
std::vector<Hand> ForcedHands(ForcedDeal deal, const std::vector<XarnPlayer*>& seated, Random& random) {
  const Cards first = ForcedHand(deal);
  Cards rest;
  for (int card = 0; card < CARD::kCardCount; ++card) {
    if (std::ranges::find(first, card) == first.end()) rest.push_back(card);
  }
  for (std::size_t i = rest.size() - 1; i > 0; --i) std::swap(rest[i], rest[random.Index(i + 1)]);
  // Keep the others from holding an instant win of their own, which would end the match at once.
  std::vector<Hand> hands;
  std::size_t next = 0;
  for (const XarnPlayer* player : seated) {
    Hand hand{.uid = player->id, .seat = player->seat};
    if (hands.empty()) {
      hand.cards = first;
    } else {
      hand.cards.assign(rest.begin() + next, rest.begin() + next + 13);
      next += 13;
    }
    hands.push_back(std::move(hand));
  }
  return hands;
}

/// A hand whose weakest play is the 3 of clubs alone: no other 3, no 4 or 5 to make a run with it. It takes from the
/// hands other than the player's what it needs, and gives them what it had.
Cards LeaderHand(std::vector<Hand>& hands, int player, int leader) {
  Cards crafted;
  Cards pool;
  for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
    if (i != player) pool.insert(pool.end(), hands[i].cards.begin(), hands[i].cards.end());
  }
  std::ranges::sort(pool);
  crafted = {C(0, 1)};
  Cards others;
  for (int card : pool) {
    if (card == C(0, 1)) continue;
    (card >= C(3, 0) && crafted.size() < 13 ? crafted : others).push_back(card);
  }
  std::size_t next = 0;
  for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
    if (i == player || i == leader) continue;
    hands[i].cards.assign(others.begin() + next, others.begin() + next + 13);
    next += 13;
  }
  return crafted;
}

}  // namespace

Cards ForcedHand(ForcedDeal deal) {
  switch (deal) {
    case ForcedDeal::Leading:  // 3-4-5-6-7 and more, with the 3 of spades to lead
    case ForcedDeal::Following:
      return {C(0, 0), C(1, 1), C(2, 2),  C(3, 3),  C(4, 0),  C(6, 1), C(7, 2),
              C(8, 3), C(9, 0), C(10, 1), C(11, 2), C(11, 3), C(12, 1)};
    case ForcedDeal::FourPairs:
      // Four consecutive pairs, which may take the turn over a 2, and singles: no more pairs, which would make six
      // pairs and win the deal at once.
      return {C(1, 0), C(1, 1), C(2, 0), C(2, 1), C(3, 0),  C(3, 1), C(4, 0),
              C(4, 1), C(6, 2), C(8, 3), C(9, 2), C(10, 3), C(12, 2)};
    case ForcedDeal::InstantWin:  // four 2s
      return {C(12, 0), C(12, 1), C(12, 2), C(12, 3), C(1, 0),  C(2, 0), C(3, 1),
              C(5, 2),  C(6, 0),  C(7, 1),  C(8, 2),  C(10, 3), C(11, 0)};
    case ForcedDeal::None: break;
  }
  return {};
}

void TienLenTable::OnJoin(XarnPlayer& player) {
  if (!match_ || match_->ended()) return;
  XARN::XarnTLMidGameDataContent mid;
  for (const Hand& hand : match_->hands()) {
    const XarnPlayer* who = PlayerOf(hand);
    mid.mt.push_back({.pn = hand.pn,
                      .uid = hand.uid,
                      .pos = hand.seat,
                      .name = who ? who->name : "",
                      .nuc = static_cast<int>(hand.cards.size()),
                      .pst = hand.place == 0 ? 0 : 1});
  }
  player.Push(CMDGameData, json::ToValue(mid));
}

void TienLenTable::OnStand(XarnPlayer& player, int seat) {
  if (!match_ || match_->ended()) return;
  const Hand* hand = match_->Of(player.id);
  if (!hand || hand->place != 0) return;
  const int pn = hand->pn;
  const bool onTurn = pn == match_->turnPn();
  const Outcome outcome = match_->Forfeit(pn);
  if (outcome.matchEnded) return End();
  if (onTurn) AnnounceTurn(outcome.nextPn, outcome.roundEnded);
}

std::unique_ptr<TienLenMatch> TienLenTable::MakeMatch() {
  const std::vector<XarnPlayer*> seated = Seated();
  const ForcedDeal forced = std::exchange(forced_, ForcedDeal::None);
  if (forced != ForcedDeal::None) {
    // The first human seat gets the hand made to order.
    const std::vector<XarnPlayer*> order = HumansFirst();
    std::vector<Hand> hands = ForcedHands(forced, order, random);
    std::ranges::sort(hands, {}, &Hand::seat);
    const int count = static_cast<int>(hands.size());
    int first = 0;
    for (int i = 0; i < count; ++i) {
      if (hands[i].uid == order.front()->id) first = i;
    }
    if (forced == ForcedDeal::Following) {
      // The seat before the player's leads a lone 3 of clubs, so that the player's first turn follows a single.
      const int leader = (first - 1 + count) % count;
      hands[leader].cards = LeaderHand(hands, first, leader);
      first = leader;
    }
    first += 1;
    return std::make_unique<TienLenMatch>(std::move(hands), setup().bet, first);
  }
  std::vector<std::pair<std::int64_t, int>> seats;
  for (const XarnPlayer* player : seated) seats.emplace_back(player->id, player->seat);
  return std::make_unique<TienLenMatch>(seats, setup().bet, random, lastWinner_);
}

void TienLenTable::Deal() {
  NextMatch();
  match_ = MakeMatch();
  std::vector<Response::PlayerInfo> upi;
  for (const Hand& hand : match_->hands()) upi.push_back({.pn = hand.pn, .uid = hand.uid, .pos = hand.seat});
  for (XarnPlayer* member : members()) {
    const Hand* own = match_->Of(member->id);
    member->Answer(ReceiveCardList, json::ToValue(Response::ReceiveCardListContent{
                                        .pgf = match_->firstPn(), .upi = upi, .lc = own ? own->cards : Cards{}}));
  }
  if (const auto instant = match_->instantWin()) {
    Answer(ReceiveAutoWin, json::ToValue(Response::ReceiveAutoWinContent{
                               .li = {{.pn = instant->first, .awk = static_cast<int>(instant->second)}}}));
    return End();
  }
  ArmTurn();
}

void TienLenTable::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  const Hand* hand = match_ && !match_->ended() ? match_->Of(player.id) : nullptr;
  if (cmd == GetTurn) {
    if (!hand || !match_->TakeTurn(hand->pn)) return player.Error("You cannot take the turn now.");
    Answer(ReceiveGetTurn, json::Object{{"pn", hand->pn}});
    return AnnounceTurn(hand->pn, false);
  }
  if (cmd != PlayCard && cmd != PassTurn) return XarnRoom::OnCommand(player, cmd, parameters);
  if (!hand) return player.Error("There is no match for you at this table.");
  const int pn = hand->pn;
  if (cmd == PassTurn) {
    const auto pass = Require<Request::PassTurnContent>(parameters);
    if (pass.pn != pn) game().Complain("TienLen: {} passed as player {}, but is player {}", player.name, pass.pn, pn);
    const Outcome outcome = match_->Pass(pn);
    if (!outcome.accepted) return player.Error(outcome.refusal);
    return After(outcome, pn, false, {});
  }
  auto play = Require<Request::PlayCardContent>(parameters);
  if (play.pn != pn) game().Complain("TienLen: {} played as player {}, but is player {}", player.name, play.pn, pn);
  if (const auto refusal = std::exchange(refuseNext_, std::nullopt)) {
    return player.Answer(ReceivePlayCardsResult,
                         json::Object{{"pn", pn}, {"lc", json::ToValue(play.c)}, {"em", *refusal}});
  }
  for (int card : play.c) {
    if (std::ranges::find(hand->cards, card) == hand->cards.end()) {
      game().Complain("TienLen: {} played card {}, which is not in the hand", player.name, card);
    }
  }
  const Outcome outcome = match_->Play(pn, play.c);
  if (!outcome.accepted) {
    return player.Answer(ReceivePlayCardsResult,
                         json::Object{{"pn", pn}, {"lc", json::ToValue(play.c)}, {"em", player.Say(outcome.refusal)}});
  }
  After(outcome, pn, true, play.c);
}

void TienLenTable::After(const Outcome& outcome, int actor, bool played, const Cards& cards) {
  CancelTurn();
  if (played) {
    // An accepted play carries no `em`: its presence is what tells the client of a refusal.
    Answer(ReceivePlayCardsResult, json::Object{{"pn", actor}, {"lc", json::ToValue(cards)}});
  } else {
    Answer(ReceivePassTurnResult, json::ToValue(Response::ReceivePassTurnResultContent{
                                      .pn = actor, .np = outcome.nextPn, .ier = outcome.roundEnded}));
  }
  if (outcome.cut) {
    const Hand* cutter = match_->ByPn(outcome.cut->cutterPn);
    const Hand* cutted = match_->ByPn(outcome.cut->cuttedPn);
    Answer(ReceiveEndOfTurnResult,
           json::ToValue(Response::ReceiveEndOfTurnResultContent{.cuter = cutter ? cutter->seat : 0,
                                                                 .cutee = cutted ? cutted->seat : 0,
                                                                 .clo = -outcome.cut->coins,
                                                                 .cwi = outcome.cut->coins}));
  }
  if (outcome.matchEnded) return End();
  AnnounceTurn(outcome.nextPn, outcome.roundEnded);
  // Whoever could cut the 2s out of turn is told so.
  for (const int pn : match_->CanTakeTurn()) {
    if (const Hand* holder = match_->ByPn(pn); XarnPlayer* who = holder ? PlayerOf(*holder) : nullptr) {
      who->Answer(ReceiveGetTurnFourPairs);
    }
  }
}

void TienLenTable::AnnounceTurn(int pn, bool roundEnded) {
  Answer(ReceiveChangeTurn,
         json::ToValue(Response::ReceiveChangeTurnContent{.pn = pn, .ier = roundEnded, .iir = true}));
  ArmTurn();
}

void TienLenTable::ArmTurn() {
  const Hand* hand = match_->ByPn(match_->turnPn());
  CardTable::ArmTurn(hand ? PlayerOf(*hand) : nullptr);
}

void TienLenTable::OnTurnExpired() {
  const int pn = match_->turnPn();
  const bool leading = match_->table().empty();
  const Hand* hand = match_->ByPn(pn);
  const Cards lowest = hand && !hand->cards.empty() ? Cards{hand->cards.front()} : Cards{};
  const Outcome outcome = match_->TimeOut();
  if (outcome.accepted) After(outcome, pn, leading, lowest);
}

void TienLenTable::OnBotTurn() {
  if (!InMatch()) return;
  const int pn = match_->turnPn();
  const Cards choice = match_->BotChoice();
  const Outcome outcome = choice.empty() ? match_->Pass(pn) : match_->Play(pn, choice);
  if (outcome.accepted) return After(outcome, pn, !choice.empty(), choice);
  ExpireTurn();
}

void TienLenTable::End() {
  CancelTurn();
  // What each still held, by player number.
  Response::ReceiveUserCardLeftContent left;
  for (const Hand& hand : match_->hands()) left.lc.push_back(hand.cards);
  Answer(ReceiveUserCardLeft, json::ToValue(left));

  const std::vector<std::int64_t> changes = match_->Settlement();
  std::string rmi;
  json::Array rows;
  for (std::size_t i = 0; i < match_->hands().size(); ++i) {
    const Hand& hand = match_->hands()[i];
    XarnPlayer* player = PlayerOf(hand);
    const std::int64_t change = player ? player->Settle(changes[i]) : 0;
    // Fields: 0 user id, 1 name, 4 the thirteen cards (1 won with them as dealt, -1 lost with all still in hand),
    // 5 the 3 of spades (not scored here), 10 the coin change, 11 the place.
    const bool instant = match_->instantWin() && match_->instantWin()->first == hand.pn;
    const int thirteen = instant ? 1 : !match_->instantWin() && hand.cards.size() == 13 ? -1 : 0;
    const std::string fields =
        fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}", hand.uid, ResultField(player ? player->name : ""), hand.pn,
                    hand.seat, thirteen, 0, hand.cards.size(), 0, 0, 0, change, hand.place);
    rmi += (rmi.empty() ? "" : "|") + fields;
    rows.push_back(json::Array{hand.uid, change, player ? player->Coins() : 0});
  }
  Push(CMDMatchResultInfo, json::Object{{"suc", true}, {"mess", ""}, {"du", -1}, {"rd", rows}, {"rmi", rmi}});
  lastWinner_ = match_->Winner();
  if (owner()) Push(CMDChangeDealerUser, json::Object{{"uid", owner()->id}});
  ScheduleBotStart();
}

void TienLenTable::OnRestore(XarnPlayer& player) {
  Response::RecMatchData data;
  if (!match_ || match_->ended()) {
    data.mt = std::vector<Response::XarnRecUpdatePlayerInfo>{};
  } else {
    std::vector<Response::XarnRecUpdatePlayerInfo> players;
    for (const Hand& hand : match_->hands()) {
      const XarnPlayer* who = PlayerOf(hand);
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

}  // namespace ZUVI::sandbox::tienlen
