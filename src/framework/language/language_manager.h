// The current language, and the one table of texts merged from every game's language files.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "framework/language/lang_type.h"
#include "framework/language/tr.h"

namespace ZUVI {

/// It chooses nothing: start-up and the settings set the language, and then call `Reload`.
class LanguageManager {
 public:
  /// The key under which the chosen language's code is stored.
  static constexpr char kStoreKey[] = "key_save_language_string";
  /// Bytes. Ours run to about 450; a portal's help text may be longer, never this long.
  static constexpr std::size_t kLongestDeliveredText = 4000;
  static constexpr std::size_t kLongestKey = 200;

  static LanguageManager& Instance();

  /// The empty text for a key that no file defines.
  std::string GetString(std::string_view key);
  /// Null for such a key. Valid until the next reload.
  const std::string* Find(std::string_view key);

  /// Rebuilds the table for the current language from each game's built-in files and, over them, those of the open
  /// bundle `bundle` when that has the game's default file. Where games share a key, the later game wins.
  void Reload(std::string_view bundle = {});
  /// The same, from any source: `read(bundle, name)` gives a file's text, empty when there is none.
  void Reload(std::string_view bundle, const std::function<std::string(std::string_view, const std::string&)>& read);
  Signal<> reloaded;

  LANGType CurrentType() const { return current_type_; }
  void SetCurrentType(LANGType type);
  /// Empty until a language is set; "en" for a language without a code.
  const std::string& CurrentLANGKey() const { return current_key_; }

  bool IsSuportLANGType(LANGType type) const;
  bool IsSuportLANGKey(std::string_view key) const { return IsSuportLANGType(GetLANGTypeViaLANGKey(key)); }

  /// The language whose texts stand in for those that the current one lacks.
  LANGType DefaultType = LANGType::English;
  std::vector<LANGType> typesSuport{LANGType::English};

 private:
  /// `delivered`: the files came in a downloaded bundle, whose texts are checked. Gives the texts left out.
  std::size_t Merge(std::string_view defaults, std::string_view current, bool convert, bool delivered = false);

  std::map<std::string, std::string, std::less<>> texts_;
  LANGType current_type_ = LANGType::English;
  std::string current_key_;
  bool has_reloaded_ = false;
  /// The current and default languages of the table when it was last read from the built-in content alone.
  std::optional<std::pair<LANGType, LANGType>> built_in_;
};

}  // namespace ZUVI
