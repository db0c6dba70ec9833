// One row of an achievement list: its kind, and the values that the row shows.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/json.h"
#include "framework/notify/notify.h"

namespace ZUVI {

/// The kinds of achievement row; an answer's row names its kind, and is a `Detail_Icon_Slider` when it does not.
enum class TypeMemAchievement : std::int32_t { Header = 0, Detail_Icon_Slider = 1, OverView_Slider = 2, ListIcon = 3 };

class OneAchievementsModel : public IModel {
 public:
  TypeMemAchievement typeAchie = TypeMemAchievement::Header;
  /// A detail row's "header", "linkIcon", "checksum", "progress", "minValue", "maxValue", "canGetAward", "gold" and
  /// "date".
  std::map<std::string, json::Value> data;

  void ResetAll() { data.clear(); }
};

}  // namespace ZUVI
