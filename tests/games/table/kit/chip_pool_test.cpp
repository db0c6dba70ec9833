// The table's chip pool: the earliest free chip is lent first, the pool grows by one only when every chip is out,
// and a chip taken back mid-flight stops, hides and comes back at its own size.
#include <gtest/gtest.h>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "games/table/kit/chip_pool.h"
#include "tests/support/packed_content.h"

namespace ZUVI::XARN::TABLE {
namespace {

TEST(TableChipPool, ReusesTheEarliestFreeChipAndGrowsOnlyWhenAllAreOut) {
  PackedContent content({{"table/chips.xml", R"(<content><prefab name="Chips" script="ChipPool">
    <node name="_template" active="false"/></prefab></content>)"}});
  World world;
  OpenContent(content.options.output);
  EXPECT_EQ(world.scene().AddChild("Bare").Add<ChipPool>().GetObject(), nullptr) << "no template, no chip";
  Node& node = Service<Resources>().Get<Prefab>("Chips")->Instantiate(world.scene());
  ChipPool& pool = node.Need<ChipPool>();

  Node* first = pool.GetObject();
  Node* second = pool.GetObject();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.Lent().size(), 2u);

  first->SetScale(0.3f);
  MoveTo(*first, Vec3(100, 0, 0), 1);
  world.Run(0.5);
  const Vec3 stopped = first->position();
  pool.PoolObject(*first);
  pool.PoolObject(*first);  // already free: nothing
  Node& stranger = world.scene().AddChild("Stranger");
  pool.PoolObject(stranger);
  world.Run(1);
  EXPECT_FALSE(first->active());
  EXPECT_EQ(first->position(), stopped) << "its flight ends where it was taken back";
  EXPECT_EQ(pool.Lent(), std::vector<Node*>{second});

  EXPECT_EQ(pool.GetObject(), first) << "the earliest free chip first";
  EXPECT_EQ(first->scale(), Vec3(1));
  pool.PoolAllObject();
  EXPECT_TRUE(pool.Lent().empty());
  EXPECT_EQ(pool.GetObject(), first);
  EXPECT_EQ(pool.GetObject(), second);
  Node* third = pool.GetObject();
  EXPECT_TRUE(third && third != first && third != second);
}

}  // namespace
}  // namespace ZUVI::XARN::TABLE
