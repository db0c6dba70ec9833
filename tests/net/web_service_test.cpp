/*
 * Checks the web calls, the search for the portal's address and the links handed to the device,
 * with scripted HTTP and sockets in place of a network. A call leaves a request in the scripted
 * network, and the test then answers or fails it by hand. If the configuration request fails, the
 * fetch asks a socket for a new address and tries again there. The end of each fetch is noted in a
 * list, with "nothing" for a fetch without a result.
 */
#include "net/web/web_service.h"

#include <gmock/gmock.h>

#include "base/digest.h"
#include "net/config/game_config.h"
#include "net/web/config_fetch.h"
#include "net/wire/scramble.h"
#include "platform/device_bridge.h"
#include "platform/settings.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Puts fixed settings in place before the tests reach for the services, so that links and
// signatures can be foretold.
struct Web : testing::Test, Object {
  Web() {
    Service<Settings>().Set("portal", "http://old/portal?");
    Service<Settings>().Set("device.id", "dev");
    ConfigFetch::Instance().onServerConfigCheckUpdateHandler.Connect(
        this, [this](const auto& config) { results.push_back(config ? config->ChanelName : "nothing"); });
  }
  // Checks the newest request's link and its signature, an MD5 over the bare values without their
  // names, ending in the device id "dev".
  void ExpectLink(const std::string& fields, const std::string& signedValues) {
    EXPECT_THAT(http.requests.back().url, StartsWith("http://old/portal?" + fields + "&ChannelID=48&"));
    EXPECT_THAT(http.requests.back().url, HasSubstr("&Sign=" + MD5String(signedValues + "2-11.1dev") + "&"));
  }

  World world;
  ScriptedHttp& http = ScriptedHttp::Install(world);
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  std::vector<std::string> results;
};

TEST_F(Web, OddApisKeepTheirOddLinks) {
  auto& web = WebService::Instance();
  GameConfig::Instance().AdsID = "ad";
  web.Token = "stale";
  web.LoginApi("a b", "pw");
  // The link carries the name escaped, while the signature is made over the plain "a b" and also
  // covers the AdsID.
  ExpectLink("ApiName=LoginApiMobile&username=a%20b&pass=pw&PushToken=", "LoginApiMobilea bpwad");
  EXPECT_EQ(http.requests.back().body, R"({"x":"x")");
  web.GetShop(1);
  ExpectLink("ApiName=ShopOnlineGetInfo", "ShopOnlineGetInfo1");
  web.BuyItem(4, 2);
  // The values are signed without separators: item 4, quantity 2 and type 1 become 421.
  ExpectLink("&ApiName=ShopOnlineBuyItem&ItemID=4&Quantity=2&Type=1", "ShopOnlineBuyItem421");
  web.GetGoldenHoursGetInfo(true, 9);
  ExpectLink("Apiname=EventGoldenHoursUserInfo&NeedReset=True&AddSeconds=9", "EventGoldenHoursUserInfoTrue9");
  web.GetMiniGameInfo(3, 8);
  // Only the article id 3 is signed; the type 8 stands in the link alone.
  ExpectLink("ApiName=GetEventInfoDetail&ArticleId=3&ArticleType=8", "GetEventInfoDetail3");
  web.LuckySpinGetUserInfo();
  ExpectLink("ApiName=getUserInfo", "getUserInfo1");
  web.UpdateUserProfile("é\r\n", "VN", 30, false, "12");
  // The profile travels in the last header, not the link. Letters beyond ASCII and line breaks are
  // escaped, and the age and gender are strings.
  EXPECT_EQ(http.requests.back().headers.back().second,
            R"({"Displayname":"\u00e9\r\n","Country":"VN","Age":"30","Gender":"False","Captcha":"12"})");
}

TEST_F(Web, OnlyAReadableSuccessIsOk) {
  // Success needs both a Result of 1 and Data of the wanted type. A refusal keeps its message even
  // if its Data can't be read.
  for (const auto& [body, ok, message] : {std::tuple{R"({"Result":1,"Data":[1]})", true, ""},
                                          {R"({"Result":1,"Data":"x"})", false, ""},
                                          {R"({"Result":0,"Message":"No","Data":"x"})", false, "No"},
                                          {"<html>", false, ""}}) {
    const WebCall call = WebService::Instance().GetVIPInfo();
    http.Answer(body);
    EXPECT_EQ(call.Answer<std::vector<int>>().Ok(), ok) << body;
    EXPECT_EQ(call.Answer<std::vector<int>>().Message, message);
  }
}

TEST_F(Web, ADeadAddressIsLookedUpOnce) {
  ConfigFetch::Instance().GetConfig(true);
  http.Fail();
  sockets.lines.at(0).Open();
  EXPECT_EQ(sockets.lines[0].texts.at(0), R"({"a":"kpd", "b": "24", "c": "true"})");
  sockets.lines[0].events.onText(R"({"Url":"https://new/portal?"})");
  EXPECT_THAT(http.requests.at(1).url,
              StartsWith("https://new/portal?ApiName=GetConfigServer&ConfigId=1&GameVersion=1.1&"));
  // The content is encrypted here with the web service's key, so "cá" in the results shows that it
  // was decrypted.
  http.Answer(Format(R"({"Result":1,"Data":{"IsEncrypt":true,"Content":"{0}"} })",
                     wire::Encrypt(wire::Keys().KeyWebService, R"({"ChanelName":"cá"})")));
  for (const char* body : {R"({"Result":1,"Data":{"Content":{"ChanelName":"plain"}}})", R"({"Result":0})", "<html>"}) {
    ConfigFetch::Instance().GetConfig(true);
    http.Answer(body);
  }
  EXPECT_THAT(results, testing::ElementsAre("cá", "plain", "nothing", "nothing"));
  // The later fetches went straight to the address that was found, so no second line was opened.
  EXPECT_EQ(sockets.lines.size(), 1);
}

TEST_F(Web, EveryFailedLookupEndsTheFetch) {
  // The line breaks, it stays silent for 11 seconds of the world's time, or it names an address
  // that is not a web link. All three must end the fetch.
  const Action failures[] = {[&] { sockets.lines.back().Fail(); }, [&] { world.Run(11); },
                             [&] { sockets.lines.back().events.onText(R"({"Url":"file:///etc/passwd"})"); }};
  for (const Action& fail : failures) {
    ConfigFetch::Instance().GetConfig(true);
    http.Fail();
    fail();
  }
  EXPECT_EQ(results, std::vector<std::string>(3, "nothing"));
  EXPECT_EQ(GameConfig::Instance().WsAPI(), "http://old/portal?");
}

TEST_F(Web, AStoredLinkHoldsUntilThePortalSettingChanges) {
  GameConfig::Instance().StoreAPILink("http://new/portal?");
  // A new GameConfig has to read the link from storage. A changed portal setting then wins over
  // the stored link.
  EXPECT_EQ(GameConfig().WsAPI(), "http://new/portal?");
  Service<Settings>().Set("portal", "http://third/portal?");
  EXPECT_EQ(GameConfig().WsAPI(), "http://third/portal?");
}

TEST_F(Web, TheDeviceEscapesOrRefusesOutsideText) {
  auto& device = Service<DeviceBridge>();
  device.SendSMS("81?x", "a b&c");
  device.Phone("1900;1");
  EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
  // An escaped question mark can't begin a query inside the number, nor can the ampersand add a
  // field to the body. The refused file link leaves no action.
  EXPECT_THAT(device.actions(), testing::ElementsAre("open sms:81%3Fx?body=a%20b%26c", "open tel:1900%3B1"));
}

}  // namespace
}  // namespace ZUVI
