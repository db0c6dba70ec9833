/*
 * Applies the BigTwo rules on top of the shared shedding match: it deals or takes the hands, ends
 * the match at once when a hand holds all four 2s, judges plays, works out the payments and picks
 * the bots' plays. The constructors start the match before they look for an instant win. Judge and
 * BotChoice both measure against table(), which is empty when the player leads.
 */
#include "sandbox/games/bigtwo/big_two_match.h"

#include <algorithm>

#include "cardrules/big_two.h"

namespace ZUVI::sandbox::bigtwo {
namespace {

using CARD::Cards;
namespace BIGTWO = CARD::BIGTWO;

constexpr int kCardsEach = 13;

}  // namespace

BigTwoMatch::BigTwoMatch(const shedding::Seats& seated, std::int64_t bet, Random& random)
    : SheddingMatch(Deal(seated, random, kCardsEach), bet, true) {
  Start(LowestHolder());
  CheckInstantWin();
}

BigTwoMatch::BigTwoMatch(std::vector<Hand> hands, std::int64_t bet, int firstPn)
    : SheddingMatch(std::move(hands), bet, true) {
  Start(firstPn);
  CheckInstantWin();
}

void BigTwoMatch::CheckInstantWin() {
  constexpr int kTwo = static_cast<int>(CARD::SheddingRank::_2);
  for (const Hand& hand : hands()) {
    // A card is rank times suit count plus suit, so with four suits the 2s are 48 to 51, and each
    // divides to 12.
    if (std::ranges::count(hand.cards, kTwo, [](int card) { return card / CARD::kSuitCount; }) == CARD::kSuitCount) {
      instantWinner_ = hand.pn;
      EndWith(hand.pn);
      return;
    }
  }
}

std::optional<std::string> BigTwoMatch::Judge(const Cards& cards, Outcome&) {
  if (BIGTWO::DetectType(cards) == BIGTWO::CardType::CARD_UNKNOWN) return "Those cards are no hand.";
  if (!table().empty() && !BIGTWO::IsRightHandBigerLeftHand(cards, table()))
    return "Those cards do not beat the table.";
  return std::nullopt;
}

std::vector<std::int64_t> BigTwoMatch::Settlement() const {
  std::vector<std::int64_t> changes(hands().size(), 0);
  const auto winner = std::ranges::find(hands(), 1, &Hand::place);
  // Without a first place nobody pays, and the zeros still match hands() in number and order.
  if (winner == hands().end()) return changes;
  for (std::size_t at = 0; at < hands().size(); ++at) {
    if (hands()[at].place == 1) continue;
    // At a bet of 100, losers with 13 and 4 cards pay 1300 and 400, and the winner gets 1700; the
    // changes sum to zero.
    const std::int64_t pays = bet() * static_cast<std::int64_t>(hands()[at].cards.size());
    changes[at] -= pays;
    changes[static_cast<std::size_t>(winner - hands().begin())] += pays;
  }
  return changes;
}

Cards BigTwoMatch::BotChoice() const {
  const Hand* hand = ByPn(turnPn());
  if (!hand || hand->cards.empty()) return {};
  if (!table().empty()) {
    const CARD::Combinations beating = BIGTWO::GetBeating(hand->cards, table());
    return beating.empty() ? Cards{} : beating.front();
  }
  // Taking the front as the lowest card relies on the hand being sorted upwards.
  const int lowest = hand->cards.front();
  // Types are tried from the highest number down to 1, and the first combination with the lowest
  // card is led; failing that, the card goes alone.
  for (int type = BIGTWO::kHandTypeCount - 1; type > 0; --type) {
    for (const Cards& combination : BIGTWO::GetContain(static_cast<BIGTWO::CardType>(type), hand->cards)) {
      if (std::ranges::find(combination, lowest) != combination.end()) return combination;
    }
  }
  return {lowest};
}

}  // namespace ZUVI::sandbox::bigtwo
