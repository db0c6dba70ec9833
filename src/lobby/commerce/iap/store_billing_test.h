// A second listener of the store, for a scene that carries it: it consumes what the store reports paid or still
// owned and has it credited, with the older popups. It starts no purchase of its own.
#pragma once

#include <optional>
#include <vector>

#include "framework/notify/controller.h"
#include "platform/billing.h"

namespace ZUVI {

class StoreBillingTest : public Controller {
 public:
 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Paid(const StorePurchase& purchase);
  void Credit(const StorePurchase& purchase);
  void Refresh();

  bool _isInitialized = false;
  std::vector<StorePurchase> _inventory;
  std::optional<StorePurchase> storedPurchase;
};

}  // namespace ZUVI
