// What the card table exchanges with its server beyond the betting table's shared records: the round's cards, points
// and winning areas (command 3), and a start whose digest may be absent.
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/table/kit/betting_records.h"

namespace ZUVI::XARN::Baccarat {

using BaccaratCmdIndex = TABLE::CmdIndex;
using BaccaratUserBettingContent = TABLE::Request::UserBettingContent;
using BaccaratChooseBettingContent = TABLE::Request::ChooseBettingContent;
using BaccaratBettingContent = TABLE::Response::UserBetResultContent;
using BaccaratListInfoBetContent = TABLE::Response::GetListBettingContent;

/// An absent digest is not the empty one: a start without any empties the digest and the key.
struct BaccaratStartGameContent {
  std::optional<std::string> md5r;
  int wbt = 0;
};
BOOST_DESCRIBE_STRUCT(BaccaratStartGameContent, (), (md5r, wbt))

struct BaccaratResultCardsMatchContent {
  std::optional<std::string> md5r;
  std::optional<std::string> ek;   ///< The key that opens the digest.
  std::optional<std::string> or_;  ///< The winning areas, "2,5".
  std::vector<int> plc;            ///< The player's cards in dealing order; a third below 0 was not drawn.
  std::vector<int> blc;
  int plp = 0;  ///< Points, shown as sent.
  int blp = 0;
};
BOOST_DESCRIBE_STRUCT(BaccaratResultCardsMatchContent, (), (md5r, ek, or_, plc, blc, plp, blp))

}  // namespace ZUVI::XARN::Baccarat
