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
  /// A detail row's "header", "linkIcon", "checksum" and "progress" (texts), "minValue", "maxValue", "canGetAward"
  /// and "gold" (numbers; no "gold" when the achievement awards nothing), and "date", which the server never sends.
  std::map<std::string, json::Value> data;

  /// The entry as a T; `fallback` when it is missing or of another kind.
  template <class T>
  T Get(const std::string& key, T fallback = {}) const {
    const auto found = data.find(key);
    return found == data.end() ? fallback : json::FromValue<T>(found->second).value_or(std::move(fallback));
  }
  bool Has(const std::string& key) const { return data.contains(key); }

  void ResetAll() { data.clear(); }
};

}  // namespace ZUVI
