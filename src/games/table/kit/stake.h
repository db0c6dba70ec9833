// The amount that one tap on a bet spot bets, built from taps on chips. Games build it differently.
#pragma once

#include <cstdint>
#include <span>

namespace ZUVI::XARN::TABLE {

enum class StakeAnswer {
  Changed,
  NeedTopUp,  ///< The purse does not cover the new stake.
  TooLarge,   ///< Beyond what the wire can carry.
};

/// How a tap on chip `index` changes the stake.
class StakePolicy {
 public:
  virtual ~StakePolicy() = default;
  virtual std::int64_t Next(std::int64_t stake, std::span<const int> chips, int index) const = 0;
};

/// Each chip adds its value: 5000 then 1000 stake 6000.
class AccumulatingStake final : public StakePolicy {
 public:
  std::int64_t Next(std::int64_t stake, std::span<const int> chips, int index) const override {
    return stake + chips[static_cast<std::size_t>(index)];
  }
};

/// The chip tapped is the stake.
class OneChipStake final : public StakePolicy {
 public:
  std::int64_t Next(std::int64_t, std::span<const int> chips, int index) const override {
    return chips[static_cast<std::size_t>(index)];
  }
};

/// Checks what `policy` makes of a tap on chip `index`: the stake changes only when the purse covers it and the wire
/// can carry it. An index outside the chips changes nothing.
StakeAnswer ChooseChip(const StakePolicy& policy, std::int64_t& stake, std::int64_t purse, std::span<const int> chips,
                       int index);

/// The label of each chip: its value as a multiple of the first chip's (1, 5, 10 ...); 0 when the first is 0.
std::int64_t ChipLabel(std::span<const int> chips, std::size_t index);

/// The kind of chip that shows `amount`: the highest index from the last down to 1 whose value it reaches, else 0.
int ChipKindOf(std::span<const int> chips, std::int64_t amount);

}  // namespace ZUVI::XARN::TABLE
