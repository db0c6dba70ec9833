// Descriptions of units, structures, maps and bullets.
#pragma once

#include "base/point.h"
#include "net/wire/fields.h"

namespace ZUVI {

// The values run from 0 for Shark to 3 for NormalFish and are stored as int32. Add new types at
// the end, since one put in between would renumber those after it.
enum class UnitType : std::int32_t { Shark, Sockeye, BlueTuna, NormalFish };

// BulletDetailType is a 64-bit number, as wide as BulletType in UnitConfigInfo; narrowing either
// to int32 could lose bits.
struct BulletConfigInfo {
  std::uint64_t BulletDetailType = 0;
  float Speed = 0;
  float DamageRange = 0;
};
BOOST_DESCRIBE_STRUCT(BulletConfigInfo, (), (BulletDetailType, Speed, DamageRange))

struct MapConfigInfo {
  std::int32_t MapId = 0;
  wire::Text<64> MapName{};
  wire::Text<512> MapDescription{};
  std::int32_t MaxSlot = 0;
  Size MapSize{};
  Size CellSize{};
  // Four places are present whatever MaxSlot says, so use the array's size, not MaxSlot, as the
  // limit for an index.
  std::array<Point, 4> GamerPlaces{};
};
BOOST_DESCRIBE_STRUCT(MapConfigInfo, (), (MapId, MapName, MapDescription, MaxSlot, MapSize, CellSize, GamerPlaces))

struct StructureConfigInfo {
  std::uint64_t StructureType = 0;
  wire::Text<128> StructureName{};
  wire::Text<512> StructureDescription{};
  float MaxBlood = 0;
  float TimeForBuild = 0;
  float BloodBarWidth = 0;
  float BloodBarHeight = 0;
  float BloodBarUp = 0;
  std::int32_t Price = 0;
  std::int32_t PrepareCost = 0;
  std::int32_t HorizontalSize = 0;
  std::int32_t VerticalSize = 0;
  std::int32_t MaxNumber = 0;
  // Three single bytes in a row and then a float, so natural alignment leaves one byte unused
  // before ViewRadius.
  bool Sellable = false;
  bool Usable = false;
  bool Enable = false;
  float ViewRadius = 0;
  std::int32_t NumOfTileHorizontal = 0;
  std::int32_t NumOfTileVertical = 0;
};
BOOST_DESCRIBE_STRUCT(StructureConfigInfo, (),
                      (StructureType, StructureName, StructureDescription, MaxBlood, TimeForBuild, BloodBarWidth,
                       BloodBarHeight, BloodBarUp, Price, PrepareCost, HorizontalSize, VerticalSize, MaxNumber,
                       Sellable, Usable, Enable, ViewRadius, NumOfTileHorizontal, NumOfTileVertical))

struct UnitConfigInfo {
  // The member has the same name as its type, so the type is written with its namespace; the bare
  // name would change meaning inside the struct, which is not allowed.
  ZUVI::UnitType UnitType{};
  wire::Text<128> UnitName{};
  wire::Text<512> UnitDescription{};
  float MaxBlood = 0;
  float Damage = 0;
  float ShootRange = 0;
  float MaxSpeed = 0;
  float MaxRotationSpeed = 0;
  float MaxGunRotationSpeed = 0;
  float MaxHeight = 0;
  float MaxRadius = 0;
  float Acceleration = 0;
  float MaxFocusRadius = 0;
  float ReloadFireTime = 0;
  float ReloadCreateTime = 0;
  float BloodBarWidth = 0;
  float BloodBarHeight = 0;
  float BloodBarUp = 0;
  std::uint64_t BulletType = 0;
  std::int32_t Price = 0;
  std::int32_t MaxNumber = 0;
  std::int32_t CarrySlot = 0;
  // Only two flags here, without the Sellable of StructureConfigInfo, so the two records do not
  // line up at this point.
  bool Usable = false;
  bool Enable = false;
  float ViewRadius = 0;
  float MaxAltitude = 0;
};
// Many neighbours are floats, so a wrong order in this list would still compile and give plausible
// but misplaced values. Compare it with the struct after each change.
BOOST_DESCRIBE_STRUCT(UnitConfigInfo, (),
                      (UnitType, UnitName, UnitDescription, MaxBlood, Damage, ShootRange, MaxSpeed, MaxRotationSpeed,
                       MaxGunRotationSpeed, MaxHeight, MaxRadius, Acceleration, MaxFocusRadius, ReloadFireTime,
                       ReloadCreateTime, BloodBarWidth, BloodBarHeight, BloodBarUp, BulletType, Price, MaxNumber,
                       CarrySlot, Usable, Enable, ViewRadius, MaxAltitude))

}  // namespace ZUVI
