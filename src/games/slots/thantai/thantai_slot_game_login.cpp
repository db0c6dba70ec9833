/*
 * Sets the session's options and hands each server message to the object that acts on it. The
 * first info goes to the GUI manager, spin results and the tower's opening to the slot manager,
 * peach answers to the tower and the winners' feed to the feeds on this node. All of it is
 * registered once, when the instance is created.
 */
#include "games/slots/thantai/thantai_slot_game_login.h"

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/thantai/rules/thantai_rules.h"
#include "games/slots/thantai/thantai_gui_manager.h"
#include "games/slots/thantai/thantai_mini_game.h"
#include "games/slots/thantai/thantai_slot_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::THANTAI {

// The session is a component of this same node, and the slot manager reaches it through here as
// well.
SLOTS::SlotSession& ThanTaiSlotGameLogin::session() const { return node().Need<SLOTS::SlotSession>(); }

void ThanTaiSlotGameLogin::OnInstanceCreated() {
  // Has to come before the registrations below, so that it cannot take them away.
  XarnGameEventManager::Instance().RemoveAllCommand();
  SLOTS::SlotSession& game = session();
  game.SetOptions({.host = {.sound = GAMES::SoundOwner::Host,
                            .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                            .offline = GAMES::OfflineLeave::Disconnect}});
  game.On<ThanTaiApplyFirstSlotInfoContent>(SLOTS::LineSlotCmd::kFirstInfo,
                                            [](const ThanTaiApplyFirstSlotInfoContent& record) {
                                              // With no GUI manager alive the record is dropped,
                                              // not kept for later.
                                              if (ThanTaiGUIManager* gui = ThanTaiGUIManager::instance())
                                                gui->OnFirstSlotInfo(record);
                                            });
  game.On<ThanTaiSpinSlotResultContent>(SLOTS::LineSlotCmd::kSpinResult,
                                        [](const ThanTaiSpinSlotResultContent& record) {
                                          if (ThanTaiSlotManager* slots = ThanTaiSlotManager::instance())
                                            slots->OnSpinSlotResult(record);
                                        });
  game.On<ThanTaiStartMiniGameResultContent>(SLOTS::LineSlotCmd::kBonusStart,
                                             [](const ThanTaiStartMiniGameResultContent& record) {
                                               if (ThanTaiSlotManager* slots = ThanTaiSlotManager::instance())
                                                 slots->OnStartMiniGameResult(record);
                                             });
  game.On<ThanTaiChooseItemMiniGameResultContent>(
      SLOTS::LineSlotCmd::kBonusPick, [](const ThanTaiChooseItemMiniGameResultContent& record) {
        // Checked before the tower sees it, because the tower uses the answer's index directly on
        // its nine peaches. A record that fails is logged and changes nothing.
        if (!FitsBoard(record)) return Log::Warn("ThanTai dropped a peach that is not on the board");
        if (ThanTaiMiniGame* tower = ThanTaiMiniGame::instance()) tower->OnPicked(record);
      });
  game.On<SLOTS::HonourContent>(SLOTS::LineSlotCmd::kHonour, [this](const SLOTS::HonourContent& record) {
    node().Need<SLOTS::SlotFeeds>().OnHonour(record);
  });
}

ZUVI_SCRIPT(ThanTaiSlotGameLogin)

}  // namespace ZUVI::XARN::THANTAI
