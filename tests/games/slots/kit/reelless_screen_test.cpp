// A made-up pick game with no reels and no stake on the kit's screen: its popups still open by role, the back key asks
// to leave and closes what is open, the lost connection stands over errors and leads out, and a push of the coins
// finds no bar.
#include <gtest/gtest.h>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::SLOTS {
namespace {

class ReellessScreen : public testing::Test {
 protected:
  ReellessScreen() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    xarn.SignIn(100000);
    Node& root = SceneRoot().AddChild("Picks");
    Node& popups = root.AddChild("Popups");
    for (const char* name : {"Error", "Disconnect", "LoginOtherSession", "ReturnDuvEz"}) {
      popups.AddChild(name).AddChild("_text").Add<Text>();
    }
    popups.Add<GAMES::GamePopupLayer>();
    root.AddChild("Notices").Add<SlotNotices>();
    session = &root.Add<SlotSession>();
    screen = &root.Add<SlotScreen>();
    // No top-up and no least coins: those roles fall back to the error popup.
    screen->Setup({.popupNames = {"Error", "", "", "LoginOtherSession", "Disconnect", "ReturnDuvEz", ""}}, {},
                  *session);
    XARN::XarnApp::Instance().onDisconnectHandler.Connect(screen, [this] { ++disconnected; });
    world.Step();
  }
  ~ReellessScreen() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  void Back() {
    Service<Input>().PressKey(Key::Back);
    world.Step();
    world.Run(1);
  }
  std::string Top() const { return screen->popups().Top(); }

  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
  SlotSession* session = nullptr;
  SlotScreen* screen = nullptr;
  int disconnected = 0;
};

TEST_F(ReellessScreen, ShowsItsPopupsByRoleAndAnswersTheBackKey) {
  EXPECT_FALSE(screen->HasBar());
  xarn.Extension("err", R"({"ec":5,"msg":"The vault is closed"})");
  ASSERT_EQ(Top(), "Error");
  EXPECT_EQ(TextAt(SceneRoot(), "Picks/Popups/Error/_text").GetText(), "The vault is closed");
  Back();
  EXPECT_EQ(Top(), "") << "the back key closes what is open";
  Back();
  EXPECT_EQ(Top(), "ReturnDuvEz") << "and with nothing open asks to leave";
  Back();
  screen->Show(PopupRole::TopUp, "Not enough coins");
  EXPECT_EQ(Top(), "Error") << "a role the game has not falls back to the error popup";
  Back();

  // A push of the coins finds no bar to write, and no spin passes the coin check.
  xarn.System(12, R"({"u":7,"vl":[["c",3,90000]]})");
  EXPECT_FALSE(screen->CheckCoinsForSpin());
}

TEST_F(ReellessScreen, TheLostConnectionStandsOverErrorsAndTheBackKeyLeadsOut) {
  XARN::XarnPingManager::Instance().onWaitPongTimeout.Emit();
  world.Run(1);
  ASSERT_EQ(Top(), "Disconnect");
  xarn.Extension("err", R"({"ec":5,"msg":"Too late"})");
  EXPECT_EQ(Top(), "Disconnect");
  Back();
  EXPECT_EQ(disconnected, 1);
}

}  // namespace
}  // namespace ZUVI::SLOTS
