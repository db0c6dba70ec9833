// Fish and bosses that enter, their paths, and the scene switch.
#pragma once

#include "base/point.h"
#include "net/wire/fields.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

/// A message carries one or more of these, with no count.
struct CMD_S_FishTrace {
  std::array<FPoint, 5> init_pos{};
  std::int32_t init_count = 0;
  FishKind fish_kind{};
  // Unset entries are 0, which is FISH_KIND_1 and not a mark for no fish, so the array alone does
  // not show how many entries are in use.
  std::array<FishKind, 5> fish_kind_ex{};
  std::int32_t fish_id = 0;
  TraceType trace_type{};

  // The count is tested against the five places of init_pos; fish_kind_ex has five as well.
  bool IsValid() const { return wire::Fits(init_count, init_pos); }
};
BOOST_DESCRIBE_STRUCT(CMD_S_FishTrace, (), (init_pos, init_count, fish_kind, fish_kind_ex, fish_id, trace_type))

struct CMD_S_GroupFishTrace {
  std::uint8_t byIndex = 0;
  std::int32_t fish_count = 0;
  std::array<FishKind, 250> fish_kind{};
  std::array<FishKind, 5> fish_red_kind{};
  std::array<std::int32_t, 250> fish_id{};

  // Tests the count against fish_id, and fish_kind has the same 250 entries, so index i is good
  // for both. fish_red_kind has only 5 and must not be walked with fish_count.
  bool IsValid() const { return wire::Fits(fish_count, fish_id); }
};
BOOST_DESCRIBE_STRUCT(CMD_S_GroupFishTrace, (), (byIndex, fish_count, fish_kind, fish_red_kind, fish_id))

/// A message carries the parent's int32 id and then one or more of these.
struct CMD_S_ChildFishTrace {
  // Unlike CMD_S_FishTrace, the record carries no positions, so there is no init_pos for this
  // count to index.
  std::int32_t init_count = 0;
  FishKind fish_kind{};
  std::array<FishKind, 5> fish_kind_ex{};
  std::int32_t fish_id = 0;
  TraceType trace_type{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ChildFishTrace, (), (init_count, fish_kind, fish_kind_ex, fish_id, trace_type))

struct CMD_S_BossFishTrace {
  std::int32_t bossType = 0;
  std::int32_t bossID = 0;
  // The default is 0, BOSS_BEGIN_RIGHT_SIDE, so a path left unset reads as a start from the right.
  BossTraceType pathID{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_BossFishTrace, (), (bossType, bossID, pathID))

struct CMD_S_RedFishTrace {
  std::array<FPoint, 3> init_pos{};
  FishKind fish_kind{};
  std::int32_t fish_id = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_RedFishTrace, (), (init_pos, fish_kind, fish_id))

/// A fish that carries an item; `more_info` holds the item's id in decimal.
struct CMD_S_AddFishSpecial {
  static constexpr auto kLayout = wire::Layout::Packed;
  float x0 = 0;
  float y0 = 0;
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
  std::int32_t fishKind = 0;
  std::int32_t fishID = 0;
  std::int32_t Type = 0;
  wire::Text<50> more_info{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_AddFishSpecial, (), (x0, y0, x1, y1, x2, y2, fishKind, fishID, Type, more_info))

/// The fish tide.
struct CMD_S_SwitchScene {
  SceneKind scene_kind{};
  SceneStyle Scene_Style{};
  std::int32_t fish_count = 0;
  std::array<std::int32_t, 245> fish_id{};
  std::array<FishKind, 10> fish_kindEx{};
  std::array<FishKind, 245> fish_kind{};

  // 245 fish pass. The limit suits fish_id and fish_kind, which are equally long, but not
  // fish_kindEx with its 10 entries; keep the first two the same size.
  bool IsValid() const { return wire::Fits(fish_count, fish_id); }
};
BOOST_DESCRIBE_STRUCT(CMD_S_SwitchScene, (), (scene_kind, Scene_Style, fish_count, fish_id, fish_kindEx, fish_kind))

struct CMD_S_InfoHitBoss {
  // The fields take 8 + 8 + 4 = 20 bytes. Without Packed, the alignment of the int64 fields would
  // round the record up to 24.
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int64_t iCurrentBlood = 0;
  std::int64_t iFullBlood = 0;
  std::int32_t iSecondSeeBlood = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_InfoHitBoss, (), (iCurrentBlood, iFullBlood, iSecondSeeBlood))

struct CMD_S_BossFishDie {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t bossID = 0;
  std::int32_t userID = 0;
  wire::Text<50> userName{};
  std::int32_t fishScore = 0;
  // Keeps its place between the two scores: removing it would move userFishScore and dc1 forward
  // by 4 bytes.
  std::int32_t dc = 0;
  std::int32_t userFishScore = 0;
  std::int32_t dc1 = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_BossFishDie, (), (bossID, userID, userName, fishScore, dc, userFishScore, dc1))

/// One group of fish of a context.
struct CMD_S_ContextDetailData {
  std::int32_t fishType = 0;
  std::int32_t quantity = 0;
  std::int32_t time = 0;
  // Exactly three points, while the path of ContextFishTraceInfo is a vector of any length. Code
  // that copies a template path into this record has to bring it to three.
  std::array<FPoint, 3> pathArray{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ContextDetailData, (), (fishType, quantity, time, pathArray))

struct CMD_S_ContextData {
  static constexpr auto kLayout = wire::Layout::Packed;
  static constexpr bool kNegativeCountIsEmpty = true;
  std::int32_t contextID = 0;
  // The number of groups varies, so contexts differ in size.
  std::vector<CMD_S_ContextDetailData> details{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ContextData, (), (contextID, details))

struct CMD_S_ContentSetup {
  static constexpr auto kLayout = wire::Layout::Packed;
  static constexpr bool kNegativeCountIsEmpty = true;
  // A list of lists: a context can be found only by reading the ones before it, since each has its
  // own number of groups. Both levels take a negative count as empty.
  std::vector<CMD_S_ContextData> contexts{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ContentSetup, (), (contexts))

struct CMD_S_ContentFishTrace {
  std::int32_t contextID = 0;
  std::int32_t maxFishID = 0;
  std::int32_t time = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_ContentFishTrace, (), (contextID, maxFishID, time))

struct CMD_S_ListContextTemplate {
  wire::Text<200> FileNames{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ListContextTemplate, (), (FileNames))

struct CMD_S_CurrentContextTemplate {
  wire::Text<20> FileName{};
  // 0 when unset, like Time, so a default record names no file and starts from zero.
  std::int32_t MaxFishID = 0;
  std::int32_t Time = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_CurrentContextTemplate, (), (FileName, MaxFishID, Time))

}  // namespace ZUVI
