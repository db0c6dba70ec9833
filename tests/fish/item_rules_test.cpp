/*
 * Checks the plain rules behind the room's items: what the bag shows, how long a badge counts,
 * which items are thrown, and which frame, picture and name an item gets.
 */
#include "fish/room/item_rules.h"

#include <gtest/gtest.h>

namespace ZUVI {
namespace {

TEST(ItemRules, TheBagShowsKnownItemsHeldOnceOrMoreAndNoBossGun) {
  struct Case {
    int type;
    int quantity;
    bool shown;
  };
  // Type and quantity must both pass: type 2 shows at quantity 1 but not at 0, and type 12 stays
  // hidden although one is held.
  const Case cases[] = {
      {2, 1, true},    {3, 5, true},   {7, 2, true},   {16, 1, true},  {17, 3, true},  {21, 1, true},  {2, 0, false},
      {16, -1, false}, {0, 4, false},  {1, 4, false},  {5, 4, false},  {23, 4, false}, {12, 1, false}, {13, 1, false},
      {14, 1, false},  {15, 1, false}, {18, 1, false}, {20, 1, false}, {22, 1, false},
  };
  for (const Case& each : cases) {
    const ItemUserGetInfoData item{.Type = each.type, .Quantity = each.quantity};
    EXPECT_EQ(IsShownInBag(item), each.shown) << "type " << each.type << " x" << each.quantity;
  }
}

TEST(ItemRules, BadgesCountWholeSecondsAndSkillItemsTwelve) {
  EXPECT_EQ(BadgeSeconds(ITEM_TYPE::FreeBullet, 2500), 2);
  EXPECT_EQ(BadgeSeconds(ITEM_TYPE::Stun, 10'000), 10);
  EXPECT_EQ(BadgeSeconds(ITEM_TYPE::Tomato, 0), 0);
  // The given time is ignored for these: 3000 ms would make 3, yet the badge says 12.
  for (const ITEM_TYPE skill :
       {ITEM_TYPE::Skill_Laze, ITEM_TYPE::Skill_Electric, ITEM_TYPE::Skill_Bom, ITEM_TYPE::Torpedo})
    EXPECT_EQ(BadgeSeconds(skill, 3000), 12);
}

TEST(ItemRules, OnlyTomatoesAndBricksAreThrown) {
  EXPECT_TRUE(IsThrowingItem(ITEM_TYPE::Tomato));
  EXPECT_TRUE(IsThrowingItem(ITEM_TYPE::Brick));
  EXPECT_FALSE(IsThrowingItem(ITEM_TYPE::Stun));
  EXPECT_FALSE(IsThrowingItem(ITEM_TYPE::Torpedo));
}

TEST(ItemRules, ALevelOutsideTheFramesTakesTheFirst) {
  EXPECT_EQ(FrameIndex(2, 3), 2);
  // Frames run from 0 to count - 1, so 3 of 3 is already outside.
  EXPECT_EQ(FrameIndex(3, 3), 0);
  EXPECT_EQ(FrameIndex(-1, 3), 0);
  EXPECT_EQ(FrameIndex(0, 0), 0);
}

TEST(ItemRules, NamesLoseTheirPadding) {
  // The NUL inside the name goes as well as those at its end.
  EXPECT_EQ(WithoutNul(std::string_view("Tom\0ato\0\0", 9)), "Tomato");
  EXPECT_EQ(ItemPicture(7), "item_7");
  EXPECT_EQ(ItemPicture(12), "item_plain");
  EXPECT_EQ(ItemTypeName(ITEM_TYPE::LightningChain), "LightningChain");
}

}  // namespace
}  // namespace ZUVI
