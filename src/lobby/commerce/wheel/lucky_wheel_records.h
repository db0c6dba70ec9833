// The daily wheel's two answers: what the days, the VIP levels and the slots bring, and what a spin won.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI {

struct GameBonus {
  std::string Name{};
  double Number = 0;
};
BOOST_DESCRIBE_STRUCT(GameBonus, (), (Name, Number))

struct LoginBonus {
  std::string Name{};
  int Number = 0;  ///< The day's bonus, in percent.
  int Index = 0;
};
BOOST_DESCRIBE_STRUCT(LoginBonus, (), (Name, Number, Index))

struct RotateRingBonus {
  int ID = 0;
  double Number = 0;  ///< The slot's coins.
  int Index = 0;
};
BOOST_DESCRIBE_STRUCT(RotateRingBonus, (), (ID, Number, Index))

struct JsonVipBonus {
  std::string Name{};
  double Number = 0;
  int VipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(JsonVipBonus, (), (Name, Number, VipLevel))

struct Bonus {
  std::vector<GameBonus> GameBonus{};
  std::vector<LoginBonus> LoginBonus{};
  int Number = 0;
  std::vector<RotateRingBonus> RotateRingBonus{};
  std::vector<JsonVipBonus> VipBonus{};
};
BOOST_DESCRIBE_STRUCT(Bonus, (), (GameBonus, LoginBonus, Number, RotateRingBonus, VipBonus))

struct UserBonus {
  int DayLogin = 0;  ///< 1 is the first day of the track.
  int VipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(UserBonus, (), (DayLogin, VipLevel))

struct JsonGetInfoOfUserBonusDailyDay {
  Bonus Bonus{};
  UserBonus UserBonus{};
};
BOOST_DESCRIBE_STRUCT(JsonGetInfoOfUserBonusDailyDay, (), (Bonus, UserBonus))

struct JsonDataGetInfoOfUserBonusDailyDay_Wrapper {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  JsonGetInfoOfUserBonusDailyDay Data{};
};
BOOST_DESCRIBE_STRUCT(JsonDataGetInfoOfUserBonusDailyDay_Wrapper, (), (Result, Code, Message, Data))

struct JsonBonusDailyDay {
  int RotationID = -1;  ///< The slot won, 1 to 16.
  double BonusMoney = 0;
  double Coin = 0;
  double TotalPoint = 0;
  double Total = 0;
  double TotalBasicAward = 0;
  double TotalCombo = 0;
  double TotalVip = 0;
};
BOOST_DESCRIBE_STRUCT(JsonBonusDailyDay, (),
                      (RotationID, BonusMoney, Coin, TotalPoint, Total, TotalBasicAward, TotalCombo, TotalVip))

struct JsonBonusDailyDay_Wapper {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  JsonBonusDailyDay Data{};
};
BOOST_DESCRIBE_STRUCT(JsonBonusDailyDay_Wapper, (), (Result, Code, Message, Data))

/// "1.234.567": the wheel's labels group with dots, and so does every other amount of its popup.
std::string WheelSlotText(double coins);

}  // namespace ZUVI
