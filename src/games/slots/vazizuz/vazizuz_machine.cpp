#include "games/slots/vazizuz/vazizuz_machine.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/prize_wheel.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_pages.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::SAMURAI {
namespace {

constexpr char kFlashTask[] = "flash";
constexpr char kAutoOff[] = "key_slot_samurai_message_notify_auto_off_effect";
constexpr char kMinimumCoins[] = "key_slot_samurai_message_not_enough_minimum_money";
constexpr double kFlash = 1.25;
constexpr double kCoversBreak = 1.5;
constexpr char kWheelAutoTask[] = "wheel auto";
constexpr char kAutoPlayWheel[] = "key_slot_samurai_message_notify_auto_play_mini_game";
constexpr char kAutoStopWheel[] = "key_slot_samurai_message_notify_auto_stop_mini_game";
constexpr double kWheelLeftAlone = 10;  ///< Untouched this long, the wheel counts down to spinning itself.
constexpr float kWheelIdleTurn = -50;   ///< Degrees a second, before the spin.
constexpr float kWheelFastTurn = -270;  ///< Degrees a second, from the spin to the answer.
constexpr char kWheelEnds[] = "key_slot_samurai_message_notify_auto_off_mini_game";
constexpr std::int64_t kLeastCoinsToSpin = 1000;
constexpr std::array<std::string_view, kSymbolCount> kTriggers{
    "Wild", "Scatter", "SamuraiXanh", "SamuraiDo", "Tranh", "Non", "A", "K", "Q", "J", "10", "Kiem", "NoHu"};
const SLOTS::SlotSounds kSounds{"vz_"};

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.Vazizuz; }

SLOTS::ReelProfile Reels() {
  SLOTS::ReelProfile reels = SLOTS::DroppingReels(kReels, 7, 112, 62, 2400, 300, "vz_", kFillerFirst, kFillerLast);
  reels.heights = Heights(false);
  return reels;
}

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, 1);
  // A win counts by its exact ratio to the bet: 12.5 times the bet counts 10 s.
  SLOTS::CountByRatio(features.popups, wins);
  features.popups.countdown = features.jackpots.countdown = kAutoOff;
  // The tiers' labels count straight to each amount of the server, in three seconds.
  features.jackpots.counting = SLOTS::JackpotCounting::Straight;
  SLOTS::FreeSpinProfile& free = features.freeSpins;
  free.types = 0;
  free.countSeconds = free.endSeconds = static_cast<double>(wins.free.DurationCountDown);
  free.afterCount = 0;
  free.nothingWonInPanel = true;
  free.spinIcon = "Bottom/Spin/Label";
  free.countNotice = "key_slot_samurai_message_notify_auto_free_spin";
  free.endNotice = kAutoOff;
  free.nothingWon = "key_slot_samurai_free_spin_no_win";
  free.soundCount = kSounds.freeSpinBegin;
  features.feeds.honourKeys = {"key_slot_samurai_vinhdanh_minigame", "key_slot_samurai_vinhdanh_freespin",
                               "key_slot_samurai_vinhdanh_win_normal", "key_slot_samurai_vinhdanh_win_medium",
                               "key_slot_samurai_vinhdanh_win_large"};
  return {.sounds = kSounds,
          .session = {.host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::CallBack},
                      .lateAnswerHidesPopup = true},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .nextSpinSeconds = 1,
          .countsSpendings = true,
          .leastCoinsAtPlay = false};
}

}  // namespace

void VazizuzMachine::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  lines_ = PayLinesOf(Config().Lines).value_or(*PayLinesOf(XarnGamesConfig().Vazizuz.Lines));
  bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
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
                                                  .frameless = {kScatter, kSword, kJackpot}});
  std::vector<std::string> betControls{"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus",
                                       "Bottom/Max"};
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/Help"});
  Setup(Profile(),
        {.keys = {.autoOn = "key_slot_samurai_message_notify_on_auto_spin",
                  .autoOff = "key_slot_samurai_message_notify_off_auto_spin",
                  .stepDown = "key_slot_samurai_message_notify_decrease_bet_money",
                  .notEnoughToPlay = "key_slot_samurai_message_not_enough_money_to_play",
                  .notEnoughToBet = "key_slot_samurai_message_not_enough_money_to_bet",
                  .minimumCoins = kMinimumCoins},
         .controls = std::move(controls),
         .betControls = std::move(betControls),
         .amountSeconds = 1,
         .leastCoins = std::max<std::int64_t>(Config().MinXuPlayGame, 0),
         .back = SLOTS::BackButton::Ask},
        {.clearWins = [this] { cells_->UnlightAll(); }}, bet_);
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::SamuraiSlot, .payTable = "", .tutorialPages = 7, .noRules = SLOTS::NoRulesPage::Nothing},
      {.tap = [this] { screen().PlayTap(); }});
  node().At<SLOTS::PrizeWheel>("Wheel/Wheel").Setup({.prizes = static_cast<int>(kWheelSectors.size()), .turns = 3});
  BindTap(node(), "OnWheelSpin", this, [this] { SpinWheel(); });
  BindTap(node(), "OnWheelStop", this, [this] { SendStop(); });
  BindTap(node(), "OnWheelClose", this, [this] {
    screen().PlayTap();
    wheelClosed_ = true;
  });
  RegisterCommands();
}

void VazizuzMachine::RegisterCommands() {
  session().On<SamuraiApplyFirstSlotInfoContent>(SLOTS::LineSlotCmd::kFirstInfo, [this](const auto& record) {
    if (record.ifs.fs < 0 || record.ifs.bm < 0 || record.ing.migp < 0 || record.ing.migpmx < 0) {
      Log::Warn("Vazizuz dropped a first info out of its bounds: {}", json::Serialize(record));
      firstInfo_ = SamuraiApplyFirstSlotInfoContent{};
      return;
    }
    firstInfo_ = record;
  });
  OnResult<SamuraiSpinSlotResultContent>(SLOTS::LineSlotCmd::kSpinResult,
                                         [this](const auto& record) { return ReadResult(record); });
  session().On<SamuraiChooseItemMiniGameResultContent>(SamuraiCmdIndex::SamuraiChooseItemMiniGameCmdIndex,
                                                       [this](const auto& record) {
                                                         if (!stopSent_ || landing_) {
                                                           return Log::Warn("Vazizuz dropped a wheel it did not stop");
                                                         }
                                                         session().StopWatch();
                                                         landing_ = record;
                                                       });
}

void VazizuzMachine::OnStarted() {
  reels().Build(Reels(), Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, [this](int) { screen().Play(sounds().reelStop); });
}

void VazizuzMachine::SpinWheel() {
  if (wheelSpun_ || !flags.bonus) return;
  wheelSpun_ = true;
  screen().PlayTap();
  Stop(kWheelAutoTask);
  screen().notices().Clear();
  Node& panel = node().At("Wheel");
  SetVisible(panel, "Spin", false);
  SetVisible(panel, "Stop", true);
  // Spun and left alone, the wheel counts down to its own stop.
  const double countdown = std::max(Config().CountDownTimeAutoPlayMiniGame, 0);
  Start(
      [this, countdown]() -> Task {
        screen().ShowTimeCountdownNotification(Tr(kAutoStopWheel), countdown);
        co_await Seconds(countdown);
        SendStop();
      },
      kWheelAutoTask);
}

void VazizuzMachine::SendStop() {
  if (!wheelSpun_ || stopSent_ || !flags.bonus) return;
  stopSent_ = true;
  screen().PlayTap();
  Stop(kWheelAutoTask);
  screen().notices().Clear();
  session().Send(SamuraiCmdIndex::SamuraiChooseItemMiniGameCmdIndex, SamuraiChooseItemMiniGameContent{});
  session().WatchAnswer();
}

void VazizuzMachine::Resume() {
  const SamuraiApplyFirstSlotInfoContent& info = *firstInfo_;
  const int held = static_cast<int>(SplitNonEmpty(info.ifs.ddc, ",").size());
  if (held >= 10) RestoreBet(held, info.ifs.bm);
  screen().UpdateCoinAndLineUI();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  ShowMeter(info.ing.micoin, info.ing.migp, info.ing.migpmx);
  if (info.ifs.fs >= 1) {
    screen().SetGuiButtonState(false);
    Mirror(true);
    node().Need<SLOTS::FreeSpinSeries>().Granted(info.ifs.fs);
    return;
  }
  if (screen().Coins() < Config().MinXuPlayGame && !Tr(kMinimumCoins).empty()) {
    screen().Show(SLOTS::PopupRole::Error, Tr(kMinimumCoins, Config().MinXuPlayGame));
  }
}

void VazizuzMachine::Mirror(bool mirrored) {
  if (mirrored_ == mirrored) return;
  // What is lit stands on the reels as they were.
  Stop(kFlashTask);
  cells_->UnlightAll();
  // Only still reels turn round; the machine's look follows them.
  if (!reels().ReverseColumns()) return Log::Warn("Vazizuz's reels did not turn round: they were moving");
  mirrored_ = mirrored;
  SetPicture(node(), "Background", mirrored ? "vz_background_free" : "vz_background");
}

void VazizuzMachine::OnFreeEnded() { Mirror(false); }

// The spin.

void VazizuzMachine::PrepareSpin() {
  Stop(kFlashTask);
  cells_->UnlightAll();
  ShowCovers(false);
  SetText(node(), "Strip/Text", "");
  wins_.clear();
  covers_.clear();
  landing_.reset();
  stopSent_ = false;
  if (flags.free) {
    --flags.freeLeft;
    node().Need<SLOTS::FreeSpinSeries>().ShowCount(std::max(flags.freeLeft, 0));
  }
}

bool VazizuzMachine::ReadResult(const SamuraiSpinSlotResultContent& record) {
  // The data's reels in their own order; the mirrored machine shows them the other way round.
  const std::optional<SLOTS::Board> board = ReadBoard(record.tr, World::Current().random());
  const std::optional<std::vector<SLOTS::Cell>> covers = ReadCovers(record.cdl, mirrored_);
  if (!board || !covers || !IsValid(record, static_cast<int>(lines_.size()))) {
    Log::Warn("Vazizuz dropped a spin result it cannot show: {}", json::Serialize(record));
    return false;
  }
  result_ = record;
  shown_ = mirrored_ ? board->ReversedColumns() : *board;
  covers_ = *covers;
  return true;
}

Task VazizuzMachine::Land() {
  reels().Land(shown_, SLOTS::EvenStops(kReels, 2, 0.3));
  co_await Until([this] { return !reels().IsMoving(); });
  ShowCovers(true);
  co_await Seconds(0.5);
  for (const Joined& group : JoinWarriors(shown_, covers_)) {
    reels().SetTall(group.column, group.row, group.rows,
                    "vz_tall_" + std::to_string(group.symbol) + "_" + std::to_string(group.rows));
  }
  if (std::ranges::count(shown_.cells(), kJackpot) >= 3) cells_->LightEvery(kJackpot);
  const std::size_t selected = std::min<std::size_t>(lines_.size(), bet_.Lines());
  const std::vector<SLOTS::PayLine> lines = mirrored_ ? Mirrored(lines_) : lines_;
  wins_ = SLOTS::EvaluateLines(shown_, std::span(lines).first(selected), VazizuzLineRules(), VazizuzPayTable());
  if (std::ranges::count(shown_.cells(), kSword) > 0) {
    cells_->LightEvery(kSword);
    co_await FlySwords();
  }
  if (!covers_.empty()) {
    // The covers break: what they hid stands as the server sent it.
    for (const SLOTS::Cell& cell : covers_) PunchScale(reels().CellAt(cell.column, cell.row), 0.3f, 0.4f);
    ShowCovers(false);
    co_await Seconds(kCoversBreak);
  }
  if (result_.migpmx > 0 && result_.migp >= result_.migpmx) flags.bonus = true;
  if (result_.fs > 0) {
    flags.free = true;
    flags.freeLeft = result_.fs;
  }
  flags.won += result_.c;
  flags.showLines = !wins_.empty();
  // A series tells its wins by its own total; the spin that brings one shows no popup either.
  if (!flags.free) CheckBigWin();
}

void VazizuzMachine::ShowCovers(bool shown) {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < reels().board().Height(column); ++row) {
      const bool covered = shown && std::ranges::find(covers_, SLOTS::Cell{column, row}) != covers_.end();
      if (const Ref<Node> cover = reels().Layer(column, row, "Cover")) cover->SetActive(covered);
    }
  }
}

Task VazizuzMachine::FlySwords() {
  const Ref<Node> sword = node().Find("Frame/_sword");
  const Ref<Node> meter = node().Find("Meter");
  std::vector<Ref<Node>> flying;
  for (int column = 0; sword && meter && column < kReels; ++column) {
    for (int row = 0; row < shown_.Height(column); ++row) {
      if (shown_.At(column, row) != kSword) continue;
      Node& copy = sword->Clone(node());
      copy.SetActive(true);
      copy.SetWorldPosition(reels().CellAt(column, row).WorldPosition());
      MoveTo(copy, meter->WorldPosition(), 0.75f, Space::World).Eased(Ease::InBack);
      flying.emplace_back(copy);
    }
  }
  screen().Play(sounds().bonusPick);
  co_await Seconds(0.75);
  for (const Ref<Node>& done : flying) {
    if (done) done->Destroy();
  }
  ShowMeter(result_.micoin, result_.migp, result_.migpmx);
  co_await Seconds(1);
}

void VazizuzMachine::ShowMeter(std::int64_t coins, int points, int most) {
  SetText(node(), "Meter/Coins", screen().Amount(coins));
  SetText(node(), "Meter/Count", std::to_string(points) + "/" + std::to_string(most));
}

Task VazizuzMachine::Flash() {
  std::string numbers;
  for (const SLOTS::LineWin& win : wins_) numbers += (numbers.empty() ? "" : ", ") + std::to_string(win.line + 1);
  SetText(node(), "Strip/Text", "Lines: " + numbers);
  screen().Play(sounds().winLine);
  // The won symbols flash on and off until the next spin.
  for (bool on = true;; on = !on) {
    for (const SLOTS::LineWin& win : wins_) cells_->LightLine(win, on);
    co_await Seconds(kFlash);
  }
}

Task VazizuzMachine::OpenWheel() {
  Stop(kFlashTask);
  Node& panel = node().At("Wheel");
  SLOTS::PrizeWheel& wheel = panel.At<SLOTS::PrizeWheel>("Wheel");
  FeatureMusic(true, sounds().bonusMusic);
  panel.SetActive(true);
  SetVisible(panel, "Won", false);
  SetVisible(panel, "Spin", true);
  SetVisible(panel, "Stop", false);
  SetInteractable(panel, "Stop", true);
  wheelSpun_ = stopSent_ = false;
  landing_.reset();
  // The wheel turns slowly until it is spun, fast from then on until the answer.
  Start(
      [this, &wheel]() -> Task {
        while (true) {
          RotateBy(wheel.node().At("Disc"), (wheelSpun_ ? kWheelFastTurn : kWheelIdleTurn) / 4, 0.25f)
              .Eased(Ease::Linear);
          co_await Seconds(0.25);
        }
      },
      "idle wheel");
  // Left alone, the wheel is spun for the player after a countdown; a touch anywhere before that calls it off.
  const double countdown = std::max(Config().CountDownTimeAutoPlayMiniGame, 0);
  Start(
      [this, countdown]() -> Task {
        co_await Seconds(kWheelLeftAlone);
        screen().ShowTimeCountdownNotification(Tr(kAutoPlayWheel), countdown);
        co_await Seconds(countdown);
        SpinWheel();
      },
      kWheelAutoTask);
  co_await Until([this] {
    if (!wheelSpun_ && IsRunning(kWheelAutoTask)) {
      for (const Touch& touch : Service<Input>().Touches()) {
        if (touch.phase == TouchPhase::Began) Stop(kWheelAutoTask);
      }
    }
    return stopSent_;
  });
  SetInteractable(panel, "Stop", false);
  // Without an answer the wheel gives up with the lost connection's watch.
  const double answerBy = World::Current().clock().game_time() + 10;
  co_await Until([this, answerBy] { return landing_.has_value() || World::Current().clock().game_time() >= answerBy; });
  Stop("idle wheel");
  Stop(kWheelAutoTask);
  std::optional<int> sector = landing_ ? SectorOf(landing_->iid, World::Current().random()) : std::optional<int>();
  if (!sector) {
    Log::Warn("Vazizuz's wheel landed on no sector it has: it closes");
  } else {
    co_await wheel.SpinTo(*sector);
    SetVisible(panel, "Won", true);
    SetText(panel, "Won", screen().Amount(landing_->wcoin));
    screen().Play(sounds().bonusRoundEnd);
    // The win stays until the close, or closes itself after a countdown.
    wheelClosed_ = false;
    SetVisible(panel, "Stop", false);
    SetVisible(panel, "Close", true);
    const double shown = std::max(Config().TimeShowEffectEndBonus, 0);
    screen().ShowTimeCountdownNotification(Tr(kWheelEnds), shown);
    const double by = World::Current().clock().game_time() + shown;
    co_await Until([this, by] { return wheelClosed_ || World::Current().clock().game_time() >= by; });
    screen().notices().Clear();
  }
  SetVisible(panel, "Close", false);
  panel.SetActive(false);
  FeatureMusic(false, sounds().bonusMusic);
  ShowMeter(0, 0, result_.migpmx);
  flags.bonus = false;
}

Task VazizuzMachine::FreeSpins() {
  if (!mirrored_) {
    Stop(kFlashTask);
    co_await node().Need<SLOTS::FreeSpinSeries>().Won(flags.freeLeft);
    // The wind turns the machine round for the series.
    screen().Play(sounds().freeSpinBegin);
    Mirror(true);
    co_await Seconds(0.5);
  } else if (flags.freeLeft < 1) {
    co_await node().Need<SLOTS::FreeSpinSeries>().End();
  }
}

std::vector<SLOTS::SpinStage> VazizuzMachine::Stages() {
  return {BigWinStage(0.5),
          WinLabelStage(),
          {"flash", [this] { return flags.showLines; },
           [this]() -> Task {
             Start(Flash(), kFlashTask);
             co_return;
           }},
          JackpotStage(0.5),
          {"wheel", [this] { return flags.bonus; }, [this] { return OpenWheel(); }},
          {"free spins", [this] { return flags.free && (!mirrored_ || flags.freeLeft < 1); },
           [this] { return FreeSpins(); }}};
}

void VazizuzMachine::OnIdle() {
  if (!flags.free && mirrored_) Mirror(false);
  screen().OnSpinComplete();
}

ZUVI_SCRIPT(VazizuzMachine)

}  // namespace ZUVI::XARN::SAMURAI
