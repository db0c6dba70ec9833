/*
 * Demangles a type's name and cuts the leading namespace and one trailing star, so `ZUVI::Random*`
 * reads `Random`.
 */
#include "base/type_name.h"

#include <boost/core/demangle.hpp>
#include <string_view>

namespace ZUVI {

std::string TypeName(const std::type_info& type) {
  constexpr std::string_view kOurs = "ZUVI::";
  std::string name = boost::core::demangle(type.name());
  if (name.starts_with(kOurs)) name.erase(0, kOurs.size());
  if (name.ends_with('*')) name.pop_back();
  return name;
}

}  // namespace ZUVI
