// The campaign that brought the player: the `utm_source` of the social network's deferred app link, or of the link
// that the device opened the game with. The registrations send it to the portal.
#pragma once

#include <string_view>

namespace ZUVI::FacebookManager {

inline constexpr char kUtmSourceKey[] = "key_UtmSource";

/// Asks the social network for its deferred link and the device for its own, once a process.
void Init();
/// Takes the last "utm_source=VALUE" of a query text, where VALUE is not empty; anything else changes nothing.
void FetchDeepLinkFromNative(std::string_view link);

}  // namespace ZUVI::FacebookManager
