/*
 * Turns the table's chip values into the kit's chip set and button labels, and reads the list of
 * winning areas.
 */
#include "games/table/baccarat/baccarat_chips.h"

#include <cmath>

#include "games/table/kit/chip_layer.h"
#include "games/table/kit/end_result.h"

namespace ZUVI::XARN::Baccarat {

TABLE::ChipSet TableChips() {
  static constexpr auto kValues = [] {
    std::array<int, kChipValues.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(kChipValues[i]);
    return values;
  }();
  return {.values = kValues};
}

// Kind 3 gives 20000 / 1000 = 20; the index is not checked, so it must be 0 to 4.
std::int64_t ChipLabel(int kind) { return kChipValues[static_cast<std::size_t>(kind)] / kChipValues[0]; }

std::vector<int> ParseAreas(std::string_view text) {
  std::vector<int> areas;
  for (const std::int64_t id : TABLE::ParseIntegers(text, ',')) {
    if (id >= 0 && id <= 1000) areas.push_back(static_cast<int>(id));
  }
  return areas;
}

}  // namespace ZUVI::XARN::Baccarat
