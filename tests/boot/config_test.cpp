/*
 * Feeds server configurations, address-check answers, push actions and language names to the boot
 * code and checks what they leave in the models, GameConfig, the key-value store and the event
 * log. Tests on the configuration start from one that is accepted and change only the fields that
 * they look at, then pass it to UpdateConfig(), which does the work. Rows of a table run against
 * the same models, so a row can see what the one before it left.
 */
#include <gtest/gtest.h>
#include <limits>

#include "boot/deep_link_controller.h"
#include "boot/get_config_controller.h"
#include "boot/get_config_model.h"
#include "boot/popup_choose_lang_model.h"
#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "framework/language/language_manager.h"
#include "net/config/config_manager.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"
#include "platform/event_log.h"
#include "platform/key_value_store.h"
#include "platform/settings.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

// A configuration for which UpdateConfig() decides "OK": its version text equals the client's and
// no update is forced.
JSONServerConfigDataContent Playable() {
  JSONServerConfigDataContent config;
  config.VersionAndroid = "1.1";
  config.ForceUpdate = "0";
  config.ConnectionType = "ws";
  return config;
}

struct ServerConfig : testing::Test {
  World world;
  // Must stay below world, since members are initialised in order and the instance is asked for
  // only once the world exists.
  GetConfigModel& model = GetConfigModel::Instance();
};

TEST_F(ServerConfig, DecidesOnTheUpdateByTheExactVersionText) {
  struct Case {
    const char* version;
    const char* force;
    const char* decision;
  };
  // Versions are compared as text, so "1.10" is not "1.1" and gives "sUpdate". With an equal
  // version the force flag decides between "OK" and "mUpdate", and an empty version is an error.
  for (const Case& row : {Case{"1.1", "0", "OK"}, Case{"1.1", "1", "mUpdate"}, Case{"1.10", "0", "sUpdate"},
                          Case{"1.0", "", "sUpdate"}, Case{"", "0", "ERR"}}) {
    JSONServerConfigDataContent config = Playable();
    config.VersionAndroid = row.version;
    config.ForceUpdate = row.force;
    model.UpdateConfig(config);
    EXPECT_EQ(model.stateShoudUpdate, row.decision) << row.version << " " << row.force;
  }
  // Having no configuration at all ends in the same state as an empty version.
  model.UpdateConfig(std::nullopt);
  EXPECT_EQ(model.stateShoudUpdate, "ERR");
}

TEST_F(ServerConfig, TheAddressCheckAsksTheWebServicesCountryLinkAndKeepsItsAnswer) {
  ScriptedHttp& http = ScriptedHttp::Install(world);
  GetConfigController& controller = world.scene().AddChild("config").Add<GetConfigController>();
  GameConfig::Instance().LinkCheckIP = "http://where.test/ip";
  KeyValueStore& store = world.Service<KeyValueStore>();
  struct Case {
    const char* answer;  ///< Nothing for a failed request.
    const char* state;
    bool home;
  };
  // The country is matched whatever its case is here: "VN" counts as home. A failed request and an
  // answer that is not JSON both end in "ERR".
  for (const Case& row :
       {Case{R"({"ip":"1.2.3.4","country":"VN"})", "OK", true}, Case{R"({"country":"us"})", "OK", false},
        Case{nullptr, "ERR", false}, Case{"<html>", "ERR", false}}) {
    // Set to the opposite of what is expected, so the check below passes only if the answer really
    // wrote the flag; the state is cleared for the same reason.
    WebService::Instance().isIPVietNam = !row.home;
    model.stateCheckIP.clear();
    controller.NotifySingle(KeyAction::GetConfig_CheckIP, {});
    ASSERT_FALSE(http.requests.empty());
    EXPECT_EQ(http.requests.back().url, "http://where.test/ip");
    EXPECT_FALSE(http.requests.back().post);
    EXPECT_GT(http.requests.back().timeout, 0) << "a service that never answers ends the check";
    row.answer ? http.Answer(row.answer) : http.Fail();
    EXPECT_EQ(model.stateCheckIP, row.state) << (row.answer ? row.answer : "failed");
    // Only an accepted answer is followed by the checks of the flag and the stored values.
    if (model.stateCheckIP != "OK") continue;
    EXPECT_EQ(WebService::Instance().isIPVietNam, row.home) << row.answer;
    EXPECT_EQ(store.GetString("key_check_ip_vietnam"), row.home ? "vn" : "not_vn");
    EXPECT_EQ(store.GetInt("is_ip_ok"), row.home ? 1 : 0);
  }
  // The second row's answer is still there: the failed request and the unreadable page after it
  // did not overwrite it.
  EXPECT_EQ(GameConfig::Instance().IpLookup.country, "us");
}

TEST_F(ServerConfig, ReadsCoinListsAndKeepsThoseNotSent) {
  // "abc" is no number, 0 is not positive and the second 100 is a duplicate, which leaves 100 and
  // 50 in the order sent.
  EXPECT_EQ(ParseCoinList("100,abc,0,100,50"), (std::vector<int>{100, 50}));
  EXPECT_TRUE(ParseCoinList("x,,-3").empty());
  JSONServerConfigDataContent config = Playable();
  config.ListCoinGunNormal = "20, 40";
  config.LessPointFree = 0;
  config.LessPointBigGun = 5000;
  model.UpdateConfig(config);
  EXPECT_EQ(model.ListCoinGunNormal, (std::vector<int>{20, 40}));
  // No list was sent for this one, so it keeps the values that it had before the update.
  EXPECT_EQ(model.ListCoinGunVip, (std::vector<int>{1000, 2000, 5000, 8000, 10000}));
  // The 0 sent as LessPointFree reaches GameConfig as it is, but this minimum stays at 10; the
  // 5000 sent for the big gun does become the VIP minimum.
  EXPECT_EQ(model.minCoinRoomNormal, 10);
  EXPECT_EQ(model.minCoinRoomVip, 5000);
  EXPECT_EQ(GameConfig::Instance().LessPointFree, 0);
}

TEST_F(ServerConfig, WithholdsBettingWhereTheSimCountryIsListedOrUnknown) {
  struct Case {
    const char* listed;
    const char* sim;
    bool betting;
  };
  // An empty list allows betting everywhere. Once there is a list, an unknown SIM country is
  // treated like a listed one.
  for (const Case& row :
       {Case{"", "", true}, Case{"vn,th", "vn", false}, Case{"vn,th", "", false}, Case{"vn,th", "us", true}}) {
    // Written before UpdateConfig(), which works out the two flags below from it.
    world.Service<Settings>().Set("device.sim-country", row.sim);
    JSONServerConfigDataContent config = Playable();
    config.BettingCountry = row.listed;
    model.UpdateConfig(config);
    // Despite its name, the flag is true where betting is allowed: a "vn" SIM with "vn,th" listed
    // makes it false.
    EXPECT_EQ(GameConfig::Instance().IsSimInBettingCountry, row.betting) << row.listed << " / " << row.sim;
    EXPECT_EQ(GameConfig::Instance().IsPayment, row.betting);
  }
}

TEST_F(ServerConfig, ChoosesTheTransportAndKeepsTheApiLinkWhenNoneIsSent) {
  const std::string before = GameConfig::Instance().WsAPI();
  JSONServerConfigDataContent config = Playable();
  // The match is case-sensitive: "WSS" falls back to the plain socket, and only "wss" below
  // selects the secure one.
  config.ConnectionType = "WSS";
  model.UpdateConfig(config);
  EXPECT_EQ(ConfigManager::Instance().CurrentSocketType(), SocketType::WS);
  EXPECT_EQ(GameConfig::Instance().WsAPI(), before);
  config.ConnectionType = "wss";
  config.ApiUrl = "http://elsewhere.test/portal?";
  model.UpdateConfig(config);
  EXPECT_EQ(ConfigManager::Instance().CurrentSocketType(), SocketType::WSS);
  EXPECT_EQ(GameConfig::Instance().WsAPI(), "http://elsewhere.test/portal?");
}

// The raw text and the link are cleared for a new start, while the parsed data stays usable.
TEST_F(ServerConfig, ResetKeepsWhatWasParsed) {
  model.txtJsonServer = "{}";
  model.linkResources = "http://x";
  model.dataJsonServer.data.SpLang = "vi";
  model.ResetStartGame();
  EXPECT_TRUE(model.txtJsonServer.empty());
  EXPECT_TRUE(model.linkResources.empty());
  EXPECT_EQ(model.dataJsonServer.data.SpLang, "vi");
}

TEST_F(ServerConfig, SwitchesEachEventServiceAndSplitsParametersForTheAnalytics) {
  JSONServerConfigDataContent config = Playable();
  config.TrackingGG = true;
  model.UpdateConfig(config);
  Tracking::LogEvent("QELO_LOGIN", std::nullopt, "LoginType", std::string("System"));
  Tracking::LogEvent("QELO_BUY", 2.5f, {{"Pack", std::string("gold")}, {"Coins", 5000}});
  Tracking::LogEvent("QELO_OPEN", std::nullopt, "Where", std::string());
  Tracking::LogPurchase(0.99f, "");
  const std::vector<std::string>& lines = world.Service<EventLog>().lines();
  // One line for the login, two for the purchase of the pack, since the analytics get one event
  // per parameter, one for the opening and one for the payment.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[0].find(R"("service":"analytics","event":"QELO_LOGIN")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(R"("parameters":{"LoginType":"System"})"), std::string::npos) << lines[0];
  // Parameters come out sorted by name, so Coins precedes Pack although it was passed second.
  EXPECT_NE(lines[1].find(R"({"Coins":5000})"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(R"({"Pack":"gold"})"), std::string::npos) << lines[2];
  // An empty value is dropped, but the event itself is still logged.
  EXPECT_EQ(lines[3].find("parameters"), std::string::npos) << lines[3];
  EXPECT_NE(lines[4].find(R"("service":"social","event":"purchase")"), std::string::npos) << lines[4];
  // An empty currency is reported as USD.
  EXPECT_NE(lines[4].find(R"("currency":"USD")"), std::string::npos) << lines[4];
  EXPECT_EQ(Tracking::GetGameCodeFromGameID("411"), "ThreeKingdom");
  EXPECT_EQ(Tracking::GetGameCodeFromGameID("x"), "");
  // These switches are static and outlive the world, so they would otherwise stay on for later
  // tests.
  Tracking::useAnalytics = Tracking::useFacebook = false;
}

TEST_F(ServerConfig, TakesAReminderActionUpToItsFirstMissingParameter) {
  DeepLinkModel& links = DeepLinkModel::Instance();
  struct Case {
    const char* data;
    std::vector<std::string> pending;
  };
  // In the second row param_1 is missing, so param_2 is not taken either. The third row has no
  // action and empties the list that the second one filled.
  for (const Case& row :
       {Case{R"({"action":"3001","param_1":"12"})", {"3001", "12"}},
        Case{R"({"action":"2202","param_2":"x"})", {"2202"}}, Case{R"({"param_1":"12"})", {}},
        Case{R"({"action":"506","param_1":"2","param_2":"3","param_3":"4"})", {"506", "2", "3", "4"}}}) {
    links.AddAcctionFromPush(row.data);
    EXPECT_EQ(links.dataActionFromPush, row.pending) << row.data;
  }
  links.AddAcctionFromPush("not json");
  EXPECT_EQ(links.dataActionFromPush.size(), 4u) << "an unreadable action keeps the one that waits";
  links.idTargetShop = 12;
  // Clears the shop target but not the action that still waits to be carried out.
  links.ResetAll();
  EXPECT_EQ(links.idTargetShop, 0);
  EXPECT_EQ(links.dataActionFromPush.size(), 4u);
}

TEST(LanguageChoice, TakesOnlyChineseThaiAndVietnameseFromTheSystem) {
  // Only the language before the underscore counts, not the region or the encoding. Whatever is
  // not zh, th or vi becomes English, the empty name included.
  for (const auto& [system, code] : std::vector<std::pair<std::string, std::string>>{
           {"zh_CN.UTF-8", "zh"}, {"th_TH", "th"}, {"vi", "vi"}, {"km_KH", "en"}, {"", "en"}, {"fr", "en"}}) {
    EXPECT_EQ(PopupChooseLangModel::CodeOfSystemLanguage(system), code) << system;
  }
}

}  // namespace
}  // namespace ZUVI

namespace ZUVI {
namespace {

TEST(JackpotInfo, IsPlausibleOnlyWithEveryTierAWholeAmountThatAJackpotCouldReach) {
  struct Case {
    JackpotInfo pots;
    bool plausible;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One bad tier is enough to refuse the whole set, as with Mini at -1 beside a sound Grand. NaN
  // needs its own row because each ordering comparison with it is false, so a test for "too small
  // or too large" would let it through.
  for (const Case& row : {
           Case{{.Grand = 9'999'733, .Major = 2'499'588, .Minor = 499'588, .Mini = 49'588}, true},
           Case{{}, true},
           Case{{.Grand = -999'999'999'999}, false},
           Case{{.Grand = 1'000'000, .Mini = -1}, false},
           Case{{.Grand = 1e300}, false},
           Case{{.Major = nan}, false},
       }) {
    EXPECT_EQ(row.pots.Plausible(), row.plausible) << row.pots.Grand << " " << row.pots.Mini;
  }
}

}  // namespace
}  // namespace ZUVI
