#include "sandbox/games/tienlen/tien_len_table.h"

#include <fmt/format.h>

#include "games/cards/kit/protocol/shedding_records.h"
#include "sandbox/xarn/player.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/match_records.h"

namespace ZUVI::sandbox::tienlen {
namespace {

using namespace CARDS::SHEDDING;
using namespace CARDS::SHEDDING::Cmd;
using XARN::XarnCommandKey::CMDGameData;

int C(int rank, int suit) { return rank * CARD::kSuitCount + suit; }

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
    case ForcedDeal::BotInstantWin:
      return {C(12, 0), C(12, 1), C(12, 2), C(12, 3), C(1, 0),  C(2, 0), C(3, 1),
              C(5, 2),  C(6, 0),  C(7, 1),  C(8, 2),  C(10, 3), C(11, 0)};
    case ForcedDeal::None: break;
  }
  return {};
}

void TienLenTable::ForceDeal(ForcedDeal deal, int bot) {
  if (deal == ForcedDeal::None) return;
  SheddingTable::ForceDeal({.cards = ForcedHand(deal),
                            .follow = deal == ForcedDeal::Following,
                            .toBot = deal == ForcedDeal::BotInstantWin ? bot : 0});
}

std::unique_ptr<shedding::SheddingMatch> TienLenTable::MakeMatch(const shedding::Seats& seated) {
  return std::make_unique<TienLenMatch>(seated, setup().bet, random, lastWinner());
}

std::unique_ptr<shedding::SheddingMatch> TienLenTable::MakeMatch(std::vector<Hand> hands, int firstPn) {
  return std::make_unique<TienLenMatch>(std::move(hands), setup().bet, firstPn);
}

void TienLenTable::ShowRunningMatch(XarnPlayer& player) {
  XARN::XarnTLMidGameDataContent mid;
  for (const Hand& hand : match()->hands()) {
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

bool TienLenTable::AfterDeal() {
  const auto instant = match()->instantWin();
  if (!instant) return true;
  Answer(ReceiveAutoWin, json::ToValue(Response::ReceiveAutoWinContent{
                             .li = {{.pn = instant->first, .awk = static_cast<int>(instant->second)}}}));
  return false;
}

bool TienLenTable::OnGameCommand(XarnPlayer& player, const Hand* hand, int cmd, const json::Value&) {
  if (cmd != GetTurn) return false;
  auto* running = static_cast<TienLenMatch*>(runningMatch());
  if (!hand || !running || !running->TakeTurn(hand->pn)) {
    player.Error("You cannot take the turn now.");
    return true;
  }
  Answer(ReceiveGetTurn, json::Object{{"pn", hand->pn}});
  AnnounceTurn(hand->pn, false);
  return true;
}

void TienLenTable::AfterTurn() {
  // Whoever could cut the 2s out of turn is told so.
  for (const int pn : match()->CanTakeTurn()) {
    if (const Hand* holder = match()->ByPn(pn); XarnPlayer* who = holder ? PlayerOf(*holder) : nullptr) {
      who->Answer(ReceiveGetTurnFourPairs);
    }
  }
}

std::string TienLenTable::ResultFields(const Hand& hand, const std::string& name, std::int64_t change) const {
  // Fields: 0 user id, 1 name, 4 the thirteen cards (1 won with them as dealt, -1 lost with all still in hand),
  // 5 the 3 of spades (not scored here unless a control command says), 10 the coin change, 11 the place.
  const auto instantWin = match()->instantWin();
  const bool instant = instantWin && instantWin->first == hand.pn;
  int thirteen = instant ? 1 : !instantWin && hand.cards.size() == 13 ? -1 : 0;
  int spades = 0;
  if (forcedMarks_ && forcedMarks_->uid == hand.uid) {
    thirteen = forcedMarks_->thirteen;
    spades = forcedMarks_->spades;
  }
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}", hand.uid, name, hand.pn, hand.seat, thirteen, spades,
                     hand.cards.size(), 0, 0, 0, change, hand.place);
}

}  // namespace ZUVI::sandbox::tienlen
