/*
 * Takes one spin from the request to the last thing shown about it. RequestSpin sends the bet and
 * sets the reels turning; OnSpinResult checks the answer, gives it to round_ and tells the cycle;
 * Land stops the reels on it, and the stages follow. spin_ holds the accepted result, shown_ the
 * board as the player sees it, which SlideWilds rewrites, and round_ the free spins and totals.
 * Land and the stages read spin_ unchecked, so they need an accepted result first.
 */
#include "games/slots/lockitlink/lockitlink_slots.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/lockitlink/lockitlink_bonus.h"
#include "games/slots/lockitlink/lockitlink_game.h"
#include "games/slots/lockitlink/lockitlink_login.h"
#include "games/slots/lockitlink/lockitlink_table.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::LOCKITLINK {
namespace {

constexpr char kReplayTask[] = "replay";
constexpr char kResumeTask[] = "resume";

LockItLinkTable& Table() { return *LockItLinkTable::instance(); }
SLOTS::SlotScreen& Screen() { return Table().screen(); }
SLOTS::SlotSession& Session() { return LockItLinkLogin::instance()->session(); }

/// Five reels of three rows that drop into place; the running strip shows every symbol but the jackpot.
SLOTS::ReelProfile LockItLinkReels() {
  // The range ends right below the jackpot, so a symbol numbered above it would be missing from
  // the strip too.
  return SLOTS::DroppingReels(kReels, kRows, 146, 124, 2600, 372, "lil_", 0, kJackpot - 1);
}

}  // namespace

SLOTS::SpinCycle& LockItLinkSlots::cycle() const { return node().Need<SLOTS::SpinCycle>(); }
SLOTS::ReelSet& LockItLinkSlots::reels() const { return node().At<SLOTS::ReelSet>("Frame/Reels"); }

void LockItLinkSlots::OnInstanceCreated() {
  cycle().SetMachine(this);
  const XarnWinConfig normal =
      Service<XarnGameConfigManager>().Config.ThanTai.NormalWin.value_or(XarnWinConfig{5, 4, 15, false});
  bigMultiple_ = normal.XTimeWinXu;
}

void LockItLinkSlots::OnStarted() {
  reels().Build(LockItLinkReels(), Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, [](int) { Screen().Play(kLockItLinkSounds.reelStop); });
  shown_ = reels().board();
}

// jackpotWon_ may keep an old amount: it is read only once hasJackpot_ has been set, and
// OnJackpotWon sets the two together.
void LockItLinkSlots::Enter(int freeSpins) {
  round_.Enter(freeSpins);
  spin_.reset();
  hasJackpot_ = false;
  shownWin_ = 0;
}

// On a run's last spin the result has already brought the count to 0, so this turns false before
// the run's total is shown, unless a round is on or due.
bool LockItLinkSlots::FeatureOn() const { return round_.freeSpins() > 0 || round_.bonusOn() || round_.bonusDue(); }

void LockItLinkSlots::ShowWin(std::int64_t won) {
  shownWin_ = won;
  Screen().UpdateWiningAmount();
}

void LockItLinkSlots::ClearWin() {
  // The replay stops first; otherwise its next group would bring the strip back after HideResult.
  Stop(kReplayTask);
  Table().HideResult();
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) Light(column, row, false);
  }
}

void LockItLinkSlots::Light(int column, int row, bool on) {
  if (const Ref<Node> glow = reels().Layer(column, row, "Glow")) glow->SetActive(on);
  if (const Ref<Animator> anim = reels().CellAt(column, row).Get<Animator>()) anim->SetTrigger(on ? "Win" : "Idle");
}

void LockItLinkSlots::LightAll(int symbol, bool on) {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // Goes by what the player sees: a symbol that ShownBoard replaced is not lit, though the
      // server sent it.
      if (shown_.At(column, row) == symbol) Light(column, row, on);
    }
  }
}

void LockItLinkSlots::ShowValue(int column, int row, int symbol, int value) {
  Node& cell = reels().CellAt(column, row);
  const bool shown = IsHeart(symbol) && value >= 1;
  // The golden heart wears its ribbon in place of the amount.
  SetVisible(cell, "Ribbon", shown && symbol == kGoldenHeart);
  SetVisible(cell, "Value", shown && symbol != kGoldenHeart);
  if (shown) SetText(cell, "Value/Text", ShortAmount(value * Table().Stake()));
}

// Undoes what SlideWilds, ShowValue and Light left on the cells: hidden pictures come back, and
// the Tall, Value and Ribbon layers go.
void LockItLinkSlots::ResetCells() {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      Node& cell = reels().CellAt(column, row);
      Light(column, row, false);
      for (const char* layer : {"Tall", "Value", "Ribbon", "Dim"}) SetVisible(cell, layer, false);
      Node& picture = cell.At("Picture");
      picture.SetActive(true);
      // The slide has to end before the position is set, or it would carry the picture off its
      // cell again.
      KillTweens(picture);
      picture.SetPosition(0, 0);
    }
  }
}

// The request.

bool LockItLinkSlots::RequestSpin() {
  // A free run goes on at the bet that won it, whatever the coins.
  const bool free = round_.freeSpins() > 0;
  if (!free && !Screen().CheckCoinsForSpin()) return false;
  const std::int64_t amount = Table().Amount();
  // The table changes only after the request has gone out: when sending fails, the last spin's
  // cells, strip and win stay as they were.
  if (!Session().Send(LockItLinkCmd::kSpin, LockItLinkSpinContent{.bm = amount}, {{kBetMoneyKey, amount}})) {
    return false;
  }
  Session().WatchAnswer();
  Stop(kReplayTask);
  hasJackpot_ = false;
  Table().HideResult();
  if (LockItLinkRespins* bonus = LockItLinkRespins::instance()) bonus->ClearBorders();
  ResetCells();
  LockItLinkGame::AddSpending(Table().Stake());
  Screen().Play(LockItLinkSound::spin);
  Screen().SetGuiButtonState(false);
  if (free) {
    LockItLinkGame::SaveGameSettings();
    // The button counts down before the server answers: with 8 owed it shows 7. round_ keeps the 8
    // until Spun, which lets OnRefused put it back.
    Table().ShowSpinsLeft(round_.freeSpins() - 1);
  } else if (!round_.inRun()) {
    ShowWin(0);
  }
  reels().StartSpin();
  return true;
}

// The answer.

void LockItLinkSlots::Refuse(const std::string& why) {
  Log::Warn("LockItLink dropped a spin result: {}", why);
  if (!cycle().IsAwaiting()) return;
  Session().StopWatch();
  OnRefused();
  cycle().Refuse();
}

void LockItLinkSlots::OnRefused() {
  reels().Show(reels().board());
  Table().ShowSpinsLeft(round_.freeSpins());
}

void LockItLinkSlots::OnSpinResult(const LockItLinkSpinResultContent& record) {
  // A late or repeated result would otherwise be counted into the round again.
  if (!cycle().IsAwaiting()) return Log::Warn("LockItLink had no spin out for a result");
  Checked<LockItLinkSpin> checked = CheckSpin(record, World::Current().random());
  if (!checked.value) return Refuse(checked.refused);
  spin_ = std::move(checked.value);
  // Called once for each accepted result, since in a run it adds the win to the total.
  round_.Spun(*spin_, Table().Stake(), bigMultiple_);
  Session().StopWatch();
  // The cycle is told last, because Land and the stages read spin_ and round_.
  cycle().Answer();
}

void LockItLinkSlots::OnJackpotWon(std::int64_t coin) {
  hasJackpot_ = true;
  jackpotWon_ = coin;
}

Task LockItLinkSlots::Land() {
  shown_ = ShownBoard(spin_->symbols, World::Current().random());
  // The reels stop 2.2, 2.4, 2.6, 2.8 and 3.0 seconds after the result.
  reels().Land(shown_, SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
  co_await Until([this] { return !reels().IsMoving(); });
  // Values go by the shown symbol: a heart that ShownBoard replaced gets none, whatever the server
  // sent for its cell.
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) ShowValue(column, row, shown_.At(column, row), spin_->values.At(column, row));
  }
  co_await Seconds(kSpinEnd);
  cycle().AddToChain(spin_->won);
}

// The stages.

Task LockItLinkSlots::ShowJackpot() {
  LightAll(kJackpot, true);
  co_await Seconds(kFeatureLit);
  LightAll(kJackpot, false);
  hasJackpot_ = false;
  co_await node().Need<SLOTS::JackpotBoard>().ShowWon(jackpotWon_);
  Screen().UpdateGUI();
}

Task LockItLinkSlots::SlideWilds() {
  // A wild at the top or the bottom of its reel slides to its middle, and stands over the whole reel.
  bool slid = false;
  const float pitch = reels().profile().rowPitch;
  for (int column = 0; column < kReels; ++column) {
    for (const int row : {0, 2}) {
      if (shown_.At(column, row) != kWild) continue;
      Node& picture = reels().CellAt(column, row).At("Picture");
      // The top picture moves down one row and the bottom one up, so both end over the middle
      // cell.
      MoveYTo(picture, row == 0 ? -pitch : pitch, static_cast<float>(kWildSlide)).Eased(Ease::OutQuad);
      slid = true;
    }
  }
  if (!slid) co_return;
  Screen().Play(LockItLinkSound::slide);
  co_await Seconds(kWildSlide);
  for (int column = 0; column < kReels; ++column) {
    // Each reel with a wild now becomes wild from top to bottom: the middle cell's Tall layer
    // replaces the three pictures, and shown_ gets a wild in every row, which GroupCells then
    // reads. The hidden pictures also tell ShowGroups which cells are covered.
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

Task LockItLinkSlots::ShowGroups() {
  co_await SlideWilds();
  for (const SLOTS::SymbolGroup& group : spin_->groups) {
    std::vector<SLOTS::Cell> cells = GroupCells(shown_, group.symbol);
    // A wild that stands over its reel is lit once, in the middle.
    std::erase_if(cells, [this](const SLOTS::Cell& cell) { return cell.row != 1 && !reels().CellAt(cell.column, cell.row).At("Picture").active(); });
    for (const SLOTS::Cell& cell : cells) Light(cell.column, cell.row, true);
    Screen().Play(kLockItLinkSounds.winLine);
    Table().ShowResult(group.symbol, group.lines, group.coins, kGroupShown);
    co_await Seconds(kGroupShown);
    for (const SLOTS::Cell& cell : cells) Light(cell.column, cell.row, false);
  }
  // Runs beside the stages that follow and gets its own copy of the groups, as spin_ may be
  // replaced by then. Three groups take 6 seconds above and 3 more here.
  Start(ReplayGroups(spin_->groups), kReplayTask);
}

Task LockItLinkSlots::ReplayGroups(std::vector<SLOTS::SymbolGroup> groups) {
  // Each group once more, a second each, beside the rest of the spin.
  for (const SLOTS::SymbolGroup& group : groups) {
    Table().ShowResult(group.symbol, group.lines, group.coins, 1);
    co_await Seconds(1);
  }
}

Task LockItLinkSlots::ShowBigWin() {
  co_await node().Need<SLOTS::WinPopups>().Show(round_.won(), false);
}

Task LockItLinkSlots::OpenBonus() {
  // Rows with three hearts or more are lit before the round opens.
  for (int row = 0; row < kRows; ++row) {
    int hearts = 0;
    for (int column = 0; column < kReels; ++column) hearts += IsHeart(shown_.At(column, row));
    if (hearts <= 2) continue;
    for (int column = 0; column < kReels; ++column) {
      if (IsHeart(shown_.At(column, row))) Light(column, row, true);
    }
  }
  Screen().Play(LockItLinkSound::hearts);
  co_await Seconds(kFeatureLit);
  ClearWin();
  co_await LockItLinkRespins::instance()->Play(shown_);
  // Respun replaces won(), so after the round the bar shows the round's win and no longer the
  // spin's.
  ShowWin(round_.won());
}

Task LockItLinkSlots::GoOn() {
  // Spun has already put in the count after this spin, while inRun() tells whether the spin itself
  // belonged to a run. In a run with 0 left, it was the last.
  const bool free = round_.freeSpins() > 0;
  if (round_.inRun() && !free) {
    // The run's last spin: its total stays on the bar, and the table is the player's again.
    ShowWin(round_.won());
    Table().ShowSpinsLeft(0);
    Screen().PlayMusic(kLockItLinkSounds.mainMusic);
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
    Screen().PlayMusic(kLockItLinkSounds.freeSpinMusic);
    co_await Table().ShowFreeSpins(round_.freeSpins());
    ShowWin(0);
  }
}

// The conditions read round_ when they are called, not when the list is made. The big win is for a
// spin outside a run that brings neither free spins nor a round; the last stage has no condition.
std::vector<SLOTS::SpinStage> LockItLinkSlots::Stages() {
  return {{"jackpot", [this] { return hasJackpot_; }, [this] { return ShowJackpot(); }},
          {"groups", [this] { return !spin_->groups.empty(); }, [this] { return ShowGroups(); }},
          {"big win", [this] { return round_.freeSpins() == 0 && !round_.inRun() && round_.size() == WinSize::Big && !round_.bonusDue(); },
           [this] { return ShowBigWin(); }},
          {"bonus", [this] { return round_.bonusDue(); }, [this] { return OpenBonus(); }},
          {"free spins", {}, [this] { return GoOn(); }}};
}

std::optional<double> LockItLinkSlots::NextSpinAfter() {
  // Free spins follow by themselves; auto play goes on after everything was shown.
  if (round_.freeSpins() > 0) return 0.5;
  if (Screen().IsAutoSpin()) return 0.5;
  return std::nullopt;
}

// The count here is only for the panel: RequestSpin asks round_ whether a spin is free, so Enter
// must have been given the spins before.
void LockItLinkSlots::ResumeFreeSpins(int spins) {
  if (!cycle().IsIdle() || spins < 1) return;
  // The cycle stays idle until Spin() below, so the buttons are locked for the panel's time.
  Screen().SetGuiButtonState(false);
  Screen().PlayMusic(kLockItLinkSounds.freeSpinMusic);
  Start(
      [this, spins]() -> Task {
        co_await Table().ShowFreeSpins(spins);
        cycle().Spin();
      },
      kResumeTask);
}

void LockItLinkSlots::OnIdle() {
  // The cycle stops with free spins owed only when a refusal cut it short: the player may spin them by hand.
  Table().ShowSpinsLeft(round_.freeSpins());
  Screen().OnSpinComplete();
}

ZUVI_SCRIPT(LockItLinkSlots)

}  // namespace ZUVI::XARN::LOCKITLINK
