// Lets markup add a game component by name: script="ShopView".
#pragma once

#include "engine/content/markup.h"
#include "engine/scene/node.h"

namespace ZUVI {

/// A component with a public `void Read(const Markup&)` receives its element's attributes before any callback.
template <class T>
void AddScript(Node& node, const Markup& markup) {
  [[maybe_unused]] T& script = node.Add<T>();
  if constexpr (requires { script.Read(markup); }) script.Read(markup);
}

}  // namespace ZUVI

/// In the component's source file, inside its namespace. Where several folders register one name, a prefab gets the
/// class whose folder is nearest to its own area.
#define ZUVI_SCRIPT(Class) \
  [[maybe_unused]] static const bool kScript##Class = ::ZUVI::RegisterScript(#Class, ::ZUVI::AddScript<Class>);
