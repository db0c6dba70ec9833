#include "games/slots/lockitlink/lockitlink_machine.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/lockitlink/helpers/machine_keys.h"
#include "games/slots/lockitlink/helpers/short_amount.h"
#include "games/slots/lockitlink/lockitlink_bonus.h"
#include "games/slots/lockitlink/lockitlink_pace.h"
#include "games/slots/lockitlink/lockitlink_table.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::LOCKITLINK {
namespace {

constexpr char kReplayTask[] = "replay";
constexpr char kResumeTask[] = "resume";

const XarnBaseConfig& Config() { return Service<XarnGameConfigManager>().Config.LockItLink; }
/// The win settings that this machine reads are those of the adapter's ThanTai entry.
const XarnBaseLineConfig& WinConfig() { return Service<XarnGameConfigManager>().Config.ThanTai; }
LockItLinkTable& Table() { return *LockItLinkTable::instance(); }

constexpr char kGame[] = "lockitlink";
const SLOTS::ScreenKeys kKeys = SLOTS::MessageKeys(kGame);
constexpr char kAutoOffForFeature[] = "key_slot_lockitlink_message_notify_auto_off_effect";

std::vector<int> BetAmounts() { return SLOTS::BetListOf(Config().ListBet, {5, 10, 20, 50, 100, 200, 500}); }

int BigMultiple() { return SLOTS::WinSettingsOf(WinConfig()).normal.XTimeWinXu; }

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(WinConfig());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, 1);
  // The big win counts for the dialog's time; its notice says when it closes.
  features.popups.bigCount = features.popups.superCount = features.popups.cap = features.popups.superCap = kCoinCount;
  features.popups.bigShakes = features.popups.superShakes = false;
  features.popups.canCloseAfter = 0;
  features.popups.countdown = kAutoOffForFeature;
  // Below 500 a tier counts from nothing in 3 s; above, its last 500 in 10 s, over and over.
  features.jackpots.counting = SLOTS::JackpotCounting::Climb;
  features.jackpots.climb = 500;
  features.jackpots.climbSeconds = 10;
  features.jackpots.shortClimbSeconds = 3;
  features.jackpots.shakes = false;
  features.jackpots.countdown = kAutoOffForFeature;
  return {.sounds = kLockItLinkSounds,
          // A spin answered after its watch ran out takes the lost connection's popup away: the game goes on.
          .session = {.host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::CallBack},
                      .lateAnswerHidesPopup = true},
          .startUp = {.intro = false},
          .features = features,
          .tiers = SLOTS::TiersOf(wins),
          .spinCmd = LockItLinkCmd::kSpin,
          .nextSpinSeconds = 0,
          .countsSpendings = true,
          .leastCoinsAtPlay = false};
}

/// Five reels of three rows that drop into place; the running strip shows every symbol but the jackpot.
SLOTS::ReelProfile LockItLinkReels() {
  return SLOTS::DroppingReels(kReels, kRows, 146, 124, 2600, 372, "lil_", 0, kJackpot - 1);
}

}  // namespace

void LockItLinkMachine::OnInstanceCreated() {
  // Every handler goes in at once: nothing that the server sends in the scene's first frames is lost.
  XarnGameEventManager::Instance().RemoveAllCommand();
  RegisterCommands();
  bet_ = SLOTS::BetLadder({kBetRate}, BetAmounts(), SLOTS::LadderShape{.bm = SLOTS::LadderBm::Unit});
  // A stake equal to the coins may be chosen and spun; below a thousand coins nothing is spun, free spins aside.
  bet_.SetTests({.choose = SLOTS::CoinTest::AtMost,
                 .spin = SLOTS::CoinTest::AtMost,
                 .lower = SLOTS::CoinTest::AtMost,
                 .minimum = kLeastCoins});
  // A bet step the coins do not cover falls back: the plus to the first bet, the minus and Max to the highest covered.
  SLOTS::ScreenProfile bar = SLOTS::AmountBarScreen(kGame, 1, std::max<std::int64_t>(WinConfig().MinXuPlayGame, 0));
  bar.totalSeconds = 0.1;
  bar.max = SLOTS::MaxBet::HighestCovered;
  bar.refusedStep = SLOTS::BetStepRefused::FallBack;
  Setup(Profile(), std::move(bar),
        {.clearWins = [this] { ClearWin(); },
         .featureOn = [this] { return round_.freeSpins() > 0 || round_.bonusOn() || round_.bonusDue(); }},
        bet_);
  // The winners' feed and the chat stand beside the table; the portal's news comes to the line above the reels.
  Table().feeds().Setup(
      {.honourKeys = {"key_slot_lockitlink_vinhdanh_minigame", "key_slot_lockitlink_vinhdanh_freespin",
                      "key_slot_lockitlink_vinhdanh_win_normal", "key_slot_lockitlink_vinhdanh_win_normal",
                      "key_slot_lockitlink_vinhdanh_win_normal"},
       .freeSpinsOnlyKey = "key_slot_lockitlink_vinhdanh_freespin_only",
       .honourDelay = 8,
       .mostSpecial = 51,
       .mostNormal = 51},
      session());
  session().onChat.Connect(
      this, [](const std::string& sender, const std::string& text) { Table().feeds().OnChat(sender, text); });
  session().onBroadcast.Connect(this, [](const std::string& line) { Table().ShowNews(line); });
  session().onLoggedIn.Connect(this, [this] { Table().ShowPlayer(session().NickName()); });
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::LockItLink, .rulesInPortalPopup = true},
      {.tap = [this] { screen().PlayTap(); },
       .pays = [](int symbol) { return SLOTS::PaysText(LockItLinkPayTable(), symbol, kReels, 3); },
       .symbols = kSymbolCount});
}

void LockItLinkMachine::RegisterCommands() {
  session().On<LockItLinkFirstInfoContent>(LockItLinkCmd::kFirstInfo, [this](const LockItLinkFirstInfoContent& record) {
    firstInfo_ = CheckFirstInfo(record);
    if (!firstInfo_) Log::Warn("LockItLink dropped an entry information without a last spin it can restore");
    hasFirstInfo_ = true;
  });
  OnResult<LockItLinkSpinResultContent>(
      LockItLinkCmd::kSpinResult, [this](const LockItLinkSpinResultContent& record) { return ReadResult(record); });
  session().On<LockItLinkBonusStartContent>(LockItLinkCmd::kBonusStart, [](const LockItLinkBonusStartContent& record) {
    if (LockItLinkRespins* bonus = LockItLinkRespins::instance()) bonus->OnOpened(record);
  });
  session().On<LockItLinkRespinContent>(LockItLinkCmd::kRespin, [](const LockItLinkRespinContent& record) {
    if (LockItLinkRespins* bonus = LockItLinkRespins::instance()) bonus->OnRespun(record);
  });
  session().On<SLOTS::HonourContent>(LockItLinkCmd::kHonour,
                                     [](const SLOTS::HonourContent& record) { Table().feeds().OnHonour(record); });
}

void LockItLinkMachine::OnStarted() {
  reels().Build(LockItLinkReels(), Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, [this](int column) {
    screen().Play(sounds().reelStop);
    // A heart shows its value as its reel lands.
    if (!landing_ || !spin_ || column < 0 || column >= kReels) return;
    for (int row = 0; row < kRows; ++row) ShowValue(column, row, shown_.At(column, row), spin_->values.At(column, row));
  });
  shown_ = reels().board();
}

void LockItLinkMachine::Resume() {
  // A visit starts from nothing: what an earlier visit, or another account, left is not kept.
  round_.Enter(firstInfo_ ? firstInfo_->freeSpins : 0);
  spin_.reset();
  flags = {};
  if (firstInfo_ && firstInfo_->amount != 0) {
    // The last bet stands again, whatever the coins: free spins owed are played at it.
    const std::optional<int> index =
        LockItLinkBets({bet_.bets().begin(), bet_.bets().end()}).IndexOf(firstInfo_->amount);
    if (index) {
      bet_.Choose(0, *index);
    } else {
      Log::Warn("LockItLink's last bet of {} is none of the list: the first one stands", firstInfo_->amount);
    }
  }
  screen().UpdateCoinAndLineUI();
  screen().UpdateGUI();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  if (firstInfo_ && firstInfo_->freeSpins >= 1) return ResumeFreeSpins(firstInfo_->freeSpins);
  const std::int64_t least = WinConfig().MinXuPlayGame;
  if (screen().Coins() < least && !Tr(kKeys.minimumCoins).empty()) {
    screen().Show(SLOTS::PopupRole::Error, Tr(kKeys.minimumCoins, screen().Amount(least)));
  }
}

void LockItLinkMachine::ResumeFreeSpins(int spins) {
  if (!cycle().IsIdle() || spins < 1) return;
  screen().SetGuiButtonState(false);
  screen().PlayMusic(sounds().freeSpinMusic);
  Start(
      [this, spins]() -> Task {
        co_await Table().ShowFreeSpins(spins);
        cycle().Spin();
      },
      kResumeTask);
}

// The cells.

void LockItLinkMachine::ShowWin(std::int64_t won) {
  flags.won = won;
  screen().UpdateWiningAmount();
}

void LockItLinkMachine::ClearWin() {
  Stop(kReplayTask);
  Table().HideResult();
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) Light(column, row, false);
  }
}

void LockItLinkMachine::Light(int column, int row, bool on) {
  if (const Ref<Node> glow = reels().Layer(column, row, "Glow")) glow->SetActive(on);
  if (const Ref<Animator> anim = reels().CellAt(column, row).Get<Animator>()) anim->SetTrigger(on ? "Win" : "Idle");
}

void LockItLinkMachine::LightAll(int symbol, bool on) {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (shown_.At(column, row) == symbol) Light(column, row, on);
    }
  }
}

void LockItLinkMachine::ShowValue(int column, int row, int symbol, int value) {
  Node& cell = reels().CellAt(column, row);
  const bool shown = IsHeart(symbol) && value >= 1;
  // The golden heart wears its ribbon in place of the amount.
  SetVisible(cell, "Ribbon", shown && symbol == kGoldenHeart);
  SetVisible(cell, "Value", shown && symbol != kGoldenHeart);
  if (shown) SetText(cell, "Value/Text", SLOTS::ShortAmount(value * Stake()));
}

void LockItLinkMachine::ResetCells() {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      Node& cell = reels().CellAt(column, row);
      Light(column, row, false);
      for (const char* layer : {"Tall", "Value", "Ribbon", "Dim"}) SetVisible(cell, layer, false);
      Node& picture = cell.At("Picture");
      picture.SetActive(true);
      KillTweens(picture);
      picture.SetPosition(0, 0);
    }
  }
}

// The request.

bool LockItLinkMachine::RequestSpin() {
  // A free run goes on at the bet that won it, whatever the coins.
  const bool free = round_.freeSpins() > 0;
  if (!free && !screen().CheckCoinsForSpin()) return false;
  // The server reads the amount beside "c" and "p" as well.
  const std::int64_t amount = Amount();
  if (!session().Send(LockItLinkCmd::kSpin, LockItLinkSpinContent{.bm = amount}, {{kBetMoneyKey, amount}}))
    return false;
  session().WatchAnswer();
  SLOTS::SlotSettings::AddSpending(Stake());
  Stop(kReplayTask);
  flags.jackpot = false;
  Table().HideResult();
  if (LockItLinkRespins* bonus = LockItLinkRespins::instance()) bonus->ClearBorders();
  ResetCells();
  screen().Play(LockItLinkSound::spin);
  screen().SetGuiButtonState(false);
  if (free) {
    settings().Save(profile().keepsSound);
    Table().ShowSpinsLeft(round_.freeSpins() - 1);
  } else if (!round_.inRun()) {
    ShowWin(0);
  }
  reels().StartSpin();
  return true;
}

void LockItLinkMachine::OnRefused() { Table().ShowSpinsLeft(round_.freeSpins()); }

bool LockItLinkMachine::ReadResult(const LockItLinkSpinResultContent& record) {
  Checked<LockItLinkSpin> checked = CheckSpin(record, World::Current().random());
  if (!checked.value) {
    Log::Warn("LockItLink dropped a spin result: {}", checked.refused);
    return false;
  }
  spin_ = std::move(checked.value);
  round_.Spun(*spin_, Stake(), BigMultiple());
  return true;
}

Task LockItLinkMachine::Land() {
  shown_ = ShownBoard(spin_->symbols, World::Current().random());
  landing_ = true;
  reels().Land(shown_, StopsOf(spin_->symbols, kFirstStop, kStopStep, kHeartWait));
  co_await Until([this] { return !reels().IsMoving(); });
  landing_ = false;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) ShowValue(column, row, shown_.At(column, row), spin_->values.At(column, row));
  }
  co_await Seconds(kSpinEnd);
  cycle().AddToChain(spin_->won);
}

// The stages.

Task LockItLinkMachine::ShowJackpot() {
  LightAll(kJackpot, true);
  co_await Seconds(kFeatureLit);
  LightAll(kJackpot, false);
  flags.jackpot = false;
  co_await node().Need<SLOTS::JackpotBoard>().ShowWon(flags.jackpotWon);
  screen().UpdateGUI();
}

Task LockItLinkMachine::SlideWilds() {
  // A wild at the top or the bottom of its reel slides to its middle, and stands over the whole reel.
  bool slid = false;
  const float pitch = reels().profile().rowPitch;
  for (int column = 0; column < kReels; ++column) {
    for (const int row : {0, 2}) {
      if (shown_.At(column, row) != kWild) continue;
      Node& picture = reels().CellAt(column, row).At("Picture");
      MoveYTo(picture, row == 0 ? -pitch : pitch, static_cast<float>(kWildSlide)).Eased(Ease::OutQuad);
      slid = true;
    }
  }
  if (slid) {
    screen().Play(LockItLinkSound::slide);
    // The groups wait for the slide only after a spin of one win: with more, they show as the wilds move.
    int records = 0;
    for (const SLOTS::SymbolGroup& group : spin_->groups) records += group.lines;
    if (records == 1) co_await Seconds(kWildSlide);
  }
  for (int column = 0; column < kReels; ++column) {
    if (std::ranges::find(shown_.Column(column), kWild) == shown_.Column(column).end()) continue;
    for (int row = 0; row < kRows; ++row) {
      Node& picture = reels().CellAt(column, row).At("Picture");
      picture.SetPosition(0, 0);
      picture.SetActive(false);
      shown_.Set(column, row, kWild);
    }
    SetVisible(reels().CellAt(column, 1), "Tall", true);
  }
}

Task LockItLinkMachine::ShowGroups() {
  co_await SlideWilds();
  for (const SLOTS::SymbolGroup& group : spin_->groups) {
    std::vector<SLOTS::Cell> cells = GroupCells(shown_, group.symbol);
    // A wild that stands over its reel is lit once, in the middle.
    std::erase_if(cells, [this](const SLOTS::Cell& cell) {
      return cell.row != 1 && !reels().CellAt(cell.column, cell.row).At("Picture").active();
    });
    for (const SLOTS::Cell& cell : cells) Light(cell.column, cell.row, true);
    screen().Play(sounds().winLine);
    Table().ShowResult(group.symbol, group.lines, group.coins, kGroupShown);
    co_await Seconds(kGroupShown);
    for (const SLOTS::Cell& cell : cells) Light(cell.column, cell.row, false);
  }
  Start(ReplayGroups(spin_->groups), kReplayTask);
}

Task LockItLinkMachine::ReplayGroups(std::vector<SLOTS::SymbolGroup> groups) {
  // Each group once more, a second each, beside the rest of the spin.
  for (const SLOTS::SymbolGroup& group : groups) {
    Table().ShowResult(group.symbol, group.lines, group.coins, 1);
    co_await Seconds(1);
  }
}

Task LockItLinkMachine::OpenBonus() {
  // Rows with three hearts or more are lit before the round opens.
  for (int row = 0; row < kRows; ++row) {
    int hearts = 0;
    for (int column = 0; column < kReels; ++column) hearts += IsHeart(shown_.At(column, row));
    if (hearts <= 2) continue;
    for (int column = 0; column < kReels; ++column) {
      if (IsHeart(shown_.At(column, row))) Light(column, row, true);
    }
  }
  screen().Play(LockItLinkSound::hearts);
  co_await Seconds(kFeatureLit);
  ClearWin();
  co_await LockItLinkRespins::instance()->Play(shown_);
}

Task LockItLinkMachine::GoOn() {
  const bool free = round_.freeSpins() > 0;
  if (round_.inRun() && !free) {
    // The run's last spin: its total stays on the bar, and the table is the player's again.
    ShowWin(round_.won());
    Table().ShowSpinsLeft(0);
    screen().PlayMusic(sounds().mainMusic);
    co_return;
  }
  if (round_.inRun()) {
    if (round_.wonFreeSpins()) {
      LightAll(kScatter, true);
      co_await Seconds(kFeatureLit);
    }
    ShowWin(round_.won());
    co_return;
  }
  if (round_.won() >= 1) {
    ShowWin(round_.won());
    co_await Seconds(kWinShown);
  }
  if (round_.wonFreeSpins()) {
    LightAll(kScatter, true);
    co_await Seconds(kFeatureLit);
    ClearWin();
    screen().PlayMusic(sounds().freeSpinMusic);
    co_await Table().ShowFreeSpins(round_.freeSpins());
    ShowWin(0);
  }
}

std::vector<SLOTS::SpinStage> LockItLinkMachine::Stages() {
  return {{"jackpot", [this] { return flags.jackpot; }, [this] { return ShowJackpot(); }},
          {"groups", [this] { return !spin_->groups.empty(); }, [this] { return ShowGroups(); }},
          {"big win",
           [this] {
             // A paid spin's big win, or a free run's whole total once its last spin is played.
             return round_.freeSpins() == 0 && round_.size() == WinSize::Big && !round_.bonusDue();
           },
           [this]() -> Task { co_await node().Need<SLOTS::WinPopups>().Show(round_.won(), false); }},
          {"bonus", [this] { return round_.bonusDue(); }, [this] { return OpenBonus(); }},
          {"go on", {}, [this] { return GoOn(); }}};
}

std::optional<double> LockItLinkMachine::NextSpinAfter() {
  // Free spins follow by themselves, owed and unchecked; auto play goes on once everything was shown.
  if (round_.freeSpins() > 0) return profile().nextSpinSeconds;
  if (screen().IsAutoSpin()) return profile().nextSpinSeconds;
  return std::nullopt;
}

void LockItLinkMachine::OnIdle() {
  // The cycle stops with free spins owed only when a refusal cut it short: the player may spin them by hand.
  Table().ShowSpinsLeft(round_.freeSpins());
  screen().OnSpinComplete();
}

ZUVI_SCRIPT(LockItLinkMachine)

}  // namespace ZUVI::XARN::LOCKITLINK
