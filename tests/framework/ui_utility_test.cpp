#include "framework/widgets/ui_utility.h"

#include "framework/scene_panels.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

using MoneyEffect = FrameworkWorld;

TEST_F(MoneyEffect, ShowsTheAmountThenFliesShrinkingAndIsReusedOnceLanded) {
  UIUtility::PlaySuperMoneyTextEffect(0, {100, 100}, {600, 400});
  EXPECT_FALSE(GetParentContainerForPopup()->Find("UIUtility"));

  UIUtility::PlaySuperMoneyTextEffect(1500, {100, 100}, {600, 400});
  world.Step();
  Node& holder = GetParentContainerForPopup()->At("UIUtility");
  ASSERT_EQ(holder.ChildCount(), 1);
  Node& first = holder.Child(0);
  EXPECT_TRUE(first.active());
  EXPECT_EQ(first.Need<Text>().GetText(), "1500");
  EXPECT_NEAR(first.WorldPosition().x, 100, 0.5f);

  // A second amount while the first still flies takes an effect of its own.
  UIUtility::PlaySuperMoneyTextEffect(7, {100, 100}, {600, 400});
  world.Step();
  EXPECT_EQ(holder.ChildCount(), 2);

  world.Run(0.95);  // half way through the flight, after the half second's hold
  EXPECT_GT(first.WorldPosition().x, 200);
  EXPECT_LT(first.WorldPosition().x, 500);
  EXPECT_LT(first.scale().x, 1);
  world.Run(0.6);
  EXPECT_FALSE(first.active());
  EXPECT_FALSE(holder.Child(1).active());

  UIUtility::PlaySuperMoneyTextEffect(42, {100, 100}, {600, 400});
  world.Step();
  EXPECT_EQ(holder.ChildCount(), 2);
  EXPECT_EQ(first.Need<Text>().GetText(), "42");
}

}  // namespace
}  // namespace ZUVI
