// The enumerations of the fish room, with their values on the wire. A server may send a value that is not listed.
#pragma once

#include <cstdint>

namespace ZUVI {

// clang-format off
/// Up to FISH_KIND_COUNT a kind's value is one less than the number in its name; above it the two are equal.
enum FishKind : std::int32_t {
  FISH_KIND_1, FISH_KIND_2, FISH_KIND_3, FISH_KIND_4, FISH_KIND_5, FISH_KIND_6, FISH_KIND_7,
  FISH_KIND_8, FISH_KIND_9, FISH_KIND_10, FISH_KIND_11, FISH_KIND_12, FISH_KIND_13, FISH_KIND_14,
  FISH_KIND_15, FISH_KIND_16, FISH_KIND_17, FISH_KIND_18, FISH_KIND_19, FISH_KIND_20, FISH_KIND_21,
  FISH_KIND_22, FISH_KIND_23, FISH_KIND_24, FISH_KIND_25, FISH_KIND_26, FISH_KIND_27, FISH_KIND_28,
  FISH_KIND_29, FISH_KIND_30, FISH_KIND_31, FISH_KIND_32,
  FISH_BOSS_KIND_33, FISH_BOSS_KIND_34, FISH_BOSS_KIND_35, FISH_BOSS_KIND_36,
  FISH_BOSS_KIND_37, FISH_BOSS_KIND_38, FISH_BOSS_KIND_39, FISH_BOSS_KIND_40,
  FISH_KIND_COUNT,
  FISH_BOSS_KIND_51 = 51, FISH_BOSS_KIND_52, FISH_BOSS_KIND_53, FISH_BOSS_KIND_54,
  FISH_BOSS_KIND_59 = 59,
  FISH_BOSS_KIND_101 = 101, FISH_BOSS_KIND_102, FISH_BOSS_KIND_103, FISH_BOSS_KIND_104, FISH_BOSS_KIND_105,
  FISH_BOSS_KIND_106, FISH_BOSS_KIND_107,
};

/// A boss gun has the same number as a bullet kind and as a skill.
enum BulletKind : std::int32_t {
  BULLET_KIND_1_NORMAL, BULLET_KIND_2_NORMAL, BULLET_KIND_3_NORMAL, BULLET_KIND_4_NORMAL, BULLET_KIND_5_NORMAL,
  BULLET_KIND_1_ION, BULLET_KIND_2_ION, BULLET_KIND_3_ION, BULLET_KIND_4_ION, BULLET_KIND_5_ION,
  BULLET_KIND_BOSS_1 = 101, BULLET_KIND_BOSS_2, BULLET_KIND_BOSS_3, BULLET_KIND_BOSS_4, BULLET_KIND_BOSS_5,
  BULLET_KIND_BOSS_6, BULLET_KIND_BOSS_7,
};

enum SkillKind : std::int32_t {
  SKILL_UNKNOW, SKILL_KIND_LAZER, SKILL_KIND_SOUND_WAVE, SKILL_KIND_BOMB, SKILL_KIND_TORPEDO,
  SKILL_KIND_LIGHTNING_CHAIN, SKILL_KIND_COUNT,
  GUN_SKILL_MEDUSA = 101, GUN_SKILL_CENTAUR, GUN_SKILL_POSEIDON, GUN_SKILL_MERMAID, GUN_SKILL_CERBERUS,
  GUN_SKILL_LIGHTNING, GUN_SKILL_DRAGON,
};

enum SceneKind : std::int32_t {
  SCENE_KIND_1, SCENE_KIND_2, SCENE_KIND_3, SCENE_KIND_4, SCENE_KIND_5, SCENE_KIND_6, SCENE_KIND_7, SCENE_KIND_8,
  SCENE_KIND_9,
};

enum class ITEM_TYPE : std::int32_t {
  UnSuport = 0,
  FreeBullet = 2, SpeedBullet, DoubleBullet,
  Stun = 7, DoubleExp, Skill_Laze, Skill_Electric, Skill_Bom, Gun_Medusa, Gun_Centaur, Gun_Poseidon, Gun_Mermaid,
  Tomato, Brick, Gun_Cerberus, Torpedo, Gun_Lightning, LightningChain, Gun_Dragon,
};
// clang-format on

enum SceneStyle : std::int32_t { SCENE_STYLE_1, SCENE_STYLE_2, SCENE_STYLE_3 };
enum TraceType : std::int32_t { TRACE_LINEAR, TRACE_BEZIER };
enum BossTraceType : std::int32_t { BOSS_BEGIN_RIGHT_SIDE, BOS_BEGIN_LEFT_SIDE };

/// The item type with this number; UnSuport when there is none.
constexpr ITEM_TYPE TypeItemSuport(std::int32_t type) {
  return (type >= 2 && type <= 4) || (type >= 7 && type <= 22) ? static_cast<ITEM_TYPE>(type) : ITEM_TYPE::UnSuport;
}

}  // namespace ZUVI
