#include "base/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ZUVI {
namespace {

/// Comes from the block pool, as tasks and tweens do, so that a destroyed one's memory is soon another's.
class Pooled : public Object {
 public:
  ZUVI_POOLED

  int payload = 0;
};

/// Ends its handles before its own destructor, as a node does.
class Expiring : public Object {
 public:
  ~Expiring() override { Expire(); }
  void EndNow() { Expire(); }
};

TEST(Ref, EveryCopyOfAHandleGoesDeadWithItsTarget) {
  auto target = std::make_unique<Pooled>();
  const Ref<Pooled> first = target.get();
  Ref<Pooled> moved = first;
  const Ref<Object> widened = first;
  const Ref<Pooled> kept = std::move(moved);
  EXPECT_FALSE(moved);
  EXPECT_TRUE(first && kept && widened);
  EXPECT_EQ(first, kept);

  target.reset();
  for (const Ref<Pooled>* handle : {&first, &kept}) {
    EXPECT_FALSE(*handle);
    EXPECT_EQ(handle->get(), nullptr);
    EXPECT_THROW((*handle)->payload = 1, DeadReference);
  }
  EXPECT_FALSE(widened);
}

TEST(Ref, AnObjectThatExpiresReadsDeadToHandlesMadeBeforeAndAfter) {
  Expiring never_held;
  never_held.EndNow();
  Expiring held;
  const Ref<Expiring> before = held;
  held.EndNow();
  const Ref<Expiring> after = held;
  const Ref<Expiring> late = never_held;
  EXPECT_FALSE(before || after || late);
}

// The records of the handles' lives come from the pool too: a record comes back only when no handle holds it, so an
// old handle never reads the life of the object that took its target's memory or its record.
TEST(Ref, AHandleStaysDeadWhenItsTargetsMemoryAndRecordsAreTakenAgain) {
  auto first = std::make_unique<Pooled>();
  const Ref<Pooled> old_handle = first.get();
  {
    const Ref<Pooled> dropped_copy = old_handle;
  }
  first.reset();

  std::vector<std::unique_ptr<Pooled>> later;
  std::vector<Ref<Pooled>> later_handles;
  for (int round = 0; round < 200; ++round) {
    later.push_back(std::make_unique<Pooled>());
    later.back()->payload = round;
    later_handles.emplace_back(later.back().get());
    if (round % 3 == 0) {
      // Frees both the object and, once its handle goes, its record, for the next round to take.
      later.pop_back();
      EXPECT_FALSE(later_handles.back());
      later_handles.pop_back();
    }
    ASSERT_FALSE(old_handle);
  }
  for (std::size_t i = 0; i < later.size(); ++i) {
    ASSERT_TRUE(later_handles[i]);
    EXPECT_EQ(later_handles[i]->payload, later[i]->payload);
  }
  later.clear();
  for (const Ref<Pooled>& handle : later_handles) EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace ZUVI
