// Catches, and the other notices that change a seat's coins.
#pragma once

#include "net/wire/fields.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

struct CMD_S_CatchFish_Skill_Detail {
  // Packed leaves no padding between fields. CMD_S_CatchFish_Skill nests this record at byte 11,
  // after 2 + 4 + 4 + 1 bytes, so its int64 fields do not land on multiples of 8.
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int64_t fish_score = 0;
  std::int64_t i64UserFishScore_ = 0;  ///< The seat's coins afterwards.
  std::int64_t i64UserExpInfo = 0;
  std::int32_t iUserLevel = 0;
  std::int32_t iScoreSkill = 0;
  SkillKind skill_kind{};
  wire::Text<100> more_info{};
};
// Boost.Describe sees only the members named in this list, so a new field has to be added here as
// well as in the struct, at the same place. kLayout is a constant of the type, not a field, and
// stays out.
BOOST_DESCRIBE_STRUCT(CMD_S_CatchFish_Skill_Detail, (),
                      (fish_score, i64UserFishScore_, i64UserExpInfo, iUserLevel, iScoreSkill, skill_kind, more_info))

struct CMD_S_CatchFish_Skill {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::uint16_t chair_id = 0;
  std::int32_t fish_id = 0;
  // The default, 0, is a listed kind, FISH_KIND_1, so an unfilled record looks like one about that
  // fish.
  FishKind fish_kind{};
  bool bullet_ion = false;
  CMD_S_CatchFish_Skill_Detail detail{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_CatchFish_Skill, (), (chair_id, fish_id, fish_kind, bullet_ion, detail))

struct CMD_S_CatchSweepFish {
  std::uint8_t byIndex = 0;
  std::uint16_t chair_id = 0;
  std::int32_t fish_id = 0;
  std::int64_t i64FishSocre = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_CatchSweepFish, (), (byIndex, chair_id, fish_id, i64FishSocre))

struct CMD_S_CatchSweepFishResult {
  std::uint16_t chair_id = 0;
  std::int32_t fish_id = 0;
  std::int32_t catch_fish_count = 0;
  std::array<std::int32_t, 200> catch_fish_id{};
  std::array<std::int32_t, 200> fish_score{};
  // 64 bits, because 200 scores of 2,147,483,647 would add up to 429,496,729,400.
  std::int64_t fish_score_Sum = 0;
  std::int64_t i64UserFishScore_ = 0;  ///< The seat's coins afterwards.

  // Has to hold before the arrays are walked by catch_fish_count. The check names only
  // catch_fish_id, but fish_score has the same 200 entries, so it serves both; resizing one array
  // alone would break that.
  bool IsValid() const { return wire::Fits(catch_fish_count, catch_fish_id); }
};
BOOST_DESCRIBE_STRUCT(CMD_S_CatchSweepFishResult, (),
                      (chair_id, fish_id, catch_fish_count, catch_fish_id, fish_score, fish_score_Sum,
                       i64UserFishScore_))

/// A big catch, announced to every table.
struct CMD_S_CatchSweepFishResultEx {
  wire::Text<61> cRoomName{};
  std::int32_t exchange_ratio_userscore_ = 0;
  std::int32_t exchange_ratio_fishscore_ = 0;
  std::int32_t iDeskID = 0;
  wire::Text<61> szNickName{};
  // A plain int32 here. FishKind is an unscoped enum, so its names still compare with this without
  // a cast.
  std::int32_t fish_kind = 0;
  std::int64_t fish_score = 0;
  wire::Text<260> cFishName{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_CatchSweepFishResultEx, (),
                      (cRoomName, exchange_ratio_userscore_, exchange_ratio_fishscore_, iDeskID, szNickName, fish_kind,
                       fish_score, cFishName))

struct FishResult {
  std::int32_t fish_id = 0;
  std::int32_t fish_score = 0;
};
BOOST_DESCRIBE_STRUCT(FishResult, (), (fish_id, fish_score))

struct CMD_S_CatchRedFishResult {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t user_id = 0;
  std::int32_t fish_id = 0;
  std::int32_t fish_count = 0;
  // Id and score share an entry, unlike the parallel arrays of CMD_S_CatchSweepFishResult, so one
  // count bounds both. The 20 entries of 8 bytes run from byte 12 to byte 172, where total_score
  // follows without padding.
  std::array<FishResult, 20> dead_fishs{};
  std::int64_t total_score = 0;
  std::int64_t user_score = 0;

  bool IsValid() const { return wire::Fits(fish_count, dead_fishs); }
};
BOOST_DESCRIBE_STRUCT(CMD_S_CatchRedFishResult, (), (user_id, fish_id, fish_count, dead_fishs, total_score, user_score))

/// A fish that carried an item; `more_info` holds the item's id in decimal.
struct CMD_S_CatchFishSpecial {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t userId = 0;
  std::int32_t fishId = 0;
  std::int32_t Type = 0;
  // Packed puts this at byte 12, right after three 4-byte fields; natural alignment would move it
  // to 16.
  std::int64_t fishScore = 0;
  wire::Text<50> more_info{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_CatchFishSpecial, (), (userId, fishId, Type, fishScore, more_info))

struct CMD_S_SpecialSkillCatchFishResult {
  std::int32_t user_id = 0;
  std::int32_t chair_id = 0;
  std::int32_t fish_id = 0;
  std::int32_t fish_kind = 0;
  std::int32_t skill_kind = 0;
  std::int32_t fish_score = 0;
  std::int64_t user_score = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_SpecialSkillCatchFishResult, (),
                      (user_id, chair_id, fish_id, fish_kind, skill_kind, fish_score, user_score))

struct CMD_S_UpdateUserCoinIngame {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  std::int64_t UpdateMoney = 0;
  std::int64_t UserFishScore = 0;
  // Keep this field last: it is a RestText, not a Text of fixed place and size like the other
  // texts here.
  wire::RestText<200> Message{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_UpdateUserCoinIngame, (), (UserID, UpdateMoney, UserFishScore, Message))

struct CMD_S_LevelUp {
  std::int32_t userIdLVUP = 0;
  std::int32_t levelLVUP = 0;
  std::int32_t awardLVUP = 0;
  // 32 bits, where i64UserFishScore_ and UserFishScore have 64, so it holds at most 2,147,483,647.
  std::int32_t coinLVUP = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_LevelUp, (), (userIdLVUP, levelLVUP, awardLVUP, coinLVUP))

struct CMD_S_GemUp {
  std::int32_t iUserID = 0;
  std::int32_t iPosition = 0;
  std::int32_t iFishID = 0;
  std::int32_t iGemGet = 0;
  std::int32_t iTotalGem = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_GemUp, (), (iUserID, iPosition, iFishID, iGemGet, iTotalGem))

struct CMD_S_GemLeaveRoom {
  std::int32_t iUserID = 0;
  std::int32_t iTotalGem = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_GemLeaveRoom, (), (iUserID, iTotalGem))

}  // namespace ZUVI
