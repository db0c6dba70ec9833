// A record of which the content holds one: the JSON file `data/<its type's name>.json`.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "base/log.h"
#include "base/type_name.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

namespace ZUVI {

template <class T>
class SingletonDataObject {
 public:
  /// Read on first use; null while the content has no such file.
  static const T* instance() {
    std::optional<T>& record = Service<Slot>().record;
    if (!record) record = Read();
    return record ? &*record : nullptr;
  }

 private:
  struct Slot {
    std::optional<T> record;
  };

  static std::optional<T> Read() {
    std::string name = TypeName(typeid(T));
    name.erase(0, name.rfind(':') + 1);
    const auto file = Service<Resources>().Find<RawData>(name);
    if (!file) return std::nullopt;
    std::optional<T> record = json::Parse<T>(file->bytes);
    if (!record) Log::Error("The data file {} is unreadable", name);
    return record;
  }
};

template <class T>
using SingletonSettings = SingletonDataObject<T>;

}  // namespace ZUVI
