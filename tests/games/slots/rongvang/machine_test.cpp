// The RongVang scene, played through the adapter with the server's frames written by hand: what a spin sends, a
// series held on entry, the free-spin dialog's one start, and the results and refusals that must leave it free.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/content/prefab.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/install.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/notify/shake_children.h"
#include "games/slots/rongvang/rongvang_machine.h"
#include "tests/support/slot_scene.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::RONGVANG {
namespace {

using namespace std::string_literals;

constexpr char kNoSeries[] = R"({"mb":0,"ifs":{"fs":0,"bm":0,"ddc":""}})";
constexpr char kLosing[] =
    R"({"bm":100,"ddc":1,"c":0,"scl":0,"fs":0,"tr":["6,7,8","9,10,11","6,8,10","7,9,11","8,6,7"],"rd":[]})";
constexpr char kBlessings[] =
    R"({"bm":100,"ddc":1,"c":0,"scl":3,"fs":8,"tr":["2,7,8","9,2,11","6,8,10","7,9,2","8,6,7"],"rd":[]})";

class Machine : public SlotSceneTest {
 protected:
  Machine() : SlotSceneTest("SlotRongVang") {}

  void Enter(long long coins, const std::string& first = kNoSeries) {
    xarn.SignIn(coins);
    xarn.Answer(7, first);
    world.Run(2);
  }
  RongVangMachine& slots() { return *RongVangMachine::instance(); }
  std::size_t Spins() {
    std::size_t spins = 0;
    for (const std::string& frame : xarn.Sent()) spins += frame.find(R"("cmd":2)") != std::string::npos;
    return spins;
  }
};

TEST_F(Machine, ASpinSendsTheUnitAndTheLevelOnceAndItsStepsStopAtTheEnds) {
  Enter(1'000'000);
  Tap("Bottom/Bet/Plus");
  Tap("Bottom/Credits/Credit2");
  xarn.Sent();
  Tap("Bottom/Spin");
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":200,"ddc":3,"cmd":2}})"s}) << "the unit, not 7.600";
  EXPECT_FALSE(slots().reels().IsMoving()) << "the reels wait for the answer";
  xarn.Answer(9, kLosing);
  world.Run(0.1);
  EXPECT_TRUE(slots().reels().IsMoving());
  world.Run(5);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_EQ(slots().reels().board().At(0, 0), kA);
  for (int i = 0; i < 8; ++i) Tap("Bottom/Bet/Plus");
  EXPECT_EQ(slots().bet().BetPerLine(), 1000) << "plus stops at the last unit";
  EXPECT_FALSE(Interactable("Bottom/Bet/Plus"));
  slots().ChooseCredit(9);
  EXPECT_EQ(slots().bet().lineIndex(), 4) << "a level past the last is the last";
  EXPECT_EQ(slots().bet().Total(), 88'000);
}

TEST_F(Machine, AHeldSeriesComesBackAtItsOwnBetWhateverTheCoins) {
  // 88 credits of 1.000 are more than the coins: the buttons would refuse them, the held series does not.
  Enter(20'000, R"({"mb":0,"ifs":{"fs":3,"bm":1000,"ddc":"5"}})");
  world.Run(3);
  EXPECT_EQ(slots().bet().Total(), 88'000);
  EXPECT_EQ(Shown("Bottom/Total/Value"), "88.000");
  EXPECT_TRUE(Scene().At("FreeDialog").active());
  xarn.Sent();
  Tap("FreeDialog/Box/Start");
  world.Run(1.5);
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":1000,"ddc":5,"cmd":2}})"s})
      << "the free spin skips the bet's test";
}

TEST_F(Machine, AFreeSpinStillNeedsTheLeastCoins) {
  Enter(600, R"({"mb":0,"ifs":{"fs":3,"bm":100,"ddc":"x1"}})");
  world.Run(3);
  EXPECT_EQ(slots().bet().Total(), 800) << "a level that is no number leaves the bet as it is";
  xarn.Sent();
  Tap("FreeDialog/Box/Start");
  world.Run(1.5);
  EXPECT_EQ(Spins(), 0u) << "below 1.000 coins nothing is spun, free or not";
  EXPECT_TRUE(Scene().At("Popups/CheckEnoughMoney").active());
}

TEST_F(Machine, TheDialogsTapStartsTheSeriesOnceWithOneRequestInFlight) {
  Enter(1'000'000);
  Tap("Bottom/Spin");
  xarn.Answer(9, kBlessings);
  // The blessings of the second reel draw out the last three: the last stops 5 s after the answer, and the dialog
  // comes 2 s after the result is read.
  world.Run(11);
  ASSERT_TRUE(Scene().At("FreeDialog/Box/Start").active());
  xarn.Sent();
  Tap("FreeDialog/Box/Start");
  EXPECT_FALSE(Scene().At("FreeDialog").active());
  // The dialog's own time would have started the series again here; only the first free spin goes out.
  world.Run(8);
  EXPECT_EQ(Spins(), 1u);
  EXPECT_TRUE(slots().FreeRunning());
}

TEST_F(Machine, ResultsThatNameNoSymbolsAndRefusalsLeaveTheMachineFree) {
  // A result short of reels or rows lands on what the machine has (the rules' tests); one that names an id of no
  // symbol, or holds no number, is dropped.
  Enter(1'000'000);
  struct Case {
    const char* why;
    std::string answer;
  };
  const Case cases[] = {
      {"an id that names nothing", R"({"c":500,"tr":["6,7,8","9,3,11","6,8,10","7,9,11","8,6,7"],"rd":[]})"},
      {"a part that is no number", R"({"c":500,"tr":["6,7,x","9,10,11","6,8,10","7,9,11","8,6,7"],"rd":[]})"},
      {"an empty place", R"({"c":500,"tr":["6,,8","9,10,11","6,8,10","7,9,11","8,6,7"],"rd":[]})"},
  };
  for (const Case& c : cases) {
    Tap("Bottom/Spin");
    xarn.Answer(9, c.answer);
    world.Run(1);
    EXPECT_TRUE(slots().cycle().IsIdle()) << c.why;
    EXPECT_TRUE(Interactable("Bottom/Spin")) << c.why;
  }
  // A refusal: the reels never set off, and the controls come back.
  Tap("Bottom/Spin");
  xarn.Extension("err", R"({"ec":1,"msg":"The machine is busy"})");
  world.Run(1);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_FALSE(slots().reels().IsMoving());
  EXPECT_TRUE(Interactable("Bottom/Spin"));
  EXPECT_TRUE(Scene().At("Popups/Error").active());
}

TEST_F(Machine, WinsBelowNothingAreRefusedAndUnknownSymbolsDroppedAtTheDoor) {
  Enter(1'000'000);
  // An amount below nothing spoils the whole answer: the reels stay as they stood and the machine is free again.
  Tap("Bottom/Spin");
  xarn.Answer(9, R"({"c":-900,"scl":0,"fs":-4,"tr":["6,7,8","6,10,11","6,8,10","7,9,11","8,6,7"],)"
                 R"("rd":[{"sbid":6,"wcoin":300},{"sbid":7,"wcoin":-5}]})");
  world.Run(5);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_FALSE(slots().reels().IsMoving());
  EXPECT_TRUE(Interactable("Bottom/Spin"));
  EXPECT_EQ(Shown("WinPlate/Value"), "0") << "nothing of the spoilt answer is counted";
  // A symbol the reels do not know is left out of the strip; the rest of the answer stands.
  Tap("Bottom/Spin");
  xarn.Answer(9, R"({"c":1200,"scl":0,"fs":0,"tr":["6,7,8","6,10,11","6,8,10","7,9,11","8,6,7"],)"
                 R"("rd":[{"sbid":6,"wcoin":300},{"sbid":4,"wcoin":900}]})");
  world.Run(5);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_EQ(Shown("Strip/Amount"), "300") << "the one winning symbol that the reels know";
}

TEST_F(Machine, JackpotsReadAsMiniMajorMinorGrandAndAShortListChangesNone) {
  Enter(1'000'000);
  xarn.Extension("hin", R"({"c":[1000,40000,5000,900000]})");
  SLOTS::JackpotBoard& board = Scene().Need<SLOTS::JackpotBoard>();
  EXPECT_EQ(board.Amount(0), 1000);
  EXPECT_EQ(board.Amount(1), 5000) << "the third place is the minor";
  EXPECT_EQ(board.Amount(2), 40000) << "the second place is the major";
  EXPECT_EQ(board.Amount(3), 900000);
  xarn.Extension("hin", R"({"c":[7,7,7]})");
  EXPECT_EQ(board.Amount(3), 900000);
}

// The bowl trembles the machine part by part for the jackpot's time, with its backdrop, ticker, top bar and the dialogs
// over it still; a shake asked for while one runs stills the screen at once, and the next one shakes again.
TEST_F(Machine, TheBowlShakesThePartsOfTheMachineAndASecondAskStillsThem) {
  Enter(1'000'000);
  Node& machine = Scene();
  const std::vector<Vec3> places = Places();
  SLOTS::JackpotBoard& board = machine.Need<SLOTS::JackpotBoard>();
  board.Start(board.ShowWon(50000));
  world.Run(0.3);
  std::vector<bool> moved = Moved(places);
  for (const int part : {2, 4, 5, 7, 9}) EXPECT_TRUE(moved[part]) << machine.ChildList()[part]->name();
  for (const int part : {0, 3, 6, 11, 13, 14, 18}) EXPECT_FALSE(moved[part]) << machine.ChildList()[part]->name();
  world.Run(3.3);
  EXPECT_TRUE(Moved(places)[4]) << "still shaking near the end of the jackpot's four seconds";
  world.Run(1);
  EXPECT_EQ(Moved(places), std::vector<bool>(places.size(), false));

  SLOTS::ShakeChildren& shaker = machine.Need<SLOTS::ShakeChildren>();
  ASSERT_TRUE(shaker.ShakeUI(5));
  world.Run(0.2);
  EXPECT_FALSE(shaker.ShakeUI(5)) << "the second ask stills the screen";
  EXPECT_FALSE(shaker.IsShaking());
  EXPECT_EQ(Moved(places), std::vector<bool>(places.size(), false));
  EXPECT_TRUE(shaker.ShakeUI(5)) << "and the next one shakes again";
  world.Run(0.2);
  EXPECT_TRUE(Moved(places)[2]);
  shaker.Still();
}

TEST_F(Machine, TheTutorialsBackKeyLeavesWithNoQuestionAndOthersAsk) {
  Enter(1'000'000);
  Service<Input>().PressKey(Key::Back);
  world.Step();
  EXPECT_TRUE(Scene().At("Popups/ReturnDuvEz").active()) << "outside the tutorial the way back asks first";
  Tap("Popups/ReturnDuvEz/_box/_buttons/_btnClose");
  world.Run(1);
  ASSERT_FALSE(Scene().At("Popups/ReturnDuvEz").active());
  DuvEz::Instance().SetData(DuvEz::kTutorialProgressKey, 203);
  xarn.Sent();
  Service<Input>().PressKey(Key::Back);
  world.Run(1);
  EXPECT_FALSE(Scene().At("Popups/ReturnDuvEz").active());
  EXPECT_TRUE(std::ranges::any_of(xarn.wire().sent, [](const auto& frame) {
    return frame.size() >= 2 && frame[0] == 0 && frame[1] == 2;
  })) << "the logout, whose answer leads back to the lobby";
}

}  // namespace
}  // namespace ZUVI::XARN::RONGVANG
