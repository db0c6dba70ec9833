// One row of the friend lists: avatar, name and level, and on a request's row the accept and refuse buttons.
#pragma once

#include <map>

#include "framework/notify/element.h"
#include "lobby/social/friends/friends_records.h"

namespace ZUVI {

enum class KindFriendItemView { non = 0, MyFriend = 1, Requested = 2, Recommend = 3, WaitingRespone = 4 };

class FriendsItemView : public Element {
 public:
  void Init(const DataOneFriends& entry, KindFriendItemView kind);

  DataOneFriends data;
  KindFriendItemView kind = KindFriendItemView::non;
};

/// The rows shown for a friend list: they outlive a close of their popup by key, while their nodes do not.
struct FriendRows {
  std::map<std::int32_t, Ref<Node>> mapItem;

  /// Drops the rows of users that left the list, adds rows for those new to it, and says so when it is empty.
  void Update(const FriendList& list, Node* container, Node* rowTemplate, Node* emptyText, KindFriendItemView kind,
              std::string_view emptyKey);
};

}  // namespace ZUVI
