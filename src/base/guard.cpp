#include "base/guard.h"

#include <cstdio>

#include "base/log.h"
#include "base/type_name.h"

namespace ZUVI {

void LogCaught(const char* what, const Object* owner) noexcept {
  // Out of memory, the log line itself may fail to allocate: then a fixed line goes straight to the error stream,
  // so that the boundary still holds and the program goes on.
  try {
    const std::string whose = owner ? " of " + TypeName(typeid(*owner)) : "";
    try {
      throw;
    } catch (const std::exception& failure) {
      Log::Error("{}{} failed: {}", what, whose, failure.what());
    } catch (...) {
      Log::Error("{}{} failed", what, whose);
    }
  } catch (...) {
    std::fputs(what, stderr);
    std::fputs(" failed, and its log line could not be written\n", stderr);
  }
}

}  // namespace ZUVI
