// The buttons of a table's ways out: back to the portal, the lost connection's OK and the top-up offer's OK.
#pragma once

#include <functional>
#include <string_view>

#include "games/common/host_bridge.h"

namespace ZUVI {
class Node;
class Object;
}  // namespace ZUVI

namespace ZUVI::GAMES {
class GamePopupLayer;
}  // namespace ZUVI::GAMES

namespace ZUVI::XARN::TABLE {

/// The tap handlers of the scene that lead out; an empty name has no button.
struct ExitButtons {
  std::string_view leave;         ///< Back to the portal: logs out, or while offline leaves as the policy says.
  std::string_view disconnected;  ///< The lost connection's OK: the host's reconnect handling takes over.
  std::string_view topUp;         ///< The top-up offer's OK: the host opens its shop once the game is left.
  /// Whether the way back to the portal closes its popup at once, or leaves it open until the host takes over.
  bool leaveCloses = true;
};

/// Each button plays `click`, leaves as `policy` says, and `close`s its popup.
void BindExitButtons(Node& root, const Object* owner, const ExitButtons& buttons, const GAMES::HostPolicy& policy,
                     std::function<void()> click, std::function<void()> close);

/// The back key while the lost connection's popup `disconnect` is the top one of `layer`: it leads out as the
/// popup's OK does, since the link it stands for is gone. False when that popup is not on top.
bool LeaveOnBackKey(GAMES::GamePopupLayer& layer, std::string_view disconnect, const std::function<void()>& click);

}  // namespace ZUVI::XARN::TABLE
