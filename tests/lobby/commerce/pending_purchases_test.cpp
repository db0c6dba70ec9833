/*
 * Checks the list of store purchases that are paid but not yet credited, as it is kept in a
 * key-value store. The purchases of a player share one text value under a key ending in the
 * player's id, with a line for each purchase and bars between its parts. The tests go through
 * PendingPurchases and also write or look up the raw key.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "lobby/commerce/iap/pending_purchases.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

class PendingPurchasesTest : public testing::Test {
 protected:
  TemporaryFolder folder{"zuvi-purchases-"};
  // Built from folder, so it must stay declared after it.
  std::filesystem::path file = folder.path() / "pending_purchases.sqlite";
};

TEST_F(PendingPurchasesTest, KeepsEveryUncreditedPurchaseAndRemovesOnlyTheCreditedOne) {
  KeyValueStore store(file);
  PendingPurchases pending(store, 42);
  pending.Add({.packageName = "app", .productId = "p1", .token = "t1"});
  pending.Add({.packageName = "app", .productId = "p2", .token = "t|2"});
  // The same token again, as when a store reports a purchase twice.
  pending.Add({.packageName = "app", .productId = "p1", .token = "t1"});
  ASSERT_EQ(pending.All().size(), 2u) << "a token is kept once";
  EXPECT_EQ(pending.All()[1].token, "t|2") << "a token may hold a bar";
  pending.Remove("t1");
  ASSERT_EQ(pending.All().size(), 1u);
  EXPECT_EQ(pending.All()[0].productId, "p2");
  EXPECT_TRUE(PendingPurchases(store, 7).All().empty()) << "another player's purchases are apart";
  pending.Remove("t|2");
  // Removing the last purchase deletes the key instead of leaving an empty text.
  EXPECT_FALSE(store.Has("key_token_iap-42"));
}

TEST_F(PendingPurchasesTest, ReadsAPurchaseKeptTheOldWayAndSurvivesARestart) {
  {
    KeyValueStore store(file);
    store.SetString("key_token_iap-42", "app|p1|t1");
    PendingPurchases(store, 42).Add({.packageName = "app", .productId = "p2", .token = "t2"});
  }
  KeyValueStore reopened(file);
  const std::vector<StorePurchase> kept = PendingPurchases(reopened, 42).All();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].packageName, "app");
  EXPECT_EQ(kept[0].productId, "p1");
  EXPECT_EQ(kept[0].token, "t1");
}

TEST_F(PendingPurchasesTest, SkipsALineWithoutThreeParts) {
  KeyValueStore store(file);
  // The first line has two parts, the second has three but an empty package name. Both are skipped
  // without losing the good line after them.
  store.SetString("key_token_iap-1", "app|p1\n|p|t\napp|p2|t2");
  const std::vector<StorePurchase> kept = PendingPurchases(store, 1).All();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].token, "t2");
}

}  // namespace
}  // namespace ZUVI
