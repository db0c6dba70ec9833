// The users at a table, in the order in which they are given seats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZUVI::XARN::TABLE {

struct UserInRoom {
  std::int64_t userID = 0;
  std::int64_t coinOfUser = 0;  ///< As it was when the user came.
  std::string userName;
};

class Roster {
 public:
  enum class Order { RichestFirst, Arrival };
  explicit Roster(Order order = Order::RichestFirst) : order_(order) {}

  /// False, and nothing changes, when the user is already listed.
  bool Add(UserInRoom user);
  /// Whether the user was listed.
  bool Remove(std::int64_t userId);
  bool Contains(std::int64_t userId) const;

  /// Richest first, equal coins in the order in which they came; or all in that order.
  const std::vector<UserInRoom>& users() const { return users_; }
  std::size_t size() const { return users_.size(); }

 private:
  Order order_;
  std::vector<UserInRoom> users_;
};

}  // namespace ZUVI::XARN::TABLE
