// The phone store's billing: products bought for real money, then consumed so that they can be bought again.
//
// This build has no phone store. Its own store stands in: it asks the player through `askToPay` (a dialog that says
// that no money moves), and keeps the purchases that were paid but not consumed in the profile, as a phone store
// would, so that an application that ended between paying and consuming finds them at its next start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/signal.h"

namespace ZUVI {

struct StorePurchase {
  std::string packageName{};
  std::string productId{};
  std::string token{};
  std::string developerPayload{};
  int state = 0;  ///< 0 is purchased.
};

class StoreBilling {
 public:
  /// Answers with `supported` or `notSupported`.
  void Initialise();
  /// Answers with `ownedReceived`: the purchases not yet consumed.
  void QueryOwned();
  /// Answers with `purchaseSucceeded` or `purchaseFailed`.
  void Purchase(const std::string& productId, const std::string& developerPayload);
  /// Answers with `consumeSucceeded` or `consumeFailed`.
  void Consume(const StorePurchase& purchase);

  Signal<> supported;
  Signal<std::string> notSupported;
  Signal<std::vector<StorePurchase>> ownedReceived;
  Signal<std::string> ownedFailed;
  Signal<StorePurchase> purchaseSucceeded;
  Signal<int, std::string> purchaseFailed;
  Signal<StorePurchase> consumeSucceeded;
  Signal<std::string> consumeFailed;

  /// Asks the player to pay for a product; `answer(true)` pays. Without it every purchase is refused.
  std::function<void(const std::string& productId, std::function<void(bool)> answer)> askToPay;

  static constexpr char kPackageName[] = "vn.zuvi.portal";

 private:
  std::vector<StorePurchase> Owned() const;
  void Keep(const std::vector<StorePurchase>& owned);

  int issued_ = 0;
};

}  // namespace ZUVI
