// A fish room's configuration, and the operator's controls over it.
#pragma once

#include "net/wire/fields.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

// The three arrays have 8 places each, but their elements differ in width: 32 bits for
// `iUserFireBase` and 64 for the two scores. `Scene_Style_Kind` starts as the enum's zero value.
struct CMD_S_GameStatus {
  std::uint32_t game_version = 0;
  SceneStyle Scene_Style_Kind{};
  std::array<std::int32_t, 8> iUserFireBase{};
  std::array<std::int64_t, 8> fish_score{};
  std::array<std::int64_t, 8> exchange_fish_score{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_GameStatus, (),
                      (game_version, Scene_Style_Kind, iUserFireBase, fish_score, exchange_fish_score))

/// The long arrays go by fish kind, the short ones by bullet kind.
struct CMD_S_GameConfig {
  std::int32_t exchange_ratio_userscore = 0;
  std::int32_t exchange_ratio_fishscore = 0;
  std::int32_t exchange_count = 0;
  std::int32_t min_bullet_multiple = 0;
  std::int32_t max_bullet_multiple = 0;
  std::int32_t bomb_range_width = 0;
  std::int32_t bomb_range_height = 0;
  // The five fish arrays share one index, so entry 5 of each describes the same fish kind. Valid
  // kinds run from 0 to 39, and a kind from elsewhere must be checked against that before it is
  // used here.
  std::array<std::int32_t, 40> fish_multiple{};
  std::array<std::int32_t, 40> fish_speed{};
  std::array<std::int32_t, 40> fish_bounding_box_width{};
  std::array<std::int32_t, 40> fish_bounding_box_height{};
  std::array<std::int32_t, 40> fish_hit_radius{};
  // Bullet kinds index this array and `net_radius` from 0 to 7, a much shorter range than the fish
  // arrays have.
  std::array<std::int32_t, 8> bullet_speed{};
  std::array<std::int32_t, 8> net_radius{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_GameConfig, (),
                      (exchange_ratio_userscore, exchange_ratio_fishscore, exchange_count, min_bullet_multiple,
                       max_bullet_multiple, bomb_range_width, bomb_range_height, fish_multiple, fish_speed,
                       fish_bounding_box_width, fish_bounding_box_height, fish_hit_radius, bullet_speed, net_radius))

/// The room as a player finds it on entering.
struct GameStation {
  std::uint8_t iVersion = 0;
  std::uint8_t iVersion2 = 0;
  std::uint8_t game_status = 0;
  CMD_S_GameStatus GameStatus{};
  CMD_S_GameConfig GameConfig{};
  // These are plain bytes and not a `wire::Text`, with no length beside them. A reader must stop
  // at 260 and cannot count on a closing zero.
  std::array<std::uint8_t, 260> GameMessage{};
};
BOOST_DESCRIBE_STRUCT(GameStation, (), (iVersion, iVersion2, game_status, GameStatus, GameConfig, GameMessage))

struct S_C_SWITCH_INFO {
  bool special_switch_ = false;
  bool control_switch_ = false;
};
BOOST_DESCRIBE_STRUCT(S_C_SWITCH_INFO, (), (special_switch_, control_switch_))

struct ControlInfo {
  bool win_or_lose_ = false;
  std::int32_t user_id_ = 0;
  std::int32_t catch_rate_ = 0;
  std::int64_t limit_score_ = 0;
};
BOOST_DESCRIBE_STRUCT(ControlInfo, (), (win_or_lose_, user_id_, catch_rate_, limit_score_))

struct S_C_UPDATE_CONTROL_INFO {
  // The table has 40 places and no count, so an unused place of a fresh record shows only by its
  // zero fields.
  std::array<ControlInfo, 40> control_infos_{};
};
BOOST_DESCRIBE_STRUCT(S_C_UPDATE_CONTROL_INFO, (), (control_infos_))

struct SpecialFish {
  std::uint8_t fish_kind_ = 0;
  std::int32_t left_num_ = 0;
  std::int32_t catch_rate_ = 0;
};
BOOST_DESCRIBE_STRUCT(SpecialFish, (), (fish_kind_, left_num_, catch_rate_))

struct SpecialUser {
  // Each user has 4 places for fish, and `S_C_UPDATE_SPECIAL_INFO` holds 20 users, so one update
  // has room for 80 fish entries. The fish come before the user's id.
  std::array<SpecialFish, 4> special_fish_{};
  std::int32_t user_id_ = 0;
};
BOOST_DESCRIBE_STRUCT(SpecialUser, (), (special_fish_, user_id_))

struct S_C_UPDATE_SPECIAL_INFO {
  std::array<SpecialUser, 20> special_infos_{};
};
BOOST_DESCRIBE_STRUCT(S_C_UPDATE_SPECIAL_INFO, (), (special_infos_))

/// Removes the player from the room, and says why.
struct DL_GM_KickUser {
  wire::Text<500> cMsgText{};
};
BOOST_DESCRIBE_STRUCT(DL_GM_KickUser, (), (cMsgText))

struct CMD_S_StockOperateResult {
  // Packed, the eight-byte score directly follows the one-byte code and the record takes 9 bytes.
  // Natural eight-byte alignment would put 7 bytes of padding between them and make it 16.
  static constexpr auto kLayout = wire::Layout::Packed;
  std::uint8_t operate_code = 0;
  std::int64_t stock_score = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_StockOperateResult, (), (operate_code, stock_score))

}  // namespace ZUVI
