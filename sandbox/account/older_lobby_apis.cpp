// The calls that only the older lobby scene makes, among those that the live features leave unanswered: a viewed
// player's picture, the player's phone and identity-card numbers, and the forum's link.
#include "base/digest.h"
#include "sandbox/core/accounts.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {

class OlderLobbyApis : public Feature {
 public:
  explicit OlderLobbyApis(Sandbox& sandbox) : Feature(sandbox) {
    Portal& portal = Use<Portal>();
    portal.Api("GetLinkAvatar", [this](const ApiCall& call) {
      const auto account = Use<Accounts>().Find(static_cast<UserId>(call.Number("ViewedUserId")));
      if (!account) throw ApiRefusal{"This player is not known."};
      return json::Object{{"AvatarUrl", account->avatar},
                          {"AvatarCheckSum", account->avatar.empty() ? "" : MD5Hex(account->avatar)}};
    });
    // No phone and no identity card are on record for a sandbox player.
    portal.Api("GetPhone", [](const ApiCall&) { return json::Object{{"Phone", ""}}; });
    portal.Api("GetCMND", [](const ApiCall&) { return json::Object{{"CMND", ""}}; });
    if (!portal.HasApi("GetForumLink")) {
      portal.Api("GetForumLink", [](const ApiCall&) { return json::Object{{"Link", ""}}; });
    }
  }
};

ZUVI_SANDBOX_FEATURE(OlderLobbyApis);

}  // namespace ZUVI::sandbox
