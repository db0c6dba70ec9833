#include "games/slots/thantai/thantai_machine.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/panel_free_spin.h"
#include "games/slots/kit/pay_lines_view.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/win_strip.h"
#include "games/slots/thantai/thantai_mini_game.h"
#include "games/slots/thantai/thantai_profile.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::THANTAI {
namespace {

constexpr char kShiftTask[] = "shift";
constexpr char kBigWinTask[] = "big win";
constexpr double kJackpotToLines = 1;
constexpr double kTowerToFreeSpins = 2;
constexpr double kFreeParticle = 1.5;
constexpr double kBonusMarkSeconds = 2.5;
constexpr char kSpinLabel[] = "Bottom/Spin/Label";
constexpr char kSpinKey[] = "key_slot_thantai_button_title_spin";
constexpr int kLineCounts = 6;
constexpr int kResultRows = 3;  ///< Symbols named at once on the strip.
/// A feature that stops auto play, and free spins that play themselves.
constexpr char kAutoOffForFeature[] = "key_slot_thantai_message_notify_auto_off_effect";
constexpr char kAutoFreeSpins[] = "key_slot_thantai_message_notify_auto_free_spin";
constexpr char kMinimumCoins[] = "key_slot_thantai_message_not_enough_minimum_money";

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ThanTai; }

/// Five reels of three rows; a stopping reel drops into place from three rows up and overshoots a little.
SLOTS::ReelProfile ThanTaiReels() {
  return SLOTS::DroppingReels(kReels, kRows, 142, 118, 2600, 354, "tt_", kFillerFirst, kFillerLast);
}

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, kRate);
  // The popups never shake the reels; both count at the normal win's multiple, by the win's exact ratio to the bet.
  features.popups.multiple = std::max(wins.normal.XTimeWinXu, 1);
  features.popups.exactRatio = true;
  features.popups.bigShakes = features.popups.superShakes = false;
  features.popups.canCloseAfter = 0;
  features.popups.tapCloses = false;
  features.popups.countdown = kAutoOffForFeature;
  // The jackpot's count lasts its configured time, and its dialog a second longer.
  features.jackpots.counting = SLOTS::JackpotCounting::Drift;
  features.jackpots.dialogSeconds = static_cast<double>(wins.jackpot.DurationCountDown) + 1;
  features.jackpots.countSeconds = static_cast<double>(wins.jackpot.DurationCountDown);
  features.jackpots.shakes = false;
  features.jackpots.countdown = kAutoOffForFeature;
  SLOTS::FreeSpinProfile& free = features.freeSpins;
  free.types = 0;
  free.countSeconds = free.endSeconds = static_cast<double>(wins.free.DurationCountDown);
  free.afterCount = 0;
  free.nothingWonInPanel = true;
  free.spinIcon = kSpinLabel;
  free.endNotice = kAutoOffForFeature;
  free.nothingWon = "key_slot_thantai_free_spin_no_win";
  free.soundCount = kThanTaiSounds.freeSpinBegin;
  features.feeds.honourKeys = {"key_slot_thantai_vinhdanh_minigame", "key_slot_thantai_vinhdanh_freespin",
                               "key_slot_thantai_vinhdanh_win_normal", "key_slot_thantai_vinhdanh_win_medium",
                               "key_slot_thantai_vinhdanh_win_large"};
  // A spin answered after its watch ran out takes the lost connection's popup away: the game goes on.
  return {.sounds = kThanTaiSounds,
          .session = {.host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::CallBack},
                      .lateAnswerHidesPopup = true},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .rate = kRate,
          .nextSpinSeconds = kAutoPause,
          .countsSpendings = true,
          .leastCoinsAtPlay = false};
}

// The screen around the reels.

void ShowResultLines(Node& root, std::span<const SLOTS::ResultWin> wins) {
  std::vector<SLOTS::StripRow> rows;
  for (const ResultLineGroup& group : ResultLineGroups(wins)) {
    if (group.symbol >= 0) rows.push_back({"tt_symbol_" + std::to_string(group.symbol), "LINE: " + group.lines});
  }
  SLOTS::ShowStripRows(root, rows, kResultRows);
}

/// The doors over the reels, and the free spins' background behind them.
void OpenDoors(Node& root, bool open) {
  Node& doors = root.At("Frame/Doors");
  doors.SetActive(open);
  if (const Ref<Animator> anim = doors.Get<Animator>(); anim && open) anim->SetTrigger("activate");
}

void FreeBackground(Node& root, bool on) {
  SetVisible(root, "Frame/Blur", on);
  SetPicture(root, "Background", on ? "tt_background_free" : "tt_background");
}

/// The free spins left on the spin button; below none, the spin button again.
void ShowFreeCount(Node& root, int left) {
  if (left >= 0) return root.Need<SLOTS::FreeSpinSeries>().ShowCount(left);
  root.At<SLOTS::PanelFreeSpinScript>("FreeSwitch").DeactivePanelFreeSpin();
  SetVisible(root, kSpinLabel, true);
}

/// The spin button's label, grey while the machine plays.
void TintSpinText(Node& root, bool normal) {
  Text& label = TextAt(root, kSpinLabel);
  label.SetColor(Color::Hex(normal ? 0xf4ed6c : 0x808080));
  if (normal) label.SetKey(kSpinKey);
}

}  // namespace

void ThanTaiMachine::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  lines_ = ThanTaiPayLines(Config().Lines).value_or(std::vector<SLOTS::PayLine>{});
  if (lines_.empty()) {
    Log::Warn("ThanTai's configured lines are not thirty lines of five reels: it plays the built-in ones");
    lines_ = *ThanTaiPayLines(XarnGamesConfig().ThanTai.Lines);
  }
  bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
  cells_.emplace(reels(), SLOTS::CellLightProfile{
                              .trigger = [](int symbol) { return ConvertItemIdToStringText(symbol + 1).substr(3); },
                              .frame = "Glow"});
  SetUpScreen();
  RegisterCommands();
  Bind();
}

void ThanTaiMachine::SetUpScreen() {
  // A total equal to the coins may be chosen but not spun; below a thousand coins nothing is spun.
  bet_.SetTests({.choose = SLOTS::CoinTest::AtMost,
                 .spin = SLOTS::CoinTest::Below,
                 .lower = SLOTS::CoinTest::Below,
                 .minimum = kLeastCoinsToSpin});
  std::vector<std::string> betControls{"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus",
                                       "Bottom/Max",         "Bottom/Lines/Open", "Bottom/Bet/Open"};
  for (int index = 0; index < kLineCounts; ++index)
    betControls.push_back("Frame/LineCounts/Count" + std::to_string(index));
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/PayTable", "Top/Help"});
  Setup(Profile(),
        {.keys = {.autoOn = "key_slot_thantai_message_notify_on_auto_spin",
                  .autoOff = "key_slot_thantai_message_notify_off_auto_spin",
                  .stepDown = "key_slot_thantai_message_notify_decrease_bet_money",
                  .notEnoughToPlay = "key_slot_thantai_message_not_enough_money_to_play",
                  .notEnoughToBet = "key_slot_thantai_message_not_enough_money_to_bet",
                  .minimumCoins = kMinimumCoins},
         .controls = std::move(controls),
         .betControls = std::move(betControls),
         .noticeStyle = {.dropsFraction = true},
         .amountSeconds = 1,
         .totalSeconds = 0.1,
         .leastCoins = std::max<std::int64_t>(Config().MinXuPlayGame, 0),
         .noticeEachStep = true,
         .back = SLOTS::BackButton::Ask,
         .max = SLOTS::MaxBet::CoveredBet},
        {.clearWins = [this] { ResetAmounts(); },
         .floorReached =
             [this] {
               settings().Save(false);
               ResetAmounts();
               if (cycle().IsIdle()) screen().SetGuiButtonState(true);
             }},
        bet_);
  node().Need<SLOTS::PayLinesView>().Setup(
      {.path = "Frame/Lines/Line", .lines = kLines}, [this] { screen().PlayTap(); },
      [this] { return cycle().IsIdle() && !flags.free && !flags.bonus; });
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::ThanTaiSlot,
       .fit = {.left = 1.f / 6,
               .top = 0.25f,
               .right = 1.f / 6,
               .bottom = 1.f / 3,
               .insideScale = Vec2(0.8f, 0.68f),
               .insideLift = 40}},
      {.tap = [this] { screen().PlayTap(); },
       .pays = [](int symbol) { return SLOTS::PaysText(ThanTaiPayTable(), symbol, kReels, 3); },
       .symbols = kSymbolCount});
}

void ThanTaiMachine::RegisterCommands() {
  session().On<ThanTaiApplyFirstSlotInfoContent>(SLOTS::LineSlotCmd::kFirstInfo, [this](const auto& record) {
    firstInfo_ = CheckFirstInfo(record);
    if (!firstInfo_) Log::Warn("ThanTai dropped a first info whose last spin is not one of the machine's");
    hasFirstInfo_ = true;
  });
  OnResult<ThanTaiSpinSlotResultContent>(SLOTS::LineSlotCmd::kSpinResult,
                                         [this](const auto& record) { return ReadResult(record); });
  OnBonusStart<ThanTaiStartMiniGameResultContent>([](const auto&) {});
  session().On<ThanTaiChooseItemMiniGameResultContent>(SLOTS::LineSlotCmd::kBonusPick, [](const auto& record) {
    if (!FitsBoard(record)) return Log::Warn("ThanTai dropped a peach that is not on the board");
    if (ThanTaiMiniGame* tower = ThanTaiMiniGame::instance()) tower->OnPicked(record);
  });
}

void ThanTaiMachine::Bind() {
  Node& root = node();
  BindTap(root, "OnIntroFreeSpin", this, [this] { SwitchIntroTab(true); });
  BindTap(root, "OnIntroBonus", this, [this] { SwitchIntroTab(false); });
  BindTap(root, "OnLineCount", this, [this](Node& sender) {
    if (const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(5)))
      OnButtonLinesOnColumnPressed(*index);
  });
  BindTap(root, "OnFeedPanel", this, [this] {
    screen().PlayTap();
    Node& feed = node().At("Feed");
    feed.SetActive(!feed.active());
  });
}

void ThanTaiMachine::OnStarted() {
  reels().Build(ThanTaiReels(), Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, [this](int) {
    if (!ThanTaiMiniGame::instance() || !ThanTaiMiniGame::instance()->IsOpening()) screen().Play(sounds().reelStop);
  });
}

// The start.

void ThanTaiMachine::Resume() {
  if (!firstInfo_) return;
  const FirstInfo& info = *firstInfo_;
  // A last spin of four lines or fewer is no choice of the list: the first one stands.
  if (info.lines > 4) RestoreBet(info.lines, info.total);
  screen().UpdateCoinAndLineUI();
  BetChanged();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  if (info.freeSpins >= 1) return ResumeFreeSpins(info.freeSpins);
  if (screen().Coins() < Config().MinXuPlayGame && !Tr(kMinimumCoins).empty()) {
    // The message names the least in plain digits, as the server's texts write it.
    screen().Show(SLOTS::PopupRole::Error, Tr(kMinimumCoins, std::to_string(Config().MinXuPlayGame * kRate)));
  }
}

void ThanTaiMachine::SwitchIntroTab(bool freeSpin) {
  screen().PlayTap();
  if (introFreeSpin_ == freeSpin) return;
  introFreeSpin_ = freeSpin;
  const Ref<Node> intro = node().Find("Intro");
  if (!intro) return;
  SetVisible(*intro, "Box/FreeSpin", freeSpin);
  SetVisible(*intro, "Box/Bonus", !freeSpin);
  SetVisible(*intro, "Box/Tabs/FreeSpinTab/Selected", freeSpin);
  SetVisible(*intro, "Box/Tabs/BonusTab/Selected", !freeSpin);
}

void ThanTaiMachine::OnButtonLinesOnColumnPressed(int index) {
  if (index < 0 || index >= static_cast<int>(bet_.lineCounts().size())) return;
  screen().ChangeBet(index, bet_.betIndex());
}

void ThanTaiMachine::BetChanged() {
  node().Need<SLOTS::PayLinesView>().ShowInPlay(bet_.Lines());
  for (int index = 0; index < kLineCounts; ++index) {
    SetVisible(node(), "Frame/LineCounts/Count" + std::to_string(index) + "/Chosen", index == bet_.lineIndex());
  }
}

// The request.

void ThanTaiMachine::UnlightWins() {
  flags.showLines = false;
  LightWins(false);
  node().Need<SLOTS::PayLinesView>().HideAll();
}

void ThanTaiMachine::PrepareSpin() {
  // An ordinary spin turns every reel, whatever the last result held: all five land on its answer.
  followUp_ = false;
  Stop(kBigWinTask);
  node().Need<SLOTS::WinPopups>().Hide();
  flags.bigWin = flags.superBigWin = false;
  UnlightWins();
  ShowResultLines(node(), {});
  screen().Play(ThanTaiSound::soundSpin);
  TintSpinText(node(), false);
}

bool ThanTaiMachine::RequestFollowUp() {
  if (!SendSpin()) return false;
  followUp_ = true;
  Start(ShiftForRespin(), kShiftTask);
  return true;
}

Task ThanTaiMachine::ShiftForRespin() {
  co_await Seconds(kShiftDelay);
  SLOTS::ShowColumnWin(node());
  screen().Play(ThanTaiSound::soundPushColumn);
  reels().ShiftColumnsToTheRight(kShiftSeconds);
  co_await Seconds(kShiftDelay);
  reels().StartReel(0);
  After(kLinesShown, [this] { ShowResultLines(node(), {}); });
}

// The answer.

bool ThanTaiMachine::ReadResult(const ThanTaiSpinSlotResultContent& record) {
  SpinCheck check = CheckSpinResult(record, World::Current().random());
  if (!check.spin) {
    Log::Warn("ThanTai dropped a spin result: {}", check.refused);
    return false;
  }
  result_ = std::move(check.spin);
  // Whether the next spin holds four reels follows the winning lines, not the server's flag.
  currentH4FC = !result_->wins.empty();
  return true;
}

void ThanTaiMachine::OnRefused() { Stop(kShiftTask); }

Task ThanTaiMachine::Land() {
  if (followUp_) {
    co_await Seconds(kSpinEnd);
    co_await Until([this] { return !IsRunning(kShiftTask); });
    reels().LandReel(0, result_->board, kFirstStop);
    co_await Until([this] { return !reels().IsMoving(); });
    // The four held reels are what the server says; where it says otherwise, its reels stand.
    if (reels().board() != result_->board) {
      Log::Warn("ThanTai's re-spin holds other reels than the ones on screen: the server's stand");
      reels().Show(result_->board);
    }
  } else {
    if (flags.free) {
      // The spins left are the server's count: a spin that it took, whose result was dropped, is gone too.
      flags.freeLeft = std::max(result_->freeSpins, 0);
      ShowFreeCount(node(), flags.freeLeft);
    }
    reels().Land(result_->board, SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
    co_await Until([this] { return !reels().IsMoving(); });
  }
  co_await RealSeconds(kSpinEnd);
  Evaluate();
}

// What landed.

void ThanTaiMachine::Evaluate() {
  nextDecided_ = false;
  nextAfter_.reset();
  const SLOTS::Board& board = reels().board();
  const std::size_t selected = std::min<std::size_t>(lines_.size(), bet_.Lines());
  wins_ = SLOTS::EvaluateLines(board, std::span(lines_).first(selected), ThanTaiLineRules(), ThanTaiPayTable());
  if (std::ranges::count(board.cells(), kJackpot) >= kFeatureCount) cells_->LightEvery(kJackpot);
  CheckMiniGame();
  CheckScatter();
  // The lines are traced last: a won line shows even beside three jackpot or bonus symbols.
  hasWinALine_ = !wins_.empty();
  flags.showLines = hasWinALine_;
  freeAtEvaluation_ = flags.free;
}

void ThanTaiMachine::CheckMiniGame() {
  const SLOTS::Board& board = reels().board();
  if (!Config().EnableMiniGame || std::ranges::count(board.cells(), kBonus) < kFeatureCount) return;
  flags.bonus = true;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (board.At(column, row) != kBonus) continue;
      cells_->LightPlain(column, row);
      if (const Ref<Node> mark = node().Find("Frame/_bonusMark")) cells_->Mark(column, row, *mark, kBonusMarkSeconds);
    }
  }
}

void ThanTaiMachine::CheckScatter() {
  if (std::ranges::count(reels().board().cells(), kScatter) < kFeatureCount) return;
  flags.free = true;
  flags.freeLeft = result_->freeSpins;
  cells_->LightEvery(kScatter);
}

void ThanTaiMachine::LightWins(bool on) {
  for (const SLOTS::LineWin& win : wins_) {
    cells_->LightLine(win, on);
    if (on) node().Need<SLOTS::PayLinesView>().Show(win.line, true);
  }
}

// The stages.

bool ThanTaiMachine::LinesDue() const {
  // The server holds four reels only for a result with winning lines: without them there is nothing to re-spin.
  return hasWinALine_ && flags.showLines && currentH4FC && !flags.jackpot;
}

void ThanTaiMachine::Next(std::optional<double> seconds) {
  nextDecided_ = true;
  nextAfter_ = seconds;
}

SLOTS::SpinStage ThanTaiMachine::LinesStage() {
  return {"lines", [this] { return LinesDue(); }, [this] { return ShowLinesAndRespin(); }};
}

Task ThanTaiMachine::ShowLinesAndRespin() {
  LightWins(true);
  if (!wins_.empty()) screen().Play(sounds().winLine);
  ShowResultLines(node(), result_->wins);
  flags.won += result_->coinWin;
  screen().UpdateWiningAmount();
  CheckBigWin();
  co_await Seconds(kLinesShown);
  UnlightWins();
  co_await cycle().FollowUp();
  // The re-spin's own lines go on with the chain; a refused one has ended it.
  if (!cycle().IsIdle() && LinesDue()) cycle().AddNext(LinesStage());
}

Task ThanTaiMachine::ShowJackpot() {
  co_await node().Need<SLOTS::JackpotBoard>().ShowWon(flags.jackpotWon);
  flags.jackpot = false;
  screen().UpdateGUI();
  // The spin's own lines come after the dialog, and their re-spin, whether auto play is on or not.
  if (LinesDue()) {
    co_await Seconds(kJackpotToLines);
    cycle().AddNext(LinesStage());
  } else if (screen().IsAutoSpin()) {
    Next(kNextSpin);
  }
}

Task ThanTaiMachine::PlayTower() {
  // A refused tower is given up: the spin that won it ends, and the player may play on.
  co_await StartBonus(json::ToValue(ThanTaiStartMiniGameContent{}));
  if (BonusRefused()) {
    flags.bonus = false;
    co_return;
  }
  flags.won = 0;
  screen().UpdateWiningAmount();
  // The reels turn once more on what they showed while the tower comes up.
  reels().StartSpin();
  reels().Land(reels().board(), SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
  co_await ThanTaiMiniGame::instance()->Play();
  flags.bonus = false;
  if (screen().IsAutoSpin()) {
    Next(kNextSpin);
  } else if (flags.free) {
    co_await Seconds(kTowerToFreeSpins);
  }
}

Task ThanTaiMachine::FreeSpinDoors(int spins) {
  screen().SetGuiButtonState(false);
  TintSpinText(node(), false);
  screen().Play(sounds().freeSpinBegin);
  SetVisible(node(), "FreeParticle", true);
  co_await Seconds(kFreeParticle);
  screen().Play(ThanTaiSound::soundFreeSpinOpenDoor);
  OpenDoors(node(), true);
  FreeBackground(node(), true);
  co_await node().Need<SLOTS::FreeSpinSeries>().Won(spins);
  OpenDoors(node(), false);
}

Task ThanTaiMachine::DelayPlayScatter() {
  if (!isPlayingScatter) {
    // The chain's win is the server's to credit: the coins shown are the ones it reports.
    flags.won = 0;
    screen().UpdateGUI();
    screen().UpdateWiningAmount();
    isPlayingScatter = true;
    co_await FreeSpinDoors(flags.freeLeft);
    Next(0);
  } else if (flags.freeLeft < 1) {
    co_await node().Need<SLOTS::FreeSpinSeries>().End();
    Next(screen().IsAutoSpin() ? std::optional<double>(kNextSpin) : std::nullopt);
  } else {
    if (result_) flags.freeLeft = result_->freeSpins;
    Next(kNextSpin);
  }
}

void ThanTaiMachine::ResumeFreeSpins(int spins) {
  if (!cycle().IsIdle() || spins < 1) return;
  flags.free = true;
  isPlayingScatter = true;
  flags.freeLeft = spins;
  Start(
      [this, spins]() -> Task {
        co_await FreeSpinDoors(spins);
        cycle().Spin();
      },
      "resume");
}

void ThanTaiMachine::OnFreeStarted(int) { screen().ShowTimeCountdownNotification(Tr(kAutoFreeSpins), 4); }

void ThanTaiMachine::OnFreeEnded() {
  isPlayingScatter = false;
  FreeBackground(node(), false);
  TintSpinText(node(), true);
}

Task ThanTaiMachine::ShowBigWin() {
  SLOTS::WinPopups& popups = node().Need<SLOTS::WinPopups>();
  if (screen().IsAutoSpin()) {
    screen().SetBetButtonState(true);
    co_await popups.Show(flags.won, flags.superBigWin);
    co_await Seconds(kAutoPause);
    Next(0);
  } else {
    // By hand the popup counts while the player may already play again.
    Start(popups.Show(flags.won, flags.superBigWin), kBigWinTask);
  }
}

std::vector<SLOTS::SpinStage> ThanTaiMachine::Stages() {
  return {LinesStage(),
          {"jackpot", [this] { return flags.jackpot; }, [this] { return ShowJackpot(); }},
          {"tower", [this] { return flags.bonus; }, [this] { return PlayTower(); }},
          {"free spins", [this] { return flags.free; }, [this] { return DelayPlayScatter(); }},
          {"big win",
           [this] {
             // A series' wins are told by its own total, not by a popup once it has ended.
             return flags.bigWin && !freeAtEvaluation_ && !flags.free && !flags.bonus && !flags.showLines &&
                    !flags.jackpot;
           },
           [this] { return ShowBigWin(); }}};
}

std::optional<double> ThanTaiMachine::NextSpinAfter() {
  if (nextDecided_) return nextAfter_;
  if (!screen().IsAutoSpin()) return std::nullopt;
  screen().SetBetButtonState(true);
  return kAutoPause;
}

void ThanTaiMachine::EndFeatures() {
  // A series whose spin is asked for again goes on; only the tower, if one was open, closes.
  if (cycle().IsRetryPending() && flags.free) {
    if (!flags.bonus) return;
    flags.bonus = false;
    if (ThanTaiMiniGame* tower = ThanTaiMiniGame::instance()) tower->Close();
    return;
  }
  if (!flags.free && !isPlayingScatter && !flags.bonus) return;
  Log::Warn("ThanTai's spin cycle ended with a feature open: it is closed, and the machine is the player's again");
  flags.free = isPlayingScatter = flags.bonus = false;
  flags.freeLeft = -1;
  FreeBackground(node(), false);
  OpenDoors(node(), false);
  ShowFreeCount(node(), -1);
  TintSpinText(node(), true);
  if (ThanTaiMiniGame* tower = ThanTaiMiniGame::instance()) tower->Close();
}

void ThanTaiMachine::OnIdle() {
  // The cycle stops with auto play on, or a feature open, only when a refusal cut it short. A series whose spin is
  // asked for again goes on, auto play with it.
  if (screen().IsAutoSpin() && !(cycle().IsRetryPending() && flags.free)) screen().OnAutoSpin();
  EndFeatures();
  if (!flags.free) TintSpinText(node(), true);
  screen().OnSpinComplete();
}

// What the spin cycle shows.

ZUVI_SCRIPT(ThanTaiMachine)

}  // namespace ZUVI::XARN::THANTAI
