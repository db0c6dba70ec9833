// The social network's sign-in, as a phone's kit offers it: `Service<SocialNetwork>()`. The desktop's stand-in signs
// in the account that the settings name, as the provider's own dialog would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/guard.h"
#include "base/object.h"

namespace ZUVI {

struct SocialProfile {
  std::string error;  ///< Empty when the profile came.
  std::string id, name, email;
};

/// What the app-request dialog gave back.
struct AppRequestResult {
  std::string error{};  ///< Empty when the dialog went through.
  bool cancelled = false;
  std::string requestId{};
  std::vector<std::string> to{};  ///< The ids of the people the player picked.
};

/// What the link-share dialog gave back.
struct ShareResult {
  bool cancelled = false;
  std::string error{};
  std::string postId{};  ///< Some providers name the post; most do not.
};

class SocialNetwork : public Object {
 public:
  SocialNetwork();

  /// Answers in a later frame: signed in and the access token, or false and nothing when refused or cancelled.
  void Login(const Object* owner, std::function<void(bool, const std::string&)> done);
  /// The signed-in user's "me?fields=name,email".
  void RequestProfile(const Object* owner, std::function<void(const SocialProfile&)> done);
  /// The signed-in user's "me/picture?width=512&height=512&type=square&redirect=false": the link of the picture, or
  /// an error text. The desktop's account shows the picture that the setting "social.picture" names, if any.
  void RequestPicture(const Object* owner, std::function<void(const std::string& error, const std::string& url)> done);
  /// The deferred app link that an install campaign left, in a later frame; empty without one. The desktop's is the
  /// setting "social.deferred-link".
  void FetchDeferredAppLink(const Object* owner, std::function<void(const std::string& url)> done);
  /// The app-request dialog, which sends `message` and `data` under `title` to the friends that the player picks, in a
  /// later frame. The desktop's player picks their friends at once, unless the setting "social.refuse-request" is set.
  /// `filters` narrow down whom the dialog offers. When `askToInvite` is set, the desktop asks the player instead.
  void AppRequest(const Object* owner, const std::string& message, const std::string& title, const std::string& data,
                  std::function<void(const AppRequestResult&)> done, std::vector<std::string> filters = {});
  /// The link-share dialog: posts `link` with a title, a description and a picture, in a later frame. The desktop
  /// asks the player through `askToShare`, and posts nothing anywhere.
  void ShareLink(const Object* owner, const std::string& link, const std::string& title, const std::string& description,
                 const std::string& picture, std::function<void(const ShareResult&)> done);

  /// The desktop's stand-ins for the provider's dialogs: say how many friends the player picked (0 for none), and
  /// whether the player shared.
  std::function<void(const std::string& message, std::function<void(int picked)>)> askToInvite;
  std::function<void(const std::string& link, std::function<void(bool shared)>)> askToShare;
  bool IsLoggedIn() const { return !token_.empty(); }
  void LogOut() { token_.clear(); }

 private:
  std::string token_;
  std::vector<Action> answers_;
  int requests_ = 0;
};

}  // namespace ZUVI
