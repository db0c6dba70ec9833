#include "games/slots/lucky/lucky_machine.h"

#include <algorithm>
#include <memory>

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/line_choice.h"
#include "games/slots/kit/rules/server_wins.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/win_display.h"
#include "games/slots/notify/bet_chips.h"
#include "games/slots/notify/error_resume.h"
#include "games/slots/notify/line_panel.h"
#include "games/slots/notify/play_history.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::LUCKY {
namespace {

/// Every amount counts a step each 0.08 s and swells by a fifth for a second as it lands.
constexpr float kAmountTick = 0.08f;
constexpr float kAmountPunch = 0.2f;

constexpr char kLinesTask[] = "lines";
constexpr double kAmountSeconds = 0.5;
/// Free spins a series may say are left; more is a fault of the result.
constexpr int kMostFreeSpins = 500;

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.LuckySlot; }

const SLOTS::SlotSounds kSounds{"lk_"};
std::string Sound(std::string_view role) { return kSounds.Named(role); }

/// Five reels of nine symbols a strip, the visible three in a frame, that land with a drop.
SLOTS::ReelProfile LuckyReels() {
  return SLOTS::DroppingReels(kReels, kRows, 150, 118, 2400, 300, "lk_", kFirstId - 1, kLastId - 1);
}

SLOTS::MachineProfile Profile() {
  return {.sounds = kSounds,
          .session = {.answerSeconds = 0,
                      .host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::Disconnect},
                      .checkBeforeSending = true,
                      .exitOnRoomLeave = true},
          .startUp = {.intro = false},
          .reelsOnRequest = false,
          .nextSpinSeconds = kControlsBack,
          .leastCoinsAtPlay = false};
}

}  // namespace

void LuckyMachine::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  lines_ = SLOTS::PayLinesOf(Config().Lines, kReels, kRows).value_or(std::vector<SLOTS::PayLine>{});
  if (static_cast<int>(lines_.size()) != kLines) Log::Warn("Lucky's configured lines are not twenty lines of five");
  std::vector<std::int64_t> levels(Config().ListBet.begin(), Config().ListBet.end());
  bet_ = SLOTS::AddedLevelLineStake(kLines, levels, SLOTS::LevelCap::None);
  // The coins may equal the stake; a stake above them comes down a level, then a line, and goes out.
  bet_.SetTests({.choose = SLOTS::CoinTest::Below, .spin = SLOTS::CoinTest::AtMost, .lower = SLOTS::CoinTest::Below});
  bet_.lines().ChooseFirst();
  Setup(Profile(),
        {.keys = {.autoOn = "key_slot_lucky_start_auto_spin",
                  .autoOff = "key_slot_lucky_stop_auto_spin",
                  .notEnoughToPlay = "key_slot_lucky_not_enaugh_coin_to_play",
                  .notEnoughToBet = "key_slot_lucky_not_enaugh_coin_to_bet"},
         .controls = {"Bottom/Spin", "Top/Help", "Top/History"},
         .betControls = {"Bottom/Reset", "Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Levels/Level0",
                         "Bottom/Levels/Level1", "Bottom/Levels/Level2", "Bottom/Levels/Level3", "Bottom/Lines/Open"},
         .dropUp = "",
         .amountSeconds = kAmountSeconds,
         .countTick = kAmountTick,
         .countPunch = kAmountPunch,
         .leastCoins = 0,
         .spinsAfterStepDown = true,
         .back = SLOTS::BackButton::Ask,
         .tapSound = Sound("bet")},
        {.clearWins = [this] { ClearWins(); }}, bet_);
  RegisterCommands();
  SetUpLinesAndBet();
}

void LuckyMachine::RegisterCommands() {
  session().On<LuckyApplyFirstSlotInfoContent>(
      LuckyCmdIndex::LuckyApplyFirstSlotInfoCmdIndex,
      [this](const LuckyApplyFirstSlotInfoContent& record) { firstInfo_ = record; });
  OnResult<LuckySpinSlotResultContent>(LuckyCmdIndex::LuckySpinSlotResultCmdIndex,
                                       [this](const LuckySpinSlotResultContent& record) { return ReadResult(record); });
  // The winners' feed comes, and shows nothing here.
  session().On<SLOTS::HonourContent>(LuckyCmdIndex::LuckyVinhDanhResultCmdIndex, [](const SLOTS::HonourContent&) {});
  session().onMatchId.Connect(this, [this](std::int64_t id) { matchId_ = id; });
}

void LuckyMachine::SetUpLinesAndBet() {
  const auto changed = [this] {
    ClearWins();
    ShowBetAndLines();
  };
  const auto allowed = [this] { return MayChange(); };
  node().Need<SLOTS::LinePanel>().Setup(
      {.keptLastKey = "key_slot_lucky_minimum_bet_column",
       .unaffordableKey = "key_slot_lucky_not_enaugh_coin_to_bet_column",
       .tapSound = Sound("bet")},
      {.allowed = allowed,
       .toggled =
           [this](int line) {
             // The line shows over the reels for a second.
             ShowLine(line, true);
             After(1, [this, line] { ShowLine(line, false); }, "line" + std::to_string(line));
           },
       .changed = changed},
      bet_, screen());
  node().Need<SLOTS::BetChips>().Setup({.chipSound = Sound("chip"),
                                        .moreKey = "key_slot_lucky_bet_more",
                                        .cancelKey = "key_slot_lucky_cancel_bet",
                                        .notEnoughKey = "key_slot_lucky_not_enaugh_coin_to_bet",
                                        .testsTotal = true},
                                       {.allowed = allowed, .changed = changed}, bet_, screen());
  node().Need<SLOTS::PlayHistory>().Setup(kHistoryRows, "History/Box/Rows");
  // An error pauses auto spin: two seconds later the spin goes again, half a second after the OK when that comes first.
  node().Need<SLOTS::ErrorResume>().Setup({.resumeSeconds = 2, .retrySeconds = 0.5}, screen(), session(), cycle());

  Node& root = node();
  BindTap(root, "OnLuckyAuto", this, [this] {
    if (!flags.free) return screen().OnAutoSpin();
    screen().PlayTap();
    screen().ShowNotification(Tr("key_slot_lucky_auto_spin_free_game"));
  });
  for (const bool open : {true, false}) {
    BindTap(root, open ? "OnShowHistory" : "OnCloseHistory", this, [this, open] {
      screen().PlayTap();
      SetVisible(node(), "History", open);
    });
  }
  BindTap(root, "OnHelp", this, [this] {
    screen().PlayTap();
    // The portal's rules page of the machine, over the screen; the machine's own pages where the portal keeps none.
    // Either closes with one back.
    const std::string link = Service<DuvEz>().GetData<std::string>(DuvEz::HelpLinkKey(XarnGameType::SlotLucky));
    if (!link.empty()) return Service<DuvEz>().Notify(KeyAction::WebView_ShowPopupSlot, link);
    screen().popups().Show("Help");
  });
  BindTap(root, "OnCloseHelp", this, [this] {
    screen().PlayTap();
    if (screen().popups().IsShown("Help")) screen().popups().Close();
  });
}

void LuckyMachine::OnStarted() {
  reels().Build(LuckyReels(), Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, [this](int) { screen().Play(sounds().reelStop); });
  SetFreeFace(false, 0);
  ShowBetAndLines();
}

bool LuckyMachine::MayChange() {
  if (flags.free) {
    screen().ShowNotification(Tr("key_slot_lucky_free_game_can_not_change_bet_value"));
    return false;
  }
  return !IsSpinning();
}

// The start: a series the server still holds takes its lines and bet back directly, and waits for a tap.

void LuckyMachine::Resume() {
  const LuckyInfoFreeSpin& held = firstInfo_->ifs;
  if (held.fs < 1) return;
  const std::optional<HeldSeries> series = HeldSeriesOf(held);
  if (!series || held.fs > kMostFreeSpins) {
    return Log::Warn("Lucky dropped a held series of {} spins on '{}' at {}", held.fs, held.ddc, held.bm);
  }
  bet_.lines().Set(series->lines);
  bet_.SetBetPerLine(series->betPerLine);
  flags.free = true;
  flags.freeLeft = held.fs;
  seriesSpins_ = 0;
  // A series held by the server plays on from the player's tap and ends with its last spin, with no summary.
  ending_ = true;
  SetFreeFace(true, held.fs);
  ShowBetAndLines();
  screen().PlayMusic(sounds().freeSpinMusic);
}

// The spin.

void LuckyMachine::PrepareSpin() {
  ClearWins();
  played_ = bet_.lines().Chosen();
  betPerLine_ = bet_.BetPerLine();
}

bool LuckyMachine::ReadResult(const LuckySpinSlotResultContent& record) {
  if (record.c < 0 || record.fs < 0 || record.fs > kMostFreeSpins) {
    Log::Warn("Lucky dropped a spin result out of its bounds: {}", json::Serialize(json::ToValue(record)));
    return false;
  }
  // A result with no reels leaves the symbols standing as they are; it still pays what it says.
  SLOTS::Board board = reels().board();
  if (!record.tr.empty()) {
    const std::optional<SLOTS::Board> ids = SLOTS::ParseReels(record.tr, kReels, kRows);
    if (!ids) {
      Log::Warn("Lucky dropped a spin result whose reels do not read: {}", json::Serialize(json::ToValue(record)));
      return false;
    }
    for (int column = 0; column < kReels; ++column) {
      for (int row = 0; row < kRows; ++row) {
        // A cell left at -1 lands on a symbol drawn from the eleven.
        int id = ids->At(column, row);
        if (id == -1) id = World::Current().random().Int(kFirstId, kLastId + 1);
        if (id < kFirstId || id > kLastId) {
          Log::Warn("Lucky dropped a spin result with a symbol {} it has not", id);
          return false;
        }
        board.Set(column, row, id - 1);
      }
    }
  }
  result_ = record;
  board_ = std::move(board);
  multipliers_ = SLOTS::ParseLineMultipliers(record.rd, played_.size());
  return true;
}

Task LuckyMachine::Land() {
  screen().Play(Sound("scroll"));
  reels().Land(board_, SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
  co_await Until([this] { return !reels().IsMoving(); });
  co_await Seconds(kCheckDelay);
  wins_ = SLOTS::MultiplierLineWins(multipliers_, played_, board_, lines_, LuckyLineRules(), betPerLine_);
  WriteHistory();
  if (result_.c < 1) screen().Play(Sound("lose"));
  flags.won += result_.c;
  flags.showLines = !wins_.empty();
  CountSeries(result_);
}

void LuckyMachine::CountSeries(const LuckySpinSlotResultContent& record) {
  if (record.fs >= 1) {
    if (!flags.free) {
      // A series begins: the banner, the scatters lit, and auto spin put by until it is over.
      seriesStarts_ = true;
      ending_ = false;
      seriesSpins_ = 0;
      if (screen().IsAutoSpin()) {
        autoSuspended_ = true;
        screen().SetAutoSpin(false);
      }
      screen().Play(Sound("wild_win"));
      for (int column = 0; column < kReels; ++column) {
        for (int row = 0; row < kRows; ++row) {
          if (board_.At(column, row) != kScatter) continue;
          if (const Ref<Node> glow = reels().Layer(column, row, "Glow")) glow->SetActive(true);
          if (const Ref<Animator> anim = reels().CellAt(column, row).Get<Animator>()) anim->SetTrigger("Scatter");
        }
      }
      screen().PlayMusic(sounds().freeSpinMusic);
    } else {
      ++seriesSpins_;
    }
    flags.free = true;
    flags.freeLeft = record.fs;
    return SetFreeFace(true, record.fs);
  }
  if (!flags.free) return;
  if (!ending_) {
    // The series' last free spin: its summary, and one more spin that goes by itself, whose result ends the mode.
    ++seriesSpins_;
    seriesEnds_ = true;
    ending_ = true;
    flags.freeLeft = 0;
    SetFreeFace(false, 0);
    screen().PlayMusic(sounds().mainMusic);
    return;
  }
  // The spin after the summary, or the last of a series resumed on entry: back to the table, with no notice.
  ending_ = false;
  flags.free = false;
  flags.freeLeft = -1;
  SetFreeFace(false, 0);
  screen().PlayMusic(sounds().mainMusic);
  if (std::exchange(autoSuspended_, false)) screen().SetAutoSpin(true);
}

std::vector<SLOTS::SpinStage> LuckyMachine::Stages() {
  return {{"series", [this] { return seriesStarts_; },
           [this]() -> Task {
             seriesStarts_ = false;
             co_await FlyBanner(flags.freeLeft);
           }},
          {"win", [this] { return flags.won >= 1 && wins_.empty(); },
           [this]() -> Task {
             screen().UpdateWiningAmount();
             co_return;
           }},
          {"lines", [this] { return flags.showLines; },
           [this]() -> Task {
             flags.showLines = false;
             // Each line, the first time it shows, rings its coins once and adds them to the win; the last lands on
             // what the server paid.
             const auto counted = std::make_shared<std::size_t>(0);
             const std::int64_t before = flags.won - result_.c;
             SLOTS::WinDisplayHooks hooks{
                 .light = [this](const SLOTS::LineWin& win, bool on) { LightLine(win, on); },
                 .single =
                     [this, counted, before](const SLOTS::LineWin& win) {
                       SetVisible(node(), "Strip", true);
                       SetText(node(), "Strip/Text",
                               Tr("key_slot_lucky_notify_result_spin", win.line + 1, screen().Amount(win.coins)));
                       if (*counted >= wins_.size()) return;
                       ++*counted;
                       screen().Play(Sound("plus_coin"));
                       std::int64_t won = before;
                       for (std::size_t k = 0; k < *counted; ++k) won += wins_[k].coins;
                       if (*counted == wins_.size()) won = flags.won;
                       GAMES::CountingLabel::On(node().At(screen().profile().labels.win))
                           .CountTo(won * screen().profile().rate, static_cast<float>(kAmountSeconds), 0,
                                    screen().CountStyle());
                     }};
             const SLOTS::WinDisplayTimes times{
                 .together = 0, .pause = 0, .each = kLineShown, .gap = kLineStep - kLineShown};
             // The lines go on showing until the next spin; one that goes on by itself comes a second before the
             // last line's second round, and the controls' 0.8 s.
             Start(SLOTS::ShowWins(wins_, std::move(hooks), times, false), kLinesTask);
             if (screen().IsAutoSpin() || flags.free || seriesEnds_) {
               co_await Seconds(std::max(kLineStep * static_cast<double>(wins_.size()) - 1, 0.0));
             }
           }},
          {"summary", [this] { return seriesEnds_; },
           [this]() -> Task {
             seriesEnds_ = false;
             screen().ShowNotification(Tr(CountKey("key_slot_lucky_ui_free_spin_win", seriesSpins_),
                                          screen().Amount(flags.won), seriesSpins_));
             co_await Seconds(kSummarySeconds - kNoticeSeconds);
           }}};
}

std::optional<double> LuckyMachine::NextSpinAfter() {
  if (flags.free) return flags.freeLeft >= 1 || ending_ ? std::optional(kControlsBack) : std::nullopt;
  if (!screen().IsAutoSpin()) return std::nullopt;
  return kControlsBack;
}

Task LuckyMachine::FlyBanner(int spins) {
  Node& banner = node().At("FreeBanner");
  SetText(banner, "Text", Tr(CountKey("key_slot_lucky_ui_free_spin_content", spins), spins));
  co_await Seconds(kBannerAfter);
  banner.SetPosition(Vec3(-1200, 150, 0));
  banner.SetActive(true);
  MoveTo(banner, Vec3(0, 150, 0), kBannerIn);
  // It starts to leave two seconds after it started to come in.
  co_await Seconds(kBannerHold);
  MoveTo(banner, Vec3(1200, 150, 0), kBannerOut);
  co_await Seconds(kBannerOut);
  banner.SetActive(false);
}

// What the table shows.

void LuckyMachine::ShowBetAndLines() {
  SetText(node(), "Bottom/Lines/Value", std::to_string(bet_.lines().Count()));
  GAMES::CountingLabel::On(node().At("Bottom/Bet/Value"))
      .CountTo(bet_.BetPerLine() * profile().rate, static_cast<float>(kAmountSeconds), 0, screen().CountStyle());
  screen().UpdateCoinAndLineUI();
  for (int line = 0; line < kLines; ++line) {
    SetVisible(node(), "Frame/Marks/Mark" + std::to_string(line + 1) + "/On", bet_.lines().IsChosen(line));
  }
  node().Need<SLOTS::LinePanel>().Mark();
}

void LuckyMachine::ShowLine(int line, bool on) {
  if (const Ref<Node> picture = node().Find("Frame/Lines/Line" + std::to_string(line + 1))) picture->SetActive(on);
}

void LuckyMachine::LightLine(const SLOTS::LineWin& win, bool on) {
  ShowLine(win.line, on);
  if (win.line < 0 || win.line >= static_cast<int>(lines_.size())) return;
  for (const SLOTS::Cell& cell : LitCells(board_, lines_[win.line])) {
    if (const Ref<Node> glow = reels().Layer(cell.column, cell.row, "Glow")) glow->SetActive(on);
    const int symbol = board_.At(cell.column, cell.row);
    if (const Ref<Animator> anim = reels().CellAt(cell.column, cell.row).Get<Animator>()) {
      anim->SetTrigger(on && symbol == kWild ? "Wild" : "Idle");
    }
  }
  if (!on) SetVisible(node(), "Strip", false);
}

void LuckyMachine::ClearWins() {
  Stop(kLinesTask);
  for (int line = 0; line < kLines; ++line) ShowLine(line, false);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (const Ref<Node> glow = reels().Layer(column, row, "Glow")) glow->SetActive(false);
      if (const Ref<Animator> anim = reels().CellAt(column, row).Get<Animator>()) anim->SetTrigger("Idle");
    }
  }
  SetVisible(node(), "Strip", false);
}

void LuckyMachine::SetFreeFace(bool free, int left) {
  SetVisible(node(), "Bottom/Spin/Label", !free);
  SetVisible(node(), "Bottom/Spin/Free", free);
  SetText(node(), "Bottom/Spin/Free/Count", std::to_string(left));
}

void LuckyMachine::WriteHistory() {
  std::vector<std::string> played, won;
  for (const int line : played_) played.push_back(std::to_string(line + 1));
  for (const SLOTS::LineWin& win : wins_) won.push_back(std::to_string(win.line + 1));
  node().Need<SLOTS::PlayHistory>().Add(
      {.match = "#" + std::to_string(matchId_),
       .lines = played_.size() == kLines ? Tr("key_slot_lucky_ui_history_all") : Join(played, ","),
       .stake = screen().Amount(betPerLine_ * static_cast<std::int64_t>(played_.size())),
       .winningLines = result_.c < 1 ? "0" : Join(won, ","),
       .won = screen().Amount(result_.c)});
}

ZUVI_SCRIPT(LuckyMachine)

}  // namespace ZUVI::XARN::LUCKY
