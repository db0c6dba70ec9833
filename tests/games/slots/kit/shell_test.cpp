// Made-up machines on the kit's shell, spun through a scripted session: the result gate, a free series' spin that
// skips the coin check and keeps its bet, and the bonus round's start asked for (answered or refused), pushed by the
// server (and acknowledged) or opened with no word.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/kit/slot_notices.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::SLOTS {
namespace {

using namespace std::string_literals;

/// A spin's answer: the coins won, the reels, and whether it opens the bonus round.
struct ShellResult {
  // The keys of the JSON answer are these member names. One that the answer leaves out keeps its
  // default, as "b" does in kPlain.
  std::int64_t c = 0;
  // One text per reel, its symbols separated by commas.
  std::vector<std::string> tr;
  bool b = false;
};
// Makes the members known by name to the code that reads the record. A member missing from this
// list would not be filled, and the macro has to stand in the struct's own namespace.
BOOST_DESCRIBE_STRUCT(ShellResult, (), (c, tr, b))
struct BonusOpened {
  int items = 0;
};
BOOST_DESCRIBE_STRUCT(BonusOpened, (), (items))

/// Three reels of three rows, lines times a bet per line, and one stage of its own: the bonus round.
class ShellMachine : public SlotMachine {
 public:
  explicit ShellMachine(BonusStart start, bool freeNeedsLeast = false) : start_(start), least_(freeNeedsLeast) {}

  int opened = 0;           ///< Bonus rounds that opened.
  int refused = 0;          ///< Those the server refused.
  int answers = 0;          ///< Bonus answers or pushes that reached the machine.
  int results = 0;          ///< Spin results that the machine read.
  bool amountOnly = false;  ///< Its server reads the total alone, beside "c" and "p" as well.
  // Starts at 5 lines at 100, a total of 500. It is public so that a test can choose a bet on it
  // and see what the screen has made of it.
  BetLadder bet{{5, 10}, {100, 1000}};

 private:
  void OnCreated() override {
    // The event manager is one instance for the whole process, and some tests build several
    // machines in turn. The clearing comes first, so that it cannot take away what is set up
    // below.
    XARN::XarnGameEventManager::Instance().RemoveAllCommand();
    bet.SetTests({.minimum = 100});
    // The return value is the verdict on the answer: false makes the spin cycle free the machine
    // and show the error. Nothing is stored or counted before the reels have parsed, so a bad
    // answer leaves the last good board in place. The record is copied because Land() needs it
    // later.
    OnResult<ShellResult>(LineSlotCmd::kSpinResult, [this](const ShellResult& record) {
      static constexpr int kHeights[] = {3, 3, 3};
      const std::optional<Board> ids = ParseReels(record.tr, kHeights);
      if (!ids) return false;
      ++results;
      board_ = *ids;
      result_ = record;
      return true;
    });
    Setup({.sounds = SlotSounds{"zv_"},
           .features = StandardFeatures(WinSettings{}, 1),
           .reels = "Reels",
           .freeSpinsNeedLeast = least_,
           .bonusStart = {.mode = start_, .cmd = 23}},
          {.keys = {.notEnoughToPlay = "key_slot_ZuvIzov_messageNotEnoughMoneyToPlay",
                    .minimumCoins = "key_slot_ZuvIzov_messageNotEnoughMinimumMoney"},
           .leastCoins = 100},
          {}, bet);
    // Counts the answer to a request and the server's own push alike; the tests tell them apart by
    // the start mode they chose.
    OnBonusStart<BonusOpened>([this](const BonusOpened&) { ++answers; });
  }

  // `parameters` becomes the message's "p", to which the command is added, and `extra` is laid
  // beside "c" and "p". For a total of 500 this gives "p":{"am":500,"cmd":2} and a second "am":500
  // outside it.
  SpinRequestBody SpinRequest() const override {
    if (!amountOnly) return SlotMachine::SpinRequest();
    return {.parameters = json::Object{{"am", bet.Total()}}, .extra = {{"am", bet.Total()}}};
  }

  Task Land() override {
    // The reels stop at 0.5, 0.7 and 0.9 s, so a run of 2 s or more in the tests is past the
    // landing.
    reels().Land(board_, EvenStops(3, 0.5, 0.2));
    co_await Until([this] { return !reels().IsMoving(); });
    // Added after the reels have come to rest, so that the win label's stage finds the amount and
    // nothing shows it early.
    flags.won += result_.c;
    // The flag is set but not cleared here. A push may have raised it while the reels were still
    // turning, and a result whose `b` is false must not wipe that out.
    if (result_.b) flags.bonus = true;
  }

  std::vector<SpinStage> Stages() override {
    // The win label's stage is listed before the bonus round, whose condition is read from the
    // flag that Land() or a push has set.
    return {WinLabelStage(),
            {"bonus", [this] { return flags.bonus; },
             [this]() -> Task {
               // Waits for the server when the mode is Request; with Push or None no start request
               // goes out. Only after this wait does BonusRefused() have something to tell.
               co_await StartBonus(json::Object{{"lv", 2}});
               BonusRefused() ? ++refused : ++opened;
               // Cleared after a refusal too, or the next spin would find the flag still up and
               // start the round again.
               flags.bonus = false;
             }}};
  }

  BonusStart start_;
  bool least_;
  Board board_{3, 3};
  ShellResult result_;
};

// One machine stands in the scene at a time, under the fixed name Machine by which the helpers and
// tests find it. A test that wants another destroys the first and steps the world before it builds
// again.
class Shell : public testing::Test {
 protected:
  Shell() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    xarn.SignIn(100000);
  }
  ~Shell() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  /// The machine on the nodes that the kit's screen, start-up and reels stand on.
  ShellMachine& Machine(BonusStart start, bool freeNeedsLeast = false) {
    Node& root = SceneRoot().AddChild("Machine");
    Node& bottom = root.AddChild("Bottom");
    for (const char* label : {"Coins", "Win", "Bet", "Total", "Lines"})
      bottom.AddChild(label).AddChild("Value").Add<Text>();
    for (const char* panel : {"Loading", "StartGame"}) root.AddChild(panel);
    // The seed is fixed, so the filler symbols, 2 to 9, come out the same on each run.
    root.AddChild("Reels").Add<ReelSet>().Build({.heights = {3, 3, 3},
                                                 .sharpPicture = "slot_symbol_",
                                                 .blurPicture = "slot_blur_",
                                                 .fillerFirst = 2,
                                                 .fillerLast = 9},
                                                Random(3));
    Node& popups = root.AddChild("Popups");
    for (const char* name : {"Error", "NapXu", "Disconnect", "LoginOtherSession", "ReturnDuvEz", "CheckEnoughMoney"}) {
      popups.AddChild(name).AddChild("_text").Add<Text>();
    }
    popups.Add<GAMES::GamePopupLayer>();
    root.AddChild("Notices").Add<SlotNotices>();
    root.AddChild("Music").Add<AudioSource>();
    root.Add<SlotSession>();
    root.Add<SpinCycle>();
    root.Add<SlotStartUp>();
    root.Add<SlotScreen>();
    // Added last, so that the session, the cycle, the start-up and the screen are already on the
    // node when the machine sets itself up with them.
    ShellMachine& machine = root.Add<ShellMachine>(start, freeNeedsLeast);
    world.Run(1);
    return machine;
  }

  bool ErrorShown() { return SceneRoot().At<GAMES::GamePopupLayer>("Machine/Popups").IsShown("Error"); }

  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

// The bonus answer wins no coins, so the round alone is left to play. Both answers show the same
// board, three symbols on each of three reels.
constexpr char kBonus[] = R"({"c":0,"tr":["3,4,5","3,6,7","4,8,9"],"b":true})";
constexpr char kPlain[] = R"({"c":200,"tr":["3,4,5","3,6,7","4,8,9"]})";

TEST_F(Shell, TheResultGateKeepsOnlyTheAnswerOfTheSpinOutAndRefusesAnUnreadableOne) {
  ShellMachine& machine = Machine(BonusStart::None);
  xarn.Answer(9, kPlain);
  EXPECT_TRUE(machine.cycle().IsIdle()) << "no spin out: the answer is dropped";
  // Sent() hands over what has gone out since it was last called, so a bare call empties the list
  // before the part under test.
  xarn.Sent();
  ASSERT_TRUE(machine.cycle().Spin());
  // 5 lines at 100 go out as the total 500 in "bm" and the number of lines in "ddc".
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":500,"ddc":5,"cmd":2}})"s});
  // Wrong in two ways: the first reel has two symbols where three are due, and the third reel is
  // missing.
  xarn.Answer(9, R"({"c":0,"tr":["3,4","3,6,7"]})");
  EXPECT_TRUE(machine.cycle().IsIdle()) << "an unreadable answer frees the machine at once";
  EXPECT_TRUE(ErrorShown()) << "and says so";
  ASSERT_TRUE(machine.cycle().Spin());
  // A network that delivers the answer again, in the same frame: the copy is no second result.
  xarn.Answer(9, kPlain);
  xarn.Answer(9, kPlain);
  world.Run(3);
  EXPECT_TRUE(machine.cycle().IsIdle());
  EXPECT_EQ(machine.results, 1);
  // A copy taken for a second result would have made this 400.
  EXPECT_EQ(machine.flags.won, 200);
  EXPECT_EQ(TextAt(SceneRoot(), "Machine/Bottom/Win/Value").GetText(), "200");

  // A server that reads the spin otherwise gets the machine's own request.
  machine.amountOnly = true;
  xarn.Sent();
  ASSERT_TRUE(machine.cycle().Spin());
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"am":500,"cmd":2},"am":500})"s});
}

TEST_F(Shell, AnAutoSpinRefusedOrDroppedFreesTheControlsAndIsAskedForAgain) {
  // Both ways in which a spin can fail: an error from the server, and an answer that the machine
  // cannot read. What follows must hold for each.
  const std::vector<std::pair<const char*, std::function<void(XarnFrames&)>>> faults{
      {"refused", [](XarnFrames& xarn) { xarn.Extension("err", R"({"ec":5,"ms":"Not now"})"); }},
      {"dropped", [](XarnFrames& xarn) { xarn.Answer(9, R"({"c":0,"tr":["3,4","3,6,7"]})"); }}};
  for (const auto& [name, fault] : faults) {
    ShellMachine& machine = Machine(BonusStart::None);
    machine.screen().SetAutoSpin(true);
    ASSERT_TRUE(machine.cycle().Spin()) << name;
    xarn.Sent();
    fault(xarn);
    world.Step();
    EXPECT_TRUE(machine.cycle().IsIdle()) << name;
    EXPECT_TRUE(machine.screen().IsGuiEnabled()) << name << ": the player may spin by hand";
    // Brackets the 4 s wait: nothing has gone out by 3.8 s, and one spin has by 4.2 s.
    world.Run(3.8);
    EXPECT_TRUE(xarn.Sent().empty()) << name;
    world.Run(0.4);
    EXPECT_EQ(xarn.Sent().size(), 1u) << name << ": auto play goes on 4 s after the fault";
    xarn.Answer(9, kPlain);
    world.Run(3);
    EXPECT_EQ(xarn.Sent().size(), 1u) << name << ": and on, spin after spin";

    // Once the error is put away the retry comes 2 s later; auto play turned off takes it back.
    machine.screen().SetAutoSpin(false);
    // Answers the spin that auto play had sent, so that the machine comes to rest with auto play
    // off.
    xarn.Answer(9, kPlain);
    world.Run(3);
    ASSERT_TRUE(machine.cycle().IsIdle()) << name;
    machine.screen().SetAutoSpin(true);
    machine.cycle().Spin();
    xarn.Sent();
    fault(xarn);
    world.Run(1);
    // Called 1 s after the fault, it puts the retry 2 s from now. The check at 3.1 s comes before
    // the usual 4 s, so a spin seen there is the hurried one.
    machine.cycle().HurryRetry();
    world.Run(2.1);
    EXPECT_EQ(xarn.Sent().size(), 1u) << name;
    fault(xarn);
    world.Step();
    machine.screen().SetAutoSpin(false);
    // Well past the 4 s, so a retry that turning auto play off had not taken back would show.
    world.Run(6);
    EXPECT_TRUE(xarn.Sent().empty()) << name;
    EXPECT_TRUE(machine.screen().IsGuiEnabled()) << name;
    EXPECT_TRUE(machine.cycle().Spin()) << name;
    SceneRoot().At("Machine").Destroy();
    world.Step();
  }
}

TEST_F(Shell, ASpinAskedForBeforeTheFirstInfoHasDecidedGoesOutOnceItHas) {
  ShellMachine& machine = Machine(BonusStart::None);
  SceneRoot().At<SlotStartUp>("Machine").OnIntroPlay();
  xarn.Sent();
  double now = 0;
  // Times since the intro began; each pass runs only the difference, such as 5.9 s from 5.0 to
  // 10.9. The five refused taps leave a single spin waiting.
  for (const double at : {0.0, 0.5, 1.0, 5.0, 10.9}) {
    world.Run(at - now);
    now = at;
    EXPECT_FALSE(machine.cycle().Spin()) << "at " << at << " s";
    EXPECT_TRUE(xarn.Sent().empty()) << "at " << at << " s";
  }
  // This machine's server sends no first info: after its time the machine is the player's all the same.
  world.Run(0.3);
  EXPECT_EQ(xarn.Sent().size(), 1u) << "the spin tapped meanwhile, once";
  EXPECT_FALSE(machine.cycle().IsIdle());
}

TEST_F(Shell, AFreeSeriesSpinSkipsTheCoinCheckAndKeepsTheSeriesBet) {
  ShellMachine& machine = Machine(BonusStart::None);
  machine.bet.Choose(1, 1);
  // 50 coins are below both the bet of 10000 and the least of 100, so an ordinary spin would be
  // stopped.
  xarn.System(12, R"({"u":7,"vl":[["c",3,50]]})");
  xarn.Sent();
  machine.flags.free = true;
  ASSERT_TRUE(machine.cycle().Spin());
  // Still 10 lines at 1000: the series' bet was not brought down to suit the coins.
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":10000,"ddc":10,"cmd":2}})"s});
  xarn.Answer(9, kPlain);
  world.Run(3);
  // Out of the series, the same coins send nothing, and the bet comes down to its floor with the top-up offered.
  machine.flags.free = false;
  // True here does not mean that a spin went out. 50 coins do not pay even for 5 lines at 100, so
  // the bet stops at that floor and the top-up opens.
  EXPECT_TRUE(machine.cycle().Spin());
  world.Step();
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_EQ(machine.bet.Total(), 500);
  EXPECT_TRUE(SceneRoot().At<GAMES::GamePopupLayer>("Machine/Popups").IsShown("NapXu"));
}

TEST_F(Shell, AMachineWhoseFreeSpinsNeedTheLeastCoinsStopsTheSeriesBelowThem) {
  ShellMachine& machine = Machine(BonusStart::None, true);
  machine.flags.free = true;
  // 150 coins are above the least of 100 but below the bet of 500, which shows that the series is
  // held to the least alone.
  xarn.System(12, R"({"u":7,"vl":[["c",3,150]]})");
  xarn.Sent();
  ASSERT_TRUE(machine.cycle().Spin());
  EXPECT_EQ(xarn.Sent().size(), 1u) << "above the least, the series' spin goes out whatever its bet";
  xarn.Answer(9, kPlain);
  world.Run(3);
  xarn.System(12, R"({"u":7,"vl":[["c",3,50]]})");
  machine.cycle().Spin();
  world.Step();
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_TRUE(SceneRoot().At<GAMES::GamePopupLayer>("Machine/Popups").IsShown("CheckEnoughMoney"));
  EXPECT_TRUE(machine.cycle().IsIdle());
}

TEST_F(Shell, ABonusRoundAskedForOpensOnItsAnswerAndIsGivenUpWhenRefused) {
  ShellMachine& machine = Machine(BonusStart::Request);
  machine.cycle().Spin();
  xarn.Sent();
  xarn.Answer(9, kBonus);
  // Time for the reels to land and the bonus stage to begin, which is when the start request goes
  // out.
  world.Run(2);
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"lv":2,"cmd":23}})"s});
  EXPECT_FALSE(machine.cycle().IsIdle()) << "the round waits for the server";
  xarn.Answer(23, R"({"items":9})");
  world.Run(1);
  EXPECT_EQ(machine.answers, 1);
  EXPECT_EQ(machine.opened, 1);
  EXPECT_TRUE(machine.cycle().IsIdle());

  machine.cycle().Spin();
  xarn.Answer(9, kBonus);
  world.Run(2);
  xarn.Extension("err", R"({"ec":5,"ms":"No bonus for you"})");
  world.Run(1);
  EXPECT_EQ(machine.refused, 1);
  EXPECT_TRUE(machine.cycle().IsIdle());
  EXPECT_TRUE(ErrorShown());
  // Long enough for a watch that was still running to have opened the Disconnect popup.
  world.Run(11);
  EXPECT_FALSE(SceneRoot().At<GAMES::GamePopupLayer>("Machine/Popups").IsShown("Disconnect"))
      << "the refusal stopped the answer's watch";
  xarn.Answer(23, R"({"items":9})");
  EXPECT_EQ(machine.answers, 1) << "an answer that was not asked for is dropped";
}

TEST_F(Shell, ABonusRoundPushedByTheServerIsAcknowledgedAndOneWithNoWordAsksNothing) {
  for (const BonusStart start : {BonusStart::Push, BonusStart::None}) {
    ShellMachine& machine = Machine(start);
    machine.cycle().Spin();
    xarn.Sent();
    // In Push mode the result itself says nothing of a bonus, so the round can come only from the
    // push. With None the result's "b" opens it.
    xarn.Answer(9, start == BonusStart::Push ? kPlain : kBonus);
    if (start == BonusStart::Push) {
      // Arrives while the reels still turn: the flag goes up at once, but the round waits for its
      // stage after the landing.
      xarn.Answer(23, R"({"items":9})");
      EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":null})"s}) << "acknowledged at once";
      EXPECT_TRUE(machine.flags.bonus);
    }
    world.Run(3);
    EXPECT_TRUE(xarn.Sent().empty()) << "no start request";
    EXPECT_EQ(machine.opened, 1);
    EXPECT_TRUE(machine.cycle().IsIdle());
    SceneRoot().At("Machine").Destroy();
    world.Step();
  }
}

}  // namespace
}  // namespace ZUVI::SLOTS
