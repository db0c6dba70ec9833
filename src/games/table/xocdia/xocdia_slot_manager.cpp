/*
 * Sends the table's bet request, offers the back key to each possible taker in turn, and plays the
 * table's sounds by file name. The rules page comes first, then the kit's LeaveOnBackKey, and only
 * what both leave reaches the table's own popup.
 */
#include "games/table/xocdia/xocdia_slot_manager.h"

#include "engine/audio/audio.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "games/table/kit/exit_buttons.h"
#include "games/table/kit/rules_page.h"
#include "games/table/xocdia/xocdia_popups.h"
#include "xarn/game_commands.h"

namespace ZUVI::XARN::XOCDIA {

void XocDiaSlotManager::RequestUserInfo() {
  SendGameRequest(XocDiaCmdIndex::XocDiaBetInfoCmdIndex, Request::XocDiaBetInfoContent{});
}

void XocDiaSlotManager::OnUpdate() {
  if (!Service<Input>().KeyDown(Key::Back)) return;
  // The host's rules page, over the table, closes by itself on the back key; the player stays at the table.
  if (TABLE::RulesPageShown()) return;
  XocDiaPopupManager* popups = XocDiaPopupManager::instance();
  // The null test must come first, because the call reads the layer through `popups`.
  if (!popups || TABLE::LeaveOnBackKey(popups->layer(), "Disconnect",
                                       [] { XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton); }))
    return;
  popups->ShowPopupBackToDuvEz();
}

void XocDiaSoundFxManager::Play(std::string_view sound) {
  Service<Audio>().Play("games/table/xocdia/" + std::string(sound));
}

// The mute acts on the whole output, so it would outlast the table if it were not lifted here.
void XocDiaSoundFxManager::OnDestroyed() { Service<Audio>().SetMuted(false); }

ZUVI_SCRIPT(XocDiaSlotManager)
ZUVI_SCRIPT(XocDiaSoundFxManager)

}  // namespace ZUVI::XARN::XOCDIA
