// Readable type names, for error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace ZUVI {

/// The type's name as it is written inside our namespace, without a pointer's star.
std::string TypeName(const std::type_info& type);

}  // namespace ZUVI
