#include "games/slots/super777/super777_machine.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/grown_copies.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/pay_lines_view.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/notify/shake_children.h"
#include "games/slots/super777/super777_popup_bonus_game.h"
#include "games/slots/super777/super777_profile.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::SUPER777 {
namespace {

constexpr char kFreeStartTask[] = "free start";
constexpr char kFastLinesTask[] = "fast lines";
constexpr double kFastLinesShown = 1.5;
constexpr float kShapeSeconds = 0.15f;
/// How far each row's picture moves up once its reel has landed showing one, two or three symbols, top row first:
/// the rows stand 128 apart.
constexpr float kLandedRise[3][kRows] = {{0, -10, 0}, {-69, 0, 69}, {-44, 5, 54}};
/// Three symbols on a reel are a little flatter than they are narrow.
const Vec3 kSmallSymbol{0.64f, 0.6f, 1};
constexpr char kAwardCountdown[] = "key_slot_super777_notify_count_down_award";
/// The cloud drifts left and comes round again; the gull crosses the sky every while.
constexpr float kCloudSpeed = 30, kCloudLeft = -760, kCloudRight = 780;
constexpr float kGullWait = 10, kGullFlight = 8;

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.Slot777; }

/// Three reels of three rows; a stopping reel drops into place from three rows up and overshoots a little.
SLOTS::ReelProfile Super777Reels() {
  return SLOTS::DroppingReels(kReels, kRows, 200, 128, 2600, 384, "s7_", kFillerFirst, kFillerLast);
}

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, 1);
  // Both popups count four seconds for each five bets won, from four to fifteen, and shake as the big win says.
  SLOTS::WinPopupProfile& popups = features.popups;
  popups.superCount = popups.bigCount;
  popups.wholeSteps = true;
  popups.bigShakes = popups.superShakes = wins.big.IsShake;
  popups.shakePastCount = 0;
  popups.countdown = kAwardCountdown;
  SLOTS::JackpotProfile& jackpots = features.jackpots;
  // Each tier counts from what it shows to the server's amount in three seconds, and holds it.
  jackpots.counting = SLOTS::JackpotCounting::Straight;
  jackpots.shortClimbSeconds = 3;
  jackpots.dialogSeconds = wins.jackpot.DurationCountDown + 1.1;
  jackpots.countSeconds = std::max(wins.jackpot.DurationCountDown - 1, 1);
  jackpots.shakes = wins.jackpot.IsShake;
  jackpots.shakeSeconds = wins.jackpot.DurationCountDown + 1.1;
  jackpots.countdown = kAwardCountdown;
  // The count of a series waits for its button, or for its countdown to run out; its total stays five seconds, and
  // counts a second less than the free spins' countdown.
  SLOTS::FreeSpinProfile& free = features.freeSpins;
  free.types = 0;
  free.countSeconds = free.afterCount = 0;
  free.startButton = true;
  free.endSeconds = 5;
  free.endCountSeconds = std::max(wins.free.DurationCountDown - 1, 1);
  free.nothingWonInPanel = true;
  free.spinIcon = "Bottom/Spin/Label";
  free.endNotice = kAwardCountdown;
  free.nothingWon = "key_slot_super777_good_luck";
  free.soundCount = kSuper777Sounds.freeSpinBegin;
  features.feeds.honourKeys = {"key_slot_super777_recently_mini_game", "key_slot_super777_recently_free_spin",
                               "key_slot_super777_recently_win_normal", "key_slot_super777_recently_win_medium",
                               "key_slot_super777_recently_win_Large"};
  features.feeds.freeSpinsOnlyKey = "key_slot_super777_recently_free_spin_only";
  features.feeds.mostSpecial = features.feeds.mostNormal = 21;
  // Leaving the room, or being logged in elsewhere, ends the visit; the portal keeps the sound switch too.
  return {.sounds = kSuper777Sounds,
          .session = {.watchSpins = false,
                      .host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::Disconnect},
                      .lateAnswerHidesPopup = true,
                      .exitOnRoomLeave = true,
                      .reloginAs = XarnGameType::Super777Slot},
          .startUp = {.intro = false},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .reelsOnRequest = false,
          .nextSpinSeconds = kNextAutoSpin,
          .keepsSound = true,
          .countsSpendings = true};
}

}  // namespace

void Super777Machine::OnInstanceCreated() {
  lines_ = Super777PayLines(Config().Lines).value_or(std::vector<SLOTS::PayLine>{});
  if (lines_.empty()) {
    Log::Warn("Super777's configured lines are not five lines of three reels: it plays the built-in ones");
    lines_ = *Super777PayLines(XarnGamesConfig().Slot777.Lines);
  }
  bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
  cells_.emplace(reels(), SLOTS::CellLightProfile{.trigger = [](int) { return std::string("Lit"); }, .frame = "Glow"});
  SetUpScreen();
  RegisterCommands();
  Bind();
  // A server error over auto play or a running series goes away by itself 4 s later, or 2 s after its OK, and the spin
  // is pressed again; the screen has shown it by now.
  session().onError.Connect(this, [this](const std::string&) { cycle().RetryLater(); });
}

void Super777Machine::SetUpScreen() {
  // A total equal to the coins may be chosen but not spun: it is lowered, and the player presses again.
  const std::int64_t least = std::max<std::int64_t>(Config().MinXuPlayGame, 0);
  bet_.SetTests({.choose = SLOTS::CoinTest::AtMost,
                 .spin = SLOTS::CoinTest::Below,
                 .lower = SLOTS::CoinTest::Below,
                 .minimum = least});
  std::vector<std::string> betControls{"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus",
                                       "Bottom/Max",         "Bottom/Lines/Open", "Bottom/Bet/Open"};
  for (int index = 0; index < kLines; ++index) betControls.push_back("Frame/LineCounts/Count" + std::to_string(index));
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/PayTable", "Top/Help"});
  // key_slot_super777_start_auto_spin, key_slot_super777_stop_auto_spin, key_slot_super777_min_coin_to_play,
  // key_slot_super777_not_enaugh_coin_to_play and key_slot_super777_not_enaugh_coin_to_bet.
  SLOTS::ScreenKeys keys = SLOTS::FamilyKeys("super777");
  keys.stepDown = "key_slot_super777_message_notify_decrease_bet_money";
  Setup(Profile(),
        {.keys = std::move(keys),
         .controls = std::move(controls),
         .betControls = std::move(betControls),
         .noticeStyle = {.zeroLinger = 1},
         .amountSeconds = 1,
         .totalSeconds = 0.1,
         .coinsSeconds = 0,
         .winFromHalf = true,
         .leastCoins = least,
         .max = SLOTS::MaxBet::Unchanged,
         .refusedStep = SLOTS::BetStepRefused::ClickOnly},
        {.clearWins = [this] { ResetAmounts(); }}, bet_);
  node().Need<SLOTS::PayLinesView>().Setup(
      {.path = "Frame/Lines/Line", .lines = kLines}, [this] { screen().PlayTap(); },
      [this] { return cycle().IsIdle() && !flags.free && !flags.bonus; });
  node().Need<SLOTS::SlotPages>().Setup({.game = XarnGameType::Super777Slot,
                                         .fit = {.narrowAspect = 16.f / 9,
                                                 .left = 1.f / 6,
                                                 .top = 0.27f,
                                                 .right = 1.f / 6,
                                                 .bottom = 0.27f,
                                                 .insideScale = Vec2(0.67f)}},
                                        {.tap = [this] { screen().PlayTap(); },
                                         .pays =
                                             [](int row) {
                                               const std::span<const PayRow> rows = PayRows();
                                               return row >= 0 && row < static_cast<int>(rows.size())
                                                          ? "x" + std::to_string(rows[row].pays)
                                                          : std::string();
                                             },
                                         .symbols = static_cast<int>(PayRows().size())});
  node().Need<Super777PopupBonusGame>().Setup(screen(), session(),
                                              [this](bool open) { FeatureMusic(open, sounds().bonusMusic); });
}

void Super777Machine::RegisterCommands() {
  session().On<Super777ApplyFirstSlotInfoContent>(SLOTS::LineSlotCmd::kFirstInfo, [this](const auto& record) {
    firstInfo_ = CheckFirstInfo(record);
    if (record.ing && !firstInfo_->gems) Log::Warn("Super777 dropped gem values that it could not tell apart");
    if (!firstInfo_->gems) return;
    node().Need<Super777PopupBonusGame>().SetGemValues(*firstInfo_->gems);
    for (int slot = 0; slot < kGemKinds; ++slot) {
      if (const Ref<Node> label = node().FindNamed("Gem" + std::to_string(slot)))
        SetText(*label, "", "x" + std::to_string((*firstInfo_->gems)[slot]));
    }
  });
  OnResult<Super777SpinSlotResultContent>(SLOTS::LineSlotCmd::kSpinResult,
                                          [this](const auto& record) { return ReadResult(record); });
  OnBonusStart<Super777StartMiniGameResultContent>([this](const auto& record) { bonusStake_ = record.micoin; });
  session().On<Super777ChooseItemMiniGameResultContent>(SLOTS::LineSlotCmd::kBonusPick, [this](const auto& record) {
    if (!FitsBoard(record)) return Log::Warn("Super777 dropped a pick that is not on the board");
    node().Need<Super777PopupBonusGame>().OnPicked(record);
  });
}

void Super777Machine::Bind() {
  // Logged in again after a reconnection: the lost connection's popup goes, and the ship board is given up, which the
  // new login does not hold.
  session().onRelogged.Connect(this, [this] {
    node().Need<Super777PopupBonusGame>().Abandon();
    screen().popups().HideAll();
    AfterRelogin();
    screen().UpdateGUI();
  });
  Node& root = node();
  BindTap(root, "OnSuper777FreeStart", this, [this] { StartFreeSpins(); });
  BindTap(root, "OnLineCount", this, [this](Node& sender) {
    if (const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(5))) {
      screen().PlayTap();
      FastSelectLine(*index);
    }
  });
  BindTap(root, "OnFeedPanel", this, [this] {
    screen().PlayTap();
    Node& feed = node().At("Feed");
    feed.SetActive(!feed.active());
  });
  // Free spins play by themselves: auto play stays as it is meanwhile.
  BindTap(root, "OnAutoSpin", this, [this] {
    if (!freeRunning_) return screen().OnAutoSpin();
    screen().PlayTap();
    screen().ShowNotification(Tr("key_slot_super777_auto_spin_free_game"));
  });
}

void Super777Machine::OnStarted() {
  // Everything of the machine trembles but its reel strip and top bar, each part on its own; the dialogs over it stand
  // steady.
  node().Need<SLOTS::ShakeChildren>().SetProfile({.most = 17, .still = {5, 6}, .secondStills = true});
  reels().Build(Super777Reels(), Random(World::Current().random().Next()));
  pictureY_ = reels().Layer(0, 0, "Picture")->position().y;
  reels().onReelStopping.Connect(this, [this](int) { screen().Play(sounds().reelStop); });
  reels().onReelLanded.Connect(this, [this](int column) { ShapeReel(column); });
}

// The start.

void Super777Machine::Resume() {
  const FirstInfo& info = *firstInfo_;
  if (info.freeSpins < 1) return node().Need<SLOTS::JackpotBoard>().MarkTier();
  // The series goes on at its own bet; the bar shows it when the lists hold it.
  RestoreBet(info.lines, info.total);
  screen().UpdateCoinAndLineUI();
  BetChanged();
  fsCount_ = 1;
  screen().SetGuiButtonState(false);
  screen().Play(sounds().freeSpinBegin);
  // The count starts the first spin from the idle machine.
  Start(node().Need<SLOTS::FreeSpinSeries>().Won(info.freeSpins), "resume");
}

void Super777Machine::FastSelectLine(int index) {
  if (index < 0 || index >= static_cast<int>(bet_.lineCounts().size())) return;
  if (!cycle().IsIdle() || flags.free || flags.bonus) return;
  screen().ChangeBet(index, bet_.betIndex());
  SLOTS::PayLinesView& view = node().Need<SLOTS::PayLinesView>();
  for (int line = 0; line < kLines; ++line) view.Show(line, line <= index && bet_.lineIndex() == index);
  After(kFastLinesShown, [this] { node().Need<SLOTS::PayLinesView>().HideAll(); }, kFastLinesTask);
}

void Super777Machine::BetChanged() {
  for (int index = 0; index < kLines; ++index) {
    SetVisible(node(), "Frame/LineCounts/Count" + std::to_string(index) + "/Chosen", index == bet_.lineIndex());
  }
}

// The spin.

void Super777Machine::PrepareSpin() {
  // The lever squashes as it is pulled, a few frames after the answer, and so draws its page small: the page's copy
  // with its smaller levels is made meanwhile, rather than by the frame of the pull.
  PrepareGrownCopies(node().At("Lever"));
  cells_->UnlightAll();
  ShowCombination({}, 0);
  node().Need<SLOTS::PayLinesView>().HideAll();
  screen().PlayTap();
}

bool Super777Machine::ReadResult(const Super777SpinSlotResultContent& record) {
  SpinCheck check = CheckSpinResult(record, World::Current().random());
  if (!check.spin) {
    Log::Warn("Super777 dropped a spin result: {}", check.refused);
    return false;
  }
  // A reel that shows nothing at all turns up symbols of chance, drawn once.
  for (int column = 0; column < kReels; ++column) {
    if (check.spin->reels[column].shown != 0) continue;
    for (int row = 0; row < kRows; ++row) {
      check.spin->board.Set(column, row, World::Current().random().Int(kFillerFirst, kFillerLast + 1));
    }
  }
  result_ = std::move(check.spin);
  return true;
}

Task Super777Machine::Land() {
  if (const Ref<Animator> lever = node().At("Lever").Get<Animator>()) lever->SetTrigger("clickSpinButton");
  screen().Play(Super777Sound::lever);
  co_await Seconds(kLeverToReels);
  ResetReelShapes();
  reels().StartSpin();
  reels().Land(result_->board, {kFirstStop, kFirstStop + kStopStep, kFirstStop + 2 * kStopStep});
  co_await Until([this] { return !reels().IsMoving(); });
  co_await Seconds(kSpinEnd);
  Evaluate();
}

void Super777Machine::ShapeReel(int column) {
  if (!result_ || column < 0 || column >= kReels) return;
  const int shown = result_->reels[column].shown;
  for (int row = 0; row < kRows; ++row) {
    const Ref<Node> picture = reels().Layer(column, row, "Picture");
    if (!picture) continue;
    // Once landed, one symbol stands in the middle at its own size, a little low; two close in on it from the top
    // and the bottom; three stand small and close together, as do the symbols of chance of a reel that names none.
    const bool three = shown != 1 && shown != 2;
    const float rise = kLandedRise[three ? 2 : shown - 1][row];
    if (three) ScaleTo(*picture, kSmallSymbol, kShapeSeconds);
    if (rise != 0) MoveYTo(*picture, pictureY_ + rise, kShapeSeconds);
  }
}

void Super777Machine::ResetReelShapes() {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (const Ref<Node> picture = reels().Layer(column, row, "Picture")) {
        KillTweens(*picture);
        picture->SetScale(1.f);
        picture->SetY(pictureY_);
      }
    }
  }
}

void Super777Machine::Evaluate() {
  nextDecided_ = false;
  nextAfter_.reset();
  const Super777Spin& spin = *result_;
  // A series' total takes every spin of it, from the one that won it to its last.
  flags.won = flags.free ? flags.won + spin.coinWin : spin.coinWin;
  screen().UpdateWiningAmount();
  const SLOTS::WinTier tier = SLOTS::ClassifyWin(spin.coinWin, bet_.Total(), profile().tiers);
  flags.bigWin = tier != SLOTS::WinTier::None && !freeRunning_;
  flags.superBigWin = tier == SLOTS::WinTier::SuperBig;
  flags.bonus = Config().EnableMiniGame && spin.bonus >= kFeatureCount;
  flags.showLines = !spin.wins.empty();
  newSeries_ = false;
  if (flags.free) {
    flags.freeLeft = spin.freeSpins;
    node().Need<SLOTS::FreeSpinSeries>().ShowCount(spin.freeSpins);
    if (spin.freeSpins >= 1) ++fsCount_;
  } else if (spin.freeSpins >= 1) {
    newSeries_ = true;
    fsCount_ = 1;
  }
}

void Super777Machine::PauseAuto(bool& paused) {
  if (!screen().IsAutoSpin()) return;
  screen().SetAutoSpin(false);
  paused = true;
}

void Super777Machine::Next(std::optional<double> seconds) {
  nextDecided_ = true;
  nextAfter_ = seconds;
}

// The stages.

Task Super777Machine::ShowJackpot() {
  cells_->LightEvery(kJackpot);
  co_await node().Need<SLOTS::JackpotBoard>().ShowWon(flags.jackpotWon);
  flags.jackpot = false;
  cells_->UnlightAll();
  screen().UpdateGUI();
}

Task Super777Machine::ShowBigWin() {
  PauseAuto(autoPausedByBigWin_);
  co_await node().Need<SLOTS::WinPopups>().Show(result_->coinWin, flags.superBigWin);
  if (std::exchange(autoPausedByBigWin_, false)) screen().SetAutoSpin(true);
}

Task Super777Machine::ShowLines() {
  SLOTS::PayLinesView& view = node().Need<SLOTS::PayLinesView>();
  const SLOTS::Board& board = reels().board();
  bool first = true;
  for (const SLOTS::ResultWin& win : result_->wins) {
    if (!std::exchange(first, false)) co_await Seconds(kLineGap - kLineShown);
    const SLOTS::PayLine& line = lines_[win.id - 1];
    std::vector<int> ids;
    for (int column = 0; column < kReels; ++column) {
      const int row = line.rows[column];
      const int symbol = board.At(column, row);
      ids.push_back(symbol == kJackpot ? kJackpotId : symbol);
      // The jackpot's crown is never part of a line.
      if (symbol != kJackpot && symbol != kEmpty) cells_->Light(column, row);
    }
    screen().Play(sounds().winLine);
    view.Show(win.id - 1, true);
    ShowCombination(Combination(ids), win.wcoin);
    co_await Seconds(kLineShown);
    view.Show(win.id - 1, false);
    cells_->UnlightAll();
    ShowCombination({}, 0);
  }
  flags.showLines = false;
}

Task Super777Machine::PlayBonus() {
  PauseAuto(autoPausedByBonus_);
  cells_->LightEvery(kBonus);
  co_await Seconds(kBonusMark);
  cells_->UnlightAll();
  co_await StartBonus();
  if (!BonusRefused()) co_await node().Need<Super777PopupBonusGame>().Play(bonusStake_);
  flags.bonus = false;
  settings().firstBonus = false;
  if (std::exchange(autoPausedByBonus_, false)) {
    screen().SetAutoSpin(true);
    if (!newSeries_ && !flags.free) Next(kAutoAfterFeature);
  }
}

Task Super777Machine::AnnounceFreeSpins(int spins) {
  PauseAuto(autoPausedBySeries_);
  screen().SetGuiButtonState(false);
  screen().Play(sounds().freeSpinBegin);
  screen().PlayMusic(sounds().freeSpinMusic);
  cells_->LightEvery(kScatter);
  co_await Seconds(kScatterMark);
  cells_->UnlightAll();
  co_await node().Need<SLOTS::FreeSpinSeries>().Won(spins);
  Next(0);
}

void Super777Machine::OnFreeStarted(int) {
  // The series starts by its button, or by itself a second after its countdown.
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  screen().notices().Countdown(Tr("key_slot_super777_notify_count_down_to_spin"), wins.free.DurationCountDown);
  After(wins.free.DurationCountDown + 1, [this] { StartFreeSpins(); }, kFreeStartTask);
}

void Super777Machine::StartFreeSpins() {
  Stop(kFreeStartTask);
  if (!flags.free || freeRunning_) return;
  freeRunning_ = true;
  SetVisible(node(), "Frame/Fire", true);
  screen().notices().Clear();
  NamedHandler{.name = "OnFreeStart"}.Call(node().At("FreeCount"));
}

Task Super777Machine::ShowSeriesTotal() {
  co_await Seconds(kSeriesTotalAfter);
  SetText(node(), "FreeEnd/Box/Footer", Tr(CountKey("key_slot_super777_free_spin_count", fsCount_), fsCount_));
  screen().Play(Super777Sound::freeEnd);
  co_await node().Need<SLOTS::FreeSpinSeries>().End();
  if (std::exchange(autoPausedBySeries_, false)) {
    screen().SetGuiButtonState(false);
    screen().SetAutoSpin(true);
    Next(kAutoAfterFeature);
  } else {
    Next(std::nullopt);
  }
}

void Super777Machine::OnFreeEnded() {
  freeRunning_ = false;
  fsCount_ = 0;
  SetVisible(node(), "Frame/Fire", false);
  screen().UpdateWiningAmount();
  if (!screen().IsAutoSpin()) screen().SetGuiButtonState(true);
}

std::vector<SLOTS::SpinStage> Super777Machine::Stages() {
  return {{"jackpot", [this] { return flags.jackpot; }, [this] { return ShowJackpot(); }},
          {"big win", [this] { return flags.bigWin; }, [this] { return ShowBigWin(); }},
          {"lines", [this] { return flags.showLines; }, [this] { return ShowLines(); }},
          {"bonus", [this] { return flags.bonus; }, [this] { return PlayBonus(); }},
          {"free spins", [this] { return newSeries_; }, [this] { return AnnounceFreeSpins(result_->freeSpins); }},
          {"series total", [this] { return flags.free && flags.freeLeft < 1 && freeRunning_; },
           [this] { return ShowSeriesTotal(); }}};
}

std::optional<double> Super777Machine::NextSpinAfter() {
  if (nextDecided_) return nextAfter_;
  return SlotMachine::NextSpinAfter();
}

void Super777Machine::OnIdle() {
  flags.bonus = false;
  screen().OnSpinComplete();
}

// What the screen shows beside the reels.

void Super777Machine::ShowCombination(std::span<const int> ids, std::int64_t coins) {
  for (int index = 0; index < kReels; ++index) {
    const std::string path = "Strip/Symbols/Sym" + std::to_string(index);
    const bool shown = index < static_cast<int>(ids.size());
    SetVisible(node(), path, shown);
    if (shown)
      SetPicture(node(), path, "s7_symbol_" + std::to_string(ids[index] == kJackpotId ? kJackpot : ids[index]));
  }
  SetText(node(), "Strip/Amount", ids.empty() ? "" : screen().Amount(coins));
}

void Super777Machine::OnUpdate() {
  const float dt = World::Current().clock().delta();
  if (const Ref<Node> cloud = node().Find("Sky/Cloud")) {
    Vec3 at = cloud->position();
    at.x -= kCloudSpeed * dt;
    if (at.x <= kCloudLeft) at.x = kCloudRight;
    cloud->SetPosition(at);
  }
  if (const Ref<Node> gull = node().Find("Sky/Gull")) {
    gullClock_ += dt;
    if (gullClock_ >= kGullWait + kGullFlight) gullClock_ = 0;
    const float flown = std::clamp((gullClock_ - kGullWait) / kGullFlight, 0.f, 1.f);
    gull->SetPosition(-700 + flown * 1400, 200 + flown * 60);
  }
}

bool Super777Machine::ShakeScreen(double seconds) {
  // A shake asked for while one runs stills the screen instead; the next one shakes again for its own time.
  node().Need<SLOTS::ShakeChildren>().ShakeUI(seconds);
  return true;
}

void Super777Machine::StillScreen() { node().Need<SLOTS::ShakeChildren>().Still(); }

ZUVI_SCRIPT(Super777Machine)

}  // namespace ZUVI::XARN::SUPER777
