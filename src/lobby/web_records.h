// Records of the web service's answers that the lobby's features read: another player's guild, the lucky wheel's
// daily bonus and the profile's featured achievements. The player's own base and full information are the account's.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI {

struct JSONFaction {
  /// -1: no guild.
  int Faction = -1;
  std::string FactionName{};
  std::string Name{};
  std::string LinkIcon{};
};
BOOST_DESCRIBE_STRUCT(JSONFaction, (), (Faction, FactionName, Name, LinkIcon))

struct JsonBonusDailyDay {
  /// -1: the wheel has not stopped anywhere.
  int RotationID = -1;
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

struct JsonDataLastAchieMents {
  int UserID = 0;
  std::string Name{};
  std::string Image{};
  std::string CheckSum{};
  double NumberCurrent = 0;
  double NumberRequired = 0;
  std::string Description{};
};
BOOST_DESCRIBE_STRUCT(JsonDataLastAchieMents, (),
                      (UserID, Name, Image, CheckSum, NumberCurrent, NumberRequired, Description))

struct JsonDataLastAchieMents_Wraper {
  int Result = 0;
  std::vector<JsonDataLastAchieMents> Data{};
};
BOOST_DESCRIBE_STRUCT(JsonDataLastAchieMents_Wraper, (), (Result, Data))

}  // namespace ZUVI
