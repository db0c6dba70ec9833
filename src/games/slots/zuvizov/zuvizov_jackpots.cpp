/*
 * Sets up the kit's jackpot board once, at creation, and afterwards passes calls on to it. The
 * dialog's time and shaking come from the config, while the board asks back through callbacks for
 * the music, the tap sound and the total bet, so it gets the bet as it stands at that moment.
 */
#include "games/slots/zuvizov/zuvizov_jackpots.h"
#include "games/slots/kit/slot_screen.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {

SLOTS::JackpotBoard& ZuvIzovJackpots::board() const { return node().Need<SLOTS::JackpotBoard>(); }

void ZuvIzovJackpots::OnInstanceCreated() {
  // A config without a NoHu entry falls back to the four values given here.
  const XarnWinConfig config =
      Service<XarnGameConfigManager>().Config.ZuvIzov.NoHu.value_or(XarnWinConfig{0, 4, 15, true});
  board().Setup({.counting = SLOTS::JackpotCounting::Climb,
                 .dialogSeconds = static_cast<double>(config.DurationCountDown),
                 .shakes = config.IsShake,
                 .rate = ZuvIzovGame::FLAG_RATE_X10,
                 .countdown = "key_slot_ZuvIzov_notifyAutoOffBigWin"},
                {.music =
                     [](bool on) {
                       SLOTS::SlotScreen& gui = ZuvIzovGUIManager::instance()->screen();
                       // The bowl sounds only on the way in. On the way out the music depends on
                       // keyScatter, so a jackpot won within free spins returns to their music and
                       // not to the main one.
                       if (on) gui.Play(kZuvIzovSounds.jackpotBowl);
                       gui.PlayMusic(on                                           ? kZuvIzovSounds.jackpotMusic
                                     : ZuvIzovSlotManager::instance()->keyScatter ? kZuvIzovSounds.freeSpinMusic
                                                                                  : kZuvIzovSounds.mainMusic);
                     },
                 .tap = [] { ZuvIzovGUIManager::instance()->screen().PlayTap(); },
                 .totalBet = [] { return ZuvIzovGUIManager::instance()->bet().Total(); },
                 .notices = &node().At<SLOTS::SlotNotices>("Notices")});
}

void ZuvIzovJackpots::StartCounters() { board().StartCounters(); }

Task ZuvIzovJackpots::ShowWinJackpot(std::int64_t amount) {
  // The winning amount is refreshed only after the board has finished showing the win.
  co_await board().ShowWon(amount);
  ZuvIzovGUIManager::instance()->screen().UpdateWiningAmount();
}

ZUVI_SCRIPT(ZuvIzovJackpots)

}  // namespace ZUVI::XARN::ZUVIZOV
