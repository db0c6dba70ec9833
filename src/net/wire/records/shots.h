// Shots, and the hits that the client reports.
#pragma once

#include "net/wire/fields.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

/// `angle` is in radians.
struct CMD_C_UserFire {
  static constexpr auto kLayout = wire::Layout::Packed;
  // The empty braces give the enum its zero value, whether or not `BulletKind` has a name for it.
  BulletKind bullet_kind{};
  float angle = 0;
  std::int32_t bullet_mulriple = 0;  ///< The bet.
  std::int32_t lock_fishid = 0;
  std::int32_t bullet_id = 0;
  bool bIsRobot = false;
};
BOOST_DESCRIBE_STRUCT(CMD_C_UserFire, (), (bullet_kind, angle, bullet_mulriple, lock_fishid, bullet_id, bIsRobot))

struct CMD_S_UserFire {
  static constexpr auto kLayout = wire::Layout::Packed;
  // This holds every field of `CMD_C_UserFire` and adds the two chairs and the score. `bullet_id`
  // has moved up to second place, so a shot has to be copied field by field and not as a block.
  BulletKind bullet_kind{};
  std::int32_t bullet_id = 0;
  std::uint16_t chair_id = 0;
  std::uint16_t android_chairid = 0;
  float angle = 0;
  std::int32_t bullet_mulriple = 0;
  std::int32_t lock_fishid = 0;
  std::int64_t fish_score = 0;
  bool bIsRobot = false;
};
BOOST_DESCRIBE_STRUCT(CMD_S_UserFire, (),
                      (bullet_kind, bullet_id, chair_id, android_chairid, angle, bullet_mulriple, lock_fishid,
                       fish_score, bIsRobot))

struct CMD_C_Skill_UserFire {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::uint16_t chair_id = 0;
  std::int32_t bullet_id = 0;
  // `ToString` prints this value by name, or as "?" when the enum's description does not list it.
  SkillKind skillKind{};
  float angle = 0;
  float posX = 0;
  float posY = 0;
  std::int32_t bullet_mulriple = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_Skill_UserFire, (), (chair_id, bullet_id, skillKind, angle, posX, posY, bullet_mulriple))

/// A skill shot as the room is told of it, without the bet.
struct CMD_S_Skill_UserFire {
  static constexpr auto kLayout = wire::Layout::Packed;
  // These six fields match the start of `CMD_C_Skill_UserFire` in type and order; just the closing
  // `bullet_mulriple` is missing.
  std::uint16_t chair_id = 0;
  std::int32_t bullet_id = 0;
  SkillKind skillKind{};
  float angle = 0;
  float posX = 0;
  float posY = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_Skill_UserFire, (), (chair_id, bullet_id, skillKind, angle, posX, posY))

struct CMD_C_SendSpecialDragonBullet {
  std::int32_t ChairID = 0;
  // Inside this struct the name `SkillKind` means this integer and hides the enum of the same
  // name. Code here that needs the enum must write `ZUVI::SkillKind`.
  std::int32_t SkillKind = 0;
  // The angle is a whole number here, while the other shots carry a float. Assigning one of those
  // directly would drop its fraction, so 1.57 would become 1.
  std::int32_t angle = 0;
  std::int32_t angleX = 0;
  std::int32_t angleY = 0;
  std::int32_t BulletMultiple = 0;
  std::int32_t Length = 0;
  std::array<std::int32_t, 15> BulletID{};

  // Only the stated count and the array of 15 go into this check. Call it before using `Length` as
  // a loop bound; it says nothing about the chair, the skill or the bet.
  bool IsValid() const { return wire::Fits(Length, BulletID); }
};
BOOST_DESCRIBE_STRUCT(CMD_C_SendSpecialDragonBullet, (),
                      (ChairID, SkillKind, angle, angleX, angleY, BulletMultiple, Length, BulletID))

struct CMD_S_ReceiveSpecialDragonBullet {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t ChairID = 0;
  std::int32_t SkillKind = 0;
  std::int32_t angle = 0;
  std::int32_t angleX = 0;
  std::int32_t angleY = 0;
  std::int32_t BulletMultiple = 0;
  std::int32_t RemainQuantity = 0;
  // The client's record has a fixed array with `Length`, but here the vector's own size is the
  // number of bullets. `RemainQuantity` is a separate value and not a bound for this list.
  std::vector<std::int32_t> BulletID{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ReceiveSpecialDragonBullet, (),
                      (ChairID, SkillKind, angle, angleX, angleY, BulletMultiple, RemainQuantity, BulletID))

struct CMD_S_NormalDragonBulletUse {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  std::int32_t Count = 0;
  std::int32_t Target = 0;
  std::int32_t CurrentLevel = 0;
  // Packed, this one-byte flag sits at offset 16 and puts `LimitTimeUse` at 17. With natural
  // alignment that field would start at 20.
  bool IsAvailable = false;
  std::int32_t LimitTimeUse = 0;
  std::int32_t LimitBullet = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_NormalDragonBulletUse, (),
                      (UserID, Count, Target, CurrentLevel, IsAvailable, LimitTimeUse, LimitBullet))

struct CMD_S_UseSkillGunBossSpecial {
  static constexpr auto kLayout = wire::Layout::Packed;
  // The chair is one byte here, two bytes in `CMD_S_UserFire` and four in `CMD_C_Position_Player`.
  // Copying from a wider one narrows it to 0 through 255.
  std::uint8_t chair_id = 0;
  // The byte has to stay in the struct and in the describe list, because it keeps `bullet_id` at
  // packed offset 2.
  std::uint8_t reserved = 0;
  std::int32_t bullet_id = 0;
  std::int32_t bullet_type = 0;
  std::vector<std::int32_t> fishIds{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_UseSkillGunBossSpecial, (), (chair_id, reserved, bullet_id, bullet_type, fishIds))

struct CMD_C_Position_Player {
  std::int32_t chair_id = 0;
  std::int32_t PosionX = 0;
  std::int32_t PosionY = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_Position_Player, (), (chair_id, PosionX, PosionY))

struct CMD_S_BulletIonTimeout {
  std::uint16_t chair_id = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_BulletIonTimeout, (), (chair_id))

struct CMD_S_Time_Out_Free_Bullet_info {
  std::int32_t iUser = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_Time_Out_Free_Bullet_info, (), (iUser))

struct CMD_C_CatchFish {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::uint16_t chair_id = 0;
  std::int32_t fish_id = 0;
  BulletKind bullet_kind{};
  std::int32_t bullet_id = 0;
  std::int32_t bullet_mulriple = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_CatchFish, (), (chair_id, fish_id, bullet_kind, bullet_id, bullet_mulriple))

struct CMD_C_CatchBossFish {
  std::int32_t fishID = 0;
  std::int32_t bossID = 0;
  std::int32_t bulletID = 0;
  std::int32_t bulletPower = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_CatchBossFish, (), (fishID, bossID, bulletID, bulletPower))

/// The places of `fish_id` after the fish that were hit are 0.
struct CMD_C_Skill_CatchFish {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::uint16_t chair_id = 0;
  // The first 0 ends the list, so 0 cannot stand for a fish. When 20 fish were hit no 0 follows
  // them, so a loop must also stop at the end of the array.
  std::array<std::int32_t, 20> fish_id{};
  // Despite its name, this field holds a `SkillKind`, whereas the `bullet_kind` of
  // `CMD_C_CatchFish` is a `BulletKind`. The two enums must not be compared by number.
  SkillKind bullet_kind{};
  std::int32_t bullet_id = 0;
  std::int32_t bullet_mulriple = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_Skill_CatchFish, (), (chair_id, fish_id, bullet_kind, bullet_id, bullet_mulriple))

/// The fish that a red fish or a bomb fish takes with it.
struct CMD_C_CatchRedFish {
  std::int32_t fish_id = 0;
  std::int32_t fish_count = 0;
  std::array<std::int32_t, 20> dead_fish_ids{};

  // Call this before walking `dead_fish_ids` by `fish_count`. The array has 20 places, so the last
  // usable index is 19.
  bool IsValid() const { return wire::Fits(fish_count, dead_fish_ids); }
};
BOOST_DESCRIBE_STRUCT(CMD_C_CatchRedFish, (), (fish_id, fish_count, dead_fish_ids))

struct CMD_C_CatchSweepFish {
  std::uint16_t chair_id = 0;
  std::int32_t fish_id = 0;
  std::int32_t catch_fish_count = 0;
  // The array keeps its 300 places, 1200 bytes, however few fish were swept. `catch_fish_count`
  // tells how many of them count, and `IsValid` checks it against the array.
  std::array<std::int32_t, 300> catch_fish_id{};

  bool IsValid() const { return wire::Fits(catch_fish_count, catch_fish_id); }
};
BOOST_DESCRIBE_STRUCT(CMD_C_CatchSweepFish, (), (chair_id, fish_id, catch_fish_count, catch_fish_id))

std::string ToString(const CMD_C_Skill_UserFire& shot);

}  // namespace ZUVI
