/*
 * Stores the paid purchases as text in the key-value store. Each change reads the whole list with
 * All, alters it and passes it to Write. The object caches nothing, so short-lived instances for
 * the same player work on the same list.
 */
#include "lobby/commerce/iap/pending_purchases.h"

#include <algorithm>

#include "account/user_model.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "framework/notify/controller.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"

namespace ZUVI {

PendingPurchases::PendingPurchases(KeyValueStore& store, long long userId)
    : store_(store), key_("key_token_iap-" + std::to_string(userId)) {}

// "a|b|c|d" gives package "a", product "b" and token "c|d". Lines with fewer than two bars or an
// empty package are skipped, and the next Write drops them.
std::vector<StorePurchase> PendingPurchases::All() const {
  std::vector<StorePurchase> purchases;
  for (const std::string& line : Split(store_.GetString(key_), '\n')) {
    const std::size_t first = line.find('|');
    const std::size_t second = first == std::string::npos ? first : line.find('|', first + 1);
    if (second == std::string::npos || first == 0) continue;
    purchases.push_back({.packageName = line.substr(0, first),
                         .productId = line.substr(first + 1, second - first - 1),
                         .token = line.substr(second + 1)});
  }
  return purchases;
}

void PendingPurchases::Add(const StorePurchase& purchase) {
  if (purchase.token.empty()) return;
  std::vector<StorePurchase> purchases = All();
  // The same purchase can be reported again by the store, so a known token is not added twice.
  if (std::ranges::find(purchases, purchase.token, &StorePurchase::token) != purchases.end()) return;
  purchases.push_back(purchase);
  Write(purchases);
}

void PendingPurchases::Remove(const std::string& token) {
  std::vector<StorePurchase> purchases = All();
  std::erase_if(purchases, [&](const StorePurchase& purchase) { return purchase.token == token; });
  Write(purchases);
}

void PendingPurchases::Write(const std::vector<StorePurchase>& purchases) {
  // An empty list removes the key rather than storing an empty text.
  if (purchases.empty()) return store_.Delete(key_);
  std::string value;
  for (const StorePurchase& purchase : purchases) {
    if (!value.empty()) value += '\n';
    value += purchase.packageName + "|" + purchase.productId + "|" + purchase.token;
  }
  store_.SetString(key_, value);
}

std::optional<PendingPurchases> PendingOfPlayer() {
  const auto* user = GetModule<UserModel>();
  // The web service's id stands in while the user module is absent or its id is still 0.
  const int id = user && user->UserId() ? user->UserId() : WebService::Instance().UserId();
  if (id == 0) return std::nullopt;
  return PendingPurchases(Service<KeyValueStore>(), id);
}

}  // namespace ZUVI
