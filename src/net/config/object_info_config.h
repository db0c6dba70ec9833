// The descriptions of units, structures, maps and bullets that `ConfigModule` has received.
#pragma once

#include <map>

#include "engine/scene/world.h"
#include "net/wire/records/object_config.h"

namespace ZUVI {

struct ObjectInfoConfig {
  /// Records by their member `Key`; a later one replaces an earlier one.
  template <class Record, auto Key>
  class Table {
   public:
    void Add(const Record& record) { records_[static_cast<std::uint64_t>(record.*Key)] = record; }
    bool Exist(std::uint64_t key) const { return records_.contains(key); }
    /// All zero when there is none.
    Record Get(std::uint64_t key) const { return Exist(key) ? records_.at(key) : Record{}; }

   private:
    std::map<std::uint64_t, Record> records_;
  };

  static ObjectInfoConfig& Instance() { return Service<ObjectInfoConfig>(); }
  void Reset() { *this = {}; }

  Table<UnitConfigInfo, &UnitConfigInfo::UnitType> units;
  Table<StructureConfigInfo, &StructureConfigInfo::StructureType> structures;
  Table<MapConfigInfo, &MapConfigInfo::MapId> maps;
  Table<BulletConfigInfo, &BulletConfigInfo::BulletDetailType> bullets;
};

}  // namespace ZUVI
