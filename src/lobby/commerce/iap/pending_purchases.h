// The coin-pack purchases that were paid but not yet credited, kept for each player until the web service credits
// them: one line "package|product|token" each, under "key_token_iap-" and the player's id.
#pragma once

#include <optional>
#include <set>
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

/// The tokens being credited right now, a service of the world: where two components hear the same store, a purchase
/// goes to the web service once.
struct CreditsUnderWay {
  std::set<std::string> tokens;
  /// False when the token is being credited already.
  bool Begin(const std::string& token) { return tokens.insert(token).second; }
  void End(const std::string& token) { tokens.erase(token); }
};

/// The kept purchases of the player signed in, or nothing before a sign-in.
std::optional<PendingPurchases> PendingOfPlayer();

}  // namespace ZUVI
