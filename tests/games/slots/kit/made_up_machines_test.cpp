// Three machines that do not exist, each built of the kit alone and spun through a scripted session: a ways machine
// with a level stake whose reels start on the answer, a notify machine with lines chosen one by one and the server's
// multipliers, and a six-reel machine of uneven heights paid by the server's line list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/server_wins.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/rules/ways.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/spin_cycle.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::SLOTS {
namespace {

using namespace std::string_literals;

/// A spin result with the server's own line list, or with its text of multipliers.
struct ListResult {
  std::int64_t c = 0;
  std::vector<std::string> tr;
  std::vector<ResultWin> rd;
};
// Boost.Describe exposes the members under their own names, and these are the keys of the scripted
// answers, so a rename here has to go with the frames.
BOOST_DESCRIBE_STRUCT(ListResult, (), (c, tr, rd))
struct TextResult {
  std::int64_t c = 0;
  std::vector<std::string> tr;
  // The same key `rd` holds a text here and a list in the other result, so each form needs its own
  // struct and its own command.
  std::string rd;
};
BOOST_DESCRIBE_STRUCT(TextResult, (), (c, tr, rd))

enum class ReelsStart { OnRequest, OnAnswer };
enum class Paid { ByWays, ByMultipliers, ByServerLines };

/// What tells one made-up machine from another: data only.
struct MadeUpProfile {
  // One entry for each reel, giving its rows. The reels are built from it, and an answer is parsed
  // against it.
  std::vector<int> heights;
  // Decides who starts the reels: `RequestSpin` as soon as the request is out, or `Land` with the
  // schedule's `starts`.
  ReelsStart start = ReelsStart::OnRequest;
  Paid paid = Paid::ByWays;
  std::vector<PayLine> lines;
  LineRules rules;
  PayTable table;
  // `Land` calls this for each answer with the board about to land, so each profile must set it.
  // Its `starts` are read only when the reels start on the answer.
  StopSchedule schedule;
};

/// Symbols 0 wild, 1 scatter, 2 to 9 plain; server ids are the symbol plus one.
LineRules Rules() {
  LineRules rules{.kinds = {SymbolKind::Wild, SymbolKind::Scatter}, .minimumRun = 3};
  // Pads the two named kinds to ten symbols, which makes 2 to 9 plain.
  rules.kinds.resize(10, SymbolKind::Normal);
  return rules;
}

/// The one machine class of the test: a kit machine whose differences are its profile and its stake.
class MadeUpMachine : public SpinMachine {
 public:
  // `root` must already carry a `ReelSet` at "Reels". The session and the cycle are added before
  // the screen because its setup takes both, along with the stake that this machine owns. The
  // handlers and callbacks capture `this`, so the machine has to be alive whenever the world runs
  // them.
  MadeUpMachine(Node& root, MadeUpProfile profile, std::unique_ptr<Stake> stake)
      : profile_(std::move(profile)), stake_(std::move(stake)) {
    session_ = &root.Add<SlotSession>();
    cycle_ = &root.Add<SpinCycle>();
    cycle_->SetMachine(this);
    reels_ = &root.At<ReelSet>("Reels");
    // The filler range 2 to 9 leaves out the wild and the scatter, and the fixed seed makes the
    // filler the same on each run.
    reels_->Build({.heights = profile_.heights,
                   .sharpPicture = "slot_symbol_",
                   .blurPicture = "slot_blur_",
                   .fillerFirst = 2,
                   .fillerLast = 9},
                  Random(3));
    screen_ = &root.Add<SlotScreen>();
    screen_->Setup({.keys = {.stepDown = "key_slot_ZuvIzov_notifyDecreaseBetMoney",
                             .notEnoughToPlay = "key_slot_ZuvIzov_messageNotEnoughMoneyToPlay"},
                    .leastCoins = 0},
                   {.won = [this] { return won_; }}, *stake_, *session_, *cycle_);
    // Both commands end in `Answered`, each leaving empty the form of wins that it does not carry.
    session_->On<ListResult>(9, [this](const ListResult& result) { Answered(result.c, result.tr, result.rd, {}); });
    session_->On<TextResult>(19, [this](const TextResult& result) { Answered(result.c, result.tr, {}, result.rd); });
  }

  Stake& stake() { return *stake_; }
  SpinCycle& cycle() { return *cycle_; }
  ReelSet& reels() { return *reels_; }
  SlotScreen& screen() { return *screen_; }
  std::int64_t won() const { return won_; }
  std::size_t wins() const { return wins_; }
  int idles = 0;

 private:
  // The coin check comes first: when it fails, nothing is sent, no reel moves and no watch is
  // started. The stake is read after it, since the check may step the bet down.
  bool RequestSpin() override {
    if (!screen_->CheckCoinsForSpin()) return false;
    const StakeWire wire = stake_->Wire();
    session_->Send(2, json::Object{{"bm", wire.bm}, {"ddc", wire.ddc}});
    if (profile_.start == ReelsStart::OnRequest) reels_->StartSpin();
    session_->WatchAnswer();
    return true;
  }

  // Keeps what the server said for `Land` and hands control back to the cycle. Nothing is shown or
  // paid here.
  void Answered(std::int64_t coins, const std::vector<std::string>& reels, std::vector<ResultWin> rd,
                const std::string& multipliers) {
    const std::optional<Board> ids = ParseReels(reels, profile_.heights);
    // An answer that does not fit the reels, or that comes when no spin waits for one, is dropped
    // before the watch is stopped or any stored result changes.
    if (!ids || !cycle_->IsAwaiting()) return;
    session_->StopWatch();
    board_ = Board(ids->heights());
    for (int column = 0; column < ids->columns(); ++column) {
      // Server ids are one above the symbols: "3,4,5" becomes 2, 3, 4.
      for (int row = 0; row < ids->Height(column); ++row) board_.Set(column, row, ids->At(column, row) - 1);
    }
    coins_ = coins;
    rd_ = std::move(rd);
    multipliers_ = multipliers;
    // Comes last, because `Land` reads the board, coins and wins stored above.
    cycle_->Answer();
  }

  // Lands the stored board, waits for the reels, then counts the wins in the profile's way. The
  // count is only for the test to look at: the amount won is the server's `c`, whatever the count
  // says.
  Task Land() override {
    const ReelSchedule schedule = profile_.schedule(board_);
    // The reels have to be running before they are told where to stop.
    if (profile_.start == ReelsStart::OnAnswer) reels_->StartSpin(schedule.starts);
    reels_->Land(board_, schedule.stops);
    co_await Until([this] { return !reels_->IsMoving(); });
    switch (profile_.paid) {
      case Paid::ByWays: wins_ = EvaluateWays(board_, profile_.rules, profile_.table).size(); break;
      case Paid::ByServerLines:
        wins_ = ServerLineWins(rd_, board_, profile_.lines, profile_.rules, {.count = 10}).size();
        break;
      case Paid::ByMultipliers: {
        // Multipliers go with chosen lines, so a `ByMultipliers` profile must come with an
        // `AddedLevelLineStake`; with any other stake this cast gives null.
        const auto* chosen = dynamic_cast<const AddedLevelLineStake*>(stake_.get());
        const std::vector<int> lines = chosen->lines().Chosen();
        // One multiplier is expected for each chosen line: "2.5,0" goes with the two lines sent as
        // "1,3".
        const std::vector<double> parsed = ParseLineMultipliers(multipliers_, lines.size());
        wins_ = MultiplierLineWins(parsed, lines, board_, profile_.lines, profile_.rules, chosen->BetPerLine()).size();
      }
    }
    // Set only once the reels stand, so the screen's `won` callback does not give the new win away
    // while they turn.
    won_ = coins_;
    cycle_->AddToChain(coins_);
  }

  std::vector<SpinStage> Stages() override {
    // A spin that won nothing skips this stage and its one-second hold.
    return {{"win", [this] { return won_ > 0; },
             [this]() -> Task {
               screen_->UpdateWiningAmount();
               co_await Seconds(1);
             }}};
  }
  // No spin follows by itself, so the tests ask for each one.
  std::optional<double> NextSpinAfter() override { return std::nullopt; }
  void OnIdle() override { ++idles; }

  MadeUpProfile profile_;
  std::unique_ptr<Stake> stake_;
  SlotSession* session_ = nullptr;
  SpinCycle* cycle_ = nullptr;
  ReelSet* reels_ = nullptr;
  SlotScreen* screen_ = nullptr;
  // Holds symbols, not server ids.
  Board board_;
  std::int64_t coins_ = 0;
  std::int64_t won_ = 0;
  std::vector<ResultWin> rd_;
  std::string multipliers_;
  std::size_t wins_ = 0;
};

class MadeUp : public testing::Test {
 protected:
  MadeUp() {
    // Found from the executable's own place, so the working directory does not matter.
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    xarn.SignIn(100000);
  }
  // Any error logged during a test fails it, even when its own checks pass.
  ~MadeUp() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  /// The nodes that the kit's screen and reels stand on.
  Node& Scene() {
    // Has to run before a machine is built on the returned root, whose constructor looks up
    // "Reels".
    Node& root = SceneRoot().AddChild("Machine");
    Node& bottom = root.AddChild("Bottom");
    for (const char* label : {"Coins", "Win", "Bet", "Total", "Lines"})
      bottom.AddChild(label).AddChild("Value").Add<Text>();
    root.AddChild("Reels").Add<ReelSet>();
    Node& popups = root.AddChild("Popups");
    for (const char* name : {"Error", "NapXu", "Disconnect", "LoginOtherSession", "ReturnDuvEz"}) {
      popups.AddChild(name).AddChild("_text").Add<Text>();
    }
    popups.Add<GAMES::GamePopupLayer>();
    root.AddChild("Notices").Add<SlotNotices>();
    root.AddChild("Music").Add<AudioSource>();
    world.Step();
    return root;
  }

  LoggedErrors errors;
  // Declared before the sockets and `xarn`, which are built from it in this order.
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

TEST_F(MadeUp, AWaysMachineWithALevelStakeStartsItsReelsOnTheAnswer) {
  MadeUpProfile profile{.heights = {3, 3, 3, 3, 3},
                        .start = ReelsStart::OnAnswer,
                        .paid = Paid::ByWays,
                        .rules = Rules(),
                        .table = {.items = {{}, {}, {{3, 5}}}, .itemOfSymbol = {0, 1, 2}},
                        .schedule = [](const Board& board) {
                          return ReelSchedule{.starts = {0, 0.1, 0.2, 0.3, 0.4},
                                              .stops = EvenStops(board.columns(), 1, 0.2)};
                        }};
  // A unit of 100 times the credit levels 8, 18, 38; `ddc` is the level, from 1.
  auto stake = std::make_unique<BetLadder>(std::vector<int>{8, 18, 38}, std::vector<int>{100}, LadderDdc::Level);
  // The second level with the only unit: 18 x 100 = 1800, sent with level 2.
  stake->Choose(1, 0);
  MadeUpMachine machine(Scene(), std::move(profile), std::move(stake));
  // Empties the list of sent frames, so that the next check sees the spin's request alone.
  xarn.Sent();
  EXPECT_TRUE(machine.cycle().Spin());
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":1800,"ddc":2,"cmd":2}})"s});
  world.Run(2);
  EXPECT_FALSE(machine.reels().IsMoving()) << "nothing runs before the answer";
  // Less one, the first three reels hold a 2, a 2 and the wild 0. The fourth has neither, so the
  // run ends at three, the least that pays.
  xarn.Answer(9, R"({"c":900,"tr":["3,4,5","3,6,7","1,8,9","4,5,6","7,8,9"],"rd":[]})");
  world.Run(0.05);
  EXPECT_TRUE(machine.reels().IsMoving());
  // The last reel is due at 1 + 4 x 0.2 = 1.8 s and the win stage holds 1 s more, well within this
  // run.
  world.Run(4);
  EXPECT_TRUE(machine.cycle().IsIdle());
  EXPECT_EQ(machine.wins(), 1u) << "the 2s of the first two reels and the third reel's wild";
  EXPECT_EQ(TextAt(SceneRoot(), "Machine/Bottom/Win/Value").GetText(), "900");
}

TEST_F(MadeUp, ANotifyMachineSendsItsChosenLinesAndPaysTheServersMultipliers) {
  MadeUpProfile profile{
      .heights = {3, 3, 3},
      .paid = Paid::ByMultipliers,
      .lines = {{{1, 1, 1}}, {{0, 0, 0}}, {{2, 2, 2}}, {{0, 1, 2}}, {{2, 1, 0}}},
      .rules = Rules(),
      .schedule = [](const Board& board) { return ReelSchedule{.stops = EvenStops(board.columns(), 0.5, 0.3)}; }};
  auto stake = std::make_unique<AddedLevelLineStake>(5, std::vector<std::int64_t>{1000, 2000});
  stake->lines().ChooseFirst();
  // Index 2 is the third line, sent as 3. Two lines at 1000 make the `bm` of 2000.
  ASSERT_EQ(stake->lines().Toggle(2, 1000, 100000), LineToggle::Added);
  stake->SetTests({.spin = CoinTest::Below});
  MadeUpMachine machine(Scene(), std::move(profile), std::move(stake));
  xarn.Sent();
  machine.cycle().Spin();
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":2000,"ddc":"1,3","cmd":2}})"s});
  EXPECT_TRUE(machine.reels().IsMoving()) << "these reels run from the request";
  xarn.Answer(19, R"({"c":2500,"tr":["3,3,4","3,3,5","3,6,4"],"rd":"2.5,0"})");
  world.Run(3);
  EXPECT_TRUE(machine.cycle().IsIdle());
  EXPECT_EQ(machine.wins(), 1u);
  EXPECT_EQ(machine.cycle().chainWin(), 2500);

  // Its notice bar plays the server's lines one after another, a repeated one again behind those queued before.
  Node& bar = SceneRoot().At("Machine").AddChild("Broadcast");
  bar.AddChild("Window").Add<UiRect>().SetSize({200, 34});
  bar.At("Window").AddChild("Text").Add<Text>();
  SlotFeeds& feeds = SceneRoot().At("Machine").Add<SlotFeeds>();
  world.Step();
  feeds.AddBroadcast("first", 1);
  feeds.AddBroadcast("second");
  std::vector<std::string> shown;
  // At most 600 steps of 0.1 s, so a bar that never goes fails the checks below instead of hanging
  // the test.
  for (int tick = 0; tick < 600 && bar.active(); ++tick) {
    const std::string text = TextAt(bar, "Window/Text").GetText();
    // Notes a text only when it changes. A repeat straight after itself would not show, which is
    // why "second" stands between.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    world.Run(0.1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "first"}));
  EXPECT_FALSE(bar.active()) << "the bar goes once its queue is empty";

  // A text whose entries are not numbers pays nothing on screen, and the machine is free again.
  machine.cycle().Spin();
  xarn.Answer(19, R"({"c":0,"tr":["3,3,4","3,3,5","3,6,4"],"rd":"x"})");
  world.Run(3);
  EXPECT_EQ(machine.wins(), 0u);
  // One idle for each of the two spins, the one that paid nothing included.
  EXPECT_EQ(machine.idles, 2);
}

TEST_F(MadeUp, ASixReelMachineOfUnevenHeightsLandsEachReelOnItsOwnRows) {
  const std::vector<int> heights{3, 4, 5, 6, 7, 7};
  MadeUpProfile profile{
      .heights = heights,
      .paid = Paid::ByServerLines,
      .lines = {{{0, 0, 0, 0, 0, 0}}, {{2, 3, 4, 5, 6, 6}}},
      .rules = Rules(),
      .schedule = [](const Board& board) {
        const Anticipation scatters{
            .counts = [](int symbol) { return symbol == 1; }, .trigger = 2, .fromReel = 2, .extra = 0.5};
        return ReelSchedule{.stops = AnticipatedStops(board, 1, 0.25, scatters)};
      }};
  // The default `ddc` is the level's own value: 50 goes out here, not its place in the list.
  auto stake = std::make_unique<BetLadder>(std::vector<int>{50}, std::vector<int>{100, 200});
  MadeUpMachine machine(Scene(), std::move(profile), std::move(stake));
  EXPECT_EQ(machine.reels().board().heights(), heights);
  xarn.Sent();
  machine.cycle().Spin();
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":5000,"ddc":50,"cmd":2}})"s});
  // Two scatters by the third reel keep the last three waiting: the sixth stops at 1 + 5 x 0.25 + 3 x 0.5 s.
  xarn.Answer(9, R"({"c":400,"tr":["2,5,4","3,2,5,6","3,2,5,6,7","3,4,5,6,7,8","3,5,6,7,8,9,4","3,4,5,6,7,8,9"],)"
                 R"("rd":[{"id":1,"sbid":3,"wcoin":400},{"id":9,"sbid":3,"wcoin":1}]})");
  // Still short of the sixth reel's 3.75 s.
  world.Run(3.5);
  EXPECT_TRUE(machine.reels().IsMoving());
  world.Run(2);
  EXPECT_TRUE(machine.cycle().IsIdle());
  // The last reel's seventh id is 9, hence symbol 8.
  EXPECT_EQ(machine.reels().board().At(5, 6), 8) << "the tall reel's bottom row";
  EXPECT_EQ(machine.wins(), 1u) << "the line the machine does not have is dropped";

  // A bet the coins cannot carry is stepped down before anything goes out.
  xarn.System(12, R"({"u":7,"vl":[["c",3,6000]]})");
  auto& ladder = *machine.screen().ladder();
  // The second unit makes 50 x 200 = 10000, above the 6000 coins; one step down gives 5000, which
  // they cover.
  ladder.Choose(0, 1);
  xarn.Sent();
  EXPECT_TRUE(machine.cycle().Spin());
  world.Step();
  // The step down uses up this request: the lower bet is not sent on its own.
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_EQ(ladder.Total(), 5000);
}

}  // namespace
}  // namespace ZUVI::SLOTS
