// What the lobby and the account flows remember across scenes, by the keys of `KeySatticModel`.
#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/world.h"
#include "framework/notify/notify.h"
#include "framework/stores/key_sattic_model.h"
#include "framework/stores/value_store.h"

namespace ZUVI {

class StaticModel : public IModel {
 public:
  static StaticModel& Instance() { return Service<StaticModel>(); }

  template <class Value>
  void updateValue(std::string_view id, Value&& value) {
    values_.Set(id, std::forward<Value>(value));
  }
  /// False, zero or empty when the key is absent or holds another kind of value.
  template <class T>
  T getValue(std::string_view id) const {
    return values_.Get<T>(id);
  }
  void RemoveKey(std::string_view id) { values_.Remove(id); }

 private:
  ValueStore values_;
};

}  // namespace ZUVI
