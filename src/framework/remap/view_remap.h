// Applies the server's configuration to a freshly built view.
#pragma once

#include <string>

#include "framework/remap/lobby_button.h"

namespace ZUVI {

class Node;

/// Gives `master` the state of `button`, and then the changes listed for `viewName`. A path that finds no node, or a
/// node without the control that is meant, is skipped.
void ApplyServerConfig(Node& master, const std::string& viewName, LOBBY_BUTTON button);

}  // namespace ZUVI
