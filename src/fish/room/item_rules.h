// The items that players use in a fish room: the records of the own bag, which of them the bag shows, and the times
// and pictures that the room gives them.
#pragma once

#include <string>
#include <vector>

#include "net/items/user_items.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

/// The cannons that a boss fight hands out: the bag never shows them.
bool IsBossGun(ITEM_TYPE type);
/// Tomatoes and bricks are thrown at another player, who must be chosen first.
bool IsThrowingItem(ITEM_TYPE type);
/// Whether the bag shows the entry: a known item that is no boss gun, of which the player holds one or more.
bool IsShownInBag(const ItemUserGetInfoData& item);
/// The seconds that a user's badge counts down: a skill item's always 12, else the effect's whole seconds.
int BadgeSeconds(ITEM_TYPE type, int effectMs);
/// The skill that a skill item arms: 1 laser, 2 electric, 3 bomb, 4 torpedo; 0 for any other item.
int SkillOfItem(ITEM_TYPE type);
/// The frame by item level, out of `frames`: a level outside them takes the first.
int FrameIndex(int level, int frames);
/// The room's own picture of an item type, or the plain one for types it draws none of.
std::string ItemPicture(int type);
/// The enumeration's name, which names the badges.
std::string_view ItemTypeName(ITEM_TYPE type);

/// The text with its NUL characters cut out: names come NUL-padded from the wire.
std::string WithoutNul(std::string_view text);

}  // namespace ZUVI
