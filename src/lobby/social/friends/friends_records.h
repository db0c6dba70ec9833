// The web service's friend records: one user of the friend lists, the lists, and the answer about one friendship.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI {

struct DataOneFriends {
  std::int32_t FriendId = 0;
  std::int32_t IDUser = 0;
  std::string NameDisplay{};
  std::string Avatar{};
  std::string CheckSumAvata{};
  std::string GuildName{};
  std::int32_t Level = 0;
  std::int32_t VIPLevel = 0;
  std::int32_t VIPname = 0;
};
BOOST_DESCRIBE_STRUCT(DataOneFriends, (),
                      (FriendId, IDUser, NameDisplay, Avatar, CheckSumAvata, GuildName, Level, VIPLevel, VIPname))

struct JSONGetMyFriends_Data {
  std::vector<DataOneFriends> ListFriends{};
  std::int32_t TotalRow = 0;
};
BOOST_DESCRIBE_STRUCT(JSONGetMyFriends_Data, (), (ListFriends, TotalRow))

struct JSONFriendRespone_Data {
  std::int32_t UserIDTarget = 0;
};
BOOST_DESCRIBE_STRUCT(JSONFriendRespone_Data, (), (UserIDTarget))

/// A dictionary that keeps the order in which keys first came; a later entry of a key takes the earlier one's place.
struct FriendList {
  std::vector<DataOneFriends> entries;

  void Store(const DataOneFriends& friendData);
  bool Erase(std::int32_t user);
  bool Contains(std::int32_t user) const;
  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }
};

/// The users of a list answer, without those of id 0 or below and without `self` when it is not 0.
FriendList ReadFriendList(const std::vector<DataOneFriends>& answer, std::int32_t self);

}  // namespace ZUVI
