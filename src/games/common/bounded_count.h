// A count from a game's server held to its range at the door, such as the free spins that a result awards.
#pragma once

#include <string_view>

namespace ZUVI::GAMES {

/// `count` when it lies from 0 to `most`; otherwise the nearer end of that range, and the count is logged as `what`,
/// so that no count out of range is taken silently.
int BoundedCount(int count, int most, std::string_view what);

}  // namespace ZUVI::GAMES
