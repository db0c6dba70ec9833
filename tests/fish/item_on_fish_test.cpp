/*
 * Checks the card's scale for a fish's side, held between 0.7 and 1.5, and the reading of an item
 * number from a notice's text.
 */
#include <gtest/gtest.h>

#include "fish/room/item_on_fish.h"

namespace ZUVI {
namespace {

TEST(ItemOnFish, TheCardIsSizedByTheFishWithinBounds) {
  const std::pair<float, float> cases[] = {{100, 0.7f}, {300, 1.2f}, {400, 1.5f}, {0, 0.7f}};
  for (const auto& [side, scale] : cases) EXPECT_NEAR(ItemOnFish::ScaleFor(side), scale, 1e-4) << side;
}

TEST(ItemOnFish, TheNoticeNamesTheItemAsTextThatMayBeGarbage) {
  EXPECT_EQ(ItemOnFish::ItemIdOf("3"), 3);
  // The explicit length keeps the two NULs in the text.
  EXPECT_EQ(ItemOnFish::ItemIdOf(std::string_view("12\0\0", 4)), 12);
  EXPECT_EQ(ItemOnFish::ItemIdOf("ice"), -1);
  EXPECT_EQ(ItemOnFish::ItemIdOf(""), -1);
}

}  // namespace
}  // namespace ZUVI
