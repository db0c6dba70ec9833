#include "games/slots/revirod/revirod_machine.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/pay_lines_view.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/win_display.h"
#include "games/slots/revirod/revirod_mini_game.h"
#include "games/slots/revirod/revirod_profile.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::REVIROD {
namespace {

constexpr char kBonusPageTask[] = "bonus page";
constexpr char kFreeSpinPageTask[] = "free-spin page";
constexpr float kStarFlight = 0.8f;  ///< The star of the spins added, to the spin button.
constexpr double kBonusPageIn = 5;
constexpr float kBonusPulse = 0.3f;

constexpr char kLinesTask[] = "lines";
constexpr char kBigWinTask[] = "big win";
constexpr char kSpinLabel[] = "Bottom/Spin/Label";
constexpr char kSpinKey[] = "key_slot_revirod_button_title_spin";
constexpr char kAutoOffForFeature[] = "key_slot_revirod_message_notify_auto_off_effect";
constexpr char kAutoFreeSpins[] = "key_slot_revirod_message_notify_auto_free_spin";
constexpr char kMinimumCoins[] = "key_slot_revirod_message_not_enough_minimum_money";
constexpr std::array<std::string_view, kSymbolCount> kTriggers{"Wild", "Scatter", "Rong", "Phung", "Ho", "Rua",    "Ca",
                                                               "Coc",  "A",       "K",    "Q",     "J",  "Jackpot"};

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ReviRod; }

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, kRate);
  // A win counts by its exact ratio to the bet: 12.5 times the bet counts 10 s.
  SLOTS::CountByRatio(features.popups, wins);
  features.popups.tapCloses = false;  // only the popup's close button and its time close it
  features.popups.countdown = kAutoOffForFeature;
  // The jackpot drifts below the server's amount; its dialog counts for its configured time and stays a second more.
  features.jackpots.counting = SLOTS::JackpotCounting::Drift;
  features.jackpots.countSeconds = static_cast<double>(wins.jackpot.DurationCountDown);
  features.jackpots.dialogSeconds = features.jackpots.countSeconds + 1;
  features.jackpots.countdown = kAutoOffForFeature;
  // The series is won with no choice; its count waits for its start button, or its countdown.
  SLOTS::FreeSpinProfile& free = features.freeSpins;
  free.types = 0;
  free.startButton = free.startsByItself = true;
  free.countSeconds = free.endSeconds = static_cast<double>(wins.free.DurationCountDown);
  free.afterCount = 0;
  free.nothingWonInPanel = true;
  free.spinIcon = kSpinLabel;
  free.endNotice = kAutoOffForFeature;
  free.nothingWon = "key_slot_revirod_free_spin_no_win";
  free.soundBegin = kReviRodSounds.freeSpinBegin;
  free.soundCount = ReviRodSound::soundPlusOneScatter;
  features.feeds.honourKeys = {"key_slot_revirod_vinhdanh_minigame", "key_slot_revirod_vinhdanh_freespin",
                               "key_slot_revirod_vinhdanh_win_normal", "key_slot_revirod_vinhdanh_win_medium",
                               "key_slot_revirod_vinhdanh_win_large"};
  return {.sounds = kReviRodSounds,
          .session = {.watchSpins = false,
                      .host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::Disconnect}},
          .startUp = {.startSound = "rr_halo"},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .rate = kRate,
          .reelsOnRequest = false,
          .nextSpinSeconds = kAutoPause,
          .countsSpendings = true,
          .leastCoinsAtPlay = false,
          .winCountsWithPopup = true};
}

/// The sound of a won line, by its symbol.
std::string_view LineSound(int symbol) {
  if (symbol == kDragon) return ReviRodSound::soundEffectDragon;
  if (symbol == kBeastFirst) return ReviRodSound::soundEffectPhoenix;
  if (symbol == kBeastFirst + 1) return ReviRodSound::soundEffectTiger;
  return kReviRodSounds.winLine;
}

}  // namespace

SLOTS::PayLinesView& ReviRodMachine::lines() const { return node().Need<SLOTS::PayLinesView>(); }

void ReviRodMachine::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  lines_ = PayLinesOf(Config().Lines).value_or(std::vector<SLOTS::PayLine>{});
  if (lines_.empty()) {
    Log::Warn("ReviRod's configured lines are not lines of five reels of four rows: it plays the built-in ones");
    lines_ = *PayLinesOf(XarnGamesConfig().ReviRod.Lines);
  }
  bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
  // A total equal to the coins may be chosen but not spun; below a thousand coins nothing is spun.
  bet_.SetTests({.choose = SLOTS::CoinTest::AtMost,
                 .spin = SLOTS::CoinTest::Below,
                 .lower = SLOTS::CoinTest::Below,
                 .minimum = kLeastCoinsToSpin});
  cells_.emplace(reels(), SLOTS::CellLightProfile{.trigger =
                                                      [](int symbol) {
                                                        return symbol >= 0 && symbol < kSymbolCount
                                                                   ? std::string(kTriggers[symbol])
                                                                   : std::string();
                                                      },
                                                  .frame = "Glow",
                                                  .frameless = {kWild, kScatter, kJackpot}});
  const std::vector<std::string> betControls{"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus",
                                             "Bottom/Bet/Plus",    "Bottom/Max",        "Bottom/Lines/Open",
                                             "Bottom/Bet/Open"};
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/PayTable", "Top/Help"});
  Setup(Profile(),
        {.keys = {.autoOn = "key_slot_revirod_message_notify_on_auto_spin",
                  .autoOff = "key_slot_revirod_message_notify_off_auto_spin",
                  .stepDown = "key_slot_revirod_message_notify_decrease_bet_money",
                  .notEnoughToPlay = "key_slot_revirod_message_not_enough_money_to_play",
                  .notEnoughToBet = "key_slot_revirod_message_not_enough_money_to_bet",
                  .minimumCoins = kMinimumCoins},
         .controls = std::move(controls),
         .betControls = betControls,
         .noticeStyle = {.dropsFraction = true},
         .amountSeconds = 1,
         .totalSeconds = 0.1,
         .leastCoins = std::max<std::int64_t>(Config().MinXuPlayGame, 0),
         .noticeEachStep = true,
         .back = SLOTS::BackButton::Ask,
         .dropsIn = {SLOTS::PopupRole::Disconnect, SLOTS::PopupRole::Leave},
         .max = SLOTS::MaxBet::CoveredBet},
        {.clearWins =
             [this] {
               cells_->UnlightAll();
               lines().HideAll();
             }},
        bet_);
  lines().Setup(
      {.path = "Frame/Lines/Line", .lines = static_cast<int>(lines_.size())}, [this] { screen().PlayTap(); },
      [this] { return cycle().IsIdle() && !flags.free && !flags.bonus; });
  // The help is the portal's rules page alone, narrowed on a screen under 16:9, or shrunk and lifted inside the dialog.
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::ReviRod,
       .fit = {.narrowAspect = 1.7777778f,
               .left = 1.f / 6,
               .top = 0.2f,
               .right = 1.f / 6,
               .bottom = 0.27f,
               .insideScale = Vec2(0.8f),
               .insideLift = 32},
       .noRules = SLOTS::NoRulesPage::Tutorial},
      {.tap = [this] { screen().PlayTap(); },
       .pays = [](int symbol) { return SLOTS::PaysText(ReviRodPayTable(), symbol, kReels, 2); },
       .symbols = kSymbolCount});
  RegisterCommands();
  Bind();
}

void ReviRodMachine::RegisterCommands() {
  session().On<ReviRodApplyFirstSlotInfoContent>(SLOTS::LineSlotCmd::kFirstInfo, [this](const auto& record) {
    const ReviRodInfoMiniGame& meter = record.ing;
    if (record.ifs.fs < 0 || record.ifs.bm < 0 || meter.migp < 0 || meter.migpmx < 0 || meter.micoin < 0) {
      // Nothing to resume from: the machine starts as a new one, with the bet it shows.
      Log::Warn("ReviRod dropped a first info out of its bounds: {}", json::Serialize(record));
      firstInfo_ = ReviRodApplyFirstSlotInfoContent{};
      return;
    }
    firstInfo_ = record;
  });
  OnResult<ReviRodSpinSlotResultContent>(SLOTS::LineSlotCmd::kSpinResult,
                                         [this](const auto& record) { return ReadResult(record); });
  session().On<ReviRodStartMiniGameResultContent>(SLOTS::LineSlotCmd::kBonusStart, [this](const auto& record) {
    if (!waitingBoard_) return Log::Warn("ReviRod's coin board was opened with none asked for");
    session().StopWatch();
    if (!IsValid(record)) {
      Log::Warn("ReviRod dropped a coin board whose prizes are out of bounds: {}", json::Serialize(record));
      boardRefused_ = true;
      return;
    }
    boardStart_ = record;
  });
  session().On<ReviRodChooseItemMiniGameResultContent>(SLOTS::LineSlotCmd::kBonusPick, [](const auto& record) {
    if (ReviRodMiniGame* board = ReviRodMiniGame::instance()) board->OnPicked(record);
  });
  // A refusal of the coin board's opening gives the board up: the spin that filled the meter ends. A refused coin
  // leaves the board as the server holds it.
  session().onError.Connect(this, [this](const std::string&) {
    if (ReviRodMiniGame* board = ReviRodMiniGame::instance()) board->Refused();
    if (!waitingBoard_) return;
    boardRefused_ = true;
    session().StopWatch();
  });
}

void ReviRodMachine::Bind() {
  Node& root = node();
  BindTap(root, "OnIntroFreeSpin", this, [this] { SwitchIntroTab(true); });
  BindTap(root, "OnIntroBonus", this, [this] { SwitchIntroTab(false); });
  // The intro's pages change by a swipe too: to the right the bonus page, else, a drag back to its start as well, the
  // free-spin page.
  if (const Ref<Node> window = root.Find("Intro/Box/Window")) {
    PointerEvents& pointer = window->GetOrAdd<PointerEvents>();
    pointer.onEndDrag.Connect(
        this, [this](const PointerEvent& event) { SwitchIntroTab(event.position.x <= event.pressPosition.x); });
    // A touch that ends where it began, too short to drag, is one that did not move.
    pointer.onTap.Connect(this, [this](const PointerEvent&) { SwitchIntroTab(true); });
  }
}

void ReviRodMachine::OnStarted() {
  // The intro opens on its bonus page.
  Start(
      [this]() -> Task {
        co_await Until([this] {
          const Ref<Node> intro = node().Find("Intro");
          return intro && intro->IsActive();
        });
        Start(BonusPage(), kBonusPageTask);
      },
      "intro");
  reels().Build(ReviRodReels(), Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, &ReviRodMachine::OnReelStopping);
}

void ReviRodMachine::SendPick(int index) {
  session().Send(SLOTS::LineSlotCmd::kBonusPick, ReviRodChooseItemMiniGameContent{.itx = index});
}

// The start.

void ReviRodMachine::Resume() {
  const ReviRodApplyFirstSlotInfoContent& info = *firstInfo_;
  // A held bet of fewer than ten lines is none: the first choice of the lists stands.
  const int held = LinesInList(info.ifs.ddc);
  if (held >= kLeastRestoredLines) RestoreBet(held, info.ifs.bm);
  screen().UpdateCoinAndLineUI();
  BetChanged();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  ShowMeter(info.ing.micoin, info.ing.migp, info.ing.migpmx);
  if (info.ing.migpmx != 0 && info.ing.migp >= info.ing.migpmx) {
    // The coin board that was due opens at once; free spins held with it come on the next entry.
    flags.bonus = true;
    screen().SetGuiButtonState(false);
    Start(
        [this]() -> Task {
          co_await OpenBoard();
          if (cycle().IsIdle()) OnIdle();
        },
        "resume");
    return;
  }
  if (info.ifs.fs >= 1) {
    const int spins = info.ifs.fs;
    Start(
        [this, spins]() -> Task {
          co_await FreeIntro(spins, true);
          cycle().Spin();
        },
        "resume");
    return;
  }
  if (screen().Coins() < Config().MinXuPlayGame && !Tr(kMinimumCoins).empty()) {
    screen().Show(SLOTS::PopupRole::Error, Tr(kMinimumCoins, Config().MinXuPlayGame * kRate));
  }
}

Task ReviRodMachine::BonusPage() {
  // The bonus page's title and prize come in five seconds after the page opens, and the title then pulses; all of
  // it ends with the intro.
  const Ref<Node> title = node().Find("Intro/Box/Window/Bonus/Title");
  const Ref<Node> prize = node().Find("Intro/Box/Window/Bonus/Prize");
  if (!title || !prize) co_return;
  KillTweens(*title);
  KillTweens(*prize);
  title->SetScale(0.f);
  prize->SetScale(0.f);
  co_await Seconds(kBonusPageIn);
  if (!title || !prize) co_return;
  ScaleTo(*title, 1, 0.1f).Eased(Ease::Linear);
  ScaleTo(*prize, 1, 0.3f).Eased(Ease::Linear);
  for (float to = 0.8f; title; to = to < 1 ? 1.f : 0.8f) {
    co_await Seconds(kBonusPulse);
    if (!title) co_return;
    ScaleTo(*title, Vec3(to, to, 1), kBonusPulse).Eased(Ease::Linear);
  }
}

Task ReviRodMachine::FreeSpinPage() {
  // The free-spin page plays its demo: the winning line of ingots lights one by one, the next board's ingots glow,
  // and the spins they add count +1, +2, +3. It ends with the intro.
  const Ref<Node> page = node().Find("Intro/Box/Window/FreeSpin");
  if (!page) co_return;
  const auto item = [&page](int k) { return page ? page->Find("Line/Item" + std::to_string(k)) : Ref<Node>(); };
  const Ref<Node> plus = page->Find("Plus");
  if (plus) plus->SetScale(0.f);
  for (int k = 0; k < 3; ++k) {
    if (const Ref<Node> found = item(k)) SetVisible(*found, "Glow", false);
  }
  co_await Seconds(1);
  for (int k = 0; k < 3; ++k) {
    if (const Ref<Node> found = item(k)) PunchScale(*found, 0.2f, 0.4f);
    co_await Seconds(0.1);
  }
  co_await Seconds(2);
  for (int k = 0; k < 3; ++k) {
    if (const Ref<Node> found = item(k)) SetVisible(*found, "Glow", true);
  }
  co_await Seconds(0.2 + 1.5);
  if (!plus) co_return;
  ScaleTo(*plus, 1, 0.1f);
  for (int added = 1; added <= 3 && plus; ++added) {
    SetText(*plus, "", "+" + std::to_string(added));
    co_await Seconds(added < 3 ? 0.5 : 1);
  }
  if (plus) ScaleTo(*plus, 0, 0.1f);
}

void ReviRodMachine::SwitchIntroTab(bool freeSpin) {
  screen().PlayTap();
  if (introFreeSpin_ == freeSpin) return;
  introFreeSpin_ = freeSpin;
  const Ref<Node> intro = node().Find("Intro/Box");
  if (!intro) return;
  // The pages slide past each other, the one asked for into the middle.
  MoveXTo(intro->At("Window/FreeSpin"), freeSpin ? 0 : 1110, 0.75f).Eased(Ease::InBack);
  MoveXTo(intro->At("Window/Bonus"), freeSpin ? -1110 : 0, 0.75f).Eased(Ease::InBack);
  SetVisible(*intro, "Tabs/FreeSpinTab/Selected", freeSpin);
  SetVisible(*intro, "Tabs/BonusTab/Selected", !freeSpin);
  if (!freeSpin) Start(BonusPage(), kBonusPageTask);
  if (freeSpin) Start(FreeSpinPage(), kFreeSpinPageTask);
}

void ReviRodMachine::BetChanged() { lines().ShowInPlay(bet_.Lines()); }

// The spin.

void ReviRodMachine::PrepareSpin() {
  Stop(kLinesTask);
  Stop(kBigWinTask);
  node().Need<SLOTS::WinPopups>().Hide();
  flags.bigWin = flags.superBigWin = false;
  bigWinWaited_ = false;
  flags.showLines = false;
  cells_->UnlightAll();
  lines().HideAll();
  SetText(node(), "Strip/Glyphs", "");
  SetText(node(), "Strip/Text", "");
  wins_.clear();
  linesDone_ = false;
  startsAtOnce_ = false;
  screen().Play(ReviRodSound::soundSpin);
  TintGraySpinText();
  if (flags.free) {
    --flags.freeLeft;
    node().Need<SLOTS::FreeSpinSeries>().ShowCount(std::max(flags.freeLeft, 0));
  }
}

bool ReviRodMachine::ReadResult(const ReviRodSpinSlotResultContent& record) {
  const std::optional<SLOTS::Board> board = ReadBoard(record.tr, World::Current().random());
  if (!board || !IsValid(record, static_cast<int>(lines_.size()))) {
    Log::Warn("ReviRod dropped a spin result it cannot show: {}", json::Serialize(record));
    return false;
  }
  result_ = record;
  board_ = *board;
  return true;
}

Task ReviRodMachine::Land() {
  // The reels start turning once the answer is in.
  reels().StartSpin();
  lastReelDown_ = false;
  reels().Land(board_, DragonStops(board_));
  // The look at what landed comes its pause after the last reel drops in, while it still settles.
  co_await Until([this] { return lastReelDown_ || !reels().IsMoving(); });
  co_await Seconds(kLandPause);
  co_await Until([this] { return !reels().IsMoving(); });
  SetVisible(node(), "Frame/DropBorder", false);
  Evaluate();
}

void ReviRodMachine::OnReelStopping(int reel) {
  screen().Play(sounds().reelStop);
  if (reel == kReels - 1) lastReelDown_ = true;
  // Along a run of dragons from the first reel each reel roars as it stops, and the border runs round the reels.
  if (!cycle().IsAwaiting() && reel < DragonRun(board_)) {
    SetVisible(node(), "Frame/DropBorder", true);
    screen().Play(ReviRodSound::soundEffectDragon);
  }
}

void ReviRodMachine::Evaluate() {
  // The lines go round as the server lists them, each with the run that it traces on the board.
  wins_.clear();
  for (const SLOTS::ResultWin& paid : result_.rd) {
    SLOTS::LineWin win = SLOTS::TraceLine(board_, lines_[paid.id - 1], ReviRodLineRules());
    win.line = paid.id - 1;
    win.symbol = SLOTS::SymbolOfId(kSymbolIds, paid.sbid).value_or(win.symbol);
    win.coins = paid.wcoin;
    wins_.push_back(std::move(win));
  }
  flags.showLines = !wins_.empty();
  // The pearls light up, but only the server's word wins the jackpot.
  if (std::ranges::count(board_.cells(), kJackpot) >= 3) cells_->LightEvery(kJackpot);
  fiveBeasts_ = false;
  if (!flags.free && Config().EnableMiniGame) CheckBeasts();
  if (result_.fs > 0) {
    flags.free = true;
    flags.freeLeft = result_.fs;
  }
  flags.won += result_.c;
  CheckBigWin();
}

void ReviRodMachine::CheckBeasts() {
  if (!FiveBeasts(board_)) return;
  fiveBeasts_ = true;
  for (int beast = kBeastFirst; beast <= kBeastLast; ++beast) cells_->LightEvery(beast);
  screen().Play(ReviRodSound::soundEffectCollectBonus);
  Start(FlyStars(), "stars");
  if (result_.migpmx > 0 && result_.migp >= result_.migpmx) {
    flags.showLines = false;
    flags.bonus = true;
  }
}

Task ReviRodMachine::FlyStars() {
  // A star flies from each beast to the meter, which then shows what the spin brought it.
  const Ref<Node> star = node().Find("Frame/_star");
  const Ref<Node> meter = node().Find("Meter");
  std::vector<Ref<Node>> flying;
  for (int column = 0; star && meter && column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (!IsBeast(board_.At(column, row))) continue;
      Node& copy = star->Clone(node());
      copy.SetName("Star");
      copy.SetActive(true);
      const Vec3 from = reels().CellAt(column, row).WorldPosition();
      const Vec3 to = meter->WorldPosition();
      copy.SetWorldPosition(from);
      const Vec3 middle = (from + to) * 0.5f + Vec3(0, 160, 0);
      FollowPath(copy, {from, middle, to}, 1.2f, {.space = Space::World});
      flying.emplace_back(copy);
    }
  }
  co_await Seconds(1.2);
  for (const Ref<Node>& done : flying) {
    if (done) done->Destroy();
  }
  screen().Play(ReviRodSound::soundStar);
  ShowMeter(result_.micoin, result_.migp, result_.migpmx);
  if (meter) PunchScale(*meter, 0.2f, 0.5f);
}

void ReviRodMachine::ShowMeter(std::int64_t coins, int points, int most) {
  // The meter's coins count to their new amount in half a second.
  GAMES::CountingLabel::On(node().At("Meter/Coins")).CountTo(coins * kRate, 0.5f);
  SetText(node(), "Meter/Count", std::to_string(points) + "/" + std::to_string(most));
}

void ReviRodMachine::OnBoardClosed() {
  flags.bonus = false;
  ShowMeter(0, 0, firstInfo_ ? firstInfo_->ing.migpmx : 0);
}

// The lines.

void ReviRodMachine::ShowResult(const SLOTS::LineWin& win) {
  // The server's symbol names the glyphs, cut to the run that its line traces.
  const auto paid = std::ranges::find(result_.rd, win.line + 1, &SLOTS::ResultWin::id);
  const int sbid = paid != result_.rd.end() ? paid->sbid : SLOTS::IdOfSymbol(kSymbolIds, win.symbol);
  SetText(node(), "Strip/Glyphs", LineGlyphs(sbid, win.count));
  SetText(node(), "Strip/Text", screen().Amount(win.coins));
  screen().Play(LineSound(win.symbol));
}

Task ReviRodMachine::ShowLines(bool once) {
  screen().Play(kReviRodSounds.winLine);
  co_await SLOTS::ShowWins(wins_,
                           {.light =
                                [this](const SLOTS::LineWin& win, bool on) {
                                  cells_->LightLine(win, on);
                                  lines().Show(win.line, on);
                                },
                            .single = [this](const SLOTS::LineWin& win) { ShowResult(win); }},
                           {.together = kLinesTogether, .pause = 0, .each = kLineAlone}, once);
}

void ReviRodMachine::StartLines() {
  ShowWinAmount();
  Stop(kLinesTask);
  // The lines go round until the next spin, whatever comes after them.
  if (flags.showLines && !wins_.empty()) Start(ShowLines(false), kLinesTask);
}

// The stages, in the order of the presentation.

Task ReviRodMachine::ShowJackpot() {
  Stop(kLinesTask);
  co_await node().Need<SLOTS::JackpotBoard>().ShowWon(flags.jackpotWon);
  flags.jackpot = false;
  // The win and its lines come again after the dialog.
  StartLines();
}

Task ReviRodMachine::OpenBoard() {
  Stop(kLinesTask);
  boardStart_.reset();
  boardRefused_ = false;
  waitingBoard_ = true;
  session().Send(SLOTS::LineSlotCmd::kBonusStart, json::Object{});
  session().WatchAnswer();
  co_await Until([this] { return boardStart_.has_value() || boardRefused_; });
  waitingBoard_ = false;
  if (std::exchange(boardRefused_, false)) {
    Log::Warn("ReviRod's coin board was refused: the spin that filled the meter ends");
    flags.bonus = false;
    co_return;
  }
  ReviRodMiniGame* board = ReviRodMiniGame::instance();
  if (!board) {
    flags.bonus = false;
    co_return;
  }
  co_await board->Play(*std::exchange(boardStart_, std::nullopt));
  OnBoardClosed();
  if (flags.free) co_await Seconds(kBonusToFreeSpins);
}

Task ReviRodMachine::FreeIntro(int spins, bool shortly) {
  Stop(kLinesTask);
  // The spin that won the series is the server's to credit: the coins shown are the ones it reports.
  flags.won = 0;
  screen().UpdateGUI();
  screen().UpdateWiningAmount();
  screen().SetGuiButtonState(false);
  TintGraySpinText();
  playingScatter_ = true;
  if (shortly) {
    FreeBackground(true);
    flags.free = true;
    flags.freeLeft = spins;
    seriesSpins_ = spins;
    node().Need<SLOTS::FreeSpinSeries>().ShowCount(spins);
    co_await Seconds(0.75);
    co_return;
  }
  // Each reel's symbols swell in turn, and the reels sink a little as the sky turns to the series' own.
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) PunchScale(reels().CellAt(column, row), 0.4f, 0.3f);
    co_await Seconds(0.1);
  }
  co_await Seconds(1);
  std::vector<Ref<Node>> columns;
  std::vector<Vec3> standing;
  for (int column = 0; column < kReels; ++column) {
    Node& reel = *reels().CellAt(column, 0).parent();
    columns.emplace_back(reel);
    standing.push_back(reel.position());
  }
  const auto sink = [&](std::size_t reel, float by, float seconds) {
    if (!columns[reel]) return;
    MoveTo(*columns[reel], Vec2(standing[reel].x, standing[reel].y + by), seconds).Eased(Ease::OutBack);
  };
  for (std::size_t reel = 0; reel < columns.size(); ++reel) {
    sink(reel, -5, 0.2f);
    co_await Seconds(0.05);
  }
  FreeBackground(true);
  // The blossoms catch fire, burn for two seconds and go out.
  cells_->LightEvery(kScatter);
  screen().Play(ReviRodSound::soundStar);
  co_await Seconds(2.25);
  cells_->UnlightAll();
  co_await Seconds(0.5);
  // The series' title comes in line by line.
  co_await Seconds(0.75);
  seriesSpins_ = spins;
  co_await node().Need<SLOTS::FreeSpinSeries>().Won(spins);
  // Started, by the button or its countdown: the title goes, the reels jump up and drop into place, and the blossoms
  // that won the series flash before its first spin.
  co_await Seconds(1.2);
  for (std::size_t reel = 0; reel < columns.size(); ++reel) {
    if (!columns[reel]) continue;
    KillTweens(*columns[reel]);
    columns[reel]->SetPosition(standing[reel] + Vec3(0, 10, 0));
  }
  co_await Seconds(0.1);
  for (std::size_t reel = 0; reel < columns.size(); ++reel) {
    sink(reel, 0, 0.2f);
    co_await Seconds(0.05);
  }
  co_await Seconds(0.5);
  cells_->LightEvery(kScatter);
  screen().Play(sounds().winLine);
  co_await Seconds(3);
  cells_->UnlightAll();
  startsAtOnce_ = true;
}

Task ReviRodMachine::AddedSpins(int added) {
  seriesSpins_ += added;
  for (int column = 1; column <= 3; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (board_.At(column, row) == kScatter) cells_->LightPlain(column, row);
    }
  }
  screen().Play(sounds().bonusPick);
  co_await Seconds(1);
  Node& plus = node().At("FreePlus");
  plus.SetActive(true);
  for (int k = 1; k <= added; ++k) {
    SetText(plus, "Text", "+" + std::to_string(k));
    PunchScale(plus, 0.3f, 0.4f);
    screen().Play(ReviRodSound::soundPlusOneScatter);
    co_await Seconds(0.5);
  }
  co_await Seconds(0.5);
  // A star carries them to the spin button's count, which shows them as it lands.
  Node& star = node().At("FreeStar");
  const Vec3 from = star.position();
  star.SetActive(true);
  if (const Ref<ParticleEmitter> trail = star.Find<ParticleEmitter>("Trail")) trail->Play();
  screen().Play(sounds().bonusPick);
  if (const Ref<Node> count = node().Find("Bottom/Spin")) {
    MoveTo(star, count->WorldPosition(), kStarFlight, Space::World).Eased(Ease::InOutQuad);
  }
  co_await Seconds(kStarFlight);
  KillTweens(star);
  star.SetActive(false);
  star.SetPosition(from);
  plus.SetActive(false);
  node().Need<SLOTS::FreeSpinSeries>().ShowCount(flags.freeLeft);
  co_await Seconds(0.25);
}

Task ReviRodMachine::FreeSpins() {
  if (!playingScatter_) {
    co_await FreeIntro(flags.freeLeft, false);
  } else if (flags.freeLeft >= 1) {
    if (result_.scl >= 1) co_await AddedSpins(result_.scl);
  } else {
    screen().Play(ReviRodSound::soundEndFreeGame);
    // The end panel says how many spins the series played, those it added too.
    SetText(node(), "FreeEnd/Box/Footer", Tr("key_slot_revirod_free_spin_info_footer_outtro", seriesSpins_));
    co_await node().Need<SLOTS::FreeSpinSeries>().End();
  }
}

Task ReviRodMachine::ShowBigWin() {
  SLOTS::WinPopups& popups = node().Need<SLOTS::WinPopups>();
  if (screen().IsAutoSpin()) {
    screen().SetBetButtonState(true);
    const double pause = flags.showLines ? kAutoWinPause : kAutoPause;
    co_await Seconds(pause);
    // Left alone, the next spin comes once the popup has counted and stood its second, as it closes; closed by its
    // button, it comes the usual pause after the close.
    const SLOTS::PopupTiming timing =
        SLOTS::PopupTimingOf(flags.won, stake().Total(), flags.superBigWin, Profile().features.popups);
    const double by = World::Current().clock().game_time() + timing.count + 1;
    Start(popups.Show(flags.won, flags.superBigWin), kBigWinTask);
    co_await Until([&popups, by] { return !popups.IsShowing() || World::Current().clock().game_time() >= by; });
    if (!popups.IsShowing()) co_await Seconds(pause);
    bigWinWaited_ = true;
  } else {
    // By hand the popup counts while the player may already play again.
    Start(popups.Show(flags.won, flags.superBigWin), kBigWinTask);
  }
}

std::vector<SLOTS::SpinStage> ReviRodMachine::Stages() {
  return {{"win", [this] { return !linesDone_; },
           [this]() -> Task {
             linesDone_ = true;
             StartLines();
             co_return;
           }},
          {"jackpot", [this] { return flags.jackpot; }, [this] { return ShowJackpot(); }},
          {"coin board", [this] { return flags.bonus; }, [this] { return OpenBoard(); }},
          {"free spins", [this] { return flags.free; }, [this] { return FreeSpins(); }},
          {"big win", [this] { return flags.bigWin && !flags.free && !flags.bonus && !flags.jackpot; },
           [this] { return ShowBigWin(); }}};
}

std::optional<double> ReviRodMachine::NextSpinAfter() {
  // The series' intro ends by asking for its first spin.
  if (std::exchange(startsAtOnce_, false) && flags.free) return 0;
  const double pause = flags.showLines ? kAutoWinPause : kAutoPause;
  if (flags.free) return flags.freeLeft >= 1 ? std::optional(pause) : std::nullopt;
  if (!screen().IsAutoSpin()) return std::nullopt;
  screen().SetBetButtonState(true);
  // A big win's popup has had its time already.
  return std::exchange(bigWinWaited_, false) ? 0 : pause;
}

void ReviRodMachine::OnFreeStarted(int) { screen().ShowTimeCountdownNotification(Tr(kAutoFreeSpins), 4); }

void ReviRodMachine::OnFreeEnded() {
  playingScatter_ = false;
  FreeBackground(false);
  TintNormalSpinText();
}

void ReviRodMachine::OnIdle() {
  // The cycle stops with a feature open only when a refusal cut it short. A series whose spin is asked for again
  // goes on.
  const bool seriesGoesOn = cycle().IsRetryPending() && flags.free;
  if (seriesGoesOn) flags.bonus = false;
  if (!seriesGoesOn && (flags.free || playingScatter_ || flags.bonus)) {
    Log::Warn("ReviRod's spin cycle ended with a feature open: it is closed, and the machine is the player's again");
    flags.free = playingScatter_ = flags.bonus = false;
    flags.freeLeft = -1;
    FreeBackground(false);
  }
  if (!seriesGoesOn) TintNormalSpinText();
  screen().OnSpinComplete();
}

void ReviRodMachine::FreeBackground(bool on) {
  SetPicture(node(), "Background", on ? "rr_background_free" : "rr_background");
}

void ReviRodMachine::TintGraySpinText() { TextAt(node(), kSpinLabel).SetColor(Color::Hex(0x808080)); }

void ReviRodMachine::TintNormalSpinText() {
  Text& label = TextAt(node(), kSpinLabel);
  label.SetColor(Color::Hex(0xf4ed6c));
  label.SetKey(kSpinKey);
}

ZUVI_SCRIPT(ReviRodMachine)

}  // namespace ZUVI::XARN::REVIROD
