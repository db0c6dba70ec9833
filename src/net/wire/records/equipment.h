// A player's skills, special guns, items and missions.
#pragma once

#include "net/wire/fields.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

struct CMD_S_Skill_Info {
  // These records repeat inside iListSkill, so a wrong size here would shift each later skill and
  // iCurrentSkill too.
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t iID = 0;
  wire::Text<50> szName{};
  std::int32_t iTimeLostSkill = 0;
  std::int32_t iScoreGetSkill = 0;
  std::int32_t iTimeEffect = 0;
  std::int32_t iTimeDelaySkill = 0;
  std::int32_t iTimeCooldown = 0;
  std::int32_t iNumberFishGet = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_Skill_Info, (),
                      (iID, szName, iTimeLostSkill, iScoreGetSkill, iTimeEffect, iTimeDelaySkill, iTimeCooldown,
                       iNumberFishGet))

struct CMD_S_Skill_GetInfo {
  static constexpr auto kLayout = wire::Layout::Packed;
  // Marks a negative count of skills as an empty list; the gun lists below do not set this.
  static constexpr bool kNegativeCountIsEmpty = true;
  std::vector<CMD_S_Skill_Info> iListSkill{};
  // Follows the list, so its place in the message moves with the number of skills.
  std::int32_t iCurrentSkill = 0;

  // Ten skills pass and eleven fail. An empty list passes as well, so a valid record need not have
  // a first skill.
  bool IsValid() const { return iListSkill.size() <= 10; }
};
BOOST_DESCRIBE_STRUCT(CMD_S_Skill_GetInfo, (), (iListSkill, iCurrentSkill))

struct CMD_S_SpecialGunInfo {
  std::int32_t idGun = 0;
  std::int32_t typeGun = 0;
  wire::Text<200> moreInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_SpecialGunInfo, (), (idGun, typeGun, moreInfo))

struct CMD_S_ListSpecialGunInfo {
  // Packed is stated for the list only; CMD_S_SpecialGunInfo states no layout of its own, while
  // CMD_S_SpecialGunInfoDetail does.
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t userID = 0;
  std::vector<CMD_S_SpecialGunInfo> guns{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ListSpecialGunInfo, (), (userID, guns))

struct CMD_S_SpecialGunInfoDetail {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t idGun = 0;
  std::int32_t typeGun = 0;
  // One byte, with bulletLeft right behind it at byte 9, not 12. An entry thus takes 17 bytes
  // instead of 20, and in a list the difference grows: the third gun starts at 34, not 40.
  bool isAvaliable = false;
  std::int32_t bulletLeft = 0;
  std::int32_t timeLeft = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_SpecialGunInfoDetail, (), (idGun, typeGun, isAvaliable, bulletLeft, timeLeft))

struct CMD_S_ListSpecialGunInfoDetail {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t userID = 0;
  std::vector<CMD_S_SpecialGunInfoDetail> guns{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ListSpecialGunInfoDetail, (), (userID, guns))

struct CMD_C_UserUseItem {
  std::int32_t ItemID = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_UserUseItem, (), (ItemID))

struct CMD_C_UserUseItemWithTarget {
  // The item comes before the user here, the reverse of CMD_S_UserUseItem. Both are int32, so
  // swapped values in a braced initializer would compile; set them by name.
  std::int32_t ItemID = 0;
  std::int32_t UserID = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_UserUseItemWithTarget, (), (ItemID, UserID))

struct CMD_S_UserUseItem {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  std::int32_t ItemID = 0;
  std::int32_t ItemType = 0;
  std::int32_t EffectTime = 0;  ///< Milliseconds.
  // CMD_S_UserUseItemWithTarget has no such field, so Quantity directly follows EffectTime there.
  std::int32_t BulletMultiple = 0;
  std::int32_t Quantity = 0;
  wire::Text<100> ItemName{};
  wire::Text<50> MoreInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_UserUseItem, (),
                      (UserID, ItemID, ItemType, EffectTime, BulletMultiple, Quantity, ItemName, MoreInfo))

struct CMD_S_UserUseItemWithTarget {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserIDSend = 0;
  // The sender always precedes the receiver in the records with a target, and GiftToString prints
  // them in that order.
  std::int32_t UserIDReceive = 0;
  std::int32_t ItemID = 0;
  std::int32_t ItemType = 0;
  std::int32_t EffectTime = 0;  ///< Milliseconds.
  std::int32_t Quantity = 0;
  wire::Text<100> ItemName{};
  wire::Text<50> MoreInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_UserUseItemWithTarget, (),
                      (UserIDSend, UserIDReceive, ItemID, ItemType, EffectTime, Quantity, ItemName, MoreInfo))

struct CMD_S_ReceiveItem {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t UserID = 0;
  // This extra id pushes the fields after it 4 bytes further than in CMD_S_UserUseItem: EffectTime
  // is at byte 16 here and at 12 there. The two records are not interchangeable.
  std::int32_t FishID = 0;
  std::int32_t ItemID = 0;
  std::int32_t ItemType = 0;
  std::int32_t EffectTime = 0;  ///< Milliseconds.
  std::int32_t BulletMultiple = 0;
  std::int32_t Quantity = 0;
  wire::Text<100> ItemName{};
  wire::Text<50> MoreInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ReceiveItem, (),
                      (UserID, FishID, ItemID, ItemType, EffectTime, BulletMultiple, Quantity, ItemName, MoreInfo))

struct CMD_S_ReceiveItemWithTarget {
  // Close to CMD_S_UserUseItemWithTarget, but with BulletMultiple added and no kLayout of its own,
  // so one cannot be read as the other.
  std::int32_t UserIDSend = 0;
  std::int32_t UserIDReceive = 0;
  std::int32_t ItemID = 0;
  std::int32_t ItemType = 0;
  std::int32_t EffectTime = 0;  ///< Milliseconds.
  std::int32_t BulletMultiple = 0;
  std::int32_t Quantity = 0;
  wire::Text<100> ItemName{};
  wire::Text<50> MoreInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ReceiveItemWithTarget, (),
                      (UserIDSend, UserIDReceive, ItemID, ItemType, EffectTime, BulletMultiple, Quantity, ItemName,
                       MoreInfo))

std::string ToString(const CMD_S_ReceiveItem& item);
// Prints the ids, type, quantity and name. EffectTime, BulletMultiple and MoreInfo are left out,
// so records that differ only there give the same text.
std::string ToString(const CMD_S_ReceiveItemWithTarget& item);
// Gives the same form as the overload above; nothing in the text tells a used item from a received
// one, so a log line needs its own label.
std::string ToString(const CMD_S_UserUseItemWithTarget& item);

struct CMD_C_RequestMissionReward {
  std::int32_t MissionType = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_C_RequestMissionReward, (), (MissionType))

struct CMD_S_MissionInfoDetail {
  std::int32_t MissionType = 0;
  wire::Text<100> MissionInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_MissionInfoDetail, (), (MissionType, MissionInfo))

/// The client takes no list shorter than one of a single mission, so an empty one must be padded.
struct CMD_S_MissionInfo {
  static constexpr auto kLayout = wire::Layout::Packed;
  // Nothing in this type does the padding, so the code that fills the list has to add the entry
  // before sending.
  std::vector<CMD_S_MissionInfoDetail> MissionDetail{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_MissionInfo, (), (MissionDetail))

struct CMD_S_MissionRewardInfo {
  std::int32_t UserID = 0;
  std::int32_t AwardValue = 0;
  std::int32_t FishScore = 0;
  std::int32_t MissionType = 0;
  wire::Text<100> MissionInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_MissionRewardInfo, (), (UserID, AwardValue, FishScore, MissionType, MissionInfo))

struct CMD_S_UpdateMissionInfo {
  std::int32_t UserID = 0;
  std::int32_t MissionType = 0;
  wire::Text<100> MissionInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_UpdateMissionInfo, (), (UserID, MissionType, MissionInfo))

struct CMD_S_UpdateDailyMissionInfo {
  std::int32_t MissionType = 0;
  // Inside this struct the name means this int32 and hides the enum FishKind; write ZUVI::FishKind
  // to reach the enum here.
  std::int32_t FishKind = 0;
  std::int32_t CurrentQuantity = 0;
  std::int32_t TargetQuantity = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_UpdateDailyMissionInfo, (), (MissionType, FishKind, CurrentQuantity, TargetQuantity))

}  // namespace ZUVI
