#include "games/table/kit/exit_buttons.h"

#include "engine/ui/handlers.h"

namespace ZUVI::XARN::TABLE {

void BindExitButtons(Node& root, const Object* owner, const ExitButtons& buttons, const GAMES::HostPolicy& policy,
                     std::function<void()> click, std::function<void()> close) {
  const auto bind = [&](std::string_view name, std::function<void()> leave, bool closes) {
    if (name.empty()) return;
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

}  // namespace ZUVI::XARN::TABLE
