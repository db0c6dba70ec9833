/*
 * Draws the list of packs and moves a purchase along a chain of web calls and store signals. A tap
 * opens a transaction with the web service, and its TransID goes to the store along with the
 * product id. The store's success signal has the purchase written to the player's pending list and
 * consumed, and the end of the consumption starts the crediting. Purchases that the store still
 * reports as owned join this chain at the consumption. The order matters: the pending entry is
 * written before the consumption and removed after an answer with Result 1, so an interruption
 * between the two leaves a record.
 */
#include "lobby/commerce/iap/iap_controller.h"

#include <algorithm>

#include "account/user_model.h"
#include "base/coin_text.h"
#include "boot/tracking.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "lobby/commerce/iap/pending_purchases.h"
#include "lobby/lobby_user.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr char kPopup[] = "iap";

// Credit hands this to the web call as the condition for showing an answer: some lobby must be
// listening for the player's figures, and a player must be signed in.
bool LobbySignedIn() { return HasReceiver(KeyAction::GetUserBaseInfo_CallAPIBase) && IsLoggedIn(); }

}  // namespace

// A no-break space keeps the amount and its currency on one line wherever the question wraps.
std::string PackPrice(const JSONGoogleIapItem& pack) { return fmt::format("{:.2f}\u00a0$", pack.Amount); }

void IAPView::Draw(const std::map<int, JSONGoogleIapItem>& packs) {
  if (!IsLoaded() || !popup().Find("_packs")) return;
  Node& list = popup().At("_packs/_Viewport/_Content");
  std::vector<const JSONGoogleIapItem*> shown;
  std::vector<int> keys;
  // Both vectors grow together, so shown[i] and keys[i] belong to the same pack. The pointers
  // reach into the caller's map and are used during this call alone.
  for (const auto& [key, pack] : packs) shown.push_back(&pack), keys.push_back(key);
  const auto coins = [](double gold) { return GoldToStringWithComma(gold) + " " + Tr("key_Xu"); };
  FillList(list, shown.size(), [&](Node& row, std::size_t i) {
    const JSONGoogleIapItem& pack = *shown[i];
    const bool bonus = pack.PercentBonus > 0;
    row.SetName("_pack" + std::to_string(i));
    // The packs come cheapest first; each dearer one shows a bigger heap, up to the chest.
    SetPicture(row, "_pile", fmt::format("coin_pack_{}", std::min<std::size_t>(i, 5)));
    SetVisible(row, "_txtGold", !bonus);
    SetVisible(row, "_txtOld", bonus);
    SetVisible(row, "_txtNew", bonus);
    SetText(row, "_txtGold", coins(pack.Gold));
    SetText(row, "_txtOld", coins(pack.Gold));
    // With Gold 1000, GoldBonus 200 and PercentBonus 20, the row shows 1000 as the old amount,
    // 1200 as the new one and 20 on the sale badge. With PercentBonus 0, the plain amount shows
    // instead of the pair.
    SetText(row, "_txtNew", coins(pack.Gold + pack.GoldBonus));
    SetVisible(row, "_imgSale", bonus);
    SetText(row, "_imgSale/_txt", Tr("key_sale", pack.PercentBonus));
    SetText(row, "_groupPrice/_txtNewSprice", PackPrice(pack));
    SetText(row, "_btnBuy", Tr("key_shop_Mua"));
    // The key is captured by value, since the tap comes long after the local vectors are gone.
    OnTap(row, "_btnBuy", this, [key = keys[i]] { Notify(KeyAction::IAP_TapBuy, key); });
  });
}

IAPController::IAPController() {
  AddEvent(KeyAction::IAP_ShowUI, &IAPController::ShowUI);
  AddEvent(KeyAction::IAP_HideUI, [this] {
    if (view_) view_->Hide();
  });
  AddEvent(KeyAction::IAP_CallAPIGetAll, &IAPController::GetAll);
  AddEvent(KeyAction::IAP_ConsumeCachedProduct,
           [this](const std::string& package, const std::string& product, const std::string& token) {
             // All three parts go to the web service, so a call that lacks one is dropped. This
             // event goes straight to the crediting, without the store or the pending list.
             if (package.empty() || product.empty() || token.empty()) return;
             Credit({.packageName = package, .productId = product, .token = token});
           });
  AddEvent(KeyAction::IAP_UpdateData, [this] {
    if (view_) view_->Draw(ListData);
  });
  AddEvent(KeyAction::IAP_TapBuy, [this](const Args& args) {
    Tracking::LogEvent("QELO_BUY_IAP");
    if (const std::optional<int> key = args.Get<int>(0)) TapBuy(*key);
  });
  AddEvent(KeyAction::IAP_TapBuyByNamePack, [this](const std::string& productId) {
    Notify(KeyAction::PopupGroupTabIAP_TabIAP);
    // Set before BuyProduct, whose answer handler reads it for the store. The id is not looked up
    // in ListData, so a pack can be bought by name before the list has come. An empty id just
    // opens the popup.
    idTapCurent = productId;
    if (!productId.empty()) BuyProduct(productId);
  });
}

// Searches entry by entry, because the map is keyed by list position and not by product id. The
// pointer reaches into ListData, which GetAll clears, so use it at once and don't keep it.
const JSONGoogleIapItem* IAPController::PackOf(const std::string& productId) const {
  const auto found =
      std::ranges::find_if(ListData, [&](const auto& entry) { return entry.second.PacketName == productId; });
  return found == ListData.end() ? nullptr : &found->second;
}

StoreBilling& IAPController::Billing() const { return Service<StoreBilling>(); }

void IAPController::OnStarted() { Billing().Initialise(); }

void IAPController::OnEnabled() {
  StoreBilling& billing = Billing();
  // A supported store is asked at once for what it still owns, and the answer arrives through
  // ownedReceived.
  billing.supported.Connect(this, [this] { Billing().QueryOwned(); });
  billing.notSupported.Connect(this, [](const std::string& error) { ShowPopupOneBtn(error); });
  billing.ownedFailed.Connect(this, [](const std::string& error) { ShowPopupOneBtn(error); });
  billing.ownedReceived.Connect(this, [this](const std::vector<StorePurchase>& owned) {
    // Paid before the application ended, and never consumed: kept first, so that a failed crediting loses nothing.
    for (const StorePurchase& purchase : owned) {
      // Purchases in another state are neither kept nor consumed.
      if (purchase.state != 0) continue;
      if (auto pending = PendingOfPlayer()) pending->Add(purchase);
      Billing().Consume(purchase);
    }
  });
  billing.purchaseSucceeded.Connect(this, &IAPController::Paid);
  billing.purchaseFailed.Connect(this, [](int, const std::string&) {
    Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
    Notify(KeyAction::MiniPopup_HideAll);
  });
  billing.consumeSucceeded.Connect(this, &IAPController::Credit);
  billing.consumeFailed.Connect(this, [this](const std::string&) {
    // The store still owns it: it is consumed again at the next start. What was paid is credited by its own token.
    if (storedPurchase) Credit(*storedPurchase);
    Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
    Notify(KeyAction::MiniPopup_HideAll);
  });
}

// Mirrors OnEnabled: a signal connected there must be listed here too.
void IAPController::OnDisabled() {
  StoreBilling& billing = Billing();
  for (SignalBase* signal : std::initializer_list<SignalBase*>{
           &billing.supported, &billing.notSupported, &billing.ownedFailed, &billing.ownedReceived,
           &billing.purchaseSucceeded, &billing.purchaseFailed, &billing.consumeSucceeded, &billing.consumeFailed}) {
    signal->Disconnect(this);
  }
}

// The view is made once and reused. It first draws the list already held, then draws again when
// the fetch asked for here is answered.
void IAPController::ShowUI(Node& panel) {
  if (!view_) view_ = node().Add<IAPView>();
  view_->ShowIn(panel);
  Notify(KeyAction::IAP_CallAPIGetAll);
}

// A failed call keeps the previous list, while an answer that is not Ok empties it. The redraw is
// announced in both cases. Keys follow the order of the answer, so three packs get 0, 1 and 2.
void IAPController::GetAll() {
  WebService::Instance().GetGetGoogleIapInfos().WhenDone(this, [this](const WebCall& call) {
    if (call.error().empty()) {
      ListData.clear();
      const auto answer = call.Answer<JSONGoogleIapData>();
      if (answer.Ok()) {
        int key = 0;
        for (const JSONGoogleIapItem& pack : answer.Data.ListData) ListData[key++] = pack;
      }
    }
    Notify(KeyAction::IAP_UpdateData);
  });
}

void IAPController::TapBuy(int key) {
  // Cleared first, so that an unknown key or a pack without a product id ends in the error popup
  // and not in a purchase of the pack tapped before.
  idTapCurent.clear();
  if (const auto found = ListData.find(key); found != ListData.end()) idTapCurent = found->second.PacketName;
  if (idTapCurent.empty()) return ShowPopupOneBtn(Tr("key_error_open_game_slot"), kPopup);
  BuyProduct(idTapCurent);
}

void IAPController::BuyProduct(const std::string& productId) {
  WebService::Instance().InitCreditTrans(productId).WhenDone(this, [this](const WebCall& call) {
    Notify(KeyAction::MiniPopup_HideAll);
    const auto answer = call.Answer<JSONInitCreditTransItemData>();
    if (answer.Ok()) {
      dataInitCreditTrans = answer.Data;
      return Billing().Purchase(idTapCurent, dataInitCreditTrans.TransID);
    }
    // A readable answer with a message is shown in the server's own words; a failed call or an
    // empty message gets the general error.
    const bool refused = answer.error.empty() && !answer.Message.empty();
    ShowPopupOneBtn(refused ? KhmerUtil::Convert(answer.Message) : Tr("key_error_open_game_slot"), kPopup);
  });
  // Comes before ShowWaiting, so that it clears the older popups and not the waiting one.
  Notify(KeyAction::MiniPopup_HideAll);
  ShowWaiting([] { ShowPopupOneBtn(Tr("key_popup_err_network")); });
}

void IAPController::Paid(const StorePurchase& purchase) {
  storedPurchase = purchase;
  // Kept before it is consumed: whatever happens next, the next login credits it.
  if (auto pending = PendingOfPlayer()) pending->Add(purchase);
  Billing().Consume(purchase);
}

// The purchase may come from a consumption, a failed consumption or the cached-product event.
// Begin lets one request per token through at a time, and a second caller returns without a popup.
void IAPController::Credit(const StorePurchase& purchase) {
  if (!Service<CreditsUnderWay>().Begin(purchase.token)) return;
  const WebCall call = WebService::Instance().CreditGoogleV2(purchase.packageName, purchase.productId, purchase.token);
  // Tied to the web service and not to this controller, so the token is released even if the lobby
  // has gone. A token left in the set would have each later crediting of it turned away.
  call.WhenDone(&WebService::Instance(),
                [token = purchase.token](const WebCall&) { Service<CreditsUnderWay>().End(token); });
  // The lobby that asked may be gone by the answer, rebuilt in another language: the one on then tells the player.
  call.WhenDoneInSession(LobbySignedIn, [token = purchase.token](const WebCall& call) {
    HideWaiting();
    const auto answer = call.Answer<json::Value>();
    if (!call.error().empty()) {
      ShowPopupOneBtn(Tr("key_error_open_game_slot"), kPopup);
      // The server may have credited it all the same.
      return AskFiguresAfterCredit();
    }
    // An answer that cannot be read is a refusal without a message: the player is told, the purchase stays.
    if (answer.Result == 1) {
      ShowPopupOneBtn(KhmerUtil::Convert(answer.Message), kPopup);
      // The purchase's VIP points may raise the level.
      AskFiguresAfterCredit();
      // Runs for Result 1 alone. After a failed call or a refusal the entry stays in the pending
      // list.
      if (auto pending = PendingOfPlayer()) pending->Remove(token);
    } else if (answer.Message.empty()) {
      ShowPopupOneBtn(Tr("key_error_open_game_slot"), kPopup, [] {
        Notify(KeyAction::EventLobby_CallAPI);
        HidePopup(kPopup);
      });
    } else {
      ShowPopupOneBtn(KhmerUtil::Convert(answer.Message), kPopup);
    }
  });
}

}  // namespace ZUVI
