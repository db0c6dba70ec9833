// The coin packs bought through the store: the list, the store purchase, and the web service's crediting, with every
// paid purchase kept until it is credited.
#pragma once

#include <map>
#include <optional>

#include "framework/notify/controller.h"
#include "framework/popups/popup_view.h"
#include "lobby/commerce/iap/iap_records.h"
#include "platform/billing.h"

namespace ZUVI {

/// The list of packs, drawn inside the purchase popup's main panel.
class IAPView : public PopupView {
 public:
  IAPView() : PopupView(PopupStyle{.prefab = "NewLb_Pre_PanelIAP", .box = "", .animated = false}) {}
  void Draw(const std::map<int, JSONGoogleIapItem>& packs);

 private:
  void OnShown() override { Notify(KeyAction::IAP_UpdateData); }
};

/// The price of a pack as its buy button and the store's question show it.
std::string PackPrice(const JSONGoogleIapItem& pack);

class IAPController : public Controller {
 public:
  IAPController();

  /// The listed pack that the store sells under this product id, if the list has it.
  const JSONGoogleIapItem* PackOf(const std::string& productId) const;

 private:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowUI(Node& panel);
  void GetAll();
  void TapBuy(int key);
  void BuyProduct(const std::string& productId);
  void Credit(const StorePurchase& purchase);
  void Paid(const StorePurchase& purchase);
  StoreBilling& Billing() const;

  std::string idTapCurent;
  JSONInitCreditTransItemData dataInitCreditTrans{};
  std::map<int, JSONGoogleIapItem> ListData;
  std::optional<StorePurchase> storedPurchase;
  Ref<IAPView> view_;
};

}  // namespace ZUVI
