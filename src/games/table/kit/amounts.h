// How a table shows an amount: whole units grouped by threes with '.', and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZUVI::XARN::TABLE {

/// 1234567 gives "1.234.567", -2500 gives "-2.500".
std::string FormatNumber(std::int64_t amount);
/// The amount of a shown text: every '.', 'K' and 'M' is dropped (not multiplied out); what does not parse gives 0.
std::int64_t RevertTextToValue(std::string_view text);

}  // namespace ZUVI::XARN::TABLE
