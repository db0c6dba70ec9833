/*
 * Answers questions about room items from their type, level and quantity, without keeping any
 * state. Raw type numbers from records first pass through TypeItemSuport, and UnSuport stands for
 * a type the room cannot use. The text helper at the end prepares wire text for parsing and is
 * also used for missions.
 */
#include "fish/room/item_rules.h"

#include <algorithm>
#include <array>

namespace ZUVI {

using enum ITEM_TYPE;

bool IsBossGun(ITEM_TYPE type) {
  constexpr std::array kGuns{Gun_Medusa,   Gun_Centaur,   Gun_Poseidon, Gun_Mermaid,
                             Gun_Cerberus, Gun_Lightning, Gun_Dragon};
  return std::ranges::find(kGuns, type) != kGuns.end();
}

bool IsThrowingItem(ITEM_TYPE type) { return type == Tomato || type == Brick; }

bool IsShownInBag(const ItemUserGetInfoData& item) {
  const ITEM_TYPE type = TypeItemSuport(item.Type);
  return type != UnSuport && !IsBossGun(type) && item.Quantity >= 1;
}

int SkillOfItem(ITEM_TYPE type) {
  switch (type) {
    case Skill_Laze: return 1;
    case Skill_Electric: return 2;
    case Skill_Bom: return 3;
    case Torpedo: return 4;
    default: return 0;
  }
}

// Zero from SkillOfItem means that the item is no skill. The division drops the rest: 2500 ms
// gives 2 seconds, and anything under 1000 ms gives 0.
int BadgeSeconds(ITEM_TYPE type, int effectMs) { return SkillOfItem(type) != 0 ? 12 : effectMs / 1000; }

// With 3 frames, levels 0 to 2 keep their own frame, while -1 and 3 both give 0.
int FrameIndex(int level, int frames) { return level < 0 || level >= frames ? 0 : level; }

std::string ItemPicture(int type) {
  switch (TypeItemSuport(type)) {
    case FreeBullet:
    case SpeedBullet:
    case Stun:
    case Tomato:
    case Brick:
    case LightningChain:
    case Skill_Laze:
    case Skill_Electric:
    case Skill_Bom:
    // The picture's name ends in the raw type number, so a type added to this list needs a picture
    // under that name.
    case Torpedo: return "item_" + std::to_string(type);
    default: return "item_plain";
  }
}

std::string_view ItemTypeName(ITEM_TYPE type) {
  switch (type) {
    case FreeBullet: return "FreeBullet";
    case SpeedBullet: return "SpeedBullet";
    case DoubleBullet: return "DoubleBullet";
    case Stun: return "Stun";
    case DoubleExp: return "DoubleExp";
    case Skill_Laze: return "Skill_Laze";
    case Skill_Electric: return "Skill_Electric";
    case Skill_Bom: return "Skill_Bom";
    case Gun_Medusa: return "Gun_Medusa";
    case Gun_Centaur: return "Gun_Centaur";
    case Gun_Poseidon: return "Gun_Poseidon";
    case Gun_Mermaid: return "Gun_Mermaid";
    case Tomato: return "Tomato";
    case Brick: return "Brick";
    case Gun_Cerberus: return "Gun_Cerberus";
    case Torpedo: return "Torpedo";
    case Gun_Lightning: return "Gun_Lightning";
    case LightningChain: return "LightningChain";
    case Gun_Dragon: return "Gun_Dragon";
    default: return "UnSuport";
  }
}

// Cuts NULs anywhere in the text, not just at its end. Callers do this before they parse numbers
// or compare fields, where a leftover NUL would spoil the match.
std::string WithoutNul(std::string_view text) {
  std::string kept(text);
  std::erase(kept, '\0');
  return kept;
}

}  // namespace ZUVI
