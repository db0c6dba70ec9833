/*
 * Sets the session's options and routes its two server commands: the first info goes to the GUI
 * manager, a spin's result to the slot manager. It holds no state of its own, as the session is a
 * component on the same node.
 */
#include "games/slots/hoaqua/hoaqua_slot_game_login.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/hoaqua/hoaqua_gui_manager.h"
#include "games/slots/hoaqua/hoaqua_slot_manager.h"
#include "games/slots/hoaqua/rules/hoaqua_rules.h"
#include "games/slots/kit/slot_session.h"

namespace ZUVI::XARN::HOAQUA {

SLOTS::SlotSession& HoaQuaSlotGameLogin::session() const { return node().Need<SLOTS::SlotSession>(); }

void HoaQuaSlotGameLogin::OnInstanceCreated() {
  SLOTS::SlotSession& game = session();
  game.SetOptions({.host = {.sound = GAMES::SoundOwner::Host,
                            .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                            .offline = GAMES::OfflineLeave::Disconnect},
                   .checkBeforeSending = true,
                   .lateAnswerHidesPopup = true});
  game.On<HoaQuaApplyFirstSlotInfoContent>(SLOTS::LineSlotCmd::kFirstInfo,
                                           [](const HoaQuaApplyFirstSlotInfoContent& record) {
                                             // With no GUI manager the record is dropped, cap
                                             // included.
                                             if (HoaQuaGUIManager* gui = HoaQuaGUIManager::instance())
                                               gui->OnFirstSlotInfo(record);
                                           });
  game.On<HoaQuaSpinSlotResultContent>(
      SLOTS::LineSlotCmd::kSpinResult,
      [](const HoaQuaSpinSlotResultContent& record) {
        if (HoaQuaSlotManager* slots = HoaQuaSlotManager::instance()) slots->OnSpinSlotResult(record);
      },
      [] {
        // The second callback stands for a result that cannot be handed over as a record. Refused
        // takes the cycle out of its wait, where the spin would otherwise still be awaiting an
        // answer.
        if (HoaQuaSlotManager* slots = HoaQuaSlotManager::instance()) slots->Refused("its coins are past the bounds");
      });
}

ZUVI_SCRIPT(HoaQuaSlotGameLogin)

}  // namespace ZUVI::XARN::HOAQUA
