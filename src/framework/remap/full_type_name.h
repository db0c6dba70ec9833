// A class as the server's configuration names it.
#pragma once

#include <string>
#include <typeinfo>

#include "base/text.h"
#include "base/type_name.h"

namespace ZUVI {

/// "ZUVI.TopPanelView"
inline std::string FullTypeName(const std::type_info& type) { return "ZUVI." + ReplaceAll(TypeName(type), "::", "."); }

}  // namespace ZUVI
