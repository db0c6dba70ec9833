// The boundary at which an exception ends one callback instead of the program.
#pragma once

#include <functional>

#include "base/object.h"

namespace ZUVI {

/// A callback without arguments, which may be empty.
using Action = std::function<void()>;

/// Logs the exception being handled as an error of `what`, which belongs to `owner` (null for nobody).
void LogCaught(const char* what, const Object* owner) noexcept;

/// Runs `callback` and logs whatever it throws.
template <class Callback>
void Guard(const char* what, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    LogCaught(what, nullptr);
  }
}

}  // namespace ZUVI
