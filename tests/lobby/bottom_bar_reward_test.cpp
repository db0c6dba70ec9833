#include <gmock/gmock.h>

#include "account/user_model.h"
#include "boot/tracking.h"
#include "lobby/bottom/bot_panel_controller.h"
#include "platform/event_log.h"
#include "tests/framework/framework_world.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

using testing::HasSubstr;

class BottomBarReward : public FrameworkWorld {
 protected:
  BottomBarReward() {
    Tracking::useAnalytics = Tracking::useFacebook = true;
    // A reward is delivered to the lobby of a signed-in player.
    root.BindingModel<UserModel>().setLoggedIn(true);
  }
  ~BottomBarReward() override { Tracking::useAnalytics = Tracking::useFacebook = false; }

  /// Claims the day's first reward, which needs no video, and answers the claim with `answer`.
  std::vector<std::string> Claim(const std::string& answer) {
    Notify(KeyAction::BotPanel_OnAdsVideoRewardCompleted, true);
    EXPECT_THAT(http.requests.back().url, HasSubstr("ApiName=GetRewardVideoAdsByLocation&"));
    const std::size_t before = Service<EventLog>().lines().size();
    http.Answer(answer);
    world.Step();
    const std::vector<std::string>& lines = Service<EventLog>().lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
  }

  ScriptedHttp& http = ScriptedHttp::Install(world);
  BotPanelController& bar = root.BindingController<BotPanelController>();
};

// The analytics count the coins that the bottom bar's timed reward paid, and only a paid claim.
TEST_F(BottomBarReward, ReportsTheCoinsThatAPaidClaimBrought) {
  const std::vector<std::string> paid =
      Claim(R"({"Result":1,"Code":0,"Message":"","Data":[{"Award":[{"Type":0,"Value":2000},{"Type":3,"Value":9}]}]})");
  // The social network's event carries the sum; the analytics' only the method.
  ASSERT_EQ(paid.size(), 2u);
  for (const std::string& line : paid) EXPECT_THAT(line, HasSubstr(R"("MethodName":"QELO_RECIEVE_BONUS")"));
  EXPECT_THAT(paid[0] + paid[1], HasSubstr("2000"));
  EXPECT_THAT(Claim(R"({"Result":0,"Code":3,"Message":"No video is left today","Data":[]})"), testing::IsEmpty());
}

}  // namespace
}  // namespace ZUVI
