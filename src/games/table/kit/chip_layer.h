// How a table lays the chips of a bet on its spot, and how the bank matches a winning bet. Tables differ here: three
// chips of one kind a bet, per-seat stacks regrouped into the fewest chips, or piles of whole units of the stake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ZUVI::XARN::TABLE {

/// The most chips one pile shows: a larger amount lies as that many of its largest chips, and its label says it all.
inline constexpr std::size_t kMostChipsInPile = 40;

/// One chip: the picture it shows, from the smallest value up, and what it is worth.
struct ChipPiece {
  int kind = 0;
  std::int64_t value = 0;
  bool operator==(const ChipPiece&) const = default;
};

/// Chips that the bank adds to a winning spot to match the chip lying at `matches`.
struct PayoutChips {
  std::size_t matches = 0;
  int kind = 0;
  int count = 0;
};

/// What a policy knows of the table's chips: their values, smallest first, and the unit that one chip stands for on a
/// table that counts in units of its minimum stake (0 where chips are worth their values).
struct ChipSet {
  std::span<const int> values;
  std::int64_t unit = 0;
};

class ChipLayer {
 public:
  virtual ~ChipLayer() = default;
  /// The chips that fly for one bet of `amount`, in the order in which they fly.
  virtual std::vector<ChipPiece> BetChips(const ChipSet& chips, std::int64_t amount) const = 0;
  /// What a stack worth `total` becomes once its chips have landed; empty where a table does not regroup.
  virtual std::vector<ChipPiece> Regroup(const ChipSet&, std::int64_t) const { return {}; }
  /// What the bank adds to a winning spot on which chips of `lying` kinds lie, in the order in which they came.
  virtual std::vector<PayoutChips> Payout(std::span<const int> lying) const = 0;
  /// The chips that fly to a winning spot for a paid amount, on a table that pays by amount rather than by chip.
  virtual std::vector<ChipPiece> PaidChips(const ChipSet&, std::int64_t) const { return {}; }
};

/// Each bet flies as `perBet` chips of the kind that its amount reaches; the bank matches each bet with as many.
class ChipsPerBet final : public ChipLayer {
 public:
  explicit ChipsPerBet(int perBet) : perBet_(perBet) {}

  std::vector<ChipPiece> BetChips(const ChipSet& chips, std::int64_t amount) const override;
  std::vector<PayoutChips> Payout(std::span<const int> lying) const override;
  int perBet() const { return perBet_; }

 private:
  int perBet_;
};

/// A bet flies as one chip of the kind its amount reaches and lands on its bettor's own stack, which is then
/// regrouped into the fewest chips, largest first; a rest below the smallest chip is not shown. The bank pays one
/// copy of every winning chip.
class SeatStacks final : public ChipLayer {
 public:
  std::vector<ChipPiece> BetChips(const ChipSet& chips, std::int64_t amount) const override;
  std::vector<ChipPiece> Regroup(const ChipSet& chips, std::int64_t total) const override;
  std::vector<PayoutChips> Payout(std::span<const int> lying) const override;
};

/// Amounts count in units of the minimum stake and are laid greedily as chips of 500, 100, 50, 10 and 5 units, then
/// single units; each chip's picture follows its units. A paid amount flies as its units doubled (stake and win), one
/// chip a unit while they are fewer than 30.
class GreedyUnits final : public ChipLayer {
 public:
  static constexpr std::int64_t kUnits[] = {500, 100, 50, 10, 5, 1};
  static constexpr std::int64_t kSinglesBelow = 30;

  std::vector<ChipPiece> BetChips(const ChipSet& chips, std::int64_t amount) const override;
  std::vector<PayoutChips> Payout(std::span<const int>) const override { return {}; }
  std::vector<ChipPiece> PaidChips(const ChipSet& chips, std::int64_t amount) const override;

  /// The picture of a chip of `units`: 5 for 500 and more, down to 0 below 5.
  static int KindOfUnits(std::int64_t units);
  static std::vector<std::int64_t> Split(std::int64_t units);
};

/// The values, largest first, that make `amount` with the fewest chips, at most `kMostChipsInPile` of them; what is
/// left below the smallest is dropped.
std::vector<int> SplitIntoChips(std::span<const int> chips, std::int64_t amount);

}  // namespace ZUVI::XARN::TABLE
