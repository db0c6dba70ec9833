#include "games/slots/rongvang/rongvang_machine.h"

#include <algorithm>

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "framework/notify/key_action.h"
#include "games/common/bounded_count.h"
#include "games/common/host_bridge.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/ways.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/unit_ladder_controls.h"
#include "games/slots/kit/win_strip.h"
#include "games/slots/notify/shake_children.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::RONGVANG {
namespace {

using namespace RongVangCmdIndex;

constexpr char kWinsTask[] = "wins";
constexpr char kErrorCloseTask[] = "error close";
constexpr char kErrorSpinTask[] = "error spin";
constexpr std::int64_t kLeastCoins = 1000;  ///< Where the settings name none.
constexpr int kMostWins = 32;               ///< Winning symbols a result may name; the rest are dropped.
constexpr int kMostFreeSpins = 10'000;
constexpr double kCheckDelay = 0.6;  ///< After the last reel, before the result is read.
constexpr double kSymbolSeconds = 2;

// The portal tutorial's checkpoints on this machine.
constexpr int kFocusRongVang = 201;
constexpr int kFocusSpin = 202;
constexpr int kFocusBack = 203;

const SLOTS::SlotSounds kSounds{"rv_"};
constexpr GAMES::HostPolicy kHost{.sound = GAMES::SoundOwner::Store,
                                  .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                                  .offline = GAMES::OfflineLeave::Disconnect};

const XarnBaseConfig& Config() { return Service<XarnGameConfigManager>().Config.RongVang; }

std::int64_t LeastCoins() { return Config().MinXuPlayGame > 0 ? Config().MinXuPlayGame : kLeastCoins; }

SLOTS::BetLadder LadderOfConfig() {
  // Five credit buttons at most, each a number of units; coins equal to the total bet spin, and the bet comes down
  // until the coins exceed it.
  return SLOTS::UnitLadder(Config().ListItemBet, Config().ListBet, kCredits,
                           {.choose = SLOTS::CoinTest::AtMost,
                            .spin = SLOTS::CoinTest::AtMost,
                            .lower = SLOTS::CoinTest::Below,
                            .minimum = LeastCoins()});
}

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, 1);
  features.popups.countdown = features.jackpots.countdown = "key_slot_rongvang_notify_count_down_award";
  features.jackpots.counting = SLOTS::JackpotCounting::Drift;
  features.feeds.broadcastSpeed = 200;
  features.jackpots.countSeconds = std::max(1.0, wins.jackpot.DurationCountDown - 1.0);
  // The bowl shakes the screen for the jackpot's time, a big win for its count and a second more.
  features.popups.shakePastCount = 1;
  features.jackpots.shakeSeconds = std::max(1, wins.jackpot.DurationCountDown);
  return {.sounds = kSounds,
          .session = {.watchSpins = false, .jackpotOrder = GAMES::kMiniMajorMinorGrand, .host = kHost},
          .startUp = {.intro = false},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .reelsOnRequest = false};
}

std::string CreditPath(int index) { return "Bottom/Credits/Credit" + std::to_string(index); }

}  // namespace

bool RongVangMachine::InTutorial() const {
  const int progress = DuvEz::Instance().GetData<int>(DuvEz::kTutorialProgressKey);
  return progress >= kFocusRongVang && progress <= kFocusBack;
}

void RongVangMachine::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  bet_ = LadderOfConfig();
  cells_.emplace(
      reels(),
      SLOTS::CellLightProfile{
          .trigger = [](int symbol) { return IsSymbol(symbol) ? std::string(kSymbolStates[symbol]) : std::string(); },
          .frameless = {kScatter, kBowl}});
  std::vector<std::string> credits;
  for (int i = 0; i < kCredits; ++i) credits.push_back(CreditPath(i));
  std::vector<std::string> betControls{"Bottom/Bet/Minus", "Bottom/Bet/Plus"};
  betControls.insert(betControls.end(), credits.begin(), credits.end());
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/Help"});
  Setup(Profile(),
        {.labels = {.win = "WinPlate/Value", .lines = ""},
         // key_slot_rongvang_start_auto_spin, key_slot_rongvang_stop_auto_spin, key_slot_rongvang_min_coin_to_play,
         // key_slot_rongvang_not_enaugh_coin_to_play and key_slot_rongvang_not_enaugh_coin_to_bet.
         .keys = SLOTS::FamilyKeys("rongvang"),
         .controls = std::move(controls),
         .betControls = std::move(betControls),
         .noticeStyle = {.zeroLinger = 1},
         .dropUp = "",
         .totalSeconds = 1,
         .coinsSeconds = 0.5,
         .winSeconds = 1,
         .leastCoins = LeastCoins(),
         .spinsAfterStepDown = true},
        {.clearWins =
             [this] {
               Stop(kWinsTask);
               cells_->UnlightAll();
             },
         .coinsHeld = [this] { return flags.coinsHeld || flags.free; }},
        bet_);
  RegisterCommands();
  BindControls();
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::RongVangSlot, .payTable = "Help", .fit = {.narrowAspect = 0, .insideScale = Vec2(1.f)}},
      {.tap = [this] { screen().PlayTap(); }});
}

void RongVangMachine::RegisterCommands() {
  session().On<RongVangApplyFirstSlotInfoContent>(RongVangApplyFirstSlotInfoCmdIndex, [this](const auto& record) {
    firstInfo_ = record;
    if (record.ifs.fs > kMostFreeSpins || record.ifs.fs < 0) {
      Log::Warn("Dropped a held RongVang series of {} spins", record.ifs.fs);
      firstInfo_->ifs.fs = 0;
    }
  });
  OnResult<RongVangSpinSlotResultContent>(RongVangSpinSlotResultCmdIndex,
                                          [this](const auto& record) { return ReadResult(record); });
  session().onError.Connect(this, [this](const std::string&) { OnServerError(); });
}

void RongVangMachine::BindControls() {
  BindTap(node(), "OnCredit", this, [this](Node& sender) {
    const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(6));
    if (index) ChooseCredit(*index);
  });
  BindTap(node(), "OnRongVangAuto", this, [this] { OnAutoButton(); });
  BindTap(node(), "OnRongVangBack", this, [this] { OnBackButton(); });
  BindTap(node(), "OnFreeStart", this, [this] {
    if (freeStarted_ || !node().At("FreeDialog/Box/Start").active()) return;
    screen().PlayTap();
    StartFree();
  });
  BindTap(node(), "OnErrorOk", this, [this] {
    screen().PlayTap();
    screen().popups().Close();
    // Auto spin and the free series go on a moment after the player has read the error.
    if (screen().IsAutoSpin() || freeRunning_) After(1, [this] { cycle().Spin(); }, kErrorSpinTask);
  });
}

void RongVangMachine::OnStarted() {
  // The machine trembles part by part with its backdrop, ticker and top bar still; the dialogs over it stand steady.
  node().Need<SLOTS::ShakeChildren>().SetProfile({.most = 11, .still = {0, 3, 6}, .secondStills = true});
  reels().Build(SLOTS::DroppingReels(kReels, kRows, 146, 124, 2200, 372, "rv_", kA, kNine),
                Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, &RongVangMachine::OnReelStopping);
  SetVisible(node(), "FreeDialog", false);
  SetVisible(node(), "DragonAward", false);
  SetVisible(node(), "Lantern", false);
  ShowDragonCount();
  if (InTutorial()) StartTutorial();
}

void RongVangMachine::OnLateUpdate() {
  // The tutorial's back key leaves as its back button does, with no question: the screen's leave popup, opened by the
  // same key this frame, goes again.
  if (!Service<Input>().KeyDown(Key::Back) || !InTutorial()) return;
  if (screen().IsShown(SLOTS::PopupRole::Leave)) screen().popups().Close();
  if (!screen().popups().AnyShown()) OnBackButton();
}

// The start.

void RongVangMachine::OnLoggedIn() {
  bet_ = LadderOfConfig();
  ChooseCredit(0);
}

void RongVangMachine::Resume() {
  const RongVangInfoFreeSpin& held = firstInfo_->ifs;
  if (held.fs <= 0) return;
  dragonsKnown_ = false;
  ShowDragonCount();
  // The series' bet is the server's: it is set as it stands, not through the buttons and their coin tests.
  SLOTS::RestoreHeldBet(bet_, held.bm, held.ddc);
  screen().UpdateCoinAndLineUI();
  BetChanged();
  screen().SetGuiButtonState(false);
  const int spins = held.fs;
  Start(
      [this, spins]() -> Task {
        co_await Until([this] { return cycle().IsIdle(); });
        co_await FreeDialog(spins);
        cycle().Spin();
      },
      "held series");
}

void RongVangMachine::StartTutorial() {
  Start(
      [this]() -> Task {
        co_await Until([this] { return !session().NickName().empty(); });
        co_await NextFrame();
        DuvEz::Instance().Notify(KeyAction::TutorialQelo_AddCheckpoint, kFocusSpin, &node().At("Bottom/Spin"));
        DuvEz::Instance().Notify(KeyAction::TutorialQelo_AddCheckpoint, kFocusBack, &node().At("Top/Back"));
        co_await NextFrame();
        TutorialFocus(kFocusSpin);
      },
      "tutorial");
}

void RongVangMachine::TutorialFocus(int checkpoint) {
  if (checkpoint < 0) return DuvEz::Instance().Notify(KeyAction::TutorialQelo_Hide);
  DuvEz::Instance().Notify(KeyAction::TutorialQelo_ShowFocus, checkpoint);
}

// The bet.

void RongVangMachine::ChooseCredit(int index) {
  SLOTS::ChooseLevel(screen(), bet_, index, [this] { BetChanged(); });
}

void RongVangMachine::BetChanged() {
  ShowCredits();
  ShowBetButtons();
  // The running strip shows the plain animals at the first credit level, the golden ones above it.
  const std::span<const int> spinning = SpinningSymbols(bet_.lineIndex());
  reels().SetFillers({spinning.begin(), spinning.end()});
}

void RongVangMachine::ShowCredits() {
  const int chosen = bet_.lineIndex();
  for (int i = 0; i < static_cast<int>(bet_.lineCounts().size()); ++i) {
    const std::string path = CreditPath(i);
    SetPicture(node(), path + "/Plate", i == chosen ? "rv_credit_on" : "rv_credit_off");
    for (int coin = 0; coin < kCredits; ++coin) {
      SetPicture(node(), path + "/Coins/Coin" + std::to_string(coin),
                 coin <= i && i <= chosen ? "rv_coin_on" : "rv_coin_off");
    }
    SetText(node(), path + "/Text", std::to_string(bet_.lineCounts()[i]) + " " + Tr("key_slot_rongvang_ui_coin"));
  }
}

void RongVangMachine::ShowBetButtons() { SLOTS::ShowUnitSteppers(node(), screen(), bet_, flags.free); }

void RongVangMachine::OnAutoButton() {
  if (InTutorial()) return;
  if (freeRunning_ || flags.free) {
    screen().SetAutoSpin(false);
    screen().ShowNotification(Tr("key_slot_rongvang_auto_spin_free_game"));
    return screen().PlayTap();
  }
  screen().OnAutoSpin();
}

void RongVangMachine::OnBackButton() {
  screen().PlayTap();
  if (!InTutorial()) return screen().Show(SLOTS::PopupRole::Leave);
  // The tutorial's way back asks nothing, once the reels stand.
  if (IsSpinning()) return;
  TutorialFocus(-1);
  GAMES::HostBridge::LeaveGame(kHost);
}

void RongVangMachine::OnServerError() {
  if (screen().Coins() < LeastCoins()) {
    screen().popups().Close();
    screen().Show(SLOTS::PopupRole::MinimumCoins,
                  Tr("key_slot_rongvang_min_coin_to_play", screen().Amount(LeastCoins())));
    return;
  }
  // The error closes by itself, whatever spins meanwhile; auto spin and the free series then go on, a spin that
  // is pending replaced.
  After(
      2,
      [this] {
        if (!screen().IsShown(SLOTS::PopupRole::Error)) return;
        screen().popups().Close();
        if (!screen().IsAutoSpin() && !freeRunning_) return;
        After(
            1,
            [this] {
              if (cycle().IsIdle() && !screen().popups().AnyShown()) cycle().Spin();
            },
            kErrorSpinTask);
      },
      kErrorCloseTask);
}

// The spin.

bool RongVangMachine::RequestSpin() {
  if (InTutorial()) TutorialFocus(-1);
  // The spin that an error's close would press goes now; the close itself still comes.
  Stop(kErrorSpinTask);
  // The least coins hold for free spins as well; only the bet's test is theirs to skip.
  if (screen().Coins() < LeastCoins()) {
    screen().Show(SLOTS::PopupRole::MinimumCoins,
                  Tr("key_slot_rongvang_min_coin_to_play", screen().Amount(LeastCoins())));
    if (screen().IsAutoSpin()) screen().SetAutoSpin(false);
    return false;
  }
  return SlotMachine::RequestSpin();
}

void RongVangMachine::PrepareSpin() {
  Stop(kWinsTask);
  cells_->UnlightAll();
  SLOTS::ClearStripLine(node(), kReels);
  SetText(node(), "Strip/Amount", "");
  awarded_ = 0;
  playedPhoenix_ = playedMonkey_ = false;
}

void RongVangMachine::OnRefused() {
  // A refused spin of a series leaves the series on: the next spin asks again.
  Stop(kWinsTask);
}

bool RongVangMachine::ReadResult(const RongVangSpinSlotResultContent& record) {
  std::optional<SLOTS::Board> board =
      LandBoard(record.tr, reels().board(), bet_.lineIndex(), World::Current().random());
  if (!board) {
    if (!record.idg) {
      Log::Warn("Dropped a RongVang spin result whose reels name no symbols: {}", json::Serialize(record));
      return false;
    }
    // The round that closes the series must still close it: it lands on the reels as they stand.
    Log::Warn("A RongVang dragon round came with unreadable reels; the series closes on the reels as they stand");
    board = reels().board();
  }
  result_ = record;
  result_.c = std::max<std::int64_t>(record.c, 0);
  result_.fs = GAMES::BoundedCount(record.fs, kMostFreeSpins, "the free spins of a RongVang result");
  result_.scl = GAMES::BoundedCount(record.scl, kReels * kRows, "the scatters of a RongVang result");
  result_.idg = record.idg;
  std::erase_if(result_.rd, [](const RongVangResultWin& win) {
    const std::optional<int> symbol = SLOTS::SymbolOfId(kSymbolIds, win.sbid);
    return win.wcoin < 0 || !symbol || !IsSymbol(*symbol) || SLOTS::IdOfSymbol(kSymbolIds, *symbol) != win.sbid;
  });
  if (result_.rd.size() > kMostWins) result_.rd.resize(kMostWins);
  dragonCells_ = DragonCells(record.drp);
  board_ = *board;
  blessing_ = BlessingColumn(board_);
  dragonWins_ = static_cast<int>(result_.rd.size());
  // A won spin's coins wait for its presentation, a series' for its close.
  flags.coinsHeld = result_.c > 0 || result_.idg;
  return true;
}

Task RongVangMachine::LandReels(bool dragonRound) {
  reels().StartSpin();
  reels().Land(board_, Schedule(board_, dragonRound).stops);
  co_await Until([this] { return !reels().IsMoving(); });
  co_await RealSeconds(kCheckDelay);
  if (freeRunning_ && !dragonRound) CountDragons();
}

void RongVangMachine::OnReelStopping(int reel) {
  After(0.2, [this] { screen().Play(kSounds.reelStop); });
  // Past the second reel of blessings the next reel turns on, glowing, for a second more.
  if (blessing_ < 0 || reel < blessing_ || reel >= kReels - 1) return;
  SetVisible(node(), "Frame/Glow" + std::to_string(reel + 1), true);
  screen().Play("rv_phuc_spin");
  After(1.2, [this, reel] { SetVisible(node(), "Frame/Glow" + std::to_string(reel + 1), false); });
}

Task RongVangMachine::Land() {
  if (result_.idg) co_return co_await DragonRound();
  co_await LandReels(false);
  flags.won += result_.c;
  PlayWinSound();
  if (flags.jackpot) cells_->LightEvery(kBowl);
  // Free spins show their wins as one total when the series closes.
  if (!flags.free) CheckBigWin();
  if (result_.scl > 2 && !flags.free) {
    awarded_ = result_.fs;
    cells_->LightEvery(kScatter);
    screen().Play("rv_phuc");
  }
  if (flags.free) SetText(node(), "Bottom/Spin/Free/Count", std::to_string(result_.fs));
  flags.showLines = ShownSymbols() > 0;
}

void RongVangMachine::PlayWinSound() {
  const int sound = flags.free ? 0 : WinSound(result_.c, bet_.Total());
  if (sound > 0) screen().Play("rv_win_" + std::to_string(sound));
}

std::vector<SLOTS::SpinStage> RongVangMachine::Stages() {
  return {
      JackpotStage(0.5),
      {"big win", [this] { return flags.bigWin; },
       [this]() -> Task {
         co_await Seconds(0.5);
         co_await node().Need<SLOTS::WinPopups>().Show(flags.won, flags.superBigWin);
         // The tutorial leads the way back once its first big win has been shown.
         if (InTutorial()) TutorialFocus(kFocusBack);
       }},
      WinLabelStage(),
      CoinsStage(),
      {"wins", [this] { return flags.showLines && !closing_; },
       [this]() -> Task {
         Start(ShowWins(), kWinsTask);
         co_return;
       }},
      {"free spins", [this] { return awarded_ > 0; },
       [this]() -> Task {
         const int spins = std::exchange(awarded_, 0);
         co_await Seconds(2);
         co_await FreeDialog(spins);
       }},
      {"close free", [this] { return closing_; }, [this]() -> Task { co_await CloseFree(); }},
  };
}

std::optional<double> RongVangMachine::NextSpinAfter() {
  const int shown = ShownSymbols();
  const double after = shown > 0 ? kSymbolSeconds * shown + 1.5 : 1.5;
  if (std::exchange(justStarted_, false)) return 1.0;
  if (freeRunning_) return after;
  if (flags.free || !screen().IsAutoSpin()) return std::nullopt;
  screen().SetBetButtonState(true);
  return after;
}

void RongVangMachine::OnIdle() {
  SlotMachine::OnIdle();
  ShowBetButtons();
}

// The wins, symbol by symbol.

Task RongVangMachine::ShowWins() {
  if (ShownSymbols() == 0) co_return;
  // Each symbol for two seconds in turn, over and over, until the next spin; the bowl's win takes its turn as well.
  for (int step = 0;; ++step) {
    for (const RongVangResultWin& win : WinsShownAt(result_.rd, step)) ShowSymbol(win);
    co_await Seconds(kSymbolSeconds);
  }
}

void RongVangMachine::ShowSymbol(const RongVangResultWin& win) {
  cells_->UnlightAll();
  if (win.sbid == kBowlId) {
    // The bowl's share lights nothing of its own: its amount alone.
    SLOTS::ClearStripLine(node(), kReels);
    SetText(node(), "Strip/Amount", screen().Amount(win.wcoin));
    return;
  }
  const int symbol = *SLOTS::SymbolOfId(kSymbolIds, win.sbid);
  const SLOTS::WaysWin ways = SLOTS::WaysOf(board_, symbol, RongVangLineRules());
  bool dragon = false;
  for (const SLOTS::Cell& cell : ways.cells) {
    cells_->Light(cell.column, cell.row);
    dragon = dragon || board_.At(cell.column, cell.row) == kWild;
  }
  if (dragon && dragonWins_ > 0) {
    --dragonWins_;
    screen().Play("rv_win_dragon");
  }
  if ((symbol == kPhoenix1 || symbol == kPhoenix2) && !std::exchange(playedPhoenix_, true))
    screen().Play("rv_win_phoenix");
  if (symbol == kMonkey2 && !std::exchange(playedMonkey_, true)) screen().Play("rv_win_monkey");
  SLOTS::ShowStripLine(node(), ways.columns, "rv_small_" + std::to_string(symbol),
                       std::to_string(ways.ways) + " " + Tr("key_slot_rongvang_ui_line"), kReels);
  SetText(node(), "Strip/Amount", screen().Amount(win.wcoin));
}

bool RongVangMachine::ShakeScreen(double seconds) {
  // A shake asked for while one runs stills the screen instead; the next one shakes again for its own time.
  node().Need<SLOTS::ShakeChildren>().ShakeUI(seconds);
  return true;
}

void RongVangMachine::StillScreen() { node().Need<SLOTS::ShakeChildren>().Still(); }

ZUVI_SCRIPT(RongVangMachine)

}  // namespace ZUVI::XARN::RONGVANG
