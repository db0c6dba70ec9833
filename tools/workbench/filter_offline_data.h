// Turns a capture of a slot server's answers into data for the offline mode.
#pragma once

#include <string>
#include <string_view>

namespace ZUVI::tools {

/// The lines of `capture` that are spin results with reels, each ended by a line feed. The others are logged.
std::string FilterOfflineData(std::string_view capture);

}  // namespace ZUVI::tools
