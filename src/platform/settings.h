// Addresses, keys and device facts that the user may set: `Service<Settings>()`. See docs/settings.md.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ZUVI {

/// Filled from the profile's settings.conf and then from the command line. Each reader knows its own default.
class Settings {
 public:
  /// Reads `name = value` lines and `#` comments. A missing file is fine; a bad line is logged and skipped.
  void Load(const std::filesystem::path& file);
  /// Takes "name=value"; false when it is not of that form.
  bool Assign(std::string_view assignment);
  void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

  bool Has(std::string_view name) const { return values_.contains(name); }
  std::string Get(std::string_view name, std::string_view fallback = {}) const;
  /// A value that does not parse is logged, and gives the fallback.
  int GetInt(std::string_view name, int fallback) const;
  bool GetBool(std::string_view name, bool fallback) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace ZUVI
