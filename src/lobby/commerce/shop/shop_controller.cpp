/*
 * Runs the coin shop by notifications: showing it opens the popup and asks the server for the
 * offer, the answer goes into the model, and `UpdateData` rebuilds tabs and page from there. The
 * popup and the answer may be ready in either order, so the countdown and a deep link are tried
 * from both sides. Handlers that draw ask `Loaded()` first and leave the view alone when there is
 * none.
 */
#include "lobby/commerce/shop/shop_controller.h"

#include "account/user_model.h"
#include "base/coin_text.h"
#include "base/log.h"
#include "boot/deep_link_controller.h"
#include "boot/tracking.h"
#include "framework/language/tr.h"
#include "lobby/lobby_user.h"
#include "net/web/web_service.h"

namespace ZUVI {

ShopController::ShopController() : PopupController(KeyAction::Shop_ShowUI, KeyAction::Shop_HideUI) {
  // A link's item waits in the deep-link model.
  AddEvent(KeyAction::Shop_ShowUI, [this](const Args&) { ShowUI(); });
  AddEvent(KeyAction::Shop_HideUI, &ShopController::HideUI);
  AddEvent(KeyAction::Shop_CallAPI, &ShopController::CallAPI);
  AddEvent(KeyAction::Shop_UpdateData, &ShopController::UpdateData);
  AddEvent(KeyAction::Shop_UpdateDataCountDown, [this] {
    if (ShopView* view = Loaded()) view->StartCountdown(model_.TimeCountDownSeconds);
  });
  AddEvent(KeyAction::Shop_CalAPIBuy, &ShopController::Buy);
  AddEvent(KeyAction::Shop_TapItem, [this](int itemId) {
    if (ShopView* view = Loaded()) view->SelectItem(itemId);
  });
  AddEvent(KeyAction::Shop_ItemFly, [this](int itemId) {
    if (ShopView* view = Loaded()) view->FlyToBag(itemId);
  });
  AddEvent(KeyAction::Shop_UpdateCoin, [this](std::int64_t coin) {
    if (ShopView* view = Loaded()) view->ShowCoin(coin);
  });
  AddEvent(KeyAction::Shop_TapTabType, &ShopController::TapTabType);
  AddEvent(KeyAction::Shop_ShowOK, [this] {
    // Set before `ApplyDeepLink` below, which does nothing while this is false.
    model_.isViewShow = true;
    if (const auto* user = GetModule<UserModel>(); user && user->Coin() > 0)
      Notify(KeyAction::Shop_UpdateCoin, user->Coin());
    // The offer may have come before the popup.
    if (!model_.ListData.empty()) Notify(KeyAction::Shop_UpdateDataCountDown);
    // When the offer came first, the try in `UpdateData` left the link's target waiting for this
    // one.
    ApplyDeepLink();
  });
  AddEvent(KeyAction::Shop_UpdateRightPanel, &ShopController::UpdateRightPanel);
  AddEvent(KeyAction::Shop_CallRefreshServer, &ShopController::Renew);
  AddEvent(KeyAction::Shop_TapStore, [] { Notify(KeyAction::Shop_ShowUI); });
}

void ShopController::ShowUI() {
  Tracking::LogEvent("QELO_SHOW_SHOP");
  Open();
  Notify(KeyAction::Shop_CallAPI);
}

// The flag is taken back as it is read, so the coins are asked for once per showing, and not at
// all when the popup never reached the screen.
void ShopController::HideUI() {
  // A purchase changed the coins that the top bar shows: every way out (the close button, the back key, the bag)
  // asks for them again.
  if (std::exchange(model_.isViewShow, false) && IsLoggedIn()) Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
  Close();
  Notify(KeyAction::BannerAds_Show);
}

void ShopController::CallAPI() {
  ShowWaiting();
  // `UpdateNewData` adds to the list of offers instead of replacing it, so the old ones have to go
  // first. This also empties the current tab, which makes `UpdateData` choose the first one again.
  model_.ClearDataServer();
  WebService::Instance().GetShop(0).WhenDone(this, [this](const WebCall& call) {
    HideWaiting();
    if (call.error().empty()) {
      model_.UpdateNewData(call.text());
      Notify(KeyAction::Shop_UpdateDataCountDown);
    }
    // A failed load leaves an empty shop, not the tiles of the one before.
    Notify(KeyAction::Shop_UpdateData);
  });
}

void ShopController::UpdateData() {
  // Tabs are sorted by `GroupID`, so the default is the one with the lowest. A tab already chosen
  // is kept.
  if (model_.currentTab.empty() && !model_.mapNamesTab.empty()) model_.currentTab = model_.mapNamesTab.front().second;
  ShopView* view = Loaded();
  if (!view) return;
  view->RebuildTabs(model_);
  // Runs for an empty shop too, where it clears the page. It comes before the deep link, whose tab
  // has to win over the default.
  TapTabType(model_.currentTab);
  ApplyDeepLink();
}

void ShopController::TapTabType(const std::string& name) {
  model_.currentTab = name;
  const std::vector<JSONSHOP_ItemInfoData> offers = model_.OffersOf(name);
  model_.idItemViewDetailCurent = offers.empty() ? 0 : offers.front().ID;
  if (ShopView* view = Loaded()) {
    view->MarkTab(name);
    view->ShowPage(offers);
  }
}

void ShopController::UpdateRightPanel(std::optional<int> itemId) {
  if (itemId) model_.idItemViewDetailCurent = *itemId;
  const JSONSHOP_ItemInfoData offer = model_.Find(model_.idItemViewDetailCurent);
  // `Find` answers an unknown item with `ID` 0; the panel then keeps what it shows.
  if (offer.ID == 0) return;
  if (ShopView* view = Loaded()) view->FillDetail(offer);
}

// `offer` is the offer's `ID`, not its `ItemID`; the answer names the item, which is what the
// tiles are known by.
void ShopController::Buy(int offer, int quantity) {
  if (quantity < 1) return;
  ShowWaiting();
  WebService::Instance().BuyItem(offer, quantity).WhenDone(this, [](const WebCall& call) {
    HideWaiting();
    const std::optional<JSONBuyItem> answer = json::Parse<JSONBuyItem>(call.text());
    if (!answer) {
      // Nothing readable came back: the player learns that, and the bag and the coins are asked what they hold now,
      // since the server may have sold it all the same.
      ShowPopupOneBtn(Tr("key_popup_err_network"));
      Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
    } else if (answer->Succeeded()) {
      Notify(KeyAction::Shop_ItemFly, answer->Data.ItemID);
      // A balance out of bounds does not undo the purchase: the item still flies, and only the
      // coins shown stay as they were.
      if (const std::optional<std::int64_t> coins = CoinsWithinBound(answer->Data.Coin)) {
        Notify(KeyAction::Shop_UpdateCoin, *coins);
      } else {
        Log::Warn("Left the shop's coins as they were: the purchase's balance {} is below zero or past {}",
                  answer->Data.Coin, kMostCoins);
      }
    } else {
      ShowPopupOneBtn(KhmerUtil::Convert(answer->Message));
    }
    // Asked for after every outcome, a refusal included.
    Notify(KeyAction::Inventory_CallAPI);
  });
}

void ShopController::Renew() {
  // A failed load leaves both counters at 0, which `MayRenew` accepts, so the player can try
  // again.
  if (model_.MayRenew()) Notify(KeyAction::Shop_CallAPI);
}

void ShopController::ApplyDeepLink() {
  // A reference into the deep-link model, so setting it to 0 below uses up the link itself.
  int& target = DeepLinkModel::Instance().idTargetShop;
  // Leaving here keeps the target for the next try, once the popup is shown and the offers are in.
  if (target == 0 || !model_.isViewShow || !Loaded() || model_.ListData.empty()) return;
  const JSONSHOP_ItemInfoData offer = model_.Find(target);
  // Cleared before the item is looked at, so a link to something the shop does not sell is dropped
  // instead of being tried at every load.
  target = 0;
  if (offer.ItemID == 0 && offer.ID == 0) return;
  // The tab's page has to be up before the tap, as it is the one that holds the item.
  TapTabType(offer.GroupName);
  Notify(KeyAction::Shop_TapItem, offer.ItemID);
}

}  // namespace ZUVI
