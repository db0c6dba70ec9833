/*
 * Turns a tapped chip or range into the parameters of a table command: RangeChoiceRecord checks
 * and builds them, and SendRangeChoice sends only what it returns.
 */
#include "games/table/kit/range_choice.h"

#include <algorithm>

#include "games/table/kit/betting_records.h"
#include "xarn/game_commands.h"

namespace ZUVI::XARN::TABLE {

std::span<const XarnGameDataBetRangeContent> OfferedRanges(const XarnGameDataContent& data, std::size_t shown) {
  // Capped because `first` needs a count within the list: 4 asked of 3 ranges gives 3. The span
  // only views `data`, which must outlive it.
  return std::span<const XarnGameDataBetRangeContent>(data.brd).first(std::min(shown, data.brd.size()));
}

std::optional<json::Value> RangeChoiceRecord(RangeMeaning meaning, int index,
                                             std::span<const XarnGameDataBetRangeContent> ranges) {
  // Decided before the range check, since `ranges` may be empty here and would refuse each chip.
  if (meaning == RangeMeaning::ChipIndex) return json::ToValue(Request::ChooseBettingContent{index});
  if (index < 0 || static_cast<std::size_t>(index) >= ranges.size()) return std::nullopt;
  if (meaning == RangeMeaning::RangeId) {
    return json::ToValue(Request::ChooseBettingContent{ranges[static_cast<std::size_t>(index)].brid});
  }
  return json::ToValue(Request::ChooseRangeContent{index + 1});
}

bool SendRangeChoice(RangeMeaning meaning, int index, std::span<const XarnGameDataBetRangeContent> ranges) {
  std::optional<json::Value> record = RangeChoiceRecord(meaning, index, ranges);
  return record && SendGameRequest(CmdIndex::ChooseRangeBet, std::move(*record));
}

}  // namespace ZUVI::XARN::TABLE
