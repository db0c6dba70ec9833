#include <gtest/gtest.h>

#include "boot/older_server_config.h"
#include "engine/scene/world.h"
#include "net/config/config_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

// The older login scene takes a new master address from a configuration that comes again, the older lobby keeps the
// one that it is on, and only the splash takes the text-message switch and the extra links.
TEST(OlderServerConfig, EachOlderSceneTakesItsShare) {
  JSONServerConfigDataContent config;
  config.GameIpServer = "master.example";
  config.GamePortServer = "9100";
  config.IsReview = true;
  config.IsEnableSMS = true;
  config.PhoneSupport = "1900";
  config.ConnectionType = "wss";
  config.ExtendLink = {{.Type = 3, .Link = "https://example.com/x"}};
  struct Case {
    OlderConfigParts parts;
    const char* ip;
    bool sms;
    std::size_t links;
  };
  for (const Case& row : {Case{{.masterAddress = true, .splashExtras = true}, "master.example", true, 1},
                          Case{{.masterAddress = true}, "master.example", false, 0},
                          Case{{.masterAddress = false}, "before.example", false, 0}}) {
    World world;
    GameConfig& game = GameConfig::Instance();
    game.SetMasterServer("before.example", 9000);
    ApplyOlderServerConfig(config, row.parts);
    EXPECT_EQ(game.IpName(), row.ip);
    EXPECT_EQ(game.IpPort(), row.parts.masterAddress ? 9100 : 9000);
    EXPECT_EQ(game.IsEnableSMS, row.sms);
    EXPECT_EQ(game.MapExtendLink.size(), row.links);
    EXPECT_TRUE(game.IsReview);
    EXPECT_EQ(game.SupportPhone, "1900");
    EXPECT_EQ(ConfigManager::Instance().CurrentSocketType(), SocketType::WSS);
  }
}

}  // namespace
}  // namespace ZUVI
