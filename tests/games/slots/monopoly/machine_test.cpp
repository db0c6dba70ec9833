// The Monopoly scene, played through the adapter with the server's frames written by hand: what a spin and a money
// card send, a card tapped twice, the end of the spins owed, and a stake the coins do not cover.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/monopoly/monopoly_machine.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::MONOPOLY {
namespace {

/// The stake twice: inside "p" and beside "c", as the server reads it.
constexpr char kSpin[] = R"({"c":"g","p":{"bm":200,"cmd":2},"BetMoney":200})";

std::string Result(int feature, int fs, int exfs) {
  return R"({"tr":["6,7,8,9","10,11,6,7","8,9,10,11","6,7,8,9","10,11,6,7"],"c":0,"rd":[],"ttr":[],"ttc":{},"bgcp":)" +
         std::to_string(feature) + R"(,"fs":)" + std::to_string(fs) + R"(,"exfs":)" + std::to_string(exfs) + "}";
}

class Machine : public testing::Test {
 protected:
  Machine() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Service<Scenes>().Load("Monopoly");
    world.Step();
    world.Step();
    xarn.SignIn(300);
    world.Run(1);
    xarn.Answer(7, R"({"mb":8000,"mib":200,"ifs":{"fs":0,"exfs":0,"itx":0,"rd":[],"bm":0}})");
    world.Run(2);
    xarn.Sent();
  }
  ~Machine() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  Node& Scene() { return SceneRoot().At("Game"); }
  void Tap(std::string_view path) {
    Scene().At<Button>(path).Click();
    world.Step();
  }
  bool Popup(const char* name) { return Scene().At<GAMES::GamePopupLayer>("Popups").IsShown(name); }
  MonopolyMachine& machine() { return *MonopolyMachine::instance(); }
  /// Lets the machine run until it sends something, or until `seconds` have passed.
  std::vector<std::string> RunUntilSent(double seconds) {
    std::vector<std::string> sent;
    for (double t = 0; t < seconds && sent.empty(); t += 0.1) {
      world.Run(0.1);
      sent = xarn.Sent();
    }
    return sent;
  }

  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

TEST_F(Machine, FreeSpinsTurnOneCardEachAndNoSpinGoesOnceNoneIsOwed) {
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent(), std::vector{std::string(kSpin)});
  xarn.Answer(9, Result(Feature::kFreeSpins, 1, 0));
  // The popup of the spins won counts down first; the cards follow it.
  world.Run(12.5);
  EXPECT_TRUE(xarn.Sent().empty());
  // A card tapped twice, and the time-out after it, send one choice.
  Tap("Cards/Deck/Card3");
  Tap("Cards/Deck/Card3");
  world.Run(4);
  EXPECT_EQ(xarn.Sent(), std::vector<std::string>{R"({"c":"g","p":{"itx":3,"cmd":25},"ItemMoneySelected":3})"});
  xarn.Answer(25, R"({"itx":3,"rd":[1,2,3,7,5]})");
  world.Run(3);
  EXPECT_EQ(xarn.Sent(), std::vector{std::string(kSpin)}) << "the free spin goes by itself, whatever the coins";
  // The last free spin draws extra spins, which go first; the last of them owes nothing more.
  xarn.Answer(9, Result(Feature::kExtraSpins, 0, 0));
  EXPECT_EQ(RunUntilSent(10), std::vector<std::string>{R"({"c":"g","p":{"cmd":26}})"});
  xarn.Answer(26, R"({"sbid":1,"bgcp":0,"fs":0,"exfs":1})");
  EXPECT_EQ(RunUntilSent(10), std::vector{std::string(kSpin)});
  xarn.Answer(9, Result(0, 0, 0));
  world.Run(20);
  EXPECT_TRUE(xarn.Sent().empty()) << "no spin is asked for once none is owed";
  EXPECT_FALSE(machine().round().freeMode());
}

TEST_F(Machine, AStakeTheCoinsDoNotCoverOffersTheTopUpAndKeepsTheBet) {
  Tap("Bottom/Bet/Plus");
  EXPECT_TRUE(Popup("NapXu")) << "400 is more than 300 coins";
  EXPECT_FALSE(Popup("ChangeBet"));
  EXPECT_EQ(machine().Stake(), 200);
}

}  // namespace
}  // namespace ZUVI::XARN::MONOPOLY
