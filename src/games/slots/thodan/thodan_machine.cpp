#include "games/slots/thodan/thodan_machine.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/bounded_count.h"
#include "games/common/counting_label.h"
#include "games/common/jackpots.h"
#include "games/slots/kit/bet_drop_up.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/win_strip.h"
#include "games/slots/notify/coin_flight.h"
#include "games/slots/notify/shake_children.h"
#include "games/slots/thodan/thodan_profile.h"
#include "games/slots/thodan/thodan_statue_board.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::THODAN {
namespace {

/// Every amount counts a step each 0.08 s and swells by a fifth for a second as it lands.
constexpr float kAmountTick = 0.08f;
constexpr float kAmountPunch = 0.2f;

constexpr float kQuickChoiceOpens = 0.5f;  ///< A quick-choice list grows out of its value in this.

using namespace ThoDanCmdIndex;

constexpr char kWinsTask[] = "wins";
constexpr char kStarsTask[] = "stars";
constexpr char kPlusTask[] = "plus";
constexpr char kSakuraTask[] = "sakura";
constexpr float kCameraUnit = 120;  ///< Logical pixels in one unit of the machine's camera, for the stars' curves.
constexpr float kSakuraFlight = 1.2f;
constexpr float kDoorsPart = 0.8f;
constexpr double kAutoAfterBoard = 3;       ///< Auto play that the statue board paused goes on this long after it.
constexpr double kBoardSeriesAfter = 1;     ///< From the statue board's close to the first of its free spins.
constexpr std::int64_t kLeastCoins = 1000;  ///< Where the settings name none.
constexpr int kMostWins = 32;               ///< Winning symbols a result may name; the rest are dropped.
constexpr int kMostFreeSpins = 10'000;
constexpr int kMostPoints = 1'000;  ///< Stars a meter may hold.
constexpr char kAwardCountdown[] = "key_slot_thodan_notify_count_down_award";

const XarnBaseConfig& Config() { return Service<XarnGameConfigManager>().Config.ThoDan; }

std::int64_t LeastCoins() { return Config().MinXuPlayGame > 0 ? Config().MinXuPlayGame : kLeastCoins; }

SLOTS::BetLadder LadderOfConfig() {
  // Five column levels, each a multiple of the coin; the request carries the product and the level.
  std::vector<int> columns = Config().ListItemBet;
  if (columns.size() > kColumnLevels) columns.resize(kColumnLevels);
  SLOTS::BetLadder bet(std::move(columns), Config().ListBet,
                       {.ddc = SLOTS::LadderDdc::Level, .bm = SLOTS::LadderBm::Total, .ends = SLOTS::LadderEnds::Wrap});
  // A bet is chosen while it stays below the coins; coins equal to it still spin, and the bet comes down until the
  // coins exceed it.
  bet.SetTests({.choose = SLOTS::CoinTest::Below,
                .spin = SLOTS::CoinTest::AtMost,
                .lower = SLOTS::CoinTest::Below,
                .minimum = LeastCoins()});
  return bet;
}

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, 1);
  features.popups.countdown = features.jackpots.countdown = kAwardCountdown;
  // The tiers' labels count straight to each amount of the server, in three seconds.
  features.jackpots.counting = SLOTS::JackpotCounting::Straight;
  features.jackpots.dialogSeconds = wins.jackpot.DurationCountDown + 1.1;
  // The doors of a series open for its countdown, or for the start button; its total stays five seconds.
  SLOTS::FreeSpinProfile& free = features.freeSpins;
  free.types = 0;
  free.startButton = free.startsByItself = true;
  free.countSeconds = 2 + wins.free.DurationCountDown;
  free.afterCount = 1;
  free.endSeconds = 5;
  free.nothingWonInPanel = true;
  free.spinIcon = "Bottom/Spin/Label";
  free.endNotice = kAwardCountdown;
  free.nothingWon = "key_slot_thodan_ui_good_luck";
  free.soundCount = kThoDanSounds.freeSpinBegin;
  features.feeds.honourKeys = {"key_slot_thodan_recently_mini_game", "key_slot_thodan_recently_free_spin",
                               "key_slot_thodan_recently_win_normal", "key_slot_thodan_recently_win_medium",
                               "key_slot_thodan_recently_win_Large"};
  features.feeds.mostSpecial = features.feeds.mostNormal = 21;
  // Bonuses and free series come into the feed after 5 s, the big wins after 7 s.
  features.feeds.specialHonourDelay = 5;
  return {.sounds = kThoDanSounds,
          .session = {.jackpotOrder = GAMES::kMiniMajorMinorGrand,
                      .host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::Disconnect},
                      .lateAnswerHidesPopup = true},
          .startUp = {.intro = false},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .reelsOnRequest = true,
          .nextSpinSeconds = 1.5,
          .keepsSound = true,
          .freeSpinsNeedLeast = true,
          .bonusStart = {.mode = SLOTS::BonusStart::Request, .cmd = ThoDanStartMiniGameCmdIndex},
          // A server's error stays over the machine while auto play goes on, until its OK.
          .retry = {.closesError = false}};
}

std::string CoverPath(int row, int column) {
  return "Frame/Covers/Cover" + std::to_string(row) + "_" + std::to_string(column);
}

}  // namespace

void ThoDanMachine::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  bet_ = LadderOfConfig();
  cells_.emplace(reels(),
                 SLOTS::CellLightProfile{.trigger = [](int) { return std::string("Lit"); }, .frameless = {kBowl}});
  std::vector<std::string> betControls{"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus",
                                       "Bottom/Max"};
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/Help"});
  Setup(Profile(),
        {.labels = {.lines = ""},
         // key_slot_thodan_start_auto_spin, key_slot_thodan_stop_auto_spin, key_slot_thodan_min_coin_to_play,
         // key_slot_thodan_not_enaugh_coin_to_play and key_slot_thodan_not_enaugh_coin_to_bet.
         .keys = SLOTS::FamilyKeys("thodan"),
         .controls = std::move(controls),
         .betControls = std::move(betControls),
         .noticeStyle = {.zeroLinger = 1},
         .dropUp = "",
         .coinsSeconds = 0.5,
         .winSeconds = 1,
         .countTick = kAmountTick,
         .countPunch = kAmountPunch,
         .leastCoins = LeastCoins(),
         .spinsAfterStepDown = true,
         .max = SLOTS::MaxBet::TopBet},
        {.clearWins =
             [this] {
               Stop(kWinsTask);
               cells_->UnlightAll();
             },
         .coinsHeld = [this] { return flags.coinsHeld || flags.free; }},
        bet_);
  RegisterCommands();
  // The screen trembles with its background and music left still; the popups over it stand steady.
  node().Need<SLOTS::ShakeChildren>().SetProfile({.still = {0, 1}});
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::ThoDanSlot,
       .payTable = "",
       .tutorialPages = 5,
       .fit = {.left = 1.f / 6, .top = 0.25f, .right = 1.f / 6, .bottom = 0.25f, .insideScale = Vec2(0.7f, 0.8f)}},
      {.tap = [this] { screen().PlayTap(); }});
  node().Need<ThoDanStatueBoard>().Setup(screen(), session(),
                                         [this](bool open) { FeatureMusic(open, sounds().bonusMusic); });
  BindQuickChoices();
  BindTap(node(), "OnThoDanFeed", this, [this] {
    screen().PlayTap();
    Node& feed = node().At("Feed");
    feed.SetActive(!feed.active());
  });
  BindTap(node(), "OnThoDanAuto", this, [this] {
    if (!flags.free) return screen().OnAutoSpin();
    screen().PlayTap();
    screen().SetAutoSpin(false);
    screen().ShowNotification(Tr("key_slot_thodan_auto_spin_free_game"));
  });
}

// The quick choices: the column level's list over its value, the coin level's over its own.

SLOTS::BetDropUp& ThoDanMachine::List(bool columns) const {
  return node().At<SLOTS::BetDropUp>(columns ? "ColumnList" : "CoinList");
}

void ThoDanMachine::BindQuickChoices() {
  // A tap on a value opens its list, which grows up out of it; another closes it.
  BindTap(node().At("Bottom"), "OnDropUp", this, [this](Node& sender) {
    const bool columns = sender.parent() && sender.parent()->name() == "Lines";
    screen().PlayTap();
    SLOTS::BetDropUp& list = List(columns);
    List(!columns).Close();
    if (!list.IsOpen() && (!cycle().IsIdle() || !screen().IsGuiEnabled() || flags.free)) return;
    if (!list.IsOpen()) {
      list.SetChoices(bet_, [this](std::int64_t bet) { return screen().Amount(bet); });
      for (std::size_t level = 0; level < bet_.lineCounts().size(); ++level) {
        if (const Ref<Node> choice = list.node().Find("Lines/Choice" + std::to_string(level)))
          SetText(*choice, "", std::to_string(level + 1));
      }
      list.node().SetScale(Vec3(1, 0, 1));
      ScaleTo(list.node(), Vec3(1, 1, 1), kQuickChoiceOpens).Eased(Ease::OutCubic);
    }
    list.Toggle();
  });
  // A level the coins cover is taken and its list closes; one they do not offers the top-up, and the list stays.
  const auto choose = [this](bool columns, int index) {
    screen().PlayTap();
    const int line = columns ? index : bet_.lineIndex();
    const int bet = columns ? bet_.betIndex() : index;
    if (!bet_.CanAfford(line, bet, screen().Coins())) {
      return screen().Show(SLOTS::PopupRole::TopUp, Tr(screen().profile().keys.notEnoughToBet));
    }
    screen().ChangeBet(line, bet);
    List(columns).Mark(bet_);
    List(columns).Close();
  };
  List(true).onLines.Connect(this, [choose](int index) { choose(true, index); });
  List(false).onBet.Connect(this, [choose](int index) { choose(false, index); });
}

void ThoDanMachine::RegisterCommands() {
  session().On<ThoDanApplyFirstSlotInfoContent>(ThoDanApplyFirstSlotInfoCmdIndex, [this](const auto& record) {
    firstInfo_ = record;
    if (record.ifs && (record.ifs->fs < 0 || record.ifs->fs > kMostFreeSpins)) {
      Log::Warn("Dropped a held ThoDan series of {} spins", record.ifs->fs);
      firstInfo_->ifs.reset();
    }
  });
  OnResult<ThoDanSpinSlotResultContent>(ThoDanSpinSlotResultCmdIndex,
                                        [this](const auto& record) { return ReadResult(record); });
  OnBonusStart<ThoDanStartMiniGameResultContent>([this](const ThoDanStartMiniGameResultContent& record) {
    boardCells_ = ReadStatueBoard(record.rd);
    if (!boardCells_) Log::Warn("ThoDan's statue board came unreadable: it opens empty");
    if (!boardCells_) boardCells_.emplace();
    pot_ = std::max<std::int64_t>(record.micoin, 0);
    flags.bonus = true;
  });
  session().On<ThoDanChooseItemMiniGameResultContent>(ThoDanChooseItemMiniGameCmdIndex, [this](const auto& record) {
    if (!FitsBoard(record)) return Log::Warn("ThoDan dropped a pick that the board cannot show");
    node().Need<ThoDanStatueBoard>().OnPicked(record);
  });
}

void ThoDanMachine::OnStarted() {
  reels().Build(SLOTS::DroppingReels(kReels, kRows, 150, 120, 2400, 360, "td_", kStarFirst, kPlainLast),
                Random(World::Current().random().Next()));
  reels().onReelLanded.Connect(this, [this](int) { screen().Play(sounds().reelStop); });
  SetVisible(node(), "Bottom/Spin/Plus", false);
  ShowMeter();
  BetChanged();
}

// The start.

void ThoDanMachine::OnLoggedIn() {
  bet_ = LadderOfConfig();
  bet_.Choose(0, 0);
}

void ThoDanMachine::Resume() {
  const ThoDanApplyFirstSlotInfoContent& info = *firstInfo_;
  if (info.ing) ReadMeter(info.ing->migp, info.ing->migpmx, info.ing->micoin);
  shownMigp_ = migp_;
  ShowMeter();
  int owed = 0;
  if (info.ifs && info.ifs->fs > 0) {
    owed = info.ifs->fs;
    // The series plays at its own bet, shown when the lists hold it.
    const std::optional<int> level = ColumnOfText(info.ifs->ddc);
    if (!level) Log::Warn("The held series names no column level ({}): it plays at the bet shown", info.ifs->ddc);
    if (level && !bet_.RestoreWire(info.ifs->bm, *level + 1))
      Log::Warn("The held series' bet {} is no choice of the lists: it plays at the bet shown", info.ifs->bm);
    screen().UpdateCoinAndLineUI();
    BetChanged();
  }
  const bool full = MeterFull(migp_, migpmx_);
  if (!full && owed == 0) return;
  screen().SetGuiButtonState(false);
  Start(
      [this, full, owed]() -> Task {
        // A board left open is asked for again at once, before a series that is owed.
        if (full) {
          co_await AskBoard();
          if (flags.bonus) co_await PlayBoard();
        }
        const int spins = owed + std::exchange(newSeries_, 0);
        if (boardSeries_ && owed == 0) {
          co_return co_await node().Need<SLOTS::FreeSpinSeries>().Begin(spins, kBoardSeriesAfter);
        }
        boardSeries_ = false;
        if (spins > 0) {
          Start(Sakura(), kSakuraTask);
          co_return co_await node().Need<SLOTS::FreeSpinSeries>().Won(spins);
        }
        screen().OnSpinComplete();
      },
      "resume");
}

// The bet.

void ThoDanMachine::BetChanged() {
  const int level = bet_.lineIndex();
  SetText(node(), "Bottom/Lines/Value", std::to_string(level + 1) + " " + Tr("key_slot_thodan_ui_column"));
  SetText(node(), "ColumnRate/Text", "(" + Tr("key_slot_thodan_ui_bet") + " x" + std::to_string(bet_.Lines()) + ")");
  // The covers over the rows that do not count go, a quarter for each level.
  for (const int row : {0, 2}) {
    for (int column = 1; column < kReels; ++column) {
      if (const Ref<Node> cover = node().Find(CoverPath(row, column)))
        FadeTo(*cover, column <= level ? 0.f : 1.f, 0.5f);
    }
  }
}

// The spin.

void ThoDanMachine::PrepareSpin() {
  boardFirstSpin_ = boardResumesAuto_ = false;
  Stop(kWinsTask);
  Stop(kPlusTask);
  cells_->UnlightAll();
  SLOTS::ClearStripLine(node(), kReels);
  SetText(node(), "Strip/Amount", "");
  SetVisible(node(), "Bottom/Spin/Plus", false);
  // In a series the button counts the spins left after the one that goes now: 4 as the first of five goes.
  if (flags.free) node().Need<SLOTS::FreeSpinSeries>().ShowCount(std::max(flags.freeLeft - 1, 0));
  newSeries_ = 0;
  starsGrew_ = boardDue_ = false;
  boardCells_.reset();
}

void ThoDanMachine::ReadMeter(int points, int maximum, std::int64_t coins) {
  migp_ = std::clamp(points, 0, kMostPoints);
  migpmx_ = std::clamp(maximum, 0, kMostPoints);
  micoin_ = std::max<std::int64_t>(coins, 0);
}

bool ThoDanMachine::ReadResult(const ThoDanSpinSlotResultContent& record) {
  std::optional<SLOTS::Board> board =
      record.tr.empty() ? std::optional(reels().board()) : ReadBoard(record.tr, World::Current().random());
  if (!board) {
    Log::Warn("Dropped a ThoDan spin result whose reels name no symbols: {}", json::Serialize(record));
    return false;
  }
  result_ = record;
  result_.c = std::max<std::int64_t>(record.c, 0);
  result_.fs = GAMES::BoundedCount(record.fs, kMostFreeSpins, "the free spins of a ThoDan result");
  result_.scl = GAMES::BoundedCount(record.scl, kReels * kRows, "the scatters of a ThoDan result");
  result_.ddc = std::clamp(record.ddc, 1, kColumnLevels);
  std::erase_if(result_.rd, [](const ThoDanResultWin& win) {
    const std::optional<int> symbol = SLOTS::SymbolOfId(kSymbolIds, win.sbid);
    return win.wcoin < 0 || !symbol || SLOTS::IdOfSymbol(kSymbolIds, *symbol) != win.sbid;
  });
  if (result_.rd.size() > kMostWins) result_.rd.resize(kMostWins);
  board_ = *board;
  level_ = result_.ddc - 1;
  // A won spin's coins wait for its presentation, a series' for its end.
  flags.coinsHeld = result_.c > 0;
  return true;
}

Task ThoDanMachine::Land() {
  std::vector<double> stops;
  for (int column = 0; column < kReels; ++column) stops.push_back(kFirstStop + kStopStep * column);
  reels().Land(board_, stops);
  co_await Until([this] { return !reels().IsMoving(); });
  co_await Seconds(kSpinEnd);
  flags.won = flags.free ? flags.won + result_.c : result_.c;
  ReadMeter(result_.migp, result_.migpmx, result_.micoin);
  if (migp_ > shownMigp_) Start(FillMeter(), kStarsTask);
  shownMigp_ = migp_;
  // A full meter asks for the board before the bowl and the big win are shown.
  boardDue_ = MeterFull(migp_, migpmx_);
  if (!flags.free) CheckBigWin();
  if (flags.free) {
    flags.freeLeft = result_.fs;
    const int added = static_cast<int>(CellsOf(board_, IsScatter, level_).size());
    if (result_.fs > 0 && added > 0) {
      seriesSpins_ += added;
      ShowPlus(added);
    }
    node().Need<SLOTS::FreeSpinSeries>().ShowCount(result_.fs);
  } else if (result_.scl > 2 && result_.fs > 0) {
    newSeries_ = result_.fs;
    for (const SLOTS::Cell& cell : CellsOf(board_, IsScatter, level_, true)) cells_->Light(cell.column, cell.row);
  }
  flags.showLines = CountItemWin(result_.rd) > 0;
}

Task ThoDanMachine::FillMeter() {
  const std::vector<SLOTS::Cell> stars = CellsOf(board_, IsStar, level_);
  for (const SLOTS::Cell& cell : stars) cells_->Light(cell.column, cell.row);
  screen().Play(ThoDanSound::star);
  if (const Ref<Node> star = node().Find("Star")) {
    const Vec3 from = stars.empty() ? Vec3{} : reels().CellAt(stars[0].column, stars[0].row).WorldPosition();
    star->SetWorldPosition(from);
    star->SetActive(true);
    FollowPath(*star, SLOTS::CoinFlightPath(from, node().At("Meter/Icon").WorldPosition(), false, kCameraUnit),
               kStarFlight, {.space = Space::World});
    co_await Seconds(kStarFlight);
    star->SetActive(false);
  }
  ShowMeter();
  co_await Seconds(kMarkSeconds - kStarFlight);
  for (const SLOTS::Cell& cell : stars) cells_->Unlight(cell.column, cell.row);
}

void ThoDanMachine::ShowMeter() {
  SetText(node(), "Meter/Coins", screen().Amount(micoin_));
  SetText(node(), "Meter/Count/Points", std::to_string(migp_));
  SetText(node(), "Meter/Count/Maximum", "/" + std::to_string(migpmx_));
  if (const Ref<Node> fill = node().Find("Meter/Bar/Fill")) {
    const float share = migpmx_ > 0 ? std::min(1.f, static_cast<float>(migp_) / static_cast<float>(migpmx_)) : 0.f;
    // An empty meter hides its fill once it has shrunk, rather than keep a sliver of it, which shows nothing and
    // would have the machine's page drawn from its smaller copies in every frame.
    if (share > 0) fill->SetActive(true);
    const Tween shrink = ScaleTo(*fill, Vec3{std::max(share, 0.001f), 1, 1}, 0.3f);
    if (share <= 0) {
      shrink.OnComplete([fill] {
        if (fill && fill->scale().x <= 0.001f) fill->SetActive(false);
      });
    }
  }
}

void ThoDanMachine::ShowPlus(int added) {
  screen().Play(ThoDanSound::plus);
  // The spins won again fly as a star from the first scatter onto the spin button.
  const std::vector<SLOTS::Cell> scatters = CellsOf(board_, IsScatter, level_);
  if (const Ref<Node> star = node().Find("PlusStar"); star && !scatters.empty()) {
    const Vec3 from = reels().CellAt(scatters[0].column, scatters[0].row).WorldPosition();
    star->SetWorldPosition(from);
    star->SetActive(true);
    FollowPath(*star, SLOTS::CoinFlightPath(from, node().At("Bottom/Spin").WorldPosition(), true, kCameraUnit),
               kStarFlight, {.space = Space::World});
    After(kStarFlight, [this] { SetVisible(node(), "PlusStar", false); }, "plus star");
  }
  SetText(node(), "Bottom/Spin/Plus/Text", "+" + std::to_string(added));
  SetVisible(node(), "Bottom/Spin/Plus", true);
  After(kMarkSeconds, [this] { SetVisible(node(), "Bottom/Spin/Plus", false); }, kPlusTask);
}

// The stages.

Task ThoDanMachine::AskBoard() {
  boardDue_ = false;
  if (screen().IsAutoSpin()) {
    screen().SetAutoSpin(false);
    pausedAuto_ = true;
  }
  co_await StartBonus();
  if (BonusRefused()) flags.bonus = false;
}

Task ThoDanMachine::PlayBoard() {
  ThoDanStatueBoard& board = node().Need<ThoDanStatueBoard>();
  co_await board.Play(boardCells_.value_or(std::vector<std::vector<int>>{}), pot_);
  boardCells_.reset();
  flags.bonus = false;
  settings().firstBonus = false;
  // The meter starts again; the board's coins are already the player's.
  ReadMeter(0, migpmx_, 0);
  shownMigp_ = 0;
  ShowMeter();
  newSeries_ += board.spins();
  boardSeries_ = board.spins() > 0;
  // Auto play goes on after the board, or after the series that the board gave.
  if (pausedAuto_ && newSeries_ == 0) {
    pausedAuto_ = false;
    boardResumesAuto_ = true;
    screen().SetAutoSpin(true);
  }
}

Task ThoDanMachine::ShowWins() {
  if (CountItemWin(result_.rd) == 0) co_return;
  // Each win in turn, over and over, until the next spin; the bowl's win takes its turn as well.
  for (int step = 0;; ++step) {
    for (const ThoDanResultWin& win : WinsShownAt(result_.rd, step)) ShowWin(win);
    co_await Seconds(kWinShown);
  }
}

void ThoDanMachine::ShowWin(const ThoDanResultWin& win) {
  cells_->UnlightAll();
  SLOTS::ClearStripLine(node(), kReels);
  if (win.sbid == kBowlId) {
    // The bowl's share lights nothing of its own: its amount alone.
    SetText(node(), "Strip/Amount", screen().Amount(win.wcoin));
    return;
  }
  const int symbol = *SLOTS::SymbolOfId(kSymbolIds, win.sbid);
  const LitWin lit = LightWin(board_, symbol, level_);
  for (const SLOTS::Cell& cell : lit.cells) cells_->Light(cell.column, cell.row);
  screen().Play(sounds().winLine);
  SLOTS::ShowStripLine(node(), lit.columns, "td_small_" + std::to_string(symbol), "", kReels);
  SetText(node(), "Strip/Amount", screen().Amount(win.wcoin));
}

// A series opens: the petal flies onto the reels, and the doors closed over them part on the series' reels.
Task ThoDanMachine::Sakura() {
  Node& doors = node().At("Frame/Doors");
  Node& left = doors.At("Left");
  Node& right = doors.At("Right");
  left.SetPosition(Vec3(-190, 0, 0));
  right.SetPosition(Vec3(190, 0, 0));
  doors.SetOpacity(1);
  doors.SetActive(true);
  std::vector<Vec3> path;
  for (const Ref<Node>& point : node().At("SakuraPath").ChildList()) path.push_back(point->position());
  Node& sakura = node().At("Sakura");
  if (!path.empty()) sakura.SetPosition(path.front());
  sakura.SetActive(true);
  if (path.size() > 1) FollowPath(sakura, path, kSakuraFlight);
  co_await Seconds(kSakuraFlight);
  screen().Play(ThoDanSound::bangUpEnd);
  After(0.5, [this] { SetVisible(node(), "Sakura", false); }, "sakura gone");
  screen().Play(ThoDanSound::openDoor);
  MoveTo(left, Vec3(-570, 0, 0), kDoorsPart);
  MoveTo(right, Vec3(570, 0, 0), kDoorsPart);
  FadeTo(doors, 0, kDoorsPart);
  ShowReelBacks(true);
  co_await Seconds(kDoorsPart);
  doors.SetActive(false);
}

bool ThoDanMachine::ShakeScreen(double) {
  // Its own short tremble, whatever the popup's time; one asked for while one runs is left out, and the next shakes.
  node().Need<SLOTS::ShakeChildren>().ShakeUI();
  return true;
}

void ThoDanMachine::ShowReelBacks(bool free) {
  for (int reel = 0; reel < kReels; ++reel)
    SetPicture(node(), "Frame/Back" + std::to_string(reel), free ? "td_reel_back_free" : "td_reel_back");
}

void ThoDanMachine::OnFreeStarted(int spins) {
  seriesSpins_ = spins;
  // The board's spins go without the doors: the reels turn to the series' at once.
  if (std::exchange(boardSeries_, false)) return ShowReelBacks(true);
  // The doors stay open for their countdown, or until the start button.
  screen().notices().Countdown(Tr("key_slot_thodan_notify_count_down"), profile().features.freeSpins.countSeconds);
}

void ThoDanMachine::OnFreeEnded() {
  ShowReelBacks(false);
  screen().UpdateWiningAmount();
  flags.coinsHeld = false;
  screen().UpdateGUI();
  if (std::exchange(pausedAuto_, false)) screen().SetAutoSpin(true);
  if (!screen().IsAutoSpin()) screen().SetGuiButtonState(true);
}

std::vector<SLOTS::SpinStage> ThoDanMachine::Stages() {
  return {{"board asked", [this] { return boardDue_; }, [this] { return AskBoard(); }},
          JackpotStage(0.5),
          BigWinStage(0.5),
          WinLabelStage(),
          CoinsStage(),
          {"board", [this] { return flags.bonus && boardCells_.has_value(); }, [this] { return PlayBoard(); }},
          {"free spins", [this] { return newSeries_ > 0 && !flags.free; },
           [this]() -> Task {
             const int spins = std::exchange(newSeries_, 0);
             if (boardSeries_) {
               // The board's free spins: the count goes onto the spin button, and the first spins a second later.
               flags.won = 0;
               boardFirstSpin_ = true;
               co_return co_await node().Need<SLOTS::FreeSpinSeries>().Begin(spins, 0);
             }
             co_await Seconds(kMarkSeconds);
             cells_->UnlightAll();
             flags.won = 0;
             Start(Sakura(), kSakuraTask);
             co_await node().Need<SLOTS::FreeSpinSeries>().Won(spins);
           }},
          {"wins", [this] { return flags.showLines; },
           [this]() -> Task {
             flags.showLines = false;
             Start(ShowWins(), kWinsTask);
             co_return;
           }},
          {"free end", [this] { return flags.free && flags.freeLeft < 1; },
           [this]() -> Task {
             SetText(node(), "FreeEnd/Box/Footer", Tr("key_slot_thodan_free_result_content_3", seriesSpins_));
             co_await node().Need<SLOTS::FreeSpinSeries>().End();
           }}};
}

std::optional<double> ThoDanMachine::NextSpinAfter() {
  const std::optional<double> after = SlotMachine::NextSpinAfter();
  if (!after) return after;
  if (std::exchange(boardFirstSpin_, false)) return kBoardSeriesAfter;
  if (std::exchange(boardResumesAuto_, false)) return kAutoAfterBoard;
  // Auto play and a series leave the wins their time: two seconds each, and a moment more.
  const int shown = CountItemWin(result_.rd);
  return shown > 0 ? 2.0 * shown + 1.5 : *after;
}

ZUVI_SCRIPT(ThoDanMachine)

}  // namespace ZUVI::XARN::THODAN
