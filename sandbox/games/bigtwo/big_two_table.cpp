#include "sandbox/games/bigtwo/big_two_table.h"

#include <fmt/format.h>

#include "cardrules/big_two.h"
#include "games/cards/kit/protocol/shedding_records.h"

namespace ZUVI::sandbox::bigtwo {
namespace {

using CARD::Cards;

int C(int rank, int suit) { return rank * CARD::kSuitCount + suit; }

}  // namespace

Cards ForcedHand(ForcedDeal deal) {
  if (deal == ForcedDeal::InstantWin) {
    return {C(12, 0), C(12, 1), C(12, 2), C(12, 3), C(0, 1), C(1, 0), C(2, 2),
            C(4, 3),  C(5, 0),  C(7, 1),  C(8, 2),  C(9, 3), C(10, 0)};
  }
  // 3 of spades to lead; a pair of 6s; three 9s; 10-J-Q-K-A to make a straight with the 9s; five clubs for a flush.
  return {C(0, 0), C(3, 0), C(3, 2),  C(6, 1),  C(6, 2), C(6, 3), C(7, 1),
          C(8, 1), C(9, 1), C(10, 0), C(11, 3), C(4, 1), C(12, 0)};
}

void BigTwoTable::ForceDeal(ForcedDeal deal) {
  SheddingTable::ForceDeal({.cards = ForcedHand(deal), .follow = deal == ForcedDeal::Following});
}

std::unique_ptr<shedding::SheddingMatch> BigTwoTable::MakeMatch(const shedding::Seats& seated) {
  return std::make_unique<BigTwoMatch>(seated, setup().bet, random);
}

std::unique_ptr<shedding::SheddingMatch> BigTwoTable::MakeMatch(std::vector<Hand> hands, int firstPn) {
  return std::make_unique<BigTwoMatch>(std::move(hands), setup().bet, firstPn);
}

bool BigTwoTable::OnGameCommand(XarnPlayer& player, const Hand* hand, int cmd, const json::Value& parameters) {
  // Only noted: the shedding table checks and plays it.
  if (cmd == CARDS::SHEDDING::Cmd::PlayCard && hand && !player.IsBot()) {
    if (const auto play = json::FromValue<CARDS::SHEDDING::Request::PlayCardContent>(parameters))
      lastPlaySent_ = play->c;
  }
  return false;
}

bool BigTwoTable::AfterDeal() {
  const int winner = static_cast<const BigTwoMatch*>(match())->instantWinner();
  if (winner == 0) return true;
  Answer(CARDS::SHEDDING::Cmd::ReceiveAutoWin,
         json::ToValue(CARDS::SHEDDING::Response::ReceiveAutoWinContent{.li = {{.pn = winner, .awk = 1}}}));
  return false;
}

std::string BigTwoTable::ResultFields(const Hand& hand, const std::string& name, std::int64_t change) const {
  // Fields: 0 user id, 1 name, 2 player number, 3 seat, 4 the row of the result popup, 5 the place (1 won),
  // 6 the cards left, 7 the coin change.
  return fmt::format("{},{},{},{},{},{},{},{}", hand.uid, name, hand.pn, hand.seat, hand.place, hand.place,
                     hand.cards.size(), change);
}

}  // namespace ZUVI::sandbox::bigtwo
