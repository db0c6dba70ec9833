// Records of the web service's answers that the lobby's features read: another player's guild and the profile's
// featured achievements. The player's own information is the account's, the daily bonus the lucky wheel's.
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
