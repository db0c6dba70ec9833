// Hands the server's remap and lobby-button states to the framework. Kept apart because the framework and the wire
// describe the button states each in their own way.
#pragma once

#include <string_view>

#include "base/json.h"

namespace ZUVI {

/// The content configuration's `Remap`; a value that does not read as a remap clears it.
void ApplyServerRemap(const json::Value& remap);
/// The server configuration's `Icons`, as JSON.
void ApplyLobbyButtons(std::string_view icons);

}  // namespace ZUVI
