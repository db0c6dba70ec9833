// The Super777 scene, played through the adapter with the server's frames written by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/text_block.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/notify/shake_children.h"
#include "games/slots/super777/super777_machine.h"
#include "games/slots/super777/super777_popup_bonus_game.h"
#include "tests/support/slot_scene.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::SUPER777 {
namespace {

/// A result: three reels of three ids, top first, the lines that won, the coins and the free spins left.
std::string Result(const std::string& reels, const std::string& rd = "", long long c = 0, int fs = 0, int bnl = 0) {
  return R"({"c":)" + std::to_string(c) + R"(,"scl":0,"bnl":)" + std::to_string(bnl) + R"(,"fs":)" +
         std::to_string(fs) + R"(,"tr":[)" + reels + R"(],"rd":[)" + rd + "]}";
}
const std::string kLosing = Result(R"("0,6,0","0,4,0","0,9,0")");
const std::string kBonus = Result(R"("0,9,0","9,0,3","0,9,0")", "", 0, 0, 3);
constexpr char kFirstInfo[] = R"({"mb":50000,"ing":[20,10,5,3]})";

class Machine : public SlotSceneTest {
 protected:
  Machine() : SlotSceneTest("Super777") {}

  void Enter(long long coins = 1000000, const std::string& first = kFirstInfo) {
    xarn.SignIn(coins);
    world.Run(1);
    xarn.Answer(7, first);
    world.Run(2);
    xarn.Sent();
  }
  /// Lets the machine run until it sends a request, or until `seconds` have passed.
  std::vector<std::string> RunUntilSent(double seconds) {
    std::vector<std::string> sent;
    for (double t = 0; t < seconds && sent.empty(); t += 0.1) {
      world.Run(0.1);
      sent = xarn.Sent();
    }
    return sent;
  }
  Super777Machine& slots() { return *Super777Machine::instance(); }
  Super777PopupBonusGame& bonus() { return *Super777PopupBonusGame::instance(); }
};

TEST_F(Machine, AReelLandsShowingAsManySymbolsAsItsTextNames) {
  Enter();
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent(), std::vector<std::string>{R"({"c":"g","p":{"bm":100,"ddc":1,"cmd":2}})"});
  xarn.Answer(9, Result(R"("0,7,0","7,0,7","6,8,7")"));
  world.Run(10);
  SLOTS::ReelSet& reels = slots().reels();
  EXPECT_EQ(reels.board().At(0, 1), 7);
  EXPECT_EQ(reels.board().At(1, 0), 7);
  EXPECT_EQ(reels.board().At(1, 2), 7);
  EXPECT_EQ(reels.board().At(2, 1), 8);
  EXPECT_FLOAT_EQ(reels.Layer(0, 1, "Picture")->scale().x, 1.f) << "one symbol stands at its own size";
  EXPECT_LT(reels.Layer(0, 1, "Picture")->position().y, 0.f) << "a little low";
  EXPECT_LT(reels.Layer(1, 0, "Picture")->position().y, -60.f) << "two close in on the middle";
  EXPECT_GT(reels.Layer(1, 2, "Picture")->position().y, 60.f);
  EXPECT_FLOAT_EQ(reels.Layer(2, 0, "Picture")->scale().x, 0.64f) << "three stand small";
  EXPECT_FLOAT_EQ(reels.Layer(2, 0, "Picture")->scale().y, 0.6f);
  // The rows stand 128 apart; the three small ones close in to about 80.
  const float spread = 256 + reels.Layer(2, 0, "Picture")->position().y - reels.Layer(2, 2, "Picture")->position().y;
  EXPECT_LT(spread, 170.f) << "and close together";
  EXPECT_TRUE(slots().cycle().IsIdle());
}

// A series owed on entry spins at its own bet, whatever the coins: no lowered bet, no top-up, no least coins.
TEST_F(Machine, AnOwedSeriesSpinsAtItsOwnBetWhateverTheCoins) {
  Enter(300, R"({"mb":50000,"ifs":{"fs":2,"bm":600,"ddc":"1,2,3"},"ing":[20,10,5,3]})");
  EXPECT_EQ(Shown("Bottom/Lines/Value"), "3");
  // The count starts the series by itself a second after its countdown.
  const std::vector<std::string> sent = RunUntilSent(8);
  EXPECT_EQ(sent, std::vector<std::string>{R"({"c":"g","p":{"bm":600,"ddc":3,"cmd":2}})"});
  xarn.Answer(9, Result(R"("0,6,0","0,4,0","0,9,0")", "", 0, 1));
  EXPECT_EQ(RunUntilSent(10), std::vector<std::string>{R"({"c":"g","p":{"bm":600,"ddc":3,"cmd":2}})"});
  // The series' last spin wins: it counts in the series' total.
  xarn.Answer(9, Result(R"("0,6,0","0,8,0","0,7,0")", R"({"id":1,"sbid":0,"wcoin":2000})", 2000, 0));
  for (double t = 0; t < 15 && !Scene().At("FreeEnd").IsActive(); t += 0.1) world.Run(0.1);
  ASSERT_TRUE(Scene().At("FreeEnd").IsActive());
  world.Run(4.2);
  EXPECT_EQ(Shown("FreeEnd/Box/Counter"), "2.000");
}

// One pick is out at a time: a second tap before the answer sends nothing; a gem of no kind still ends its pick, and
// the answer that names every ship's gem ends the bonus.
TEST_F(Machine, APickLocksTheShipsUntilItsGemHasFlownAndEveryRoundEnds) {
  Enter();
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Answer(9, kBonus);
  EXPECT_EQ(RunUntilSent(10), std::vector<std::string>{R"({"c":"g","p":{"cmd":20}})"});
  xarn.Answer(20, R"({"rd":[],"micoin":100})");
  world.Run(5);
  EXPECT_TRUE(bonus().inBonusGame());
  EXPECT_TRUE(Scene().At("Notices").Find("Notice")) << "the call to touch a ship stays longer than a plain notice";
  Tap("Bonus/Board/Ship0");
  Tap("Bonus/Board/Ship1");
  EXPECT_EQ(xarn.Sent(), std::vector<std::string>{R"({"c":"g","p":{"itx":0,"cmd":21}})"});
  xarn.Answer(21, R"({"itx":0,"iid":999,"wcoin":0})");
  world.Run(0.5);
  Tap("Bonus/Board/Ship1");
  EXPECT_TRUE(xarn.Sent().empty()) << "the blown ship's round is not over yet";
  world.Run(2);
  EXPECT_TRUE(bonus().canClick());
  Tap("Bonus/Board/Ship1");
  EXPECT_EQ(xarn.Sent(), std::vector<std::string>{R"({"c":"g","p":{"itx":1,"cmd":21}})"});
  xarn.Answer(21, R"({"itx":1,"iid":20,"wcoin":2000,"rd":[20,20,20,10,10,10,5,5,5,3,3,3]})");
  world.Run(12);
  EXPECT_FALSE(bonus().inBonusGame());
  EXPECT_FALSE(Scene().At("Bonus").IsActive());
  EXPECT_TRUE(slots().cycle().IsIdle());
}

TEST_F(Machine, AResultThatIsNoBoardOfTheMachineFreesIt) {
  Enter();
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Answer(9, Result(R"("0,12,0","0,4,0","0,9,0")"));
  world.Run(1);
  EXPECT_TRUE(slots().cycle().IsIdle());
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent().size(), 1u);
  xarn.Answer(9, kLosing);
  world.Run(6);
  EXPECT_TRUE(slots().cycle().IsIdle());
}

// During auto play a refused spin is tried again 4 s later, its error put away; by hand it is not.
TEST_F(Machine, AutoPlayTriesARefusedSpinAgain) {
  Enter();
  Tap("Bottom/Auto");
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent().size(), 1u);
  xarn.Extension("err", R"({"ec":1,"msg":"The machine is busy"})");
  world.Run(1);
  EXPECT_TRUE(slots().screen().IsShown(SLOTS::PopupRole::Error));
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_EQ(RunUntilSent(5), std::vector<std::string>{R"({"c":"g","p":{"bm":100,"ddc":1,"cmd":2}})"});
  EXPECT_FALSE(slots().screen().IsShown(SLOTS::PopupRole::Error));
  xarn.Answer(9, kLosing);
  world.Run(6);
  Tap("Bottom/Auto");
  world.Run(3);
  xarn.Sent();
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Extension("err", R"({"ec":1,"msg":"The machine is busy"})");
  EXPECT_TRUE(RunUntilSent(6).empty());
}

// The jackpot told before its spin shows after the landing, and the machine's music comes back once it closes.
TEST_F(Machine, TheMusicComesBackAfterAJackpot) {
  Enter();
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Extension("nhi", R"({"c":50000})");
  xarn.Answer(9, Result(R"("0,100,0","0,100,0","0,100,0")"));
  bool shown = false, jackpotMusic = false;
  for (double t = 0; t < 20 && !(shown && !Scene().At("Jackpot").IsActive()); t += 0.1) {
    world.Run(0.1);
    shown = shown || Scene().At("Jackpot").IsActive();
    jackpotMusic = jackpotMusic || slots().screen().music() == "s7_music_jackpot";
  }
  EXPECT_TRUE(shown);
  EXPECT_TRUE(jackpotMusic);
  EXPECT_EQ(slots().screen().music(), "s7_music_main");
}

// The jackpot trembles every part of the machine but its strip and top bar, the dialogs over it still, for its 5.1 s;
// a big win shakes for its count only, and closing it stills the screen.
TEST_F(Machine, TheJackpotAndABigWinShakeThePartsOfTheMachineForTheirOwnTime) {
  Enter();
  Node& machine = Scene();
  const std::vector<Vec3> places = Places();
  SLOTS::JackpotBoard& board = machine.Need<SLOTS::JackpotBoard>();
  board.Start(board.ShowWon(50000));
  world.Run(0.3);
  const std::vector<bool> moved = Moved(places);
  for (const int part : {0, 3, 4, 8, 12}) EXPECT_TRUE(moved[part]) << machine.ChildList()[part]->name();
  for (const int part : {5, 6, 18, 19, 25}) EXPECT_FALSE(moved[part]) << machine.ChildList()[part]->name();
  world.Run(4.6);
  EXPECT_TRUE(Moved(places)[3]) << "still shaking at 4.9 s";
  world.Run(0.5);
  EXPECT_EQ(Moved(places), std::vector<bool>(places.size(), false));
  world.Run(1);

  SLOTS::WinPopups& popups = machine.Need<SLOTS::WinPopups>();
  SLOTS::ShakeChildren& shaker = machine.Need<SLOTS::ShakeChildren>();
  popups.Start(popups.Show(1, false));
  world.Run(3.7);
  EXPECT_TRUE(shaker.IsShaking()) << "the count of four seconds runs";
  world.Run(0.6);
  EXPECT_FALSE(shaker.IsShaking());
  EXPECT_TRUE(popups.IsShowing()) << "the popup stays a second past its count";
  EXPECT_EQ(Moved(places), std::vector<bool>(places.size(), false));
  popups.Hide();
  world.Run(1);
  popups.Start(popups.Show(1, false));
  world.Run(0.5);
  ASSERT_TRUE(shaker.IsShaking());
  popups.Hide();
  EXPECT_FALSE(shaker.IsShaking()) << "closing the popup stills the screen";
  EXPECT_EQ(Moved(places), std::vector<bool>(places.size(), false));
  world.Run(1);
}

// Chat and the winners' feed show what others wrote as written, never as markup; a win shows 7 s after it came.
TEST_F(Machine, OthersTextsShowAsWrittenAndTheFeedComesLater) {
  Enter();
  XarnDetailsEventListener::Instance().onReceivedPublicMessage.Emit("<color=red>hi</color>", "<b>Bo</b>", 1);
  world.Step();
  const auto rows = [&](std::string_view list) {
    std::vector<std::string> texts;
    for (const auto& row : Scene().At(list).children()) {
      if (row->name() != "_row" && row->active()) texts.push_back(StripTags(TextAt(*row, "Text").GetText()));
    }
    return texts;
  };
  EXPECT_EQ(rows("Feed/Chat/Lines"), std::vector<std::string>{"<b>Bo</b>: <color=red>hi</color>"});
  xarn.Answer(22, R"({"typ":5,"un":"<i>Lan</i>","wcoin":2500000,"teff":"Super777","fs":0})");
  world.Run(6);
  EXPECT_TRUE(rows("Feed/Honour/Normal").empty());
  world.Run(1.5);
  ASSERT_EQ(rows("Feed/Honour/Normal").size(), 1u);
  EXPECT_NE(rows("Feed/Honour/Normal")[0].find("<i>Lan</i>"), std::string::npos);
  // A free series' line tells the spins and what the spin that won them won.
  xarn.Answer(22, R"({"typ":2,"un":"Mai","wcoin":1500,"teff":"Super777","fs":4})");
  world.Run(7.5);
  EXPECT_EQ(rows("Feed/Honour/Special"), std::vector<std::string>{"Mai won 4 free spins and 1.500 on Super777"});
}

}  // namespace
}  // namespace ZUVI::XARN::SUPER777
