// The table's five chips, how an amount is pictured by them, and the winning areas of a result as the server lists
// them: plain values, with no scene in sight.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "games/table/kit/chip_layer.h"

namespace ZUVI::XARN::Baccarat {

inline constexpr std::array<std::int64_t, 5> kChipValues{1000, 5000, 10000, 20000, 50000};

/// The table's chips as the chip layer reads them: a bet lands on its bettor's stack, regrouped into the fewest chips.
TABLE::ChipSet TableChips();
/// A chip's label counts the smallest chips it is worth: 1, 5, 10, 20, 50.
std::int64_t ChipLabel(int kind);

/// The areas of a comma-separated list, in order; an empty or malformed entry is skipped.
std::vector<int> ParseAreas(std::string_view text);

}  // namespace ZUVI::XARN::Baccarat
