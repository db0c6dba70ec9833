// The campaign that brought the player: the `utm_source` of the social network's deferred app link, or of the link
// that the device opened the game with. The registrations send it to the portal.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/social_network.h"

namespace ZUVI {

/// An invitation of friends through the social network's app-request dialog.
struct FaceRequestInput {
  std::string message, title, data;
};

enum class TypeErrorInvite : std::int32_t {
  ErrorUnknow = 0,
  NotLoginMaster = 1,
  LoginFaceError = 2,
  RequestError = 3,
  OK = 4
};

struct FaceAppRequestOutput {
  TypeErrorInvite error = TypeErrorInvite::ErrorUnknow;
  /// Only with `OK`.
  std::optional<AppRequestResult> data;
};

}  // namespace ZUVI

namespace ZUVI::FacebookManager {

inline constexpr char kUtmSourceKey[] = "key_UtmSource";

/// Asks the social network for its deferred link and the device for its own, once a process.
void Init();
/// Takes the last "utm_source=VALUE" of a query text, where VALUE is not empty; anything else changes nothing.
void FetchDeepLinkFromNative(std::string_view link);
/// Invites friends, signing in to the social network first when needed. Answers nothing without a scene bootstrap
/// that holds the player's `UserModel`, and `NotLoginMaster` while no player is logged in.
void InviteFrends(FaceRequestInput input, std::function<void(const FaceAppRequestOutput&)> done);

}  // namespace ZUVI::FacebookManager
