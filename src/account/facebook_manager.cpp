/*
 * Stores the campaign source found in links and sends invitations to friends. Both use the one
 * Capture service as the receiver of their callbacks. Init wires the links up once, and each link
 * ends in FetchDeepLinkFromNative.
 */
#include "account/facebook_manager.h"

#include <string>
#include <vector>

#include "account/user_model.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "framework/notify/notify.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"
#include "platform/social_network.h"

namespace ZUVI::FacebookManager {
namespace {

/// Lives as long as the world, so that the answers have somewhere to go.
struct Capture : Object {
  // Raised by the first Init, so later calls return at once.
  bool started = false;
};

}  // namespace

void FetchDeepLinkFromNative(std::string_view link) {
  if (link.empty()) return;
  for (const std::string& piece : Split(link, '&')) {
    const std::vector<std::string> parts = Split(piece, '=');
    // The loop goes on after a match, so "utm_source=a&utm_source=b" leaves b.
    if (parts.size() < 2 || parts[0] != "utm_source" || parts[1].empty()) continue;
    WebService::Instance().utm_source = parts[1];
    Service<KeyValueStore>().SetString(kUtmSourceKey, parts[1]);
  }
}

void InviteFrends(FaceRequestInput input, std::function<void(const FaceAppRequestOutput&)> done) {
  const UserModel* user = GetModule<UserModel>();
  if (!user || !done) return;
  if (!user->isLoggedIn()) return done({.error = TypeErrorInvite::NotLoginMaster});
  SocialNetwork& social = Service<SocialNetwork>();
  Capture& capture = Service<Capture>();
  if (social.IsLoggedIn()) {
    social.AppRequest(&capture, input.message, input.title, input.data,
                      [done = std::move(done)](const AppRequestResult& result) {
                        if (result.cancelled || !result.error.empty())
                          return done({.error = TypeErrorInvite::RequestError});
                        done({.error = TypeErrorInvite::OK, .data = result});
                      });
    return;
  }
  // The token decides, not the flag. With one in hand the function calls itself, to go through the
  // logged-in branch above; mutable lets the lambda move its captures on.
  social.Login(&capture, [input = std::move(input), done = std::move(done)](bool, const std::string& token) mutable {
    if (token.empty()) return done({.error = TypeErrorInvite::LoginFaceError});
    InviteFrends(std::move(input), std::move(done));
  });
}

void Init() {
  Capture& capture = Service<Capture>();
  if (std::exchange(capture.started, true)) return;
  Service<SocialNetwork>().FetchDeferredAppLink(&capture, [](const std::string& url) { FetchDeepLinkFromNative(url); });
  DeviceBridge& bridge = Service<DeviceBridge>();
  // Connected before the fetch below, so that a link delivered at once finds a listener.
  bridge.deep_link.Connect(&capture, [](const std::string& link) { FetchDeepLinkFromNative(link); });
  bridge.FetchDeepLinkNative();
}

}  // namespace ZUVI::FacebookManager
