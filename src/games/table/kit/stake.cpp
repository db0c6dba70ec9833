/*
 * Checks a chip tap before it changes the stake, and maps values to chip labels and kinds.
 */
#include "games/table/kit/stake.h"

#include "games/table/kit/betting_records.h"

namespace ZUVI::XARN::TABLE {

StakeAnswer ChooseChip(const StakePolicy& policy, std::int64_t& stake, std::int64_t purse, std::span<const int> chips,
                       int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= chips.size()) return StakeAnswer::TooLarge;
  const std::int64_t next = policy.Next(stake, chips, index);
  // Tested first, so a stake beyond both limits answers NeedTopUp.
  if (next > purse) return StakeAnswer::NeedTopUp;
  if (next > kMaxWireStake) return StakeAnswer::TooLarge;
  stake = next;
  return StakeAnswer::Changed;
}

std::int64_t ChipLabel(std::span<const int> chips, std::size_t index) {
  if (chips.empty() || index >= chips.size() || chips[0] == 0) return 0;
  return chips[index] / chips[0];
}

int ChipKindOf(std::span<const int> chips, std::int64_t amount) {
  // Relies on chips in ascending order: with 1000, 5000 and 10000, an amount of 7000 gives 1, and
  // 500 falls through to 0.
  for (int i = static_cast<int>(chips.size()) - 1; i >= 1; --i) {
    if (amount >= chips[static_cast<std::size_t>(i)]) return i;
  }
  return 0;
}

}  // namespace ZUVI::XARN::TABLE
