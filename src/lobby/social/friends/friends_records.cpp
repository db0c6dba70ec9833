/*
 * Keeps friend lists as vectors searched by user id, which preserves their order and holds each id
 * once when filled through Store.
 */
#include "lobby/social/friends/friends_records.h"

#include <algorithm>

namespace ZUVI {

void FriendList::Store(const DataOneFriends& friendData) {
  const auto found = std::ranges::find(entries, friendData.IDUser, &DataOneFriends::IDUser);
  if (found != entries.end())
    *found = friendData;
  else
    entries.push_back(friendData);
}

bool FriendList::Erase(std::int32_t user) {
  return std::erase_if(entries, [user](const auto& e) { return e.IDUser == user; }) > 0;
}

bool FriendList::Contains(std::int32_t user) const {
  return std::ranges::find(entries, user, &DataOneFriends::IDUser) != entries.end();
}

FriendList ReadFriendList(const std::vector<DataOneFriends>& answer, std::int32_t self) {
  FriendList list;
  for (const DataOneFriends& entry : answer) {
    // Ids below 1 are dropped; self is compared only when it is not 0, so callers without one pass
    // 0.
    if (entry.IDUser < 1 || (self != 0 && entry.IDUser == self)) continue;
    list.Store(entry);
  }
  return list;
}

}  // namespace ZUVI
