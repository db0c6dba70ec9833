/*
 * Runs the machine's side of a spin: sends the request, clears the last spin's marks, lands the
 * reels on the answer and decides which shows follow. The spin cycle holds this object as its
 * machine and is driven through Spin, Answer and Refuse. The data holder must be filled before
 * ExecuteSpinSlot, because Land takes the boards, counts and win from it. Land's checks leave
 * their findings in flags, which the conditions in Stages test afterwards. The keyScatter flag
 * marks a free series and changes the coin check, the board that lands, the running total and the
 * pauses.
 */
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "games/slots/kit/slot_screen.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/kit/win_display.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_free_spins.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_hero_columns.h"
#include "games/slots/zuvizov/zuvizov_jackpots.h"
#include "games/slots/zuvizov/zuvizov_mini_game.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"
#include "games/slots/zuvizov/zuvizov_slot_item_effects.h"
#include "games/slots/zuvizov/zuvizov_win_popups.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr char kLinesTask[] = "lines";
constexpr char kWildTask[] = "wild";

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ZuvIzov; }

ZuvIzovGUIManager& Gui() { return *ZuvIzovGUIManager::instance(); }
ZuvIzovDataSlotGame& Data() { return *ZuvIzovDataSlotGame::instance(); }

}  // namespace

void ZuvIzovSlotManager::OnInstanceCreated() {
  keyConfigCheckMiniGame = Config().EnableMiniGame;
  // A line configuration that cannot be read becomes an empty list; Evaluate then finds no winning
  // lines, while the other checks still work.
  lines_ = PayLinesOf(Config().Lines).value_or(std::vector<SLOTS::PayLine>{});
  cycle().SetMachine(this);
}

void ZuvIzovSlotManager::OnStarted() {
  reels().Build(kZuvIzovReels, Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, &ZuvIzovSlotManager::OnReelStopping);
}

SLOTS::SpinCycle& ZuvIzovSlotManager::cycle() const { return node().Need<SLOTS::SpinCycle>(); }
SLOTS::ReelSet& ZuvIzovSlotManager::reels() const { return node().At<SLOTS::ReelSet>("Frame/Reels"); }
bool ZuvIzovSlotManager::IsSpinning() const { return !cycle().IsIdle(); }

// The cycle is asked for a spin in whatever state it is; only the tap sound depends on its being
// idle.
void ZuvIzovSlotManager::StartPushingColumn() {
  if (cycle().IsIdle()) Gui().screen().PlayTap();
  cycle().Spin();
}

// The watch on the answer ends before the cycle moves on, pairing with WatchAnswer in RequestSpin.
void ZuvIzovSlotManager::ExecuteSpinSlot() {
  ZuvIzovSlotHandleMessage::instance()->session().StopWatch();
  cycle().Answer();
}

void ZuvIzovSlotManager::RefuseSpin() {
  if (!cycle().IsAwaiting()) return;
  ZuvIzovSlotHandleMessage::instance()->session().StopWatch();
  // The reels were set spinning when the request went out, so they are put back on the board they
  // already hold.
  reels().Show(reels().board());
  cycle().Refuse();
}

Task ZuvIzovSlotManager::ShowChooseTypeOfFreeSpin() { return ZuvIzovFreeSpins::instance()->ChooseType(); }

void ZuvIzovSlotManager::PreparingFreeSpin() {
  Gui().screen().SetGuiButtonState(false);
  ZuvIzovFreeSpins::instance()->StartChoiceFromIdle();
}

void ZuvIzovSlotManager::ResetAllAmount() {
  currentSpinWinningAmount = 0;
  Gui().screen().UpdateGUI();
  Gui().screen().UpdateWiningAmount();
}

// Returning false means that nothing was sent and nothing on the screen was reset. Otherwise the
// request goes out first, then the scene is cleared and the reels start, and last the watch for
// the answer begins.
bool ZuvIzovSlotManager::RequestSpin() {
  // A free series goes on at the bet that won it, whatever the coins.
  if (!keyScatter && !Gui().screen().CheckCoinsForSpin()) return false;
  const SLOTS::BetLadder& bet = Gui().bet();
  ZuvIzovSlotHandleMessage::instance()->RequestSpin(bet.Total(), bet.Lines());
  SpinButtonClickedNew();
  ZuvIzovSlotHandleMessage::instance()->session().WatchAnswer();
  return true;
}

void ZuvIzovSlotManager::SpinButtonClickedNew() {
  // Both tasks may outlive the spin that started them. They stop before anything is cleared: the
  // lines task would light cells again and use wins_, and the wild task would put symbols on reels
  // that are already spinning.
  Stop(kLinesTask);
  Stop(kWildTask);
  Gui().ResetShowLine();
  Gui().screen().SetGuiButtonState(false);
  Gui().ClearResultWin();
  keyShowWin = false;
  keyCheckMiniGame = false;
  ZuvIzovHeroColumns::instance()->ResetAllColumn();
  UnhighlightAll();
  listWinningItem.clear();
  wins_.clear();
  // Skipped during a free series, so the winning amount adds up over all its spins: wins of 100
  // and then 250 stand at 350.
  if (!keyScatter) {
    ZuvIzovGame::SaveGameSettings();
    ResetAllAmount();
  }
  reels().StartSpin();
}

void ZuvIzovSlotManager::CheckScatterCardcl13() {
  keyCheck2Scaterbefore = Data().scatterItemCount >= 2;
  keyCheck3Scatter = Data().scatterItemCount >= 3;
}

Task ZuvIzovSlotManager::Land() {
  Gui().ResetShowLine();
  // Must come before the reels land, since OnReelStopping reads the two-scatter flag while they
  // are stopping. The same scatter count lengthens the last stops below.
  CheckScatterCardcl13();
  const ZuvIzovSpinSlotResultContent& result = Data().spinResult;
  Gui().UpdateCountStartMiniGame(result.migp, result.migpmx, result.micoin);
  if (keyScatter) ZuvIzovFreeSpins::instance()->UpdateTextCountFreeSpin(Data().freeSpinCount);
  // A free spin lands on the board before its wild change, so that the player sees the change
  // happen; an ordinary spin lands on the final board at once.
  reels().Land(keyScatter ? Data().boards.raw : Data().boards.final, ZuvIzovStops(Data().scatterItemCount));
  co_await Until([this] { return !reels().IsMoving(); });
  // The glows are put out again once every reel is still, whatever the stopping events did.
  Gui().ShowHideEffectPhucColumn(4, false);
  Gui().ShowHideEffectPhucColumn(5, false);
  if (keyScatter) {
    // Started beside this task rather than awaited: the change is due after 1 real second, while
    // the landing pauses for 2.
    Start(DelayChangeItemWild(), kWildTask);
    co_await Seconds(kFreeLandPause);
  } else {
    co_await Seconds(kLandPause);
  }
  currentSpinWinningAmount += Data().coinWin;
  Evaluate();
}

Task ZuvIzovSlotManager::DelayChangeItemWild() {
  co_await RealSeconds(kWildChangeDelay);
  for (const SLOTS::Cell& cell : WildChanges(Data().boards)) {
    reels().SetSymbol(cell.column, cell.row, kWild);
    Node& item = reels().CellAt(cell.column, cell.row);
    if (const Ref<Animator> anim = item.Get<Animator>()) anim->SetTrigger("ChangeWild");
    PunchScale(item, 0.25f, 0.5f);
  }
}

void ZuvIzovSlotManager::Evaluate() {
  // The wild change may still be on its way, so the lines read the final reels.
  const SLOTS::Board& board = Data().boards.final;
  // The bet may ask for more lines than the configuration supplied. With 20 lines read and 25 in
  // the bet, only the first 20 are evaluated, which keeps the span within the vector.
  const std::size_t selected = std::min<std::size_t>(lines_.size(), Gui().bet().Lines());
  wins_ = SLOTS::EvaluateLines(board, std::span(lines_).first(selected), ZuvIzovLineRules(), ZuvIzovPayTable());
  for (const SLOTS::LineWin& win : wins_) {
    std::string& numbers = listWinningItem[win.symbol];
    numbers += (numbers.empty() ? "" : ",") + std::to_string(win.line + 1);
  }
  // Set before the checks below, because CheckJackpot may take it back.
  keyShowWin = !wins_.empty();
  CheckBigWin();
  CheckJackpot();
  Check3HeroBonusGame();
  CheckScatter();
}

void ZuvIzovSlotManager::CheckBigWin() {
  if (keyScatter) return;
  // Each multiple falls back to its own default when the configuration leaves that entry out.
  const XarnWinConfig normal = Config().NormalWin.value_or(XarnWinConfig{5, 4, 15, false});
  const XarnWinConfig big = Config().BigWin.value_or(XarnWinConfig{10, 4, 15, true});
  const SLOTS::WinTier tier = SLOTS::ClassifyWin(currentSpinWinningAmount, Gui().bet().Total(),
                                                 {.bigMultiple = normal.XTimeWinXu, .superMultiple = big.XTimeWinXu});
  keyCheckBigWin = tier != SLOTS::WinTier::None;
  keyCheckBigBigWin = tier == SLOTS::WinTier::SuperBig;
}

void ZuvIzovSlotManager::CheckJackpot() {
  if (!keyCheckJackpot) return;
  std::vector<SLOTS::Cell> bows;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (reels().board().At(column, row) == kJackpot) bows.push_back({column, row});
    }
  }
  if (bows.size() < 3) return;
  // Three or more bows leave the lines stage out, even when wins_ holds lines. With fewer, the
  // method returns above and the flag stays as Evaluate set it.
  keyShowWin = false;
  for (const SLOTS::Cell& cell : bows)
    ZuvIzovSlotItemEffects::HighlightWithoutBox(reels().CellAt(cell.column, cell.row), kJackpot);
}

void ZuvIzovSlotManager::Check3HeroBonusGame() {
  const SLOTS::Board& board = reels().board();
  const auto shows = [&](int hero) { return std::ranges::find(board.cells(), hero) != board.cells().end(); };
  // All three heroes must be somewhere on the board, in any cells. Two cells of hero 2 and one of
  // hero 3 light nothing, as hero 4 is absent.
  if (!shows(2) || !shows(3) || !shows(4)) return;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (IsHero(board.At(column, row))) {
        ZuvIzovSlotItemEffects::HighlightWithoutBox(reels().CellAt(column, row), board.At(column, row));
      }
    }
  }
  Gui().ShowEffectMiniGame();
}

void ZuvIzovSlotManager::CheckScatter() {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (reels().board().At(column, row) != kScatter) continue;
      ZuvIzovSlotItemEffects::HighlightWithoutBox(reels().CellAt(column, row), kScatter);
      // Plays once for each scatter found, and a single scatter is enough to light up.
      Gui().screen().Play(ZuvIzovSound::ZuvIzovPhuc);
    }
  }
}

// Reels count from 0 here but the glow columns count from 1, so columns 4 and 5 are reels 3 and 4.
// Reel 2 stopping lights both, and each then goes dark as its own reel stops.
void ZuvIzovSlotManager::OnReelStopping(int reel) {
  Gui().screen().Play(kZuvIzovSounds.reelStop);
  if (!keyCheck2Scaterbefore) return;
  if (reel == 2) {
    Gui().ShowHideEffectPhucColumn(4, true);
    Gui().ShowHideEffectPhucColumn(5, true);
    Gui().screen().Play(ZuvIzovSound::ZuvIzovPhucQuay);
  } else if (reel == 3) {
    Gui().ShowHideEffectPhucColumn(4, false);
    Gui().screen().Play(ZuvIzovSound::ZuvIzovPhucQuay);
  } else if (reel == 4) {
    Gui().ShowHideEffectPhucColumn(5, false);
  }
}

void ZuvIzovSlotManager::LightLine(const SLOTS::LineWin& win, bool on) {
  for (const SLOTS::Cell& cell : win.cells) {
    Node& item = reels().CellAt(cell.column, cell.row);
    // The symbol comes from the cell and not from the win, so a wild that completes a line gets
    // its own animation and no frame.
    on ? ZuvIzovSlotItemEffects::HighlightEffect(item, reels().board().At(cell.column, cell.row))
       : ZuvIzovSlotItemEffects::UnHighlight(item);
    if (on && reels().board().At(cell.column, cell.row) != kWild && IsHero(reels().board().At(cell.column, cell.row))) {
      ZuvIzovHeroColumns::instance()->CheckItemWinColumn(cell.column, cell.row,
                                                         reels().board().At(cell.column, cell.row));
    }
  }
  on ? Gui().ShowLine(win.line) : Gui().HideLine(win.line);
}

void ZuvIzovSlotManager::UnhighlightAll() {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) ZuvIzovSlotItemEffects::UnHighlight(reels().CellAt(column, row));
  }
}

Task ZuvIzovSlotManager::ShowLines() {
  // During auto spin or a free series the lines show for one round, so that the awaiting stage can
  // end. By hand they go on until SpinButtonClickedNew stops the task.
  const bool once = Gui().screen().IsAutoSpin() || keyScatter;
  Gui().screen().Play(kZuvIzovSounds.winLine);
  ZuvIzovHeroColumns::instance()->ResetAllColumn();
  // Taken once at the start and captured by value, so the whole showing keeps to one mode.
  const bool heroes = !keyScatter;
  SLOTS::WinDisplayHooks hooks{.light = [this](const SLOTS::LineWin& win, bool on) { LightLine(win, on); },
                               .single =
                                   [this](const SLOTS::LineWin& win) {
                                     if (std::ranges::any_of(win.cells, [&](const SLOTS::Cell& cell) {
                                           return reels().board().At(cell.column, cell.row) == kWild;
                                         })) {
                                       Gui().screen().Play(ZuvIzovSound::ZuvIzovWinDragon);
                                     }
                                     // The strip shows the line counted from one and the win of
                                     // that line alone: a multiplier of 20 at 500 per line gives
                                     // 10000. The multiplier is widened first so that the product
                                     // is made in 64 bits.
                                     Gui().ShowResultWin(win.line + 1, win.count, win.symbol,
                                                         std::int64_t{win.multiplier} * Gui().bet().BetPerLine());
                                   },
                               .together =
                                   [heroes] {
                                     if (heroes) ZuvIzovHeroColumns::instance()->ReUpdateTypeColumn();
                                   }};
  co_await SLOTS::ShowWins(wins_, hooks, {}, once);
}

// Each stage is a name, a condition and the task that runs it, listed in the order of showing. The
// conditions read live flags, so a stage can switch off its own, as the jackpot and free choice
// do. The free series' end stands last, after the lines of its final spin.
std::vector<SLOTS::SpinStage> ZuvIzovSlotManager::Stages() {
  return {
      {"big win", [this] { return keyCheckBigWin; },
       [this]() -> Task {
         co_await ZuvIzovWinPopups::instance()->ShowBigWin(currentSpinWinningAmount, keyCheckBigBigWin);
         co_await Seconds(kCompletionPause);
       }},
      {"win", [this] { return currentSpinWinningAmount >= 1; },
       []() -> Task {
         Gui().screen().UpdateWiningAmount();
         co_return;
       }},
      {"jackpot", [this] { return keyCheckJackpot; },
       [this]() -> Task {
         co_await Seconds(kCompletionPause);
         co_await ZuvIzovJackpots::instance()->ShowWinJackpot(moneyFireBow);
         // CheckJackpot only reads the flag and the new spin's reset does not touch it, so it is
         // cleared here, after the show, to keep the next spin from repeating the jackpot.
         keyCheckJackpot = keyFireBow = false;
       }},
      {"red envelopes", [this] { return keyCheckMiniGame; },
       [this]() -> Task {
         // With the envelopes disabled in the configuration, the flag is dropped without a pause
         // or a panel. Otherwise the panel's closing clears it.
         if (!keyConfigCheckMiniGame) {
           keyCheckMiniGame = false;
           co_return;
         }
         co_await Seconds(kCompletionPause);
         co_await ZuvIzovMiniGame::instance()->Play();
       }},
      {"free choice", [this] { return keyCheck3Scatter && !keyScatter; },
       [this]() -> Task {
         // Cleared before the dialog is awaited, so one landing asks for the choice once. Three
         // scatters inside a free series do not reach this stage.
         keyCheck3Scatter = false;
         co_await Seconds(kCompletionPause);
         co_await ShowChooseTypeOfFreeSpin();
       }},
      {"lines", [this] { return keyShowWin && !wins_.empty(); },
       [this]() -> Task {
         co_await Seconds(kCompletionPause);
         // Awaiting the lines holds back the next automatic or free spin until they have been
         // shown.
         if (Gui().screen().IsAutoSpin() || keyScatter) {
           co_await ShowLines();
           co_await Seconds(kCompletionPause);
         } else {
           // By hand the lines go on showing until the next spin, and the player may play meanwhile.
           Start(ShowLines(), kLinesTask);
         }
       }},
      {"free end", [this] { return keyScatter && Data().freeSpinCount < 1; },
       []() -> Task { co_await ZuvIzovFreeSpins::instance()->ShowResultEndFreeSpin(); }},
  };
}

// Gives the pause before a spin that starts by itself, or nothing when the machine should rest. A
// free series comes first: with 3 spins left the next follows after 1 second, while with 0 left
// neither branch applies as long as keyScatter is set.
std::optional<double> ZuvIzovSlotManager::NextSpinAfter() {
  countScatter = Data().freeSpinCount;
  if (keyScatter && Data().freeSpinCount >= 1) return kNextSpinPause;
  if (Gui().screen().IsAutoSpin() && !keyScatter) {
    Gui().screen().SetBetButtonState(true);
    return kNextSpinPause;
  }
  return std::nullopt;
}

void ZuvIzovSlotManager::OnIdle() { Gui().screen().OnSpinComplete(); }

ZUVI_SCRIPT(ZuvIzovSlotManager)

}  // namespace ZUVI::XARN::ZUVIZOV
