/*
 * Wires the ZuvIzov screen to the kit. Creation builds the bet ladder from the config, then gives
 * the screen, the start-up, the pay-table pages and the pay lines their callbacks, through which
 * control comes back here and to the slot manager, whose flags tell whether a feature is on. After
 * login the ladder is built again, and a free-spin series still pending in the first slot info
 * goes on at its own bet. The remaining methods draw on the screen when they are called and keep
 * no state of their own.
 */
#include "games/slots/zuvizov/zuvizov_gui_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/pay_lines_view.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_start_up.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_free_spins.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_jackpots.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr double kFirstInfoSeconds = 10;

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ZuvIzov; }
// Needs the slot manager to exist already, as the instance is dereferenced at once.
ZuvIzovSlotManager& Slots() { return *ZuvIzovSlotManager::instance(); }

/// The screen's own texts, by their role.
const SLOTS::ScreenKeys kKeys{.autoOn = "key_slot_ZuvIzov_notifyOnAutoSpin",
                              .autoOff = "key_slot_ZuvIzov_notifyOffAutoSpin",
                              .stepDown = "key_slot_ZuvIzov_notifyDecreaseBetMoney",
                              .notEnoughToPlay = "key_slot_ZuvIzov_messageNotEnoughMoneyToPlay",
                              .notEnoughToBet = "key_slot_ZuvIzov_messageNotEnoughMoneyToBet",
                              .minimumCoins = "key_slot_ZuvIzov_messageNotEnoughMinimumMoney"};

}  // namespace

SLOTS::SlotScreen& ZuvIzovGUIManager::screen() const { return node().Need<SLOTS::SlotScreen>(); }
SLOTS::PayLinesView& ZuvIzovGUIManager::lines() const { return node().Need<SLOTS::PayLinesView>(); }
std::int64_t ZuvIzovGUIManager::Coins() const { return screen().Coins(); }

void ZuvIzovGUIManager::OnInstanceCreated() {
  // The ladder has to be filled before SetUpScreen, which sets its tests and hands it to the
  // screen.
  bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
  SetUpScreen();
  SetUpStart();
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::ZuvIzovSlot},
      {.tap = [this] { screen().PlayTap(); },
       .pays = [](int symbol) { return SLOTS::PaysText(ZuvIzovPayTable(), symbol, kReels, 2); },
       .symbols = kSymbolCount});
  lines().Setup(
      {}, [this] { screen().PlayTap(); },
      [] {
        // Holds only when nothing else has a claim on the lines: no scatter feature, no envelope
        // round, an idle cycle and auto spin off.
        const ZuvIzovSlotManager& slots = Slots();
        return !slots.keyScatter && !slots.keyCheckMiniGame && slots.cycle().IsIdle() &&
               !ZuvIzovGUIManager::instance()->screen().IsAutoSpin();
      });
}

void ZuvIzovGUIManager::SetUpScreen() {
  // A configured minimum of zero or less falls back to 1000, so the least bet test is always
  // positive: 0 gives 1000, 5000 stays 5000.
  bet_.SetTests({.minimum = Config().MinXuPlayGame > 0 ? Config().MinXuPlayGame : 1000});
  // Comes after SetTests because leastCoins is read from the ladder's tests.
  screen().Setup(
      {.keys = kKeys,
       .controls = {"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus", "Bottom/Max",
                    "Bottom/Spin", "Top/PayTable"},
       .betControls = {"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus", "Bottom/Max"},
       // The bet's minus stays as auto spin found it while the others open before each automatic spin.
       .keptInAuto = {2},
       .amountSeconds = kAmountSeconds,
       .rate = ZuvIzovGame::FLAG_RATE_X10,
       .leastCoins = bet_.tests().minimum,
       .tapSound = kZuvIzovSounds.tap},
      {.betChanged = [this] { ShowLinesInPlay(); },
       .clearWins =
           [this] {
             Slots().UnhighlightAll();
             ResetShowLine();
           },
       .featureOn = [] { return Slots().keyCheckMiniGame || Slots().keyScatter; },
       .floorReached =
           [] {
             ZuvIzovGame::SaveGameSettings();
             Slots().ResetAllAmount();
           },
       .jackpotWon =
           [](std::int64_t coin) {
             // Nothing is shown here: the win is left on the slot manager as two flags and an
             // amount.
             ZuvIzovSlotManager& slots = Slots();
             slots.keyCheckJackpot = slots.keyFireBow = true;
             slots.moneyFireBow = coin;
           },
       .refused = [] { Slots().reels().Show(Slots().reels().board()); },
       .won = [] { return Slots().currentSpinWinningAmount; },
       .soundOn = &ZuvIzovGame::isMusicEnabled,
       .saveSettings = [] { ZuvIzovGame::SaveGameSettings(); }},
      bet_, ZuvIzovSlotHandleMessage::instance()->session(), Slots().cycle());
}

void ZuvIzovGUIManager::SetUpStart() {
  SLOTS::SlotSession& session = ZuvIzovSlotHandleMessage::instance()->session();
  node().Need<SLOTS::SlotStartUp>().Setup(
      {.loginSeconds = session.options().loginSeconds, .firstInfoSeconds = kFirstInfoSeconds},
      {.loggedIn =
           [this] {
             // Takes the lists from the config as it stands at login. The new ladder does not
             // carry the tests of the old one, so the minimum is set again, this time from the
             // screen's profile.
             bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
             bet_.SetTests({.minimum = screen().profile().leastCoins});
             if (screen().IsAutoSpin()) screen().OnAutoSpin();
             screen().CheckVolumeFirst();
             screen().PlayMusic(kZuvIzovSounds.mainMusic);
           },
       .named =
           [this] {
             screen().UpdateCoinAndLineUI();
             ShowLinesInPlay();
             screen().UpdateGUI();
             ZuvIzovJackpots::instance()->StartCounters();
           },
       .play = [this] { OnIntroPlayOnButtonPressed(); },
       .hasFirstInfo = [] { return ZuvIzovDataSlotGame::instance()->hasFirstSlotInfo; },
       .resume = [this] { ShowPanelStartGame(); }},
      session);
}

void ZuvIzovGUIManager::OnIntroPlayOnButtonPressed() {
  screen().PlayTap();
  // The popup comes only when the coins are strictly below the minimum: with a minimum of 1000,
  // 999 coins open it and 1000 do not.
  const std::int64_t least = screen().profile().leastCoins;
  if (Coins() < least) screen().Show(SLOTS::PopupRole::MinimumCoins, Tr(kKeys.minimumCoins, least));
}

void ZuvIzovGUIManager::ShowPanelStartGame() {
  ZuvIzovDataSlotGame& data = *ZuvIzovDataSlotGame::instance();
  const ZuvIzovInfoFreeSpin& pending = data.applyFirstSlotInfo.ifs;
  // The type carries three cases: below zero no series is held, zero is a series whose type is
  // still to be chosen, and above zero is the type already chosen.
  if (pending.fstyp < 0) return;
  // The number of lines is the number of entries in the comma-separated list, so "1,2,3" restores
  // a bet on 3 lines.
  const int lines = static_cast<int>(SplitNonEmpty(pending.ddc, ",").size());
  if (!bet_.Restore(lines, pending.bm)) {
    Log::Warn("The pending free spins' {} lines at {} are no choice of the lists: they go on at the bet shown", lines,
              pending.bm);
  }
  // Drawn after Restore, so that the labels and the lines show the restored bet.
  screen().UpdateCoinAndLineUI();
  ShowLinesInPlay();
  if (pending.fstyp > 0) {
    // The dialog takes no arguments, so the type and both counts have to be in place before it
    // opens.
    Slots().typeOfFreeSpin = pending.fstyp;
    Slots().countScatter = pending.fs;
    data.freeSpinCount = pending.fs;
    ZuvIzovFreeSpins::instance()->ShowDialogFreeSpinTypeSelected();
  } else {
    Slots().PreparingFreeSpin();
  }
}

void ZuvIzovGUIManager::ShowLinesInPlay() { lines().ShowInPlay(bet_.Lines()); }

// Besides drawing the pot and the count, raises keyCheckMiniGame when the counter is full: 40/40
// raises it, while 39/40 leaves it as it was. Nothing here lowers it.
void ZuvIzovGUIManager::UpdateCountStartMiniGame(int countMini, int maxStartMini, std::int64_t coinMiniGame) {
  SetText(node(), "Counter/Pot", screen().Amount(coinMiniGame));
  SetText(node(), "Counter/Count", std::to_string(countMini) + "/" + std::to_string(maxStartMini));
  // A counter of 0/0 is no counter.
  if (maxStartMini > 0 && countMini == maxStartMini) Slots().keyCheckMiniGame = true;
}

void ZuvIzovGUIManager::ShowEffectMiniGame() {
  // The sound plays even where Counter/Effect has no animator to trigger.
  After(1, [this] {
    screen().Play(kZuvIzovSounds.bonusPick);
    if (const Ref<Animator> effect = node().Find<Animator>("Counter/Effect")) effect->SetTrigger("play");
  });
}

void ZuvIzovGUIManager::ShowHideEffectPhucColumn(int reel, bool show) {
  SetVisible(node(), "Frame/Glow" + std::to_string(reel), show);
}

// The node stays active until StopColumnWinEffect hides it.
void ZuvIzovGUIManager::RunColumnWinEffect() {
  Node& effect = node().At("Frame/ColumnWin");
  effect.SetActive(true);
  if (const Ref<Animator> anim = effect.Get<Animator>()) anim->SetTrigger("show");
}

void ZuvIzovGUIManager::StopColumnWinEffect() { SetVisible(node(), "Frame/ColumnWin", false); }

// The lines over the reels, and the strip that names one.

void ZuvIzovGUIManager::ResetShowLine() { lines().HideAll(); }
void ZuvIzovGUIManager::ShowLine(int index) { lines().Show(index, true); }
void ZuvIzovGUIManager::HideLine(int index) { lines().Show(index, false); }

void ZuvIzovGUIManager::ShowResultWin(int lineWin, int countItemOfLine, int itemWin, std::int64_t coinWin) {
  // Clears the former line first: a win of 3 after one of 5 would otherwise keep Icon3 and Icon4
  // on the strip.
  ClearResultWin();
  // Capped at kReels, the same range that ClearResultWin hides, so no icon is shown that the next
  // clear would miss.
  for (int k = 0; k < std::min(countItemOfLine, kReels); ++k) {
    Node& icon = node().At("Strip/Icons/Icon" + std::to_string(k));
    icon.SetActive(true);
    SetPicture(icon, "", kZuvIzovReels.sharpPicture + std::to_string(itemWin));
  }
  SetText(node(), "Strip/Text", Tr("key_slot_ZuvIzov_lineResult", lineWin, screen().Amount(coinWin)));
}

void ZuvIzovGUIManager::ClearResultWin() {
  for (int k = 0; k < kReels; ++k) SetVisible(node(), "Strip/Icons/Icon" + std::to_string(k), false);
  SetText(node(), "Strip/Text", "");
}

ZUVI_SCRIPT(ZuvIzovGUIManager)

}  // namespace ZUVI::XARN::ZUVIZOV
