/*
 * Plays the part of a store whose purchases live as JSON in the key-value store. Purchase adds a
 * record once the player has agreed to pay, and Consume removes it. The list is read afresh for
 * each operation, so the stored text is the only copy. Results are emitted as signals, at times
 * before the call returns, so listeners must be connected first.
 */
#include "platform/billing.h"

#include <algorithm>
#include <chrono>

#include "base/json.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr char kOwnedKey[] = "local_store_owned";
constexpr int kCancelled = 1;

// Leaves out the package name, which is a constant, and the state, since only paid purchases are
// kept.
struct OwnedRecord {
  std::string productId{};
  std::string token{};
  std::string payload{};
};
BOOST_DESCRIBE_STRUCT(OwnedRecord, (), (productId, token, payload))

}  // namespace

void StoreBilling::Initialise() { supported.Emit(); }

void StoreBilling::QueryOwned() { ownedReceived.Emit(Owned()); }

void StoreBilling::Purchase(const std::string& productId, const std::string& developerPayload) {
  if (!askToPay || productId.empty()) return purchaseFailed.Emit(kCancelled, "The store is not available.");
  // The answer may come later, and it uses this object, which must still exist by then.
  askToPay(productId, [this, productId, developerPayload](bool paid) {
    if (!paid) return purchaseFailed.Emit(kCancelled, "Cancelled.");
    // A token that no other purchase has had, also across runs.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    StorePurchase purchase{
        .packageName = kPackageName,
        .productId = productId,
        .token = Format("local.{0}.{1}", std::chrono::duration_cast<std::chrono::microseconds>(now).count(), ++issued_),
        .developerPayload = developerPayload};
    // Read only after the answer, so that a change made while the player was deciding is not
    // overwritten.
    std::vector<StorePurchase> owned = Owned();
    owned.push_back(purchase);
    // Stored before the signal, so that a handler can consume the purchase at once.
    Keep(owned);
    purchaseSucceeded.Emit(purchase);
  });
}

void StoreBilling::Consume(const StorePurchase& purchase) {
  std::vector<StorePurchase> owned = Owned();
  // The token decides, because one product can be owned several times.
  const auto found = std::ranges::find(owned, purchase.token, &StorePurchase::token);
  if (found == owned.end()) return consumeFailed.Emit("The purchase is not owned.");
  owned.erase(found);
  Keep(owned);
  consumeSucceeded.Emit(purchase);
}

std::vector<StorePurchase> StoreBilling::Owned() const {
  std::vector<StorePurchase> owned;
  // A missing key and text that does not parse both give an empty list.
  for (const OwnedRecord& record :
       json::Parse<std::vector<OwnedRecord>>(Service<KeyValueStore>().GetString(kOwnedKey, "[]"))
           .value_or(std::vector<OwnedRecord>{})) {
    owned.push_back({kPackageName, record.productId, record.token, record.payload});
  }
  return owned;
}

void StoreBilling::Keep(const std::vector<StorePurchase>& owned) {
  std::vector<OwnedRecord> records;
  for (const StorePurchase& purchase : owned)
    records.push_back({purchase.productId, purchase.token, purchase.developerPayload});
  Service<KeyValueStore>().SetString(kOwnedKey, json::Serialize(records));
}

}  // namespace ZUVI
