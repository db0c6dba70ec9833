// What the host knows of another player, asked for by a game's profile popup, and the friend requests made from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/object.h"

namespace ZUVI::GAMES {

struct PlayerProfile {
  std::string country = "global";
  int vipLevel = 0;
  bool isFriend = false;
  /// The viewer has asked to be friends, and has no answer yet.
  bool requestSent = false;
  /// The player shown has asked the viewer to be friends.
  bool requestReceived = false;
  std::int64_t friendId = 0;
  std::string avatar{};
};

/// `onDone` runs only on a good answer, and not once `owner` is gone. Where no host serves the request it never runs.
void RequestProfile(const Object* owner, std::int64_t userId, std::function<void(const PlayerProfile&)> onDone);

/// A refusal is logged while `owner` lives.
void RequestAddFriend(const Object* owner, std::int64_t userId);
/// Takes the id that the profile's answer gave, not the user's.
void RequestRemoveFriend(std::int64_t friendId);
/// Accepts or declines the friend request that `userId` sent; a refusal is logged, and `onDone` runs on success,
/// while `owner` lives.
void RequestAnswerFriend(const Object* owner, std::int64_t userId, bool accept, std::function<void()> onDone = {});

}  // namespace ZUVI::GAMES
