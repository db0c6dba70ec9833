// The start-up state of the process: one result per start-up step, and what those steps fetched.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/notify/notify.h"
#include "framework/stores/country_model.h"
#include "net/wire/server_config.h"

namespace ZUVI {

struct JSONAssetBundlePackData {
  std::string name{}, link{}, checksum{};
  float size = 0;
};
BOOST_DESCRIBE_STRUCT(JSONAssetBundlePackData, (), (name, link, checksum, size))

struct JSONAssetBundlePackDefault {
  std::vector<JSONAssetBundlePackData> Default{}, v002{};
  std::string Prefix{};
  std::vector<std::string> Lobby{}, Game2D{}, Game3D{}, Silent{}, Language{};
  std::string SpLang{};
};
BOOST_DESCRIBE_STRUCT(JSONAssetBundlePackDefault, (),
                      (Default, v002, Prefix, Lobby, Game2D, Game3D, Silent, Language, SpLang))

/// The content configuration. `Remap` goes whole to the server's remap table.
struct JSONAssetbundleManager {
  JSONAssetBundlePackDefault data{};
  json::Value Remap{};  ///< For `ServerConfigModel`.
  std::vector<JSONCountryInfo> CountryConfig{};
  bool DisableOPTLogin = false;
};
BOOST_DESCRIBE_STRUCT(JSONAssetbundleManager, (), (data, Remap, CountryConfig, DisableOPTLogin))

struct JSONMiniGameResources {
  std::string gameId{}, link{}, checksum{};
  float size = 0;
};
BOOST_DESCRIBE_STRUCT(JSONMiniGameResources, (), (gameId, link, checksum, size))

/// The game resource list: one bundle per game, and the slot configuration file.
struct MiniGameResourcesData {
  std::vector<JSONMiniGameResources> Data{};
  JSONMiniGameResources ConfigFile{};
};
BOOST_DESCRIBE_STRUCT(MiniGameResourcesData, (), (Data, ConfigFile))

/// The game-version table: which games this version may show.
struct XarnGameOpenByVersion {
  std::vector<int> New{}, Normal{}, IgnoreExtCheck{};
};
BOOST_DESCRIBE_STRUCT(XarnGameOpenByVersion, (), (New, Normal, IgnoreExtCheck))

struct JackpotInfo {
  std::int64_t GameId = 0;
  double Grand = 0, Major = 0, Minor = 0, Mini = 0;

  /// Every tier is a whole number of coins from 0 up to what a jackpot could ever reach: a negative or absurd one
  /// is a fault of the answer, never shown.
  bool Plausible() const;
};
BOOST_DESCRIBE_STRUCT(JackpotInfo, (), (GameId, Grand, Major, Minor, Mini))

struct JSONAllSlotInfoDetail {
  std::string GameId{}, FullName{}, Alias{}, ImageUrl{}, ImageUrlCheckSum{}, HorizontalImageUrl{},
      HorizontalImageUrlCheckSum{};
  int GameType = 0, StatusGame = 0;
  bool IsEnable = false, IsLight = false;
  JackpotInfo Jackpot{};
  int OrderNo = 0;
  std::string TitleGame{};
  bool HighRoller = false;
  std::string TextUnLockGame{};
  int LevelOfUser = 0;
  std::string UrlIns{}, LinkOpenWeb{};
};
BOOST_DESCRIBE_STRUCT(JSONAllSlotInfoDetail, (),
                      (GameId, FullName, Alias, ImageUrl, ImageUrlCheckSum, HorizontalImageUrl,
                       HorizontalImageUrlCheckSum, GameType, StatusGame, IsEnable, IsLight, Jackpot, OrderNo, TitleGame,
                       HighRoller, TextUnLockGame, LevelOfUser, UrlIns, LinkOpenWeb))

/// The slot- and the card-game lists.
struct JSONAllSlotInfo {
  int Result = 0, Code = 0;
  std::string Message{};
  std::vector<JSONAllSlotInfoDetail> Data{};
};
BOOST_DESCRIBE_STRUCT(JSONAllSlotInfo, (), (Result, Code, Message, Data))

/// A step's result is empty while it runs, `ERROR` when it failed, and anything else once it is done.
class GetConfigModel : public IModel {
 public:
  static constexpr char ERROR[] = "ERR";
  static constexpr char OK[] = "OK";

  static GetConfigModel& Instance();
  static bool IsSet(const std::string& result) { return !result.empty(); }

  std::vector<int> ListCoinGunNormal{10, 50, 100, 500, 1000};
  std::vector<int> ListCoinGunVip{1000, 2000, 5000, 8000, 10000};
  int minCoinRoomNormal = 10;
  int minCoinRoomVip = 100000;

  bool isFirstPlayGame = true;
  bool isInitLanguage = false;
  std::optional<bool> ishavePermisionSD;
  std::string linkResources, txtJsonServer, stateShoudUpdate, newVersionNameGame, messageUpdate, linkDownLoadUpdate,
      stateCheckIP, txtJsonXarnGame, txtJsonResourcesXarnGame, txtJsonAllXarnGameConfig, txtJSONAllSlotInfo,
      txtJSONAllCardInfo;

  XarnGameOpenByVersion dataJsonConfigIgnoreSlot;
  JSONAssetbundleManager dataJsonServer;
  MiniGameResourcesData dataJsonResourcesXarnGame;
  std::optional<json::Value> dataJsonXarnGameConfig;
  JSONAllSlotInfo dataJSONAllSlotInfo, dataJSONAllCardInfo;

  /// Clears the step results before a run of the start-up chain. What was parsed stays.
  void ResetStartGame();
  /// Applies the server's configuration and decides on the update; nothing is "ERR".
  void UpdateConfig(const std::optional<JSONServerConfigDataContent>& config);
};

/// The numbers of a comma-separated list that are above 0, each once, in the order they first appear.
std::vector<int> ParseCoinList(std::string_view text);

}  // namespace ZUVI
