#include "games/slots/vazizuz/vazizuz_machine.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_pages.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::SAMURAI {
namespace {

constexpr char kFlashTask[] = "flash";
constexpr char kAnticipationTask[] = "anticipation";
constexpr char kAutoOff[] = "key_slot_samurai_message_notify_auto_off_effect";
constexpr char kMinimumCoins[] = "key_slot_samurai_message_not_enough_minimum_money";
constexpr double kFlash = 1.25;
constexpr double kCoversBreak = 1.5;   ///< From the covers' break to the win, when no sword flies.
constexpr double kSwordsLeave = 1;     ///< The swords stand lit this long before they fly...
constexpr float kSwordFlight = 0.75f;  ///< ...take this to reach the meter, where the covers break...
constexpr double kWinAfterSwords = 1;  ///< ...and the win shows this long after.
constexpr double kMeterCounts = 0.5;   ///< The meter's coins count to a new amount in this.
constexpr char kWheelAutoTask[] = "wheel auto";
constexpr char kAutoPlayWheel[] = "key_slot_samurai_message_notify_auto_play_mini_game";
constexpr char kAutoStopWheel[] = "key_slot_samurai_message_notify_auto_stop_mini_game";
constexpr char kWheelTurnTask[] = "wheel turn";
constexpr float kArmyMeet = 150;  ///< Where the two warriors cross swords, from the middle.
constexpr int kMostRows = 7;
constexpr float kWindFlight = 0.65f;  ///< Seconds for a row of symbols to fly; the next follows after half of it.
/// How far left the wind carries the symbols of each reel.
constexpr std::array<float, 6> kWindTo = {-550, -650, -750, -900, -1000, -1100};
constexpr float kWindDrop = 30;         ///< The machine comes back this high, and drops into place.
constexpr double kWheelLeftAlone = 10;  ///< Untouched this long, the wheel counts down to spinning itself.
constexpr float kWheelIdleTurn = -50;   ///< Degrees a second, before the spin.
constexpr float kWheelFastTurn = -270;  ///< Degrees a second, from the spin to the answer.
constexpr float kWheelLands = 1;        ///< From 0 degrees to the answer's sector, evenly.
constexpr float kWheelAtRest = 0.62f;   ///< The wheel's size until its spin, when it comes forward to its full size.
constexpr float kWheelRestY = -40;
constexpr float kWheelSpunY = 10;
constexpr double kDoor = 1;  ///< The doors close in this, and stay closed twice as long.
constexpr float kDoorOpenX = 970;
constexpr float kDoorClosedX = 330;
constexpr double kSeriesAfterWheel = 1.5;
constexpr double kNextSpin = 1;            ///< Auto play's or a series' next spin after a spin that won no line...
constexpr double kNextSpinAfterLines = 2;  ///< ...and after one that did.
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
  free.endCountSeconds = 0.5;  // the series' total counts up in half a second
  free.afterCount = 0.25;      // the count slides off to the left before the wind
  free.countSlidesOut = true;
  free.countsUp = false;  // the spins won show as a number at once
  // A series won in play keeps the main music; only a series that goes on at entry plays its own.
  free.wonSeriesMusic = false;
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
          // No intro and no wait for the player's name: the start panel comes as soon as the login has.
          .startUp = {.intro = false, .waitsForName = false, .startSound = "vz_halo"},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .nextSpinSeconds = 1,
          .countsSpendings = true,
          .leastCoinsAtPlay = false,
          .winCountsWithPopup = true};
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
         .noticeStyle = {.dropsFraction = true},
         .amountSeconds = 1,
         .leastCoins = std::max<std::int64_t>(Config().MinXuPlayGame, 0),
         .noticeEachStep = true,
         .back = SLOTS::BackButton::Ask,
         .max = SLOTS::MaxBet::CoveredBet},
        {.clearWins = [this] { cells_->UnlightAll(); }}, bet_);
  node().Need<SLOTS::SlotPages>().Setup({.game = XarnGameType::SamuraiSlot,
                                         .payTable = "",
                                         .tutorialPages = 7,
                                         .fit = {.narrowAspect = 16.f / 9,
                                                 .left = 1.f / 6,
                                                 .top = 0.27f,
                                                 .right = 1.f / 6,
                                                 .bottom = 0.27f,
                                                 .insideScale = Vec2(0.68f)},
                                         .noRules = SLOTS::NoRulesPage::Tutorial},
                                        {.tap = [this] { screen().PlayTap(); }});
  BindTap(node(), "OnWheelSpin", this, [this] { SpinWheel(); });
  BindTap(node(), "OnWheelStop", this, [this] { SendStop(); });
  BindTap(node(), "OnWheelClose", this, [this] {
    if (wheelClosed_ || !flags.bonus) return;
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
  // Behind the doors the wheel is not yet the player's: a tap there would be undone as they open.
  if (wheelSpun_ || !wheelShown_ || !flags.bonus) return;
  wheelSpun_ = true;
  screen().PlayTap();
  Stop(kWheelAutoTask);
  screen().notices().Clear();
  Node& board = node().At("Wheel/Board");
  SetVisible(board, "Spin", false);
  SetVisible(board, "Stop", true);
  // The wheel comes forward as it speeds up.
  Node& group = board.At("Group");
  MoveTo(group, Vec2(0, kWheelSpunY), 0.25f);
  ScaleTo(group, 1, 0.25f);
  if (const Ref<Animator> pointer = group.Find<Animator>("Pointer")) pointer->SetTrigger("tick");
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
  // Each press asks again until the wheel's answer comes, so that a request lost on the way leaves the wheel spinning
  // for the next press, not closed unpaid while the server holds it.
  if (!wheelSpun_ || landing_ || !flags.bonus) return;
  stopSent_ = true;
  screen().PlayTap();
  Stop(kWheelAutoTask);
  screen().notices().Clear();
  session().Send(SamuraiCmdIndex::SamuraiChooseItemMiniGameCmdIndex, SamuraiChooseItemMiniGameContent{});
}

void VazizuzMachine::Resume() {
  const SamuraiApplyFirstSlotInfoContent& info = *firstInfo_;
  const int held = static_cast<int>(SplitNonEmpty(info.ifs.ddc, ",").size());
  if (held >= 10) RestoreBet(held, info.ifs.bm);
  screen().UpdateCoinAndLineUI();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  ShowMeter(info.ing.micoin, info.ing.migp, info.ing.migpmx);
  // A full meter opens the wheel at once, with no spin; a series the server holds goes on after it. There is no
  // check of the least coins here: the wheel and the series cost nothing.
  const bool wheel = info.ing.migpmx > 0 && info.ing.migp >= info.ing.migpmx;
  const int owed = info.ifs.fs;
  if (!wheel && owed < 1) return;
  screen().SetGuiButtonState(false);
  if (wheel) {
    flags.bonus = true;
    wheelBase_ = info.ing.micoin;
    wheelMost_ = info.ing.migpmx;
  }
  Start(
      [this, wheel, owed]() -> Task {
        if (wheel) co_await OpenWheel();
        if (owed >= 1) {
          ResumeSeries(owed);
          co_await Seconds(0.5);
          cycle().Spin();
        } else if (screen().IsAutoSpin()) {
          co_await Seconds(profile().nextSpinSeconds);
          cycle().Spin();
        } else {
          screen().OnSpinComplete();
        }
      },
      "resume");
}

void VazizuzMachine::ResumeSeries(int spins) {
  // A series held by the server goes on at once: the machine turned round, to the series' music, with no intro.
  Mirror(true);
  flags.free = true;
  flags.freeLeft = spins;
  seriesSpins_ = spins;
  node().Need<SLOTS::FreeSpinSeries>().ShowCount(spins);
  screen().PlayMusic(sounds().freeSpinMusic);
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
  SetPicture(node(), "Frame/Art", mirrored ? "vz_frame_free" : "vz_frame");
  // The series shows the jackpots' second set.
  for (int tier = 0; tier < 4; ++tier) {
    SetPicture(node(), "Top/Jackpots/Tier" + std::to_string(tier),
               mirrored ? "vz_jackpot_plate_free" : "vz_jackpot_plate");
  }
  // The reels' windows follow the heights, which the mirrored machine shows the other way round.
  if (const Ref<Node> windows = node().Find("Frame/Windows")) windows->SetScale(Vec3(mirrored ? -1 : 1, 1, 1));
}

void VazizuzMachine::OnFreeEnded() { Mirror(false); }

std::optional<double> VazizuzMachine::NextSpinAfter() {
  const bool popup = std::exchange(popupShown_, false);
  if (std::exchange(introPlayed_, false) && flags.free) return 0.0;
  const std::optional<double> next = SLOTS::SlotMachine::NextSpinAfter();
  if (!next) return next;
  // Won lines hold the next spin two seconds, none one; a big win's popup in auto play has waited already.
  return popup && !flags.free ? 0.0 : AutoWait();
}

double VazizuzMachine::AutoWait() const { return result_.rd.empty() ? kNextSpin : kNextSpinAfterLines; }

// The spin.

void VazizuzMachine::PrepareSpin() {
  Stop(kFlashTask);
  cells_->UnlightAll();
  ShowCovers(false);
  SetText(node(), "Strip/Text", "");
  SetText(node(), "Strip/Amount", "");
  SetVisible(node(), "Strip/Title", true);
  wins_.clear();
  joined_.clear();
  covers_.clear();
  landing_.reset();
  stopSent_ = false;
  introPlayed_ = false;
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
  data_ = *board;
  shown_ = mirrored_ ? board->ReversedColumns() : *board;
  covers_ = *covers;
  return true;
}

Task VazizuzMachine::Land() {
  const ReelStops stops = StopsOf(data_);
  reels().Land(shown_, stops.times);
  Start(Anticipate(stops), kAnticipationTask);
  co_await Until([this] { return !reels().IsMoving(); });
  Stop(kAnticipationTask);
  SetVisible(node(), "Frame/Anticipation", false);
  ShowCovers(true);
  co_await Seconds(0.5);
  joined_ = JoinWarriors(shown_, covers_);
  for (const Joined& group : joined_) {
    reels().SetTall(group.column, group.row, group.rows,
                    "vz_tall_" + std::to_string(group.symbol) + "_" + std::to_string(group.rows));
  }
  if (std::ranges::count(shown_.cells(), kJackpot) >= 3) cells_->LightEvery(kJackpot);
  const std::size_t selected = std::min<std::size_t>(lines_.size(), bet_.Lines());
  const std::vector<SLOTS::PayLine> lines = mirrored_ ? Mirrored(lines_) : lines_;
  wins_ = SLOTS::EvaluateLines(shown_, std::span(lines).first(selected), VazizuzLineRules(), VazizuzPayTable());
  // Without the wheel, swords are symbols like any other: they neither fly nor fill the meter.
  const bool wheel = Config().EnableMiniGame;
  if (wheel && std::ranges::count(shown_.cells(), kSword) > 0) {
    // The swords fly to the meter; the covers break as they arrive, and the win follows a second later.
    cells_->LightEvery(kSword);
    co_await FlySwords();
    BreakCovers();
    co_await Seconds(kWinAfterSwords);
  } else if (!covers_.empty()) {
    BreakCovers();
    co_await Seconds(kCoversBreak);
  }
  if (wheel && result_.migpmx > 0 && result_.migp >= result_.migpmx) {
    flags.bonus = true;
    wheelBase_ = result_.micoin;
    wheelMost_ = result_.migpmx;
  }
  if (result_.fs > 0) {
    flags.free = true;
    flags.freeLeft = result_.fs;
  }
  flags.won += result_.c;
  flags.showLines = !result_.rd.empty();
  // A series tells its wins by its own total; the spin that brings one, or the wheel, shows no popup either.
  if (!flags.free && !flags.bonus) CheckBigWin();
}

void VazizuzMachine::ShowCovers(bool shown) {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < reels().board().Height(column); ++row) {
      const bool covered = shown && std::ranges::find(covers_, SLOTS::Cell{column, row}) != covers_.end();
      if (const Ref<Node> cover = reels().Layer(column, row, "Cover")) cover->SetActive(covered);
    }
  }
}

void VazizuzMachine::BreakCovers() {
  if (covers_.empty()) return;
  // The covers crack: what they hid stands as the server sent it.
  screen().Play(sounds().Named("covers"));
  for (const SLOTS::Cell& cell : covers_) PunchScale(reels().CellAt(cell.column, cell.row), 0.3f, 0.4f);
  ShowCovers(false);
}

Task VazizuzMachine::FlySwords() {
  screen().Play(sounds().bonusPick);
  co_await Seconds(kSwordsLeave);
  const Ref<Node> sword = node().Find("Frame/_sword");
  const Ref<Node> meter = node().Find("Meter");
  std::vector<Ref<Node>> flying;
  for (int column = 0; sword && meter && column < kReels; ++column) {
    for (int row = 0; row < shown_.Height(column); ++row) {
      if (shown_.At(column, row) != kSword) continue;
      // Each sword shrinks to half its size as it flies.
      Node& copy = sword->Clone(node());
      copy.SetActive(true);
      copy.SetWorldPosition(reels().CellAt(column, row).WorldPosition());
      copy.SetScale(Vec3(1, 1, 1));
      ScaleTo(copy, 0.5f, 0.5f).Eased(Ease::OutExpo);
      MoveTo(copy, meter->WorldPosition(), kSwordFlight, Space::World).Eased(Ease::Linear);
      flying.emplace_back(copy);
    }
  }
  co_await Seconds(kSwordFlight);
  for (const Ref<Node>& done : flying) {
    if (done) done->Destroy();
  }
  ShowMeter(result_.micoin, result_.migp, result_.migpmx);
}

void VazizuzMachine::ShowMeter(std::int64_t coins, int points, int most) {
  GAMES::CountingLabel::On(node().At("Meter/Coins"))
      .CountTo(coins * screen().profile().rate, static_cast<float>(kMeterCounts));
  SetText(node(), "Meter/Count", std::to_string(points) + "/" + std::to_string(most));
}

Task VazizuzMachine::Flash() {
  // The server's lines, as it lists them, and what the spin paid.
  std::string numbers;
  for (const SLOTS::ResultWin& win : result_.rd) numbers += (numbers.empty() ? "" : ", ") + std::to_string(win.id);
  SetVisible(node(), "Strip/Title", false);
  SetText(node(), "Strip/Text", "Lines: " + numbers);
  SetText(node(), "Strip/Amount", screen().Amount(result_.c));
  screen().Play(sounds().winLine);
  // Each line lights the run that it traces on the reels; a joined warrior lights from its top cell alone.
  const std::vector<SLOTS::PayLine> lines = mirrored_ ? Mirrored(lines_) : lines_;
  std::vector<SLOTS::Cell> lit;
  for (const SLOTS::ResultWin& win : result_.rd) {
    if (win.id < 1 || win.id > static_cast<int>(lines.size())) continue;
    for (const SLOTS::Cell& cell : SLOTS::TraceLine(shown_, lines[win.id - 1], VazizuzLineRules()).cells) {
      const bool lower = std::ranges::any_of(joined_, [&cell](const Joined& group) {
        return group.column == cell.column && cell.row > group.row && cell.row < group.row + group.rows;
      });
      if (!lower && std::ranges::find(lit, cell) == lit.end()) lit.push_back(cell);
    }
  }
  // The won symbols flash on and off until the next spin.
  for (bool on = true;; on = !on) {
    for (const SLOTS::Cell& cell : lit)
      on ? cells_->Light(cell.column, cell.row) : cells_->Unlight(cell.column, cell.row);
    co_await Seconds(kFlash);
  }
}

Task VazizuzMachine::Anticipate(ReelStops stops) {
  const Ref<Node> glow = node().Find("Frame/Anticipation");
  double now = 0;
  for (int reel = 1; glow && reel < kReels; ++reel) {
    if (!stops.waits[reel]) continue;
    // From the reel before it stopping to its own stop, the reel glows.
    co_await Seconds(stops.times[reel - 1] - now);
    glow->SetActive(true);
    glow->SetWorldPosition({reels().CellAt(reel, 0).WorldPosition().x, glow->WorldPosition().y, 0});
    glow->SetScale(Vec3(1, static_cast<float>(reels().board().Height(reel)) / 7, 1));
    screen().Play(sounds().Named("anticipation"));
    co_await Seconds(stops.times[reel] - stops.times[reel - 1]);
    glow->SetActive(false);
    now = stops.times[reel];
  }
}

void VazizuzMachine::ShowWheelAmounts(std::int64_t base) {
  Node& board = node().At("Wheel/Board");
  SetText(board, "Info/Base", screen().Amount(base));
  SetText(board, "Info/Multiplier", "0");
  GAMES::CountingLabel::On(board.At("Info/Won")).Show(0);
  GAMES::CountingLabel::On(board.At("WinPanel/Amount")).Show(0);
}

void VazizuzMachine::ResetWheel() {
  Node& board = node().At("Wheel/Board");
  Node& group = board.At("Group");
  group.At("Disc").SetAngle(0);
  KillTweens(group);
  group.SetPosition(0, kWheelRestY);
  group.SetScale(Vec3(kWheelAtRest, kWheelAtRest, 1));
  if (const Ref<Animator> pointer = group.Find<Animator>("Pointer")) pointer->SetTrigger("Idle");
  SetVisible(board, "Spin", true);
  SetVisible(board, "Stop", false);
  SetInteractable(board, "Stop", true);
  SetVisible(board, "Close", false);
  SetVisible(board, "WinPanel", false);
  SetVisible(group, "Highlight", false);
  SetVisible(board, "Fire", false);
  if (const Ref<ParticleEmitter> dust = board.Find<ParticleEmitter>("Dust")) dust->Stop();
  wheelSpun_ = stopSent_ = wheelClosed_ = false;
  landing_.reset();
}

Task VazizuzMachine::Doors(bool closing) {
  Node& doors = node().At("Wheel/Doors");
  if (closing) screen().Play(sounds().Named("doors"));
  const float x = closing ? kDoorClosedX : kDoorOpenX;
  MoveTo(doors.At("Left"), Vec2(-x, 0), static_cast<float>(kDoor)).Eased(Ease::InOutCubic);
  MoveTo(doors.At("Right"), Vec2(x, 0), static_cast<float>(kDoor)).Eased(Ease::InOutCubic);
  co_await Seconds(kDoor);
}

Task VazizuzMachine::TurnWheel() {
  Node& disc = node().At("Wheel/Board/Group/Disc");
  // Slowly until it is spun, fast from then on until the answer.
  while (true) {
    disc.SetAngle(disc.angle() + (wheelSpun_ ? kWheelFastTurn : kWheelIdleTurn) * World::Current().clock().delta());
    co_await NextFrame();
  }
}

Task VazizuzMachine::OpenWheel() {
  Stop(kFlashTask);
  Node& panel = node().At("Wheel");
  Node& board = panel.At("Board");
  panel.SetActive(true);
  wheelShown_ = false;
  FeatureMusic(true, sounds().bonusMusic);
  // The doors close over the machine and open on the wheel.
  co_await Doors(true);
  if (const Ref<ParticleEmitter> dust = board.Find<ParticleEmitter>("Dust")) dust->Play();
  board.SetActive(true);
  co_await Seconds(2 * kDoor);
  ResetWheel();
  ShowWheelAmounts(wheelBase_);
  Start(TurnWheel(), kWheelTurnTask);
  co_await Doors(false);
  wheelShown_ = true;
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
  co_await Until([this] { return landing_.has_value(); });
  Stop(kWheelAutoTask);
  SetInteractable(board, "Stop", false);
  const std::optional<int> sector = SectorOf(landing_->iid, World::Current().random());
  if (!sector) {
    // A multiplier that the wheel lacks: it stands where it is, and pays what the server says.
    Log::Warn("Vazizuz's wheel landed on a multiplier {} that it does not show", landing_->iid);
  }
  Stop(kWheelTurnTask);
  if (sector) {
    Node& disc = board.At("Group/Disc");
    disc.SetAngle(0);
    SpinTo(disc, kWheelAngles[*sector], kWheelLands).Eased(Ease::Linear);
  }
  co_await ShowWheelWin(*landing_, sector.has_value());
  co_await CloseWheel();
}

Task VazizuzMachine::ShowWheelWin(SamuraiChooseItemMiniGameResultContent won, bool onSector) {
  Node& board = node().At("Wheel/Board");
  Node& group = board.At("Group");
  co_await Seconds(kWheelLands);
  // The sector lights, and a flame carries its multiplier to the board.
  if (const Ref<Animator> pointer = group.Find<Animator>("Pointer")) pointer->SetTrigger("Idle");
  SetVisible(group, "Highlight", onSector);
  Node& fire = board.At("Fire");
  const Vec3 fireFrom = fire.position();
  fire.SetActive(true);
  MoveTo(fire, board.At("Info/Multiplier").WorldPosition(), 0.75f, Space::World);
  co_await Seconds(1);
  KillTweens(fire);
  fire.SetPosition(fireFrom);
  fire.SetActive(false);
  const int rate = screen().profile().rate;
  GAMES::CountingLabel::On(board.At("Info/Multiplier")).Count(0, won.iid, 1);
  GAMES::CountingLabel::On(board.At("Info/Won")).Count(0, won.wcoin * rate, 1);
  co_await Seconds(1.5);
  if (const Ref<ParticleEmitter> dust = board.Find<ParticleEmitter>("Dust")) dust->Play();
  SetVisible(board, "WinPanel", true);
  GAMES::CountingLabel::On(board.At("WinPanel/Amount")).Count(0, won.wcoin * rate, 1);
  screen().PlayMusic(sounds().winMusic);
  screen().Play(sounds().Named("wheel_win"));
  if (const Ref<ParticleEmitter> coins = board.Find<ParticleEmitter>("Coins")) coins->Play();
  SetVisible(board, "Stop", false);
  SetVisible(board, "Close", true);
  // The win stays until the close, or closes itself after a countdown.
  const double shown = std::max(Config().TimeShowEffectEndBonus, 0);
  screen().ShowTimeCountdownNotification(Tr(kWheelEnds), shown);
  const double by = World::Current().clock().game_time() + shown;
  co_await Until([this, by] { return wheelClosed_ || World::Current().clock().game_time() >= by; });
}

Task VazizuzMachine::CloseWheel() {
  Node& panel = node().At("Wheel");
  Node& board = panel.At("Board");
  screen().notices().Clear();
  SetVisible(board, "Close", false);
  if (const Ref<ParticleEmitter> dust = board.Find<ParticleEmitter>("Dust")) dust->Stop();
  FeatureMusic(true, sounds().bonusMusic);
  co_await Doors(true);
  if (const Ref<ParticleEmitter> coins = board.Find<ParticleEmitter>("Coins")) coins->Stop();
  board.SetActive(false);
  co_await Seconds(2 * kDoor);
  ShowMeter(0, 0, wheelMost_);
  co_await Doors(false);
  panel.SetActive(false);
  FeatureMusic(false, sounds().bonusMusic);
  flags.bonus = false;
}

Task VazizuzMachine::FreeSpins() {
  if (!mirrored_) {
    Stop(kFlashTask);
    cells_->UnlightAll();
    co_await Army();
    seriesSpins_ = flags.freeLeft;
    co_await node().Need<SLOTS::FreeSpinSeries>().Won(flags.freeLeft);
    co_await Wind();
    introPlayed_ = true;
  } else if (flags.freeLeft < 1) {
    // The end panel says how many spins the series played.
    SetText(node(), "FreeEnd/Box/Footer", Tr("key_slot_samurai_free_spin_info_footer_outtro", seriesSpins_));
    co_await node().Need<SLOTS::FreeSpinSeries>().End();
  }
}

Task VazizuzMachine::Army() {
  // Two warriors rush in over the darkened machine, cross swords in a flash and are gone; the spins won follow.
  Node& army = node().At("Army");
  Node& left = army.At("Left");
  Node& right = army.At("Right");
  const Vec3 leftFrom = left.position();
  const Vec3 rightFrom = right.position();
  army.SetActive(true);
  co_await Seconds(0.25);
  screen().Play(sounds().Named("army"));
  MoveTo(left, Vec2(-kArmyMeet, leftFrom.y), 0.2f).Eased(Ease::InBack);
  MoveTo(right, Vec2(kArmyMeet, rightFrom.y), 0.2f).Eased(Ease::InBack);
  co_await Seconds(0.25);
  screen().Play(sounds().Named("army_sword"));
  Node& splash = army.At("Splash");
  splash.SetActive(true);
  if (const Ref<Animator> flash = splash.Get<Animator>()) flash->SetTrigger("active");
  co_await Seconds(0.5);
  splash.SetActive(false);
  MoveTo(left, Vec2(leftFrom.x, leftFrom.y), 0.25f).Eased(Ease::Linear);
  MoveTo(right, Vec2(rightFrom.x, rightFrom.y), 0.25f).Eased(Ease::Linear);
  screen().Play(sounds().Named("army_number"));
  co_await Seconds(0.25);
  co_await Seconds(0.25);
  army.SetActive(false);
  left.SetPosition(leftFrom);
  right.SetPosition(rightFrom);
}

Task VazizuzMachine::Wind() {
  Node& frame = node().At("Frame");
  Node& reelsNode = frame.At("Reels");
  Node& wind = node().At("Wind");
  screen().Play(sounds().Named("wind"));
  if (const Ref<ParticleEmitter> leaves = wind.Find<ParticleEmitter>("Leaves")) leaves->Play();
  SetVisible(node(), "Top/Jackpots", false);
  SetVisible(node(), "Meter", false);
  // Where every symbol stands, to put it back once the wind has passed.
  std::vector<std::pair<Ref<Node>, Vec3>> cells;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < reels().board().Height(column); ++row) {
      Node& cell = reels().CellAt(column, row);
      cells.emplace_back(cell, cell.position());
    }
  }
  co_await Seconds(0.5);
  // The symbols fly off to the left row by row, the frame's lines with the fourth, over the whole screen.
  SetClipping(reelsNode, false);
  SetVisible(frame, "Windows", false);
  Node& pieces = frame.At("Pieces");
  pieces.SetActive(true);
  SetVisible(frame, "Art", false);
  for (int row = 0; row < kMostRows; ++row) {
    const float flight = row == kMostRows - 1 ? 0.5f : kWindFlight;
    for (int column = 0; column < kReels; ++column) {
      if (row >= reels().board().Height(column)) continue;
      Node& cell = reels().CellAt(column, row);
      MoveTo(cell, Vec2(kWindTo[static_cast<std::size_t>(column)], -cell.parent()->position().y), flight);
      SpinTo(cell, 180, flight);
    }
    if (row == 3) {
      MoveTo(pieces.At("LineLeft"), Vec2(-500, 0), kWindFlight);
      MoveTo(pieces.At("LineRight"), Vec2(-1000, 0), kWindFlight);
    }
    co_await Seconds(kWindFlight / 2);
  }
  // Then the frame, corner by corner.
  std::vector<std::pair<Ref<Node>, Vec3>> parts;
  for (const char* name : {"LineLeft", "LineRight", "TopLeft", "TopRight", "BottomLeft", "BottomRight"}) {
    parts.emplace_back(pieces.At(name), pieces.At(name).position());
  }
  for (const char* name : {"TopLeft", "TopRight", "BottomLeft", "BottomRight"}) {
    Node& piece = pieces.At(name);
    MoveTo(piece, Vec2(-1200, piece.position().y), kWindFlight);
    SpinTo(piece, 180, kWindFlight);
    co_await Seconds(std::string_view(name) == "BottomRight" ? 1 : kWindFlight / 2);
  }
  for (auto& [part, at] : parts) {
    KillTweens(*part);
    part->SetPosition(at);
    part->SetAngle(0);
  }
  pieces.SetActive(false);
  const Vec3 frameAt = frame.position();
  frame.SetPosition(frameAt + Vec3(0, kWindDrop, 0));
  co_await Seconds(0.5);
  // The machine comes back turned round, under falling petals, and drops into place.
  for (auto& [cell, at] : cells) {
    if (!cell) continue;
    KillTweens(*cell);
    cell->SetPosition(at);
    cell->SetAngle(0);
  }
  SetClipping(reelsNode, true);
  if (const Ref<ParticleEmitter> leaves = wind.Find<ParticleEmitter>("Leaves")) leaves->Stop();
  Mirror(true);
  SetVisible(frame, "Art", true);
  SetVisible(frame, "Windows", true);
  screen().Play(sounds().Named("sakura"));
  if (const Ref<ParticleEmitter> petals = wind.Find<ParticleEmitter>("Petals")) petals->Play();
  co_await Seconds(0.75);
  MoveTo(frame, Vec2(frameAt.x, frameAt.y), 0.5f).Eased(Ease::OutBack);
  co_await Seconds(0.5);
  SetVisible(node(), "Meter", true);
  SetVisible(node(), "Top/Jackpots", true);
  co_await Seconds(0.5);
  if (const Ref<ParticleEmitter> petals = wind.Find<ParticleEmitter>("Petals")) petals->Stop();
}

std::vector<SLOTS::SpinStage> VazizuzMachine::Stages() {
  // The win counts and its lines flash while the jackpot's dialog and then the big win's popup stand over them.
  return {WinLabelStage(),
          {"flash", [this] { return flags.showLines; },
           [this]() -> Task {
             Start(Flash(), kFlashTask);
             co_return;
           }},
          JackpotStage(0.5),
          {"big win", [this] { return flags.bigWin; },
           [this]() -> Task {
             // In auto play the won lines show for their while before the popup; its close then spins at once.
             if (screen().IsAutoSpin() && !flags.free) co_await Seconds(AutoWait());
             co_await node().Need<SLOTS::WinPopups>().Show(flags.won, flags.superBigWin);
             popupShown_ = true;
           }},
          {"wheel", [this] { return flags.bonus; },
           [this]() -> Task {
             co_await OpenWheel();
             // A series that the spin brought, or that goes on, follows the wheel after a breath.
             if (flags.free) co_await Seconds(kSeriesAfterWheel);
           }},
          {"free spins", [this] { return flags.free && (!mirrored_ || flags.freeLeft < 1); },
           [this] { return FreeSpins(); }}};
}

void VazizuzMachine::OnIdle() {
  if (!flags.free && mirrored_) Mirror(false);
  screen().OnSpinComplete();
}

ZUVI_SCRIPT(VazizuzMachine)

}  // namespace ZUVI::XARN::SAMURAI
