// The faces that the sandbox gives its new players, so that the seats of a table do not all show one silhouette.
#pragma once

#include <string>
#include <string_view>

#include "sandbox/core/web_server.h"

namespace ZUVI::sandbox {

/// The address of one of the players' faces, the same for the same name; empty when the content has none.
std::string PlayerFace(const WebServer& web, std::string_view name);

}  // namespace ZUVI::sandbox
