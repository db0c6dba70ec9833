/*
 * Sets up the kit's pick bonus for the red envelopes and ties it to the rest of the machine. A
 * game begins either inside a spin, through Play, or from a machine at rest, through
 * StartMiniGame. A pick leaves as a request through the message handler; its answer is stored in
 * the data holder first and then handed on to the bonus by UpdateResultMiniGame.
 */
#include "games/slots/zuvizov/zuvizov_mini_game.h"
#include "games/slots/kit/slot_screen.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/kit/pick_bonus.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

ZuvIzovGUIManager& Gui() { return *ZuvIzovGUIManager::instance(); }
ZuvIzovSlotManager& Slots() { return *ZuvIzovSlotManager::instance(); }

}  // namespace

SLOTS::PickBonus& ZuvIzovMiniGame::bonus() const { return node().Need<SLOTS::PickBonus>(); }

void ZuvIzovMiniGame::OnInstanceCreated() {
  bonus().Setup({.items = kEnvelopes,
                 .rate = ZuvIzovGame::FLAG_RATE_X10,
                 .countdown = "key_slot_ZuvIzov_messageCountDownMiniGame",
                 .soundOpen = ZuvIzovSound::ZuvIzovDragonBanner,
                 .soundWin = ZuvIzovSound::soundWinMiniGame,
                 .soundEnd = kZuvIzovSounds.bonusRoundEnd},
                {.send = [](int index) { ZuvIzovSlotHandleMessage::instance()->RequestChooseItemMiniGame(index); },
                 .play = [](std::string_view sound) { Gui().screen().Play(sound); },
                 .music =
                     [](bool open) {
                       // On closing, the music returns to what was playing around the envelopes:
                       // the free-spin track during a free series, else the main one.
                       Gui().screen().PlayMusic(open                 ? kZuvIzovSounds.bonusMusic
                                                : Slots().keyScatter ? kZuvIzovSounds.freeSpinMusic
                                                                     : kZuvIzovSounds.mainMusic);
                     },
                 .lock = [] { Gui().screen().SetGuiButtonState(false); },
                 .tap = [] { Gui().screen().PlayTap(); },
                 .closed =
                     [] {
                       // Cleared once the panel has closed, so the red envelopes stage has no
                       // reason to run again.
                       Slots().keyCheckMiniGame = false;
                       ZuvIzovGame::isFirstTimePlayBonusGame = false;
                       // After an opening on entry the cycle is idle and nothing else would finish
                       // the screen's state. Inside a spin the cycle is still busy, and the
                       // manager's OnIdle makes this call later.
                       if (Slots().cycle().IsIdle()) Gui().screen().OnSpinComplete();
                     },
                 .notices = &node().At<SLOTS::SlotNotices>("Notices")});
}

void ZuvIzovMiniGame::StartMiniGame() {
  Slots().keyCheckMiniGame = true;
  // The machine may still be starting: the envelopes wait for it to stand still.
  Start(
      [this]() -> Task {
        co_await Until([] { return Slots().cycle().IsIdle(); });
        co_await Play();
      },
      "on entry");
}

Task ZuvIzovMiniGame::Play() { return bonus().Play(); }
void ZuvIzovMiniGame::ChooseBaoLiXi(int index) { bonus().Pick(index); }

// The handler must have written miniGameResult before this call, as the answer is read from there.
void ZuvIzovMiniGame::UpdateResultMiniGame() {
  const ZuvIzovChooseItemMiniGameResultContent& result = ZuvIzovDataSlotGame::instance()->miniGameResult;
  bonus().Revealed({.picked = result.girev, .coins = result.c, .values = result.rd});
}

ZUVI_SCRIPT(ZuvIzovMiniGame)

}  // namespace ZUVI::XARN::ZUVIZOV
