/*
 * Reads an action's arguments by position, with a missing one treated like a null, so callers need
 * no bounds check of their own.
 */
#include "framework/notify/args.h"

#include "base/text.h"
#include "base/type_name.h"

namespace ZUVI {

Args Args::From(std::size_t first) const {
  Args rest;
  if (first < values_.size()) rest.values_.assign(values_.begin() + static_cast<std::ptrdiff_t>(first), values_.end());
  return rest;
}

std::string Args::TextAt(std::size_t index) const {
  if (const auto flag = Get<bool>(index)) return ToText(*flag);
  // Whole numbers come before reals because Get<double> accepts them too, and would lose digits
  // beyond 2^53.
  if (const auto whole = Get<std::int64_t>(index)) return ToText(*whole);
  if (const auto real = Get<double>(index)) return ToText(*real);
  return Get<std::string>(index).value_or("");
}

std::string Args::Describe() const {
  std::vector<std::string> types;
  for (const std::any& value : values_) {
    const bool is_text = value.type() == typeid(std::string);
    types.push_back(!value.has_value() ? "null" : is_text ? "text" : TypeName(value.type()));
  }
  return "(" + Join(types, ", ") + ")";
}

const std::any& Args::At(std::size_t index) const {
  // Static, so that the reference returned for an index past the end stays valid.
  static const std::any kNull;
  return index < values_.size() ? values_[index] : kNull;
}

}  // namespace ZUVI
