/*
 * Works out, as plain lists, which chips a bet flies, what a stack becomes after landing and what
 * the bank adds. ChipsPerBet and SeatStacks choose by the table's chip values, and SeatStacks
 * regroups through SplitIntoChips. GreedyUnits divides an amount by chips.unit, Split breaks the
 * units into steps, and Pieces gives each step its picture and value.
 */
#include "games/table/kit/chip_layer.h"

#include <algorithm>
#include <cstdint>

#include "games/table/kit/stake.h"

namespace ZUVI::XARN::TABLE {

std::vector<ChipPiece> ChipsPerBet::BetChips(const ChipSet& chips, std::int64_t amount) const {
  const int kind = ChipKindOf(chips.values, amount);
  // The kind serves as an index, so it must lie within the values; without values the chips are
  // worth 0.
  const std::int64_t value = chips.values.empty() ? 0 : chips.values[static_cast<std::size_t>(kind)];
  return std::vector<ChipPiece>(static_cast<std::size_t>(perBet_), ChipPiece{kind, value});
}

std::vector<PayoutChips> ChipsPerBet::Payout(std::span<const int> lying) const {
  // The last chip of each bet stands for it; chips of a bet still in the air are not matched.
  std::vector<PayoutChips> payout;
  const auto per = static_cast<std::size_t>(perBet_);
  // With three chips a bet, seven lying chips give matches at 2 and 5, each with a count of 3. For
  // perBet_ 0 the start index wraps round, and the test of per keeps the loop from running.
  for (std::size_t i = per - 1; per > 0 && i < lying.size(); i += per) payout.push_back({i, lying[i], perBet_});
  return payout;
}

std::vector<int> SplitIntoChips(std::span<const int> chips, std::int64_t amount) {
  std::vector<int> kinds;
  if (chips.empty() || chips[0] <= 0) return kinds;
  for (int kind = static_cast<int>(chips.size()) - 1; kind >= 0 && kinds.size() < kMostChipsInPile; --kind) {
    const std::int64_t value = chips[static_cast<std::size_t>(kind)];
    if (value <= 0) continue;
    const std::int64_t room = static_cast<std::int64_t>(kMostChipsInPile - kinds.size());
    // Room caps the pile, and once it is used up the outer loop ends. Values 10, 50 and 100 with
    // an amount of 275 give kinds 2, 2, 1, 0, 0, and the last 5 are dropped.
    const std::int64_t count = std::min(amount / value, room);
    kinds.insert(kinds.end(), static_cast<std::size_t>(count), kind);
    amount -= count * value;
  }
  return kinds;
}

std::vector<ChipPiece> SeatStacks::BetChips(const ChipSet& chips, std::int64_t amount) const {
  return {ChipPiece{ChipKindOf(chips.values, amount), amount}};
}

std::vector<ChipPiece> SeatStacks::Regroup(const ChipSet& chips, std::int64_t total) const {
  std::vector<ChipPiece> pieces;
  for (const int kind : SplitIntoChips(chips.values, total)) {
    pieces.push_back({kind, chips.values[static_cast<std::size_t>(kind)]});
  }
  return pieces;
}

std::vector<PayoutChips> SeatStacks::Payout(std::span<const int> lying) const {
  std::vector<PayoutChips> payout;
  for (std::size_t i = 0; i < lying.size(); ++i) payout.push_back({i, lying[i], 1});
  return payout;
}

int GreedyUnits::KindOfUnits(std::int64_t units) {
  // The last step, single units, is picture 0.
  for (std::size_t i = 0; i + 1 < std::size(kUnits); ++i) {
    // Steps run from the largest down while pictures run up, hence the reversed index: 60 units
    // first reach the 50 at index 2 and give picture 3.
    if (units >= kUnits[i]) return static_cast<int>(std::size(kUnits) - 1 - i);
  }
  return 0;
}

std::vector<std::int64_t> GreedyUnits::Split(std::int64_t units) {
  std::vector<std::int64_t> pieces;
  for (const std::int64_t step : kUnits) {
    const auto room = static_cast<std::int64_t>(kMostChipsInPile - pieces.size());
    // 67 units become 50, 10, 5, 1, 1. For 25000 units the 500s alone would need 50 chips, so 40
    // are laid and the later steps find no room.
    const std::int64_t count = std::min(units / step, room);
    pieces.insert(pieces.end(), static_cast<std::size_t>(count), step);
    units -= count * step;
  }
  return pieces;
}

namespace {

std::vector<ChipPiece> Pieces(const ChipSet& chips, const std::vector<std::int64_t>& units) {
  std::vector<ChipPiece> pieces;
  pieces.reserve(units.size());
  for (const std::int64_t n : units) pieces.push_back({GreedyUnits::KindOfUnits(n), n * chips.unit});
  return pieces;
}

}  // namespace

std::vector<ChipPiece> GreedyUnits::BetChips(const ChipSet& chips, std::int64_t amount) const {
  // Without a unit the division below would be by zero, so nothing is laid.
  if (chips.unit <= 0 || amount <= 0) return {};
  return Pieces(chips, Split(amount / chips.unit));
}

std::vector<ChipPiece> GreedyUnits::PaidChips(const ChipSet& chips, std::int64_t amount) const {
  if (chips.unit <= 0 || amount <= 0) return {};
  // Stake and win, in units; an amount too large to double is shown as the largest pile.
  const std::int64_t units = amount <= INT64_MAX / 2 ? amount * 2 / chips.unit : INT64_MAX / chips.unit;
  // With a unit of 100, a paid 1000 is 20 units and flies as 20 singles, while 1500 is 30 units
  // and flies as three tens.
  if (units < kSinglesBelow) return Pieces(chips, std::vector<std::int64_t>(static_cast<std::size_t>(units), 1));
  return Pieces(chips, Split(units));
}

}  // namespace ZUVI::XARN::TABLE
