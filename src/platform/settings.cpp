/*
 * Holds settings as text by name and turns them into numbers or booleans only when they are read.
 * `Load` passes each line of a file to `Assign`, which splits and checks it and stores it through
 * `Set`; a later assignment of a name replaces the earlier one, so the order of loading decides
 * which wins.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

#include "base/log.h"
#include "base/text.h"

namespace ZUVI {
namespace {

bool IsName(std::string_view name) {
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    // Blank lines and comments count too, so that the logged number matches the file.
    ++number;
    const std::string text(Trim(line));
    if (text.empty() || text.starts_with('#') || Assign(text)) continue;
    Log::Error("{}:{}: expected `name = value`", file.string(), number);
  }
}

bool Settings::Assign(std::string_view assignment) {
  // The first `=` splits, so "a = b=c" gives `a` the value "b=c". "a=" stores an empty value,
  // which counts as set: `Get` then returns it and not the fallback.
  const std::size_t equals = assignment.find('=');
  if (equals == assignment.npos) return false;
  std::string name(Trim(assignment.substr(0, equals)));
  if (!IsName(name)) return false;
  Set(std::move(name), std::string(Trim(assignment.substr(equals + 1))));
  return true;
}

std::string Settings::Get(std::string_view name, std::string_view fallback) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string(fallback) : found->second;
}

int Settings::GetInt(std::string_view name, int fallback) const {
  // An unset name gives the fallback without an error in the log.
  if (!Has(name)) return fallback;
  const std::string text = Get(name);
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12" passes, while "12px", "+5", an empty value and a number
  // too large for an int do not.
  if (failure == std::errc() && end == text.data() + text.size()) return value;
  Log::Error("The setting {} must be a whole number", name);
  return fallback;
}

bool Settings::GetBool(std::string_view name, bool fallback) const {
  if (!Has(name)) return fallback;
  const std::string text = Get(name);
  // The match is exact, so "True" or "yes" is logged and gives the fallback.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  Log::Error("The setting {} must be true or false", name);
  return fallback;
}

}  // namespace ZUVI
