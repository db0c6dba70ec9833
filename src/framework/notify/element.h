// The base of every view.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/notify/notify.h"
#include "framework/remap/lobby_button.h"

namespace ZUVI {

class Element : public Component {
 public:
  /// Makes a tap on the node at `path` below `top` send an action.
  template <class... Values>
  void NotifyOnTap(Node& top, std::string_view path, int id, Values&&... values) {
    SendOnTap(top.At(path), id, Args::Of(std::forward<Values>(values)...));
  }

  /// Applies the server's state for `button`, and its changes to views of this class, to the nodes under `master`.
  /// Call it once, after the buttons are bound.
  void ServerConfig(Node& master, LOBBY_BUTTON button = LOBBY_BUTTON::Undefined);

 private:
  void SendOnTap(Node& button, int id, Args args);
};

}  // namespace ZUVI
