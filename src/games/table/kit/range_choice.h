// What a table's command 21 tells the server. The three tables give it three meanings: the chip tapped ("bird" with
// the chip's index), a bet range by its id ("bird" with the range's "brid"), or a bet range by its place in the
// table data's list ("brid", counted from 1).
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <span>
#include <string>

#include "base/json.h"

#include "xarn/protocol/extension_records.h"

namespace ZUVI::XARN::TABLE {

enum class RangeMeaning { ChipIndex, RangeId, RangePosition };

namespace Request {

struct ChooseRangeContent {
  int brid = 0;  ///< The range's place in the list, from 1.
};
BOOST_DESCRIBE_STRUCT(ChooseRangeContent, (), (brid))

}  // namespace Request

/// The ranges of the table data that a range popup offers: the first `shown` of them.
std::span<const XarnGameDataBetRangeContent> OfferedRanges(const XarnGameDataContent& data, std::size_t shown);

/// The parameters of command 21 for choice `index` (a chip's index, or a range's index in the offered list) in
/// `meaning`; nothing for a range index outside `ranges`.
std::optional<json::Value> RangeChoiceRecord(RangeMeaning meaning, int index,
                                             std::span<const XarnGameDataBetRangeContent> ranges = {});

/// Sends command 21 for choice `index` (a chip's index, or a range's index in the offered list) in `meaning`.
/// Nothing is sent, and false returned, for a range index outside `ranges`.
bool SendRangeChoice(RangeMeaning meaning, int index, std::span<const XarnGameDataBetRangeContent> ranges = {});

}  // namespace ZUVI::XARN::TABLE
