/*
 * Sorts recorded spins into overlapping buckets, then draws a kind by weight, picks a spin of that
 * kind and rescales its coins to the player's bet. COMMON receives each accepted spin, so it can
 * stand in for a kind that has no bucket.
 */
#include "xarn/offline/spin_results.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "base/text.h"

namespace ZUVI::XARN {
namespace {

using enum TYPE_RESULT;
using Wide = __int128;

TYPE_RESULT DrawKind(Random& random) {
  constexpr std::pair<int, TYPE_RESULT> kPercent[] = {
      {1, FREE_SPIN}, {43, LOSE}, {6, NORMAL_WIN}, {1, COMMON}, {4, BIG_WIN}};
  // The weights add up to 55, and a roll that outlasts them is a WIN. A roll of 45 falls to 44, 1
  // and then -5, which gives NORMAL_WIN.
  int roll = random.Int(0, 100);
  for (const auto& [percent, kind] : kPercent) {
    if ((roll -= percent) < 0) return kind;
  }
  return WIN;
}

}  // namespace

SpinResults::SpinResults(std::string_view text) {
  for (const std::string& line : SplitNonEmpty(text, "\r\n")) {
    const auto result = json::Parse<CommonSpinSlotResult>(line);
    // Draw divides by the recorded bet, so it must be above zero.
    if (!result || result->p.bm <= 0) {
      Log::Warn("XarnOfflineMessageDispatcher.InitData exception on msg : {}", line);
      continue;
    }
    const Wide won = result->p.c;
    const Wide bet = result->p.bm;
    buckets_[COMMON].push_back(*result);
    buckets_[won < 1 ? LOSE : WIN].push_back(*result);
    // At a bet of 100, a win of 500 is only a WIN, 501 to 1000 is also a NORMAL_WIN, and 1001 a
    // BIG_WIN.
    if (won > 5 * bet) buckets_[won > 10 * bet ? BIG_WIN : NORMAL_WIN].push_back(*result);
    if (result->p.fs > 0) buckets_[FREE_SPIN].push_back(*result);
  }
}

std::optional<CommonSpinSlotResult> SpinResults::Draw(std::int64_t bet, Random& random) const {
  if (buckets_.empty()) return std::nullopt;
  const TYPE_RESULT kind = DrawKind(random);
  CommonSpinSlotResult result = random.Pick(buckets_.at(buckets_.contains(kind) ? kind : COMMON));
  // The recorded bet is copied here because `bm` is overwritten below. The product is taken in 128
  // bits before dividing: 300 won on 100 becomes 750 at a bet of 250.
  const auto scale = [&, recordedBet = result.p.bm](std::int64_t& coins) {
    coins = static_cast<std::int64_t>(
        std::min<Wide>(Wide{coins} * bet / recordedBet, std::numeric_limits<std::int64_t>::max()));
  };
  scale(result.p.c);
  for (CommonResultWin& line : result.p.rd) scale(line.wcoin);
  result.p.bm = bet;
  return result;
}

}  // namespace ZUVI::XARN
