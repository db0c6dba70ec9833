// The event leaderboards: every board that the server runs, with its ranked players, and the first three places of
// each board for the bottom bar's strip.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI {

struct JsonEventBoxTopDetail {
  int Index = 0;  ///< The rank, 1 for the first place.
  int UserId = 0;
  std::string DisplayName{};
  std::string EmotionPath{};  ///< The avatar's link.
  std::string Description{};
  std::int64_t TotalXu = 0;  ///< The points on the board.
  int Level = 0;
  int GuildFaction = 0;
  std::string DisplayValue{};
  bool IsKillFish = false;
  int VipLevel = 0;
  double Coin = 0;
};
BOOST_DESCRIBE_STRUCT(JsonEventBoxTopDetail, (),
                      (Index, UserId, DisplayName, EmotionPath, Description, TotalXu, Level, GuildFaction, DisplayValue,
                       IsKillFish, VipLevel, Coin))

struct JsonEventBoxTopPage {
  std::string Type{};
  std::string Link{};
  std::string Unit{};
  std::string Title{};
  int Style = 0;
  int CurrentUserId = 0;
  bool IsActive = false;  ///< Of the running period ("today"), else of the one before ("yesterday").
  std::optional<std::vector<JsonEventBoxTopDetail>> Data{};
};
BOOST_DESCRIBE_STRUCT(JsonEventBoxTopPage, (), (Type, Link, Unit, Title, Style, CurrentUserId, IsActive, Data))

/// One entry of the strip.
struct DataTopPlayer {
  std::string Image;
  std::string Checksum;
  int UserID = 0;
  std::string NameUser;
  std::string NameEvent;
  int Rank = 0;
  std::string Type;
};

struct DataTopTypeActive {
  std::string type;
  std::string title;
  bool isActive = false;
};

class TopPlayerModel {
 public:
  /// The strip's entries under 0, 1, 2...: the first three places of every board, board after board.
  std::map<int, DataTopPlayer> mapData;
  std::map<std::string, std::vector<JsonEventBoxTopDetail>> listTopType;
  bool isActive = false;
  std::optional<std::string> currentType;
  std::vector<DataTopTypeActive> listTopActiveAndNo;
  bool isViewShow = false;

  /// An answer that is refused or lists no boards keeps the boards as they were, but empties the strip.
  void ConvertData(std::string_view text);
  /// The board's entries, unless it is the one shown already or there are none.
  std::optional<std::vector<JsonEventBoxTopDetail>> GetDataType(const std::string& type);
  /// The boards of the period, unless it is the one shown already.
  std::optional<std::vector<DataTopTypeActive>> getListTypeActive(bool active);
};

}  // namespace ZUVI
