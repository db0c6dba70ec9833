/*
 * Sends profile and friend requests through `DuvEz`, each with its own key and arguments, and
 * reads the answers from a Hashtable. Where an answer is read, `Succeeded` decides first whether
 * it counts; the removal passes no callback, so its outcome is not reported. The profile's
 * `friendId` is what a later removal takes.
 */
#include "games/common/profile_request.h"

#include <utility>

#include "base/log.h"
#include "framework/duv_ez.h"
#include "framework/notify/key_action.h"

namespace ZUVI::GAMES {
namespace {

constexpr int kAskedByViewer = 2;
constexpr int kFriends = 3;
constexpr int kAskedByPlayerShown = 4;

bool Succeeded(const Hashtable& answer) {
  // Both must hold: a missing error counts as none, but a missing Result is not equal to 1 and so
  // counts as a failure.
  return json::Get<std::string>(answer, "error").value_or("").empty() && json::Get<int>(answer, "Result") == 1;
}

}  // namespace

void RequestProfile(const Object* owner, std::int64_t userId, std::function<void(const PlayerProfile&)> onDone) {
  DuvEz::Instance().CallGetDataServer(
      KeyAction::TransferSlot_KEY_ORTHER_USER_DATA, owner,
      [onDone = std::move(onDone)](const Hashtable& answer) {
        // A failed answer ends here without a log entry, and the caller is not told.
        if (!Succeeded(answer)) return;
        PlayerProfile profile;
        profile.country = json::Get<std::string>(answer, "Country").value_or("global");
        // The default above covers only a missing country; one sent as an empty string needs this.
        if (profile.country.empty()) profile.country = "global";
        profile.vipLevel = json::Get<int>(answer, "vipLevel").value_or(0);
        // The portal's friendship: 1 none, 2 asked by the viewer, 3 friends, 4 asked by the player shown.
        const int friendship = json::Get<int>(answer, "IsFriend").value_or(0);
        // At most one of the three flags is set: 3 makes a friend, while 1 or a missing value
        // leaves them all false.
        profile.isFriend = friendship == kFriends;
        profile.requestSent = friendship == kAskedByViewer;
        profile.requestReceived = friendship == kAskedByPlayerShown;
        profile.friendId = json::Get<std::int64_t>(answer, "FriendID").value_or(0);
        profile.avatar = json::Get<std::string>(answer, "Avatar").value_or("");
        // Called without a test, so `onDone` must not be empty here, unlike in
        // `RequestAnswerFriend`.
        onDone(profile);
      },
      Args::Of(userId));
}

void RequestAddFriend(const Object* owner, std::int64_t userId) {
  DuvEz::Instance().CallGetDataServer(
      KeyAction::TransferSlot_KEY_ADD_FRIEND, owner,
      [](const Hashtable& answer) {
        if (!Succeeded(answer))
          Log::Warn("The host did not add the friend: {}", json::Get<std::string>(answer, "error").value_or(""));
      },
      Args::Of(userId));
}

void RequestRemoveFriend(std::int64_t friendId) {
  DuvEz::Instance().CallGetDataServer(KeyAction::TransferSlot_KEY_REMOVE_FRIEND, nullptr, nullptr, Args::Of(friendId));
}

void RequestAnswerFriend(const Object* owner, std::int64_t userId, bool accept, std::function<void()> onDone) {
  DuvEz::Instance().CallGetDataServer(
      KeyAction::TransferSlot_KEY_ACCEPT_FRIEND, owner,
      [onDone = std::move(onDone)](const Hashtable& answer) {
        if (!Succeeded(answer)) {
          Log::Warn("The host did not answer the friend request: {}",
                    json::Get<std::string>(answer, "error").value_or(""));
        } else if (onDone) {
          onDone();
        }
      },
      Args::Of(userId, accept));
}

}  // namespace ZUVI::GAMES
