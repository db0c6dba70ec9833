// The coin-pack purchases that were paid but not yet credited, kept for each player until the web service credits
// them: one line "package|product|token" each, under "key_token_iap-" and the player's id.
#pragma once

#include <string>
#include <vector>

#include "platform/billing.h"

namespace ZUVI {

class KeyValueStore;

class PendingPurchases {
 public:
  PendingPurchases(KeyValueStore& store, long long userId);

  /// Every purchase kept, oldest first. A token may hold "|": only the first two split.
  std::vector<StorePurchase> All() const;
  void Add(const StorePurchase& purchase);
  /// Only the purchase with that token goes.
  void Remove(const std::string& token);

 private:
  void Write(const std::vector<StorePurchase>& purchases);

  KeyValueStore& store_;
  std::string key_;
};

}  // namespace ZUVI
