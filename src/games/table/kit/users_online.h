// Who has been at the table during the visit, one row each, found by user id: two players may share a nickname.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZUVI {
class Node;
class Object;
}  // namespace ZUVI

namespace ZUVI::XARN::TABLE {

struct OnlineUser {
  std::int64_t userID = 0;
  std::string userName;
  std::int64_t coin = 0;
};

class UsersOnline {
 public:
  /// False, and nothing changes, when the user is listed already.
  bool Add(OnlineUser user);
  bool Remove(std::int64_t userId);
  /// Takes the coins and name that the adapter knows now, for one user or for all.
  void Refresh(std::int64_t userId);
  void RefreshAll();
  const std::vector<OnlineUser>& users() const { return users_; }
  std::size_t size() const { return users_.size(); }

  /// Fills `list` with a row each (`Avatar`, `Name`, `Coin`); the faces come as the adapter's links answer.
  void Fill(Node& list, const Object* owner, int betRate = 1) const;

 private:
  std::vector<OnlineUser> users_;
};

}  // namespace ZUVI::XARN::TABLE
