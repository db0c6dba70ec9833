/*
 * Converts the server's typed variables into a variant map and reads them back by type. Updating
 * from one variable picks a conversion by its type tag and stores the result through Set, which
 * raises OnText for strings; merging another bag writes to the map directly. The getters rest on
 * Read, which turns a missing name or a value of another type into a default one.
 */
#include "xarn/state/dic_info.h"

#include <ctime>

#include "base/log.h"

namespace ZUVI::XARN {
namespace {

using Variable = XarnDicInfo::Variable;

template <class T>
std::optional<Variable> As(const json::Value& value) {
  T converted{};
  if (!json::ReadInto(value, converted)) return std::nullopt;
  return Variable(std::in_place_type<T>, std::move(converted));
}

std::optional<Variable> AsDate(const json::Value& value) {
  // The date-only format must come last: strptime accepts trailing text, so "2024-05-01 10:00:00"
  // would match it and lose its time. Each try starts from a zeroed tm, and timegm takes the
  // fields as UTC.
  for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
    std::tm time{};
    if (value.is_string() && strptime(value.get_string().c_str(), format, &time)) {
      return XarnDicInfo::Date(std::chrono::seconds(timegm(&time)));
    }
  }
  return std::nullopt;
}

}  // namespace

void XarnDicInfo::Set(std::string_view key, Variable value) {
  const Variable& stored = values_[std::string(key)] = std::move(value);
  if (const auto* text = std::get_if<std::string>(&stored)) OnText(key, *text);
}

void XarnDicInfo::Update(const XarnVariables& variable) {
  std::optional<Variable> value;
  switch (variable.t) {
    // Holds an empty variant, so a null is stored and not taken for a failed conversion.
    case TYPE_NULL: value.emplace(); break;
    case TYPE_BOOL: value = As<bool>(variable.v); break;
    case TYPE_INT: value = As<int>(variable.v); break;
    case TYPE_LONG: value = As<std::int64_t>(variable.v); break;
    case TYPE_DOUBLE: value = As<double>(variable.v); break;
    case TYPE_STRING: value = As<std::string>(variable.v); break;
    case TYPE_OBJECT: value = As<json::Value>(variable.v); break;
    case TYPE_DATE: value = AsDate(variable.v); break;
    default: return;
  }
  if (!value) return Log::Warn("Skipped the Xarn variable \"{}\": its value does not fit its type", variable.n);
  Set(variable.n, std::move(*value));
}

void XarnDicInfo::Update(const XarnDicInfo& other) {
  if (&other == this) return;
  // Goes past Set, so OnText does not run for merged texts.
  for (const auto& [key, value] : other.values_) values_[key] = value;
}

bool XarnDicInfo::Contain(std::string_view key, XarnValueType type) const {
  // In the order of the alternatives of Variable, because index() picks the entry; a new
  // alternative needs its type at the same position.
  constexpr XarnValueType kTypes[] = {TYPE_NULL,   TYPE_BOOL,   TYPE_INT,    TYPE_LONG,
                                      TYPE_DOUBLE, TYPE_STRING, TYPE_OBJECT, TYPE_DATE};
  const auto found = values_.find(key);
  return found != values_.end() && kTypes[found->second.index()] == type;
}

template <class T>
T XarnDicInfo::Read(std::string_view key) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T();
}

bool XarnDicInfo::GetBOOL(std::string_view key) const { return Read<bool>(key) || Read<int>(key) == 1; }

std::int64_t XarnDicInfo::GetLONG(std::string_view key) const {
  // A double that does not convert to a 64-bit integer reads as 0.
  if (Contain(key, TYPE_DOUBLE)) return json::FromValue<std::int64_t>(Read<double>(key)).value_or(0);
  return Contain(key, TYPE_INT) ? Read<int>(key) : Read<std::int64_t>(key);
}

double XarnDicInfo::GetDOUBLE(std::string_view key) const {
  return Contain(key, TYPE_DOUBLE) ? Read<double>(key) : static_cast<double>(GetLONG(key));
}

std::string XarnDicInfo::GetSTRING(std::string_view key) const { return Read<std::string>(key); }
XarnDicInfo::Date XarnDicInfo::GetDATE(std::string_view key) const { return Read<Date>(key); }
json::Value XarnDicInfo::GetObject(std::string_view key) const { return Read<json::Value>(key); }

}  // namespace ZUVI::XARN
