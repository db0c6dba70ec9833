// Texts by language key.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace ZUVI {

/// The text of `key` in the current language. A key that no file defines is logged as an error and gives the empty
/// text; for keys that come from a server, ask `LanguageManager::GetString`, which logs nothing.
std::string Tr(std::string_view key);

/// The same with {0}, {1}... filled in.
template <class First, class... Rest>
std::string Tr(std::string_view key, const First& first, const Rest&... rest) {
  return Format(Tr(key), first, rest...);
}

/// The key of a text about `count` things: where it is one, the key followed by "_one" when a file defines that, so
/// that the languages that tell one from several say "1 free spin".
std::string CountKey(std::string_view key, long long count);

namespace KhmerUtil {

/// For texts that did not come from a language file. The text itself, unless a conversion table has been delivered.
std::string Convert(std::string_view text);
/// Replaces the conversion table. It stays in force when the language changes.
void Init(std::string_view table);

}  // namespace KhmerUtil

}  // namespace ZUVI
