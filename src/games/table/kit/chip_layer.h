// How a table lays the chips of a bet on its spot, and how the bank matches a winning bet. Tables differ here: three
// chips of one kind a bet, per-seat stacks, or a pile of the fewest chips that make the amount.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ZUVI::XARN::TABLE {

/// Chips that the bank adds to a winning spot to match the chip lying at `matches`.
struct PayoutChips {
  std::size_t matches = 0;
  int kind = 0;
  int count = 0;
};

class ChipLayer {
 public:
  virtual ~ChipLayer() = default;
  /// The kinds of the chips that fly for one bet of `amount`, in the order in which they fly.
  virtual std::vector<int> BetChips(std::span<const int> chips, std::int64_t amount) const = 0;
  /// What the bank adds to a winning spot on which chips of `lying` kinds lie, in the order in which they came.
  virtual std::vector<PayoutChips> Payout(std::span<const int> lying) const = 0;
};

/// Each bet flies as `perBet` chips of the kind that its amount reaches; the bank matches each bet with as many.
class ChipsPerBet final : public ChipLayer {
 public:
  explicit ChipsPerBet(int perBet) : perBet_(perBet) {}

  std::vector<int> BetChips(std::span<const int> chips, std::int64_t amount) const override;
  std::vector<PayoutChips> Payout(std::span<const int> lying) const override;
  int perBet() const { return perBet_; }

 private:
  int perBet_;
};

}  // namespace ZUVI::XARN::TABLE
