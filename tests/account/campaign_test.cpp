/*
 * Checks how the campaign source is picked out of a link, and when it is fixed for good. Both
 * tests read the result from WebService, and the first also looks for it in the key-value store.
 */
#include <gtest/gtest.h>

#include "account/facebook_manager.h"
#include "engine/scene/world.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"
#include "platform/settings.h"

namespace ZUVI {
namespace {

TEST(CampaignSource, TakesTheLastNonEmptyUtmSourceOfALink) {
  struct Case {
    const char* link;
    const char* source;
  };
  for (const Case& row : {Case{"utm_source=fb_ads", "fb_ads"}, Case{"a=1&utm_source=zalo&b=2", "zalo"},
                          Case{"utm_source=one&utm_source=two", "two"}, Case{"utm_source=&utm_source", ""},
                          Case{"utm_source=x=y", "x"}, Case{"UTM_SOURCE=big", ""}, Case{"", ""}}) {
    // A new world for each row, so that a source found in one link cannot pass for the result of
    // the next.
    World world;
    FacebookManager::FetchDeepLinkFromNative(row.link);
    EXPECT_EQ(WebService::Instance().utm_source, row.source) << row.link;
    EXPECT_EQ(Service<KeyValueStore>().GetString(FacebookManager::kUtmSourceKey), row.source) << row.link;
  }
}

TEST(CampaignSource, ComesFromTheDeferredLinkOrTheDevicesOwnOnceAProcess) {
  for (const char* setting : {"social.deferred-link", "device.deep-link"}) {
    World world;
    Service<Settings>().Set(setting, std::string("ref=1&utm_source=") + setting);
    FacebookManager::Init();
    // Leaves a few frames for a link that is not there as soon as Init returns.
    for (int frame = 0; frame < 3; ++frame) world.Step();
    EXPECT_EQ(WebService::Instance().utm_source, setting);
    // The second Init meets a different link in the same world and must keep the first source.
    Service<Settings>().Set(setting, "utm_source=later");
    FacebookManager::Init();
    for (int frame = 0; frame < 3; ++frame) world.Step();
    EXPECT_EQ(WebService::Instance().utm_source, setting);
  }
}

}  // namespace
}  // namespace ZUVI
