/*
 * Clamps a count and logs a warning when that changed it.
 */
#include "games/common/bounded_count.h"

#include <algorithm>

#include "base/log.h"

namespace ZUVI::GAMES {

int BoundedCount(int count, int most, std::string_view what) {
  // A negative limit becomes 0 because std::clamp needs ordered bounds.
  const int bounded = std::clamp(count, 0, std::max(most, 0));
  if (bounded != count) Log::Warn("Took {} {} as {}: a count from 0 to {} is expected", what, count, bounded, most);
  return bounded;
}

}  // namespace ZUVI::GAMES
