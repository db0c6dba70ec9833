// A bag of the typed variables by which the server describes a room or a user.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "xarn/protocol/positional.h"

namespace ZUVI::XARN {

/// A name holds what was last written, under whatever type. Numbers read as each other; a missing name, or one of any
/// other type, reads as zero or empty.
class XarnDicInfo {
 public:
  using BOOL = bool;
  using INT = int;
  using LONG = std::int64_t;
  using STRING = std::string;
  using Date = std::chrono::sys_seconds;
  using Variable = std::variant<std::monostate, BOOL, INT, LONG, double, STRING, json::Value, Date>;

  virtual ~XarnDicInfo() = default;

  void Set(std::string_view key, Variable value);
  /// A value that does not fit its type is logged and skipped.
  void Update(const XarnVariables& variable);
  /// Takes every variable of `other`, and keeps those that it lacks.
  void Update(const XarnDicInfo& other);
  virtual void Reset() { values_.clear(); }

  bool Contain(std::string_view key, XarnValueType type) const;
  /// Also true for the integer 1.
  bool GetBOOL(std::string_view key) const;
  int GetINT(std::string_view key) const { return static_cast<int>(GetLONG(key)); }
  std::int64_t GetLONG(std::string_view key) const;
  double GetDOUBLE(std::string_view key) const;
  std::string GetSTRING(std::string_view key) const;
  Date GetDATE(std::string_view key) const;
  json::Value GetObject(std::string_view key) const;

 private:
  /// A text was stored, other than by a merge.
  virtual void OnText(std::string_view key, const std::string& text) {}

  template <class T>
  T Read(std::string_view key) const;

  std::map<std::string, Variable, std::less<>> values_;
};

}  // namespace ZUVI::XARN

/// Declares `Name()` and `SetName(value)` over one variable of a bag.
#define XARN_PROPERTY(Name, TYPE, key)         \
  TYPE Name() const { return Get##TYPE(key); } \
  void Set##Name(TYPE value) { Set(key, Variable(std::in_place_type<TYPE>, std::move(value))); }
