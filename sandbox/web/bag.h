// Each player's bag, which the shop fills, the fish room takes from and the lobby's bag lists and activates from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/core/accounts.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {

/// A kind of item that a bag can hold.
struct BagItem {
  int id = 0;
  int type = 0;  ///< The fish room's item type.
  int group = 0;
  Texts groupName{};
  Texts name{};
  int level = 0;
  std::string picture;  ///< A file the web server serves; empty for none.
  Texts detail{};
  /// Seconds that an activation from the lobby's bag lasts; 0 for an item that is not activated there.
  int activeSeconds = 0;
  int start = 0;  ///< How many a new player's bag holds.
};

class Bag : public Feature {
 public:
  explicit Bag(Sandbox& sandbox);

  /// Known from then on; the bag lists kinds in the order they were added.
  void Add(BagItem kind);
  const BagItem* Kind(int id) const;
  /// How many of each kind the player holds, seeded with the kinds' start counts on first use.
  std::map<int, int>& Of(UserId user);

 private:
  std::vector<BagItem> kinds_;
  std::map<UserId, std::map<int, int>> bags_;
  /// When each player's activated item stops working, on the sandbox's clock.
  std::map<std::pair<UserId, int>, double> activeUntil_;
  std::string refusal_;
  /// The pictures that the answers name in place of an item's served one.
  std::map<int, std::string> named_;
  bool newLinks_ = false;
  std::size_t newLinkBytes_ = 0;
  int linksGiven_ = 0;
  UserId last_ = 0;
};

}  // namespace ZUVI::sandbox
