/*
 * Plays a social network's part from local settings, without contacting one. Each request works
 * out its result and queues a callback in `answers_`, which the network phase of a frame runs, so
 * no caller is answered from inside its own call. `token_` is the shared sign-in state: `Login`
 * sets or clears it, and the profile, picture and invitation requests report an error while it is
 * empty. Invitations and shares can first go through a dialog hook, whose reply queues the answer.
 */
#include "platform/social_network.h"

#include <fmt/ranges.h>

#include "base/digest.h"
#include "base/guard.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "platform/device_bridge.h"
#include "platform/settings.h"

namespace ZUVI {
namespace {

// The counter is raised before it is added, so the first request is "100001".
constexpr int kFirstRequest = 100000;
/// How many friends the desktop picks when nobody is asked.
constexpr int kPickedAtOnce = 3;

/// The desktop's account on the social network: "social.account" names it, "social.refuse" cancels the sign-in.
std::string AccountName() { return Service<Settings>().Get("social.account", "Desktop Player"); }

}  // namespace

SocialNetwork::SocialNetwork() {
  World::Current().On(Phase::Network).Connect(this, [this] {
    // The queue is emptied before the answers run, so a request made from within one joins a fresh
    // list and is answered on a later pass, without disturbing this loop.
    for (const Action& answer : std::exchange(answers_, {})) Guard("the social network's answer", answer);
  });
}

void SocialNetwork::Login(const Object* owner, std::function<void(bool, const std::string&)> done) {
  const bool refused = Service<Settings>().GetBool("social.refuse", false);
  // A token that the portal can check: the provider's user id and a digest of it.
  const std::string user = MD5Hex(AccountName() + Service<DeviceBridge>().id()).substr(0, 16);
  // The layout matters to `RequestProfile`: "social-" takes 7 characters, the user id the next 16.
  // A refused sign-in also clears an earlier token.
  token_ = refused ? "" : "social-" + user + "-" + MD5Hex("social" + user).substr(0, 8);
  // `token_` is read when the answer runs, so a `LogOut` made before then turns it into false and
  // an empty token.
  answers_.emplace_back(Owned(owner, [this, done = std::move(done)] { done(!token_.empty(), token_); }));
}

void SocialNetwork::RequestProfile(const Object* owner, std::function<void(const SocialProfile&)> done) {
  SocialProfile profile;
  if (token_.empty()) {
    profile.error = "not signed in";
  } else {
    // Cuts the user id back out of the token, past the 7 characters of "social-".
    profile = {.id = token_.substr(7, 16), .name = AccountName(), .email = Service<Settings>().Get("social.email")};
  }
  answers_.emplace_back(Owned(owner, [profile, done = std::move(done)] { done(profile); }));
}

void SocialNetwork::RequestPicture(const Object* owner,
                                   std::function<void(const std::string&, const std::string&)> done) {
  // Settled now, unlike the answer to `Login`. A signed-in user without a picture setting gets
  // both texts empty.
  const std::string error = token_.empty() ? "not signed in" : "";
  const std::string url = token_.empty() ? "" : Service<Settings>().Get("social.picture");
  answers_.emplace_back(Owned(owner, [error, url, done = std::move(done)] { done(error, url); }));
}

void SocialNetwork::AppRequest(const Object* owner, const std::string& message, const std::string& title,
                               const std::string& data, std::function<void(const AppRequestResult&)> done,
                               std::vector<std::string> filters) {
  // Holds copies of the texts and of `done`, because a dialog may call it long after this function
  // has returned.
  const auto answer = [this, owner, title, data, done = std::move(done)](int picked) {
    AppRequestResult result;
    // Tested when the dialog replies, so signing out while it is open gives the error. The refusal
    // setting likewise overrides whatever number was picked.
    if (token_.empty()) {
      result.error = "not signed in";
    } else if (picked <= 0 || Service<Settings>().GetBool("social.refuse-request", false)) {
      result.cancelled = true;
    } else {
      // The provider numbers its requests; the desktop's count from a round number.
      result.requestId = std::to_string(kFirstRequest + ++requests_);
      // The ids are made up from the count alone: 2 picked gives "friend-1" and "friend-2".
      for (int friendNo = 1; friendNo <= picked; ++friendNo) result.to.push_back("friend-" + std::to_string(friendNo));
      Log::Info("The social network sends the request \"{}\" ({}, {} bytes of data) to {} friends", title,
                result.requestId, data.size(), picked);
    }
    answers_.emplace_back(Owned(owner, [result, done] { done(result); }));
  };
  if (!filters.empty()) Log::Info("The invitation offers only: {}", fmt::join(filters, ", "));
  // Without a sign-in no dialog is shown; the call below then reaches the "not signed in" branch
  // whatever the count. A count of 0 in the settings cancels the request.
  if (askToInvite && !token_.empty()) return askToInvite(message, answer);
  answer(Service<Settings>().GetInt("social.invite-count", kPickedAtOnce));
}

void SocialNetwork::ShareLink(const Object* owner, const std::string& link, const std::string& title,
                              const std::string& description, const std::string& picture,
                              std::function<void(const ShareResult&)> done) {
  // Needs no sign-in, unlike an invitation. The result only tells shared from cancelled; its error
  // and post id stay empty.
  const auto answer = [this, owner, link, done = std::move(done)](bool shared) {
    ShareResult result{.cancelled = !shared};
    if (shared) Log::Info("The social network shares {}", link);
    answers_.emplace_back(Owned(owner, [result, done] { done(result); }));
  };
  (void)title, (void)description, (void)picture;
  if (askToShare) return askToShare(link, answer);
  answer(!Service<Settings>().GetBool("social.refuse-share", false));
}

void SocialNetwork::FetchDeferredAppLink(const Object* owner, std::function<void(const std::string&)> done) {
  const std::string url = Service<Settings>().Get("social.deferred-link");
  answers_.emplace_back(Owned(owner, [url, done = std::move(done)] { done(url); }));
}

}  // namespace ZUVI
