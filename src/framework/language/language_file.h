// The format of language files: a flat JSON object whose texts are taken as they stand, escapes undecoded.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ZUVI {

/// Texts by key, in the order in which the keys were first added.
class LanguageTable {
 public:
  struct Entry {
    std::string key;
    std::string text;
    bool operator==(const Entry&) const = default;
  };

  /// False, and no change, when the key is already there.
  bool Add(std::string key, std::string text);
  const std::string* Find(const std::string& key) const;
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

/// Reads a language file. A repeated key keeps its first text and is reported in `duplicates`; a value that is no
/// string gives the empty text. A file that is not an object gives nothing, and a damaged one what precedes the damage.
LanguageTable Detack(std::string_view file, std::vector<std::string>* duplicates = nullptr);

/// The file that `Detack` reads back as `table`.
std::string WriteLanguageFile(const LanguageTable& table);

}  // namespace ZUVI
