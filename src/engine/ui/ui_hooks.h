// What the user interface needs from the layers above it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace ZUVI {

/// `Service<UiHooks>()`
class UiHooks : public Object {
 public:
  UiHooks();

  /// The text of a language key. Until it is set, a key shows as itself.
  std::function<std::string(std::string_view key)> translate;
  Action playClick;
  /// Emit it to have every text with a key looked up again.
  Signal<> languageChanged;
};

}  // namespace ZUVI
