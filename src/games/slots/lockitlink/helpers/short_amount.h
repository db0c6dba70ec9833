// An amount in few digits, as the machines write it on a symbol or a meter.
#pragma once

#include <cstdint>
#include <string>

namespace ZUVI::SLOTS {

/// Below `plainBelow` the amount as it is; then in thousands ("K"), millions ("M") and billions ("B"), cut down to one
/// decimal: with 10,000, 12,500 reads "12.5K" and 20,000 "20K". Cut down, never rounded up: nothing shows more than it
/// holds. Below nothing reads "0".
std::string ShortAmount(std::int64_t amount, std::int64_t plainBelow = 10'000);

}  // namespace ZUVI::SLOTS
