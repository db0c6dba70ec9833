/*
 * Listens to the same store signals as the lobby's pack controller and takes a purchase through
 * the same steps: keep, consume, credit. The pending list and the set of tokens being credited are
 * shared with that controller, which keeps two listeners from sending one purchase at the same
 * time. Its messages go through PopupManager, where dismissing acts on all popups at once, so the
 * order of dismissing and showing matters throughout.
 */
#include "lobby/commerce/iap/store_billing_test.h"

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "lobby/commerce/iap/pending_purchases.h"
#include "lobby/lobby_user.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr int kFontSize = 32;
// The time given to the waiting popup, whose timeout brings up the network error.
constexpr double kCreditWait = 30;

StoreBilling& Billing() { return Service<StoreBilling>(); }

/// An OK popup whose OK dismisses every popup; an empty message shows nothing.
void ShowOk(std::string_view message) {
  if (message.empty()) return;
  if (Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(message, kFontSize)) {
    popup->onPopupClickOKCallback.Connect(popup.get(), [] { PopupManager::Instance().DismissAllPopup(); });
  }
}

}  // namespace

void StoreBillingTest::OnStarted() { Billing().Initialise(); }

void StoreBillingTest::OnEnabled() {
  StoreBilling& billing = Billing();
  billing.supported.Connect(this, [this] {
    _isInitialized = true;
    Billing().QueryOwned();
  });
  billing.notSupported.Connect(this, [](const std::string&) { ShowOk(Tr("key_error_open_game_slot")); });
  billing.ownedFailed.Connect(this, [](const std::string&) { ShowOk(Tr("key_error_open_game_slot")); });
  billing.ownedReceived.Connect(this, [this](const std::vector<StorePurchase>& owned) {
    _inventory = owned;
    for (const StorePurchase& purchase : owned) {
      // Purchases in another state are neither kept nor consumed.
      if (purchase.state != 0) continue;
      // Kept before it is consumed, as the lobby's coin packs do: a failed crediting loses nothing.
      if (auto pending = PendingOfPlayer()) pending->Add(purchase);
      Billing().Consume(purchase);
    }
  });
  billing.purchaseSucceeded.Connect(this, [this](const StorePurchase& purchase) {
    // Older popups go first, because Paid leads on to Credit, whose waiting popup must not be
    // swept away with them.
    PopupManager::Instance().DismissAllPopup();
    Paid(purchase);
  });
  billing.purchaseFailed.Connect(this, [this](int, const std::string& error) {
    Refresh();
    // Dismissed before the error is shown, or the error's own popup would go too.
    PopupManager::Instance().DismissAllPopup();
    ShowOk(error);
  });
  billing.consumeSucceeded.Connect(this, [this](const StorePurchase& purchase) { Credit(purchase); });
  billing.consumeFailed.Connect(this, [this](const std::string& error) {
    // The signal carries no purchase, so the one remembered by Paid is credited. It is empty if
    // nothing was bought through the store since this component was made.
    if (storedPurchase) Credit(*storedPurchase);
    Refresh();
    PopupManager::Instance().DismissAllPopup();
    ShowOk(error);
  });
}

// Mirrors OnEnabled: a signal connected there must be listed here too.
void StoreBillingTest::OnDisabled() {
  StoreBilling& billing = Billing();
  for (SignalBase* signal : std::initializer_list<SignalBase*>{
           &billing.supported, &billing.notSupported, &billing.ownedFailed, &billing.ownedReceived,
           &billing.purchaseSucceeded, &billing.purchaseFailed, &billing.consumeSucceeded, &billing.consumeFailed}) {
    signal->Disconnect(this);
  }
}

// The order is the rule: remembered for a failed consumption, written to the pending list, and
// only then consumed.
void StoreBillingTest::Paid(const StorePurchase& purchase) {
  storedPurchase = purchase;
  if (auto pending = PendingOfPlayer()) pending->Add(purchase);
  Billing().Consume(purchase);
}

void StoreBillingTest::Credit(const StorePurchase& purchase) {
  // The lobby's coin packs may be crediting the same purchase: it goes to the web service once.
  if (!Service<CreditsUnderWay>().Begin(purchase.token)) return;
  if (Ref<Popup> waiting = PopupManager::Instance().CreatePopup_Wating(kCreditWait, "")) {
    waiting->onTimeOutCallback.Connect(waiting.get(), [] { PopupManager::Instance().CreatePopup_ErrNetwork(); });
  }
  WebService::Instance()
      .CreditGoogleV2(purchase.packageName, purchase.productId, purchase.token)
      .WhenDone(this, [this, token = purchase.token](const WebCall& call) {
        // Released before the answer is judged, so that a failed or refused crediting can be tried
        // again.
        Service<CreditsUnderWay>().End(token);
        const auto answer = call.Answer<json::Value>();
        if (!call.error().empty()) {
          PopupManager::Instance().CreatePopup_ErrNetwork();
        } else if (answer.Result == 1) {
          // The entry leaves the pending list for Result 1 alone; a failed call or a refusal keeps
          // it for another attempt.
          if (auto pending = PendingOfPlayer()) pending->Remove(token);
          PopupManager::Instance().DismissAllPopup();
          ShowOk(answer.Message);
        } else {
          PopupManager::Instance().CreatePopup_WrongFormat(answer.Message);
        }
        // Done after each outcome, since a crediting whose answer was lost may still have changed
        // the player's figures.
        Refresh();
      });
}

void StoreBillingTest::Refresh() { AskFiguresAfterCredit(); }

ZUVI_SCRIPT(StoreBillingTest)

}  // namespace ZUVI
