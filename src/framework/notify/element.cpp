/*
 * Forwards a view's server configuration under its full class name and turns button taps into
 * actions.
 */
#include "framework/notify/element.h"

#include "engine/ui/ui.h"
#include "framework/remap/full_type_name.h"
#include "framework/remap/view_remap.h"

namespace ZUVI {

void Element::ServerConfig(Node& master, LOBBY_BUTTON button) {
  ApplyServerConfig(master, FullTypeName(typeid(*this)), button);
}

void Element::SendOnTap(Node& button, int id, Args args) {
  // The arguments are captured when the tap is bound, so later taps send those same values.
  OnTap(button, "", this, [id, args = std::move(args)] { NotifyWith(id, args); });
}

}  // namespace ZUVI
