// The LockItLink scene, played through the adapter with the server's frames written by hand: what a spin sends, a
// refused spin, free spins owed on entry below the least coins, and a result that does not fit.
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
#include "games/slots/lockitlink/lockitlink_machine.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::LOCKITLINK {
namespace {

/// The amount twice: inside "p" and beside "c", as the server reads it.
constexpr char kSpin[] = R"({"c":"g","p":{"bm":5,"cmd":2},"BetMoney":5})";
// A result that fits: five columns of three cells. Its "fs" of 0 also ends a run of free spins,
// which the poor machine's test relies on.
const std::string kLosing =
    R"({"c":0,"fs":0,"migp":0,"rd":[],"tr":["3,4,5","6,7,8","9,10,11","3,4,5","6,7,8"],"drws":["0,0,0","0,0,0","0,0,0","0,0,0","0,0,0"]})";

class Machine : public testing::Test {
 protected:
  explicit Machine(long long coins = 1000000) {
    // The content folder is found from the executable's own path, /a/bin/test giving /a/content,
    // so the tests do not depend on the working directory. It must be open before the scene loads.
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Service<Scenes>().Load("LockItLink");
    world.Step();
    world.Step();
    xarn.SignIn(coins);
    world.Run(1);
  }
  // A logged error fails the test that caused it. This body runs before the members are destroyed,
  // so errors can still be read; a test that expects some must clear them first.
  ~Machine() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  void Enter(const std::string& first = R"({"mb":500,"mib":5,"ifs":{"ddc":"","bm":5,"fs":0}})") {
    xarn.Answer(7, first);
    world.Run(2);
    // Reading the sent frames empties them, so a test sees only what went out after entry.
    xarn.Sent();
  }
  Node& Scene() { return SceneRoot().At("Game"); }
  void Tap(std::string_view path) {
    Scene().At<Button>(path).Click();
    world.Step();
  }
  bool Popup(const char* name) { return Scene().At<GAMES::GamePopupLayer>("Popups").IsShown(name); }
  bool Unlocked() { return Scene().At<Control>("Bottom/Spin").IsInteractable(); }
  LockItLinkMachine& machine() { return *LockItLinkMachine::instance(); }

  // The order matters: sockets is built from world, and xarn from both.
  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

TEST_F(Machine, ASpinSendsItsAmountTwiceAndARefusalStopsTheReelsWithNoLostConnectionAfter) {
  Enter();
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent(), std::vector{std::string(kSpin)});
  Tap("Bottom/Spin");
  EXPECT_TRUE(xarn.Sent().empty()) << "one request in flight";
  xarn.Extension("err", R"({"ec":3,"msg":"Not now"})");
  world.Run(0.5);
  EXPECT_TRUE(machine().cycle().IsIdle());
  EXPECT_FALSE(machine().reels().IsMoving());
  EXPECT_TRUE(Unlocked());
  world.Run(12);
  EXPECT_FALSE(Popup("Disconnect")) << "the refused spin's watch has ended";
}

TEST_F(Machine, AResultThatDoesNotFitIsDroppedAndTheMachineFreed) {
  Enter();
  Tap("Bottom/Spin");
  xarn.Sent();
  // Two columns instead of five, and an empty "drws".
  xarn.Answer(9, R"({"c":10,"tr":["3,4,5","6,7,8"],"drws":[]})");
  world.Run(1);
  // Without this, errors logged for the dropped result would fail the test in the fixture's
  // destructor.
  errors.lines.clear();
  EXPECT_TRUE(machine().cycle().IsIdle());
  EXPECT_TRUE(Unlocked());
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent(), std::vector{std::string(kSpin)}) << "and it spins again";
  xarn.Answer(9, kLosing);
  world.Run(6);
  EXPECT_TRUE(machine().cycle().IsIdle());
}

class PoorMachine : public Machine {
 protected:
  // The coins go through the constructor because the fixture signs in there, before a test body
  // can run.
  PoorMachine() : Machine(999) {}
};

TEST_F(PoorMachine, NineHundredNinetyNineCoinsSpinNothingButPlayTheFreeSpinsOwedAtTheirBet) {
  Enter(R"({"mb":500,"mib":5,"ifs":{"ddc":"","bm":20,"fs":2}})");
  // Entry throws away what was sent during its 2 seconds, so the first free spin has to go out
  // after them, within these 4, to be in the list.
  world.Run(4);
  EXPECT_EQ(xarn.Sent(), std::vector<std::string>{R"({"c":"g","p":{"bm":20,"cmd":2},"BetMoney":20})"})
      << "the first free spin goes by itself, once, at the saved bet";
  // One free spin is left, so the machine sends one more; the losing answer then brings 0 and it
  // stops.
  xarn.Answer(9, R"({"c":0,"fs":1,"migp":0,"rd":[],"tr":["3,4,5","6,7,8","9,10,11","3,4,5","6,7,8"]})");
  world.Run(8);
  EXPECT_EQ(xarn.Sent().size(), 1u) << "and the next";
  xarn.Answer(9, kLosing);
  world.Run(8);
  EXPECT_TRUE(xarn.Sent().empty());
  Tap("Bottom/Spin");
  EXPECT_TRUE(xarn.Sent().empty()) << "999 coins cannot spin";
  EXPECT_TRUE(Popup("NapXu"));
}

}  // namespace
}  // namespace ZUVI::XARN::LOCKITLINK
