// Recorded spins, sorted by what they win, from which the offline mode draws.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "xarn/offline/spin_records.h"

namespace ZUVI::XARN {

enum class TYPE_RESULT { COMMON, FREE_SPIN, BONUS_GAME, LOSE, WIN, NORMAL_WIN, BIG_WIN };

class SpinResults {
 public:
  /// One JSON result to a line. A line that is none is logged and skipped.
  explicit SpinResults(std::string_view text);

  /// A result scaled to `bet`: any one when the kind drawn was never recorded, and nothing when there are none.
  std::optional<CommonSpinSlotResult> Draw(std::int64_t bet, Random& random) const;

 private:
  std::map<TYPE_RESULT, std::vector<CommonSpinSlotResult>> buckets_;
};

}  // namespace ZUVI::XARN
