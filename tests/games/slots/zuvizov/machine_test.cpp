// The ZuvIzov scene, played through the adapter with the server's frames written by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "framework/language/language_manager.h"
#include "framework/widgets/set_resolution.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/tutorial_pages.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"
#include "games/slots/zuvizov/zuvizov_intro_game.h"
#include "games/slots/zuvizov/zuvizov_machine.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

using namespace std::string_literals;

// Each test gets the whole scene on its intro page, signed in with 1,000,000 coins, with time
// moving only when the test steps or runs the world. The destructor then fails any test during
// which an error was logged.
class Machine : public testing::Test {
 protected:
  Machine() {
    // The content folder is found from the running binary through Linux's /proc: a test at
    // build/bin/name reads build/content, whatever the working directory.
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Service<Scenes>().Load("ZuvIzov");
    world.Step();
    world.Step();
    xarn.SignIn(1000000);
    // fstyp -1 with fs 0 means no free spins are held. The resume tests answer 7 once more before
    // Play to replace this entry state.
    xarn.Answer(7, R"({"mb":0,"ifs":{"fstyp":-1,"fs":0,"bm":0,"ddc":""},"ing":{"micoin":1000,"migp":3,"migpmx":40}})");
    world.Run(1);
  }
  ~Machine() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  // Pushes a new coin balance as a system frame, so a test can change the purse in the middle of
  // play.
  void Coins(long long coins) { xarn.System(12, R"({"u":7,"vl":[["c",3,)" + std::to_string(coins) + "]]}"); }
  Node& Scene() { return SceneRoot().At("Game"); }
  std::string Shown(std::string_view path) { return TextAt(Scene(), path).GetText(); }
  // The frame stepped after the click lets its effects reach the scene before the test looks.
  void Tap(std::string_view path) {
    Scene().At<Button>(path).Click();
    world.Step();
  }
  // Leaves the intro for the machine. Tests that need a different entry state must send it before
  // calling this.
  void Play() {
    Tap("Intro/Play");
    world.Run(1.5);
  }
  ZuvIzovMachine& slots() { return *ZuvIzovMachine::instance(); }

  // Members are built in this order: the log first, so it also hears what the rest reports, then
  // the world, the sockets installed in it, and the frames that need both.
  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

// A plain spin: no coins, no scatters, no free spins, and a meter at 4 of 40, so nothing follows
// the landing.
constexpr char kLosing[] =
    R"({"c":0,"scl":0,"fs":0,"tr":["6,9,10","7,11,12","8,13,14","9,6,7","10,8,9"],"migp":4,"migpmx":40,"micoin":1200})";

TEST_F(Machine, ASpinSendsItsBetOnceAndLandsOnTheAnswer) {
  Play();
  EXPECT_EQ(Shown("Bottom/Coins/Value"), "1.000.000");
  // Sent() hands over the frames sent since its last call, so a bare call like this one clears
  // what came before the part under test.
  xarn.Sent();
  Tap("Bottom/Spin");
  Tap("Bottom/Spin");
  // Five lines at 100 each make the bet of 500. The second tap comes while the first spin is still
  // unanswered and adds no frame.
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":500,"ddc":5,"cmd":2}})"s});
  xarn.Answer(9, kLosing);
  world.Run(3.4);
  EXPECT_FALSE(slots().cycle().IsIdle()) << "the last reel stops 3 s after the answer";
  world.Run(1.5);
  EXPECT_TRUE(slots().cycle().IsIdle());
  // The answer's "6" at the top of the first reel is symbol 5 on the board, which counts from 0.
  EXPECT_EQ(slots().reels().board().At(0, 0), 5);
  EXPECT_EQ(Shown("Counter/Count"), "4/40");
}

TEST_F(Machine, AWinningLineIsShownAndTheWinCounted) {
  Play();
  Tap("Bottom/Spin");
  xarn.Answer(9,
              R"({"c":1500,"scl":0,"fs":0,"tr":["9,9,10","7,9,12","8,9,14","9,6,7","10,8,9"],"migp":4,"migpmx":40})");
  world.Run(6);
  // The middle row reads 9, 9, 9 and then 6: one line with three alike, the only win among the
  // five lines played.
  EXPECT_EQ(slots().wins().size(), 1u);
  EXPECT_EQ(Shown("Bottom/Win/Value"), "1.500");
  EXPECT_TRUE(slots().cycle().IsIdle());
}

TEST_F(Machine, AnUnreadableResultIsRefusedAndTheMachineUnlocked) {
  Play();
  Tap("Bottom/Spin");
  // Two reels, the first of them a symbol short, make no board. The cycle must still end, or the
  // machine would stay locked.
  xarn.Answer(9, R"({"c":0,"tr":["1,2","3,4,5"]})");
  world.Run(1);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(Scene().At<GAMES::GamePopupLayer>("Popups").IsShown("Error"));
}

TEST_F(Machine, ABetAboveTheCoinsIsSteppedDownAndNothingSent) {
  Play();
  Tap("Bottom/Max");
  // The highest bet is 25 x 10,000 = 250,000, far above these 60,000 coins. The tap lowers it to
  // 50,000, which the coins cover, and does not spin.
  Coins(60000);
  xarn.Sent();
  Tap("Bottom/Spin");
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_EQ(slots().bet().Total(), 50000);
}

TEST_F(Machine, NoAnswerForTenSecondsShowsTheDisconnectPopup) {
  Play();
  Tap("Bottom/Spin");
  // 9.9 s and then 0.2 s more put the two checks on either side of the ten-second limit.
  world.Run(9.9);
  EXPECT_FALSE(Scene().At<GAMES::GamePopupLayer>("Popups").IsShown("Disconnect"));
  world.Run(0.2);
  EXPECT_TRUE(Scene().At<GAMES::GamePopupLayer>("Popups").IsShown("Disconnect"));
}

// One scatter on each of the first three reels, in different rows. fs is still 0 because the
// number of spins comes only with the answer to the choice.
constexpr char kScatters[] =
    R"({"c":0,"scl":3,"fs":0,"tr":["2,9,10","7,2,12","8,13,2","9,6,7","10,8,9"],"migp":4,"migpmx":40})";

// "trr" holds the reels as they first land and "tr" the reels after the change: the top of reel 0
// goes from 6 to the wild, 1. Each such spin wins 300, and left is what remains after it.
std::string FreeSpin(int left) {
  return R"({"c":300,"scl":0,"fs":)" + std::to_string(left) +
         R"(,"tr":["1,9,10","7,11,12","8,13,14","9,6,7","10,8,9"],"trr":["6,9,10","7,11,12","8,13,14","9,6,7","10,8,9"],"migp":4,"migpmx":40})";
}

TEST_F(Machine, ThreeScattersOfferFreeSpinsChosenForThePlayerAfterNineSeconds) {
  Play();
  Tap("Bottom/Spin");
  // The offer comes only after the reels have landed, at no fixed moment, so the test steps frame
  // by frame until the choice is visible.
  xarn.Answer(9, kScatters);
  world.Run(4.5);
  while (!IsVisible(Scene().At("FreeChoice"))) world.Step();
  world.Run(1);  // the choice is offered with its countdown a second after it shows
  xarn.Sent();
  // Just short of the nine seconds nothing may go out. The next 0.2 s passes the limit and type 3
  // is chosen.
  world.Run(8.9);
  EXPECT_TRUE(xarn.Sent().empty());
  world.Run(0.2);
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"fstyp":3,"cmd":20}})"s});
  Scene().At("FreeChoice").FindNamed("Type1")->Need<Button>().Click();
  world.Step();
  EXPECT_TRUE(xarn.Sent().empty()) << "one choice only";

  xarn.Answer(20, R"({"fstyp":3,"fs":2})");
  // The first free spin starts by itself, at the bet that won the series.
  world.Run(5.2);
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":500,"ddc":5,"cmd":2}})"s}) << "the first free spin";
  xarn.Answer(9, FreeSpin(1));
  world.Run(3.6);
  EXPECT_EQ(slots().reels().board().At(0, 0), 5) << "the raw reels land first";
  world.Run(1.2);
  EXPECT_EQ(slots().reels().board().At(0, 0), kWild) << "then the changed cell turns wild";
  world.Run(8);
  // The second free spin has also gone out by itself. Reading it here leaves the list empty for
  // the check at the end.
  EXPECT_EQ(xarn.Sent().size(), 1u);
  Coins(10);  // a series goes on whatever the coins
  xarn.Answer(9, FreeSpin(0));
  world.Run(6.5);
  EXPECT_TRUE(Scene().At("FreeEnd").IsActive());
  // Two free spins of 300 each.
  EXPECT_EQ(TextAt(*Scene().At("FreeEnd").FindNamed("Counter"), "").GetText(), "600");
  world.Run(5);
  EXPECT_FALSE(Scene().At("FreeEnd").IsActive());
  EXPECT_FALSE(slots().flags.free);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(xarn.Sent().empty());
}

TEST_F(Machine, ABigWinAndAJackpotShowBigWinFirst) {
  Play();
  Tap("Bottom/Spin");
  // The jackpot's amount arrives ahead of the spin's answer and has to be kept until the Jackpot
  // popup shows it, after the big win has closed.
  xarn.Extension("nhi", R"({"c":80000})");
  // The 6,000 coins are twelve times the bet of 500, which brings up SuperBigWin. The three 100s
  // along the top row bring the jackpot.
  xarn.Answer(
      9,
      R"({"c":6000,"scl":0,"fs":0,"tr":["100,9,10","100,11,12","100,13,14","9,6,7","10,8,9"],"migp":4,"migpmx":40})");
  world.Run(5);
  EXPECT_TRUE(Scene().At("SuperBigWin").IsActive());
  EXPECT_FALSE(Scene().At("Jackpot").IsActive());
  world.Run(4);
  Tap("SuperBigWin");  // five seconds in: a tap does nothing yet
  EXPECT_TRUE(Scene().At("SuperBigWin").IsActive());
  world.Run(1.5);
  Tap("SuperBigWin");  // six seconds in: a tap closes it
  world.Run(2);
  EXPECT_FALSE(Scene().At("SuperBigWin").IsActive());
  EXPECT_TRUE(Scene().At("Jackpot").IsActive());
  // The amount is read only after two seconds, and it is the 80,000 of the "nhi" frame, not the
  // spin's own 6,000.
  world.Run(2);
  EXPECT_EQ(TextAt(*Scene().At("Jackpot").FindNamed("Amount"), "").GetText(), "80.000");
  world.Run(5);
  EXPECT_FALSE(Scene().At("Jackpot").IsActive());
  EXPECT_TRUE(slots().cycle().IsIdle());
}

TEST_F(Machine, AFullCounterOpensTheEnvelopesAndAPickIsSentOnce) {
  Play();
  Tap("Bottom/Spin");
  xarn.Answer(
      9,
      R"({"c":0,"scl":0,"fs":0,"tr":["6,9,10","7,11,12","8,13,14","9,6,7","10,8,9"],"migp":40,"migpmx":40,"micoin":5000})");
  // The meter stands at 40 of 40, but the envelopes open only between 6 and 9.5 s after the
  // answer.
  world.Run(6);
  EXPECT_FALSE(Scene().At("MiniGame").IsActive()) << "the machine stands a moment first";
  world.Run(3.5);
  EXPECT_TRUE(Scene().At("MiniGame").IsActive());
  xarn.Sent();
  Tap("MiniGame/Envelopes/Env2");
  Tap("MiniGame/Envelopes/Env3");
  // Envelopes are numbered from 0, so Env2 sends 2. The tap on Env3 comes before the answer and is
  // dropped.
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"giidx":2,"cmd":21}})"s});
  xarn.Answer(21, R"({"girev":2,"c":25000,"rd":[1,2,5,3,1,8,10,2]})");
  world.Run(1.5);
  // Entry 2 of "rd", counted from 0, is 5, and 5 x the 5,000 in "micoin" gives the 25,000 won.
  EXPECT_EQ(Shown("MiniGame/Envelopes/Env2/Value"), "x5");
  world.Run(8);
  EXPECT_FALSE(Scene().At("MiniGame").IsActive());
  EXPECT_FALSE(slots().flags.bonus);
  EXPECT_TRUE(slots().cycle().IsIdle());
}

TEST_F(Machine, ACounterOfNothingOpensNoEnvelopes) {
  // Nought of nought would pass a bare "count has reached the maximum" test, so a maximum of 0
  // must be ruled out by itself.
  slots().ShowCounter(0, 0, 0);
  EXPECT_FALSE(slots().flags.bonus);
}

TEST_F(Machine, FreeSpinsHeldOnEntryResumeAtTheirBet) {
  xarn.Answer(
      7,
      R"({"ifs":{"fstyp":2,"fs":7,"bm":25000,"ddc":"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25"},"ing":{"migp":3,"migpmx":40}})");
  Play();
  world.Run(4.5);
  // On entry "ddc" lists the lines by number and "bm" is the total: 25 lines, 25,000 / 25 = 1,000
  // a line. A spin sends only the number of lines.
  EXPECT_EQ(slots().bet().Lines(), 25);
  EXPECT_EQ(slots().bet().BetPerLine(), 1000);
  EXPECT_TRUE(slots().flags.free);
  EXPECT_EQ(xarn.Sent().back(), R"({"c":"g","p":{"bm":25000,"ddc":25,"cmd":2}})"s);
}

TEST_F(Machine, ASeriesThatWaitsForItsKindOnEntryOffersTheChoiceThenSpins) {
  // fstyp 0 marks a series won but not yet chosen, unlike -1, which marks none. Its bet is
  // restored at once: ten lines for 5,000.
  xarn.Answer(7, R"({"ifs":{"fstyp":0,"fs":0,"bm":5000,"ddc":"1,2,3,4,5,6,7,8,9,10"},"ing":{"migp":3,"migpmx":40}})");
  Play();
  world.Run(4);
  EXPECT_TRUE(Scene().At("FreeChoice").IsActive());
  EXPECT_EQ(slots().bet().Lines(), 10);
  EXPECT_FALSE(Scene().At<Button>("Bottom/Spin").IsInteractable()) << "no spin while the choice is on";
  xarn.Sent();
  Scene().At("FreeChoice").FindNamed("Type2")->Need<Button>().Click();
  world.Step();
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"fstyp":2,"cmd":20}})"s});
  xarn.Answer(20, R"({"fstyp":2,"fs":12})");
  world.Run(4.5);
  EXPECT_TRUE(slots().flags.free);
  // The first free spin has been sent by now, but with no answer to it the count still reads 12.
  EXPECT_EQ(Shown("Bottom/Spin/Free/Count"), "12");
  EXPECT_EQ(xarn.Sent().back(), R"({"c":"g","p":{"bm":5000,"ddc":10,"cmd":2}})"s);
}

TEST_F(Machine, AutoSpinGoesOnByItselfAndStrayTapsSendNothing) {
  Play();
  Tap("Bottom/Auto");
  Tap("Bottom/Spin");
  xarn.Sent();
  for (int spin = 0; spin < 3; ++spin) {
    xarn.Answer(9, kLosing);
    // Ten passes of 0.6 s give each spin six seconds to land and the next to start. Spin() on
    // every pass plays the impatient player, and still just one frame may go out.
    for (int tap = 0; tap < 10; ++tap) {
      world.Run(0.6);
      slots().cycle().Spin();
    }
    EXPECT_EQ(xarn.Sent().size(), 1u) << "spin " << spin;
  }
  // Auto is switched off while a spin is still out. That spin lands on its answer and no other
  // follows it.
  Tap("Bottom/Auto");
  xarn.Answer(9, kLosing);
  world.Run(8);
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_TRUE(slots().cycle().IsIdle());
}

TEST_F(Machine, AServerRefusalStopsTheReelsAndUnlocks) {
  Play();
  Tap("Bottom/Spin");
  xarn.Extension("err", R"({"ec":5,"ms":"Not enough coins"})");
  world.Run(1);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_FALSE(slots().reels().IsMoving());
  // Running past the ten-second limit shows that the refusal also ended the wait for an answer.
  world.Run(12);
  EXPECT_FALSE(Scene().At<GAMES::GamePopupLayer>("Popups").IsShown("Disconnect"));
}

TEST_F(Machine, TheIntroShowsItsGroupsInTurnAndJumpsToATappedOne) {
  ZuvIzovIntroGame& intro = Scene().At<ZuvIzovIntroGame>("Intro");
  EXPECT_EQ(intro.currentIndex(), 0);
  // The groups have different lengths: the first has passed by 15 s, the second by 24.6 s, and by
  // 31.6 s the third has given way to the first again.
  world.Run(15);
  EXPECT_EQ(intro.currentIndex(), 1);
  world.Run(9.6);
  EXPECT_EQ(intro.currentIndex(), 2);
  world.Run(7);
  EXPECT_EQ(intro.currentIndex(), 0);
  world.Run(4);
  EXPECT_EQ(Shown("Intro/Group0/Count"), "40/40");
  Tap("Intro/Group1");
  EXPECT_EQ(intro.currentIndex(), 1);
  // Jumping away sets group 0 back to its starting texts, so its next turn begins from 39/40 and
  // not from the full count.
  EXPECT_EQ(Shown("Intro/Group0/Count"), "39/40");
  EXPECT_EQ(Shown("Intro/Group0/Coins"), "50.000");
}

TEST_F(Machine, TheWinnersFeedWaitsSevenSecondsKeepsItsNewestAndShowsNamesAsWritten) {
  Play();
  for (int win = 0; win < 23; ++win) {
    xarn.Answer(22, R"({"typ":3,"un":"<b>Lan</b>","wcoin":)" + std::to_string(1000 + win) + R"(,"teff":"ZuvIzov"})");
  }
  xarn.Answer(22, R"({"typ":9,"un":"x","wcoin":1})");
  Node& normal = *Scene().At("Feed").FindNamed("Normal");
  // The one child there from the start is no winner's row, so later counts are written as 1 plus
  // the rows. Nothing is added before the seven seconds are over.
  EXPECT_EQ(normal.ChildCount(), 1);
  world.Run(7.1);
  // Of 23 wins the two oldest are dropped. The newest is number 22, with 1,000 + 22 coins, and the
  // frame of typ 9 leaves no row after it.
  EXPECT_EQ(normal.ChildCount(), 1 + 21);
  const std::string last = TextAt(normal.Child(normal.ChildCount() - 1), "Text").GetText();
  EXPECT_NE(last.find("Lan"), std::string::npos) << last;
  EXPECT_EQ(last.find("<b>Lan"), std::string::npos) << "a name is no markup";
  EXPECT_NE(last.find("1.022"), std::string::npos) << last;
}

TEST_F(Machine, BroadcastsPassOneAfterAnother) {
  Play();
  xarn.Extension("bcms", R"({"bcdt":[{"msg":"First news","rpt":1},{"msg":"Second news","rpt":1}]})");
  EXPECT_TRUE(IsVisible(Scene().At("Broadcast")));
  EXPECT_EQ(Shown("Broadcast/Window/Text"), "First news");
  // Each message is to be shown once, so twelve seconds see the first one out, and another twelve
  // leave the queue empty and the bar hidden.
  world.Run(12);
  EXPECT_EQ(Shown("Broadcast/Window/Text"), "Second news");
  world.Run(12);
  EXPECT_FALSE(IsVisible(Scene().At("Broadcast")));
}

TEST_F(Machine, HeroesThatWinTogetherStandTallOverTheirReel) {
  Play();
  Tap("Bottom/Lines/Plus");
  Tap("Bottom/Lines/Plus");  // 15 lines: the three rows and more
  Tap("Bottom/Spin");
  xarn.Answer(9,
              R"({"c":300,"scl":0,"fs":0,"tr":["3,3,3","3,3,3","9,10,11","12,13,9","10,11,12"],"migp":4,"migpmx":40})");
  world.Run(6);
  // Symbol 3 fills reels 0 and 1. The joint picture belongs to the first of them, so the second
  // must not also show its own picture.
  EXPECT_TRUE(Scene().At("Frame/Heroes/Hero0/Type4").active()) << "two whole reels of one hero make one picture";
  EXPECT_FALSE(Scene().At("Frame/Heroes/Hero1/Type3").active());
  EXPECT_TRUE(Scene().At("Frame/ColumnWin").active()) << "the reels glow while heroes stand over them";
  Tap("Bottom/Spin");
  EXPECT_FALSE(Scene().At("Frame/ColumnWin").active());
}

TEST_F(Machine, TheReelsShiftRightWithTheirSymbols) {
  Play();
  SLOTS::ReelSet& reels = slots().reels();
  SLOTS::Board board(kReels, kRows);
  for (int column = 0; column < kReels; ++column) {
    // Each column gets a symbol of its own, 5 to 9, so a board value tells which reel stands
    // where.
    for (int row = 0; row < kRows; ++row) board.Set(column, row, 5 + column);
  }
  reels.Show(board);
  // The first place and the spacing are measured before the shift, as the reels' positions change
  // during the slide.
  const float first = reels.CellAt(0, 0).parent()->position().x;
  const float step = reels.profile().columnPitch;
  reels.ShiftColumnsToTheRight();
  EXPECT_EQ(reels.board().At(0, 1), 9) << "the last reel comes round to the first place";
  EXPECT_EQ(reels.board().At(1, 1), 5);
  world.Run(0.1);
  EXPECT_GT(reels.CellAt(1, 0).parent()->position().x, first) << "sliding on";
  world.Run(0.3);
  for (int column = 0; column < kReels; ++column) {
    EXPECT_FLOAT_EQ(reels.CellAt(column, 0).parent()->position().x, first + column * step) << column;
  }
  // The Reel4 node itself moved to the front. After a shift a node's name no longer tells its
  // column, while CellAt still goes by column.
  EXPECT_EQ(Scene().At("Frame/Reels/Reel4").position().x, first) << "the reel that went off the right stands first";
}

TEST_F(Machine, BelowTheLeastCoinsTheTopUpIsOfferedAndAutoSpinStops) {
  Play();
  Tap("Bottom/Auto");
  // 999 coins would cover the 500 bet, so it is the least-coins rule that refuses the spin. The
  // bet is left alone and auto spin is switched off.
  Coins(999);
  xarn.Sent();
  Tap("Bottom/Spin");
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_TRUE(Scene().At<GAMES::GamePopupLayer>("Popups").IsShown("NapXu"));
  EXPECT_FALSE(slots().screen().IsAutoSpin());
  EXPECT_EQ(slots().bet().Total(), 500);
}

TEST_F(Machine, AnEnvelopeIsPickedForAPlayerWhoWaitsTenSeconds) {
  Play();
  Tap("Bottom/Spin");
  xarn.Answer(
      9,
      R"({"c":0,"scl":0,"fs":0,"tr":["6,9,10","7,11,12","8,13,14","9,6,7","10,8,9"],"migp":40,"migpmx":40,"micoin":5000})");
  // Up to 18.8 s after the answer nothing is picked, and by 19.4 s one pick has gone: the
  // envelopes take some nine seconds to open, then the player has ten.
  world.Run(4.6);
  xarn.Sent();
  world.Run(14.2);
  EXPECT_TRUE(xarn.Sent().empty());
  world.Run(0.6);
  const std::vector<std::string> sent = xarn.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Only the command is checked, which leaves open which envelope was picked.
  EXPECT_NE(sent[0].find(R"("cmd":21)"), std::string::npos);
}

TEST_F(Machine, TheWinTitlesAreVietnameseOnlyInVietnamese) {
  const auto title = [&](const char* popup) {
    return Scene().At(popup).FindNamed("Title")->Need<Image>().GetPicture().name();
  };
  Service<LanguageManager>().SetCurrentType(LANGType::Vietnamese);
  // The titles are lettered by this call, made after each change of language. Thai has no
  // lettering of its own here and takes the English one.
  slots().LetterTitles();
  EXPECT_NE(title("Jackpot").find("zv_title_jackpot_vi"), std::string::npos) << title("Jackpot");
  for (const LANGType other : {LANGType::English, LANGType::Thai}) {
    Service<LanguageManager>().SetCurrentType(other);
    slots().LetterTitles();
    EXPECT_NE(title("BigWin").find("zv_title_normal_en"), std::string::npos) << title("BigWin");
  }
}

TEST(ZuvIzovScreen, TheCameraFitsTheScreensShapeAndTheRulesPageAvoidsANarrowOne) {
  // The sizes do not lie on one curve: 1.4, between 1.5 (3.56) and 4:3 (4), gives 3 just as 16:9
  // does. Smoothing the function would break these cases.
  const std::pair<float, float> fits[] = {{16.f / 9, 3}, {1.6f, 3.35f}, {1.5f, 3.56f}, {4.f / 3, 4},
                                          {1.2f, 4.3f},  {1.4f, 3},     {1.72f, 3},    {1.65f, 3.21f}};
  for (const auto& [aspect, half] : fits) EXPECT_FLOAT_EQ(HalfHeightForAspect(aspect), half) << aspect;

  EXPECT_EQ(SLOTS::RulesPagePlaceFor({1280, 720}), SLOTS::RulesPagePlace{}) << "16:9 keeps the page inside the dialog";
  EXPECT_EQ(SLOTS::RulesPagePlaceFor({2340, 1080}), SLOTS::RulesPagePlace{});
  // Both 4:3 and 16:10 count as narrow and share these margins, with the page outside the dialog.
  const SLOTS::RulesPagePlace narrow{.inside = false, .left = 128, .top = 120, .right = 128, .bottom = 180};
  EXPECT_EQ(SLOTS::RulesPagePlaceFor({1024, 768}), narrow);
  EXPECT_EQ(SLOTS::RulesPagePlaceFor({1920, 1200}), narrow);
}

TEST(ZuvIzovTutorial, ADragGlidesOnInItsDirectionAndBackFromBeyondTheEdges) {
  struct Case {
    float position, from;
    SLOTS::TutorialGlide glide;
  };
  // Pages rest at 0, 0.33, 0.66 and 1, and a glide is page, resting place and whether it moves on.
  // Direction decides, not nearness: 0.5 reached from 0.33 goes on to page 2, but from 0.66 back
  // to page 1. Beyond an edge it returns to the edge page.
  const Case cases[] = {
      {0.5f, 0.33f, {2, 0.66f, true}},                                   // on from page 1
      {0.5f, 0.66f, {1, 0.33f, false}},                                  // back from page 2
      {0.2f, 0.0f, {1, 0.33f, true}},   {1.2f, 1.0f, {3, 1.0f, false}},  // beyond the right edge
      {-0.2f, 0.0f, {0, 0.0f, true}},                                    // beyond the left edge
      {0.7f, 0.9f, {2, 0.66f, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SLOTS::GlideAfterDrag(c.position, c.from), c.glide) << c.position << " " << c.from;
}

TEST_F(Machine, TheTutorialPagesGlideAndTheirButtonsFollow) {
  Play();
  Tap("Top/Help");
  SLOTS::TutorialScrollRectScript& pages =
      *Scene().At("Help").FindNamed("PanelScroll")->Get<SLOTS::TutorialScrollRectScript>();
  Button& next = Scene().At("Help").FindNamed("btnRight")->Need<Button>();
  Button& previous = Scene().At("Help").FindNamed("btnLeft")->Need<Button>();
  EXPECT_FALSE(previous.IsInteractable());
  for (int page = 1; page <= 3; ++page) {
    next.Click();
    // Half a second lets the glide finish before the next click.
    world.Run(0.5);
  }
  EXPECT_EQ(pages.currentIndex(), 3);
  EXPECT_FLOAT_EQ(pages.position(), 1);
  EXPECT_FALSE(next.IsInteractable());
  // A click on the disabled button must not move past the last page.
  next.Click();
  world.Step();
  EXPECT_EQ(pages.currentIndex(), 3);
  previous.Click();
  world.Run(0.5);
  EXPECT_FLOAT_EQ(pages.position(), 0.66f);
  EXPECT_TRUE(next.IsInteractable());
}

TEST_F(Machine, TheJackpotsClimbTheirLastFiveHundredAndTheBetMarksItsTier) {
  xarn.Extension("hin", R"({"c":[499,600000,3000000,1000000]})");
  Play();
  // Every 10 s the grand drops back 500 and climbs again; the mini, below 500, climbs from 0 every 3 s.
  bool dropped = false;
  // The drop to 999.500 shows only briefly before the climb goes on, so each frame is checked, for
  // a little longer than one ten-second round.
  for (int frame = 0; frame < 12 * 60 && !dropped; ++frame) {
    world.Step();
    dropped = Shown("Top/Jackpots/Tier3/Amount") == "999.500";
  }
  EXPECT_TRUE(dropped);
  world.Run(5);
  const std::string climbing = Shown("Top/Jackpots/Tier3/Amount");
  // Comparing as text works because the amounts between these bounds have the same length. The
  // full "1.000.000" sorts below them and would fail.
  EXPECT_TRUE(climbing > "999.500" && climbing < "999.999") << climbing;
  EXPECT_LE(Shown("Top/Jackpots/Tier0/Amount").size(), 3u);

  // Gives the marked tier, or -1 when no mark is on. If several were on, the highest would be
  // returned.
  const auto marked = [&] {
    int tier = -1;
    for (int t = 0; t < 4; ++t) {
      if (Scene().At("Top/Jackpots/Tier" + std::to_string(t) + "/Mark").active()) tier = t;
    }
    return tier;
  };
  EXPECT_EQ(marked(), -1) << "no thresholds, no marker";
  xarn.Extension("hbcf", R"({"c":[1000,5000,25000,100000]})");
  EXPECT_EQ(marked(), 0) << "below the first threshold";
  Tap("Bottom/Max");  // 25 lines at 10.000: past the last threshold
  // The mark goes to the last threshold the total bet has reached, and to tier 0 below them all.
  // 250,000 is past 100,000, 2,500 lies between the first two, and 25,000 just meets the third,
  // which is enough.
  EXPECT_EQ(marked(), 3);
  Tap("Bottom/Bet/Plus");  // wraps to 100 a line: 2.500
  EXPECT_EQ(marked(), 0);
  for (int step = 0; step < 2; ++step) Tap("Bottom/Bet/Plus");  // 1.000 a line: 25.000
  EXPECT_EQ(marked(), 2);
}

}  // namespace
}  // namespace ZUVI::XARN::ZUVIZOV
