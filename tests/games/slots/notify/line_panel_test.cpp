// The notify family's lines over a bet per line: the quick choices of all, the odd and the even lines as the coins
// allow them, one line always kept, and a half that never takes a line of the other half.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/notify/line_panel.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"

namespace ZUVI::SLOTS {
namespace {

// The fixture builds the few nodes the panel needs in a bare scene, signs in with a chosen number
// of coins and ties the panel to a real stake object. The tests press the panel's choices and read
// the result back from that stake. Start has to run first in every test, because the panel pointer
// is null until then.
class Lines : public testing::Test {
 protected:
  void Start(long long coins) {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    xarn.SignIn(coins);
    Node& root = SceneRoot().AddChild("Machine");
    Node& popups = root.AddChild("Popups");
    for (const char* name : {"Error", "NapXu"}) popups.AddChild(name).AddChild("_text").Add<Text>();
    popups.Add<GAMES::GamePopupLayer>();
    root.AddChild("Notices").Add<SlotNotices>();
    Node& lines = root.AddChild("ChooseLine").AddChild("Box").AddChild("Lines");
    // The nodes are named from 1 to 20, while the chosen lines are read as indexes from 0, so
    // Line1 is index 0 and the odd lines are the even indexes.
    for (int line = 1; line <= 20; ++line) lines.AddChild("Line" + std::to_string(line)).AddChild("On");
    SlotSession& session = root.Add<SlotSession>();
    SlotScreen& screen = root.Add<SlotScreen>();
    screen.Setup({}, {}, session);
    panel = &root.Add<LinePanel>();
    panel->Setup({.keptLastKey = "key_slot_lucky_minimum_bet_column",
                  .unaffordableKey = "key_slot_lucky_not_enaugh_coin_to_bet_column"},
                 {}, stake, screen);
    // The stake starts with its first line chosen, so there is a line in play before any choice is
    // made.
    stake.lines().ChooseFirst();
    world.Step();
  }
  std::vector<int> Chosen() const { return stake.lines().Chosen(); }

  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  // The frames are built from the world and the sockets, so they must stay declared after both.
  // Members are destroyed in reverse order, which lets them go before what they were built on.
  XarnFrames xarn{world, sockets};
  AddedLevelLineStake stake{20, {1000}, LevelCap::None};
  LinePanel* panel = nullptr;
};

TEST_F(Lines, TheQuickChoicesTakeTheirHalfAndTheFirstLineStays) {
  // Twenty lines at 1,000 cost 20,000, so the coins limit nothing in this test.
  Start(100'000);
  panel->ChooseAll();
  EXPECT_EQ(stake.lines().Count(), 20);
  panel->ChooseOdd();
  EXPECT_EQ(Chosen(), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
  panel->ChooseEven();
  EXPECT_EQ(Chosen(), (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
  panel->UnChooseAll();
  EXPECT_EQ(Chosen(), (std::vector<int>{0}));
  panel->SelectedLine(0);
  EXPECT_EQ(Chosen(), (std::vector<int>{0})) << "the last line stays";
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(Lines, ShortOfCoinsAHalfTakesWhatTheCoinsPayForAndNoLineOfTheOther) {
  // 5.500 coins pay for five lines at 1.000: a stake must stay below the coins.
  Start(5'500);
  panel->ChooseAll();
  EXPECT_EQ(Chosen(), (std::vector<int>{0, 1, 2, 3, 4}));
  // The limit of five lines applies within the half: the first five even lines are taken, and the
  // choice made before does not use up any of it.
  panel->ChooseEven();
  EXPECT_EQ(Chosen(), (std::vector<int>{1, 3, 5, 7, 9}));
  panel->ChooseOdd();
  EXPECT_EQ(Chosen(), (std::vector<int>{0, 2, 4, 6, 8}));
  EXPECT_TRUE(errors.lines.empty());
}

}  // namespace
}  // namespace ZUVI::SLOTS
