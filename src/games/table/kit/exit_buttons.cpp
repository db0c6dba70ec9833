/*
 * Wires the taps that lead out of a table and lets the back key stand in for the lost connection's
 * OK. Both keep one order: the click, then the call to the host, then the closing of the popup.
 */
#include "games/table/kit/exit_buttons.h"

#include "engine/ui/handlers.h"
#include "games/common/popup_layer.h"

namespace ZUVI::XARN::TABLE {

void BindExitButtons(Node& root, const Object* owner, const ExitButtons& buttons, const GAMES::HostPolicy& policy,
                     std::function<void()> click, std::function<void()> close) {
  const auto bind = [&](std::string_view name, std::function<void()> leave, bool closes) {
    if (name.empty()) return;
    // The tap comes after this function has returned, so the handler holds its own copies of the
    // callbacks instead of references.
    BindTap(root, name, owner, [click, close, leave = std::move(leave), closes] {
      if (click) click();
      leave();
      if (closes && close) close();
    });
  };
  bind(buttons.leave, [policy] { GAMES::HostBridge::LeaveGame(policy); }, buttons.leaveCloses);
  bind(buttons.disconnected, [] { GAMES::HostBridge::CallDisconecHandle(); }, true);
  bind(buttons.topUp, [] { GAMES::HostBridge::LeaveForTopUp(); }, true);
}

bool LeaveOnBackKey(GAMES::GamePopupLayer& layer, std::string_view disconnect, const std::function<void()>& click) {
  if (layer.Top() != disconnect) return false;
  if (click) click();
  GAMES::HostBridge::CallDisconecHandle();
  layer.Close();
  return true;
}

}  // namespace ZUVI::XARN::TABLE
