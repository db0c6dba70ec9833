#include "base/guard.h"

#include "base/log.h"
#include "base/type_name.h"

namespace ZUVI {

void LogCaught(const char* what, const Object* owner) {
  const std::string whose = owner ? " of " + TypeName(typeid(*owner)) : "";
  try {
    throw;
  } catch (const std::exception& failure) {
    Log::Error("{}{} failed: {}", what, whose, failure.what());
  } catch (...) {
    Log::Error("{}{} failed", what, whose);
  }
}

}  // namespace ZUVI
