#include "games/table/kit/roster.h"

#include <algorithm>

namespace ZUVI::XARN::TABLE {

bool Roster::Add(UserInRoom user) {
  if (Contains(user.userID)) return false;
  // After every user with at least as many coins, so that equal coins keep the order in which they came.
  const auto place = order_ == Order::Arrival
                         ? users_.end()
                         : std::find_if(users_.begin(), users_.end(),
                                        [&](const UserInRoom& other) { return other.coinOfUser < user.coinOfUser; });
  users_.insert(place, std::move(user));
  return true;
}

bool Roster::Remove(std::int64_t userId) {
  const auto found =
      std::find_if(users_.begin(), users_.end(), [&](const UserInRoom& user) { return user.userID == userId; });
  if (found == users_.end()) return false;
  users_.erase(found);
  return true;
}

bool Roster::Contains(std::int64_t userId) const {
  return std::any_of(users_.begin(), users_.end(), [&](const UserInRoom& user) { return user.userID == userId; });
}

}  // namespace ZUVI::XARN::TABLE
