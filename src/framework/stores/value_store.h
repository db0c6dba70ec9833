// Values of any type by text key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/notify/args.h"

namespace ZUVI {

/// Types convert as for an action's arguments.
class ValueStore {
 public:
  template <class Value>
  void Set(std::string_view key, Value&& value) {
    values_.insert_or_assign(std::string(key), Args::Of(std::forward<Value>(value)));
  }

  /// False, zero, empty or null for a key that is absent or holds another kind of value.
  template <class T>
  T Get(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second.template Get<T>(0).value_or(T()) : T();
  }

  void Remove(std::string_view key) { values_.erase(std::string(key)); }

 private:
  std::map<std::string, Args, std::less<>> values_;
};

}  // namespace ZUVI
