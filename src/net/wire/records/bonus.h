// The bonus games of a fish room: pick boards, the dish game, the lucky spin and the arena.
#pragma once

#include "net/wire/fields.h"

namespace ZUVI {

/// The progress towards a pick game.
struct CMD_S_BonusGameInfo {
  std::int32_t UserID = 0;
  std::int32_t Count = 0;
  std::int32_t Point = 0;
  std::int32_t TargetCount = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_BonusGameInfo, (), (UserID, Count, Point, TargetCount))

struct CMD_S_BonusGameBegin {
  std::int32_t UserID = 0;
  std::int32_t Type = 0;
  std::int32_t BonusID = 0;
  std::int32_t Point = 0;
  wire::Text<20> ArrayMulti{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_BonusGameBegin, (), (UserID, Type, BonusID, Point, ArrayMulti))

struct CMD_C_OpenImageChoice {
  std::int32_t BonusID = 0;
  std::int32_t ItemID = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_OpenImageChoice, (), (BonusID, ItemID))

struct CMD_S_OpenImageResult {
  std::int32_t UserID = 0;
  std::int32_t ItemID = 0;
  std::int32_t ItemValue = 0;
  std::int32_t Result = 0;
  std::int64_t Score = 0;
  std::int64_t FishScore = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_OpenImageResult, (), (UserID, ItemID, ItemValue, Result, Score, FishScore))

struct CMD_C_BonusGameThanTaiChoice {
  std::int32_t BonusID = 0;
  std::int32_t ItemID = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_BonusGameThanTaiChoice, (), (BonusID, ItemID))

struct CMD_S_BonusGameThanTaiResult {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  std::int32_t ItemID = 0;
  std::int32_t ItemValue = 0;
  std::int32_t Result = 0;
  std::int64_t Score = 0;
  std::int64_t FishScore = 0;
  wire::Text<50> ListValue{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_BonusGameThanTaiResult, (),
                      (UserID, ItemID, ItemValue, Result, Score, FishScore, ListValue))

struct CMD_C_BonusGameZuvIzovChoice {
  std::int32_t BonusID = 0;
  std::int32_t ItemID = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_BonusGameZuvIzovChoice, (), (BonusID, ItemID))

struct CMD_S_BonusGameZuvIzovResult {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  std::int32_t ItemID = 0;
  std::int32_t ItemValue = 0;
  std::int32_t Result = 0;
  std::int64_t Score = 0;
  std::int64_t FishScore = 0;
  wire::Text<50> ListValue{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_BonusGameZuvIzovResult, (),
                      (UserID, ItemID, ItemValue, Result, Score, FishScore, ListValue))

/// The start of the dish game. On the wire the winning dish hides among filler bytes.
struct CMD_S_XocRuaBonus {
  static constexpr auto kLayout = wire::Layout::Custom;
  static constexpr std::size_t kMinSize = 40;
  std::uint16_t typeBonus = 0;
  std::int32_t totalGold = 0;
  std::int32_t userIdWin = 0;
  std::string userName{};
  std::int32_t index = 0;               ///< The winning dish.
  std::vector<std::int32_t> arrStep{};  ///< At least one, each from 0 to 9.

  void ReadFrom(wire::Reader& reader);
  void WriteTo(wire::Writer& writer) const;
};

struct CMD_C_XocRuaChoice {
  std::int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_XocRuaChoice, (), (index))

struct CMD_S_XocRuaBonusResult {
  std::int32_t userChoice = 0;
  std::int32_t result = 0;
  std::int32_t userCoin = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_XocRuaBonusResult, (), (userChoice, result, userCoin))

struct CMD_S_MiniGame_Detail {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t userID = 0;
  std::string userName{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_MiniGame_Detail, (), (userID, userName))

using CMD_S_MiniGame_UserInfo = CMD_S_MiniGame_Detail;

/// The result of a lucky spin.
struct CMD_S_MiniGame_Header {
  static constexpr auto kLayout = wire::Layout::Packed;
  static constexpr bool kNegativeCountIsEmpty = true;
  std::int32_t typeBonus = 0;
  std::int32_t totalGold = 0;
  std::int32_t userIdWin = 0;
  std::vector<CMD_S_MiniGame_Detail> users{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_MiniGame_Header, (), (typeBonus, totalGold, userIdWin, users))

struct CMD_S_AreaBegin {
  static constexpr auto kLayout = wire::Layout::Packed;
  static constexpr bool kNegativeCountIsEmpty = true;
  std::int32_t awardType = 0;
  std::int32_t awardValue = 0;
  std::int32_t startScore = 0;
  std::int32_t timeReady = 0;
  std::int32_t timePlay = 0;
  std::vector<CMD_S_MiniGame_UserInfo> users{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_AreaBegin, (), (awardType, awardValue, startScore, timeReady, timePlay, users))

struct CMD_S_Area_UserInfo {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t userID = 0;
  std::int32_t score = 0;
  std::int32_t isWin = 0;
  std::int64_t userCoin = 0;
  std::string userName{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_Area_UserInfo, (), (userID, score, isWin, userCoin, userName))

struct CMD_S_AreaEnd {
  static constexpr auto kLayout = wire::Layout::Packed;
  static constexpr bool kNegativeCountIsEmpty = true;
  std::int32_t awardType = 0;
  std::int32_t awardValue = 0;
  std::int32_t winScore = 0;
  std::int32_t timeShowEffect = 0;
  std::vector<CMD_S_Area_UserInfo> users{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_AreaEnd, (), (awardType, awardValue, winScore, timeShowEffect, users))

}  // namespace ZUVI
