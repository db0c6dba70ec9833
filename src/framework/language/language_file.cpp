/*
 * Reads and writes the flat key and text format. `Detack` drives a `Scanner` once over the file
 * and copies each pair into a `LanguageTable`, which keeps the order in a vector and finds keys
 * through an index of positions.
 */
#include "framework/language/language_file.h"

#include <fmt/format.h>

#include <optional>

namespace ZUVI {
namespace {

// Consumes `rest_` from the front. The views it hands out point into the scanned text, which must
// outlive them.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is not among the blanks that `At` skips, so it would hide the opening brace.
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
  }

  bool Take(char expected) {
    if (!At(expected)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  /// What stands between the quotes. A backslash only keeps the character after it from ending the string.
  std::optional<std::string_view> String() {
    if (!Take('"')) return std::nullopt;
    // A backslash steps over its successor. In a\"b" the scan goes from index 1 to 3 and stops at
    // the quote at 4; the text keeps its backslash.
    for (std::size_t i = 0; i < rest_.size(); i += rest_[i] == '\\' ? 2 : 1) {
      if (rest_[i] != '"') continue;
      const std::string_view text = rest_.substr(0, i);
      rest_.remove_prefix(i + 1);
      return text;
    }
    // No closing quote: dropping the rest makes every later read fail, which ends the file here.
    rest_ = {};
    return std::nullopt;
  }

  /// A member's text: the string itself, or nothing of any other value.
  std::optional<std::string_view> Value() {
    if (At('"')) return String();
    // Skips a value such as [1,{"a":2}], by counting brackets: the comma after 1 is at depth 1 and
    // is passed over, the last one at depth 0 ends the value. Strings are skipped whole, so
    // brackets inside them do not count.
    for (int depth = 0; !rest_.empty();) {
      if (At('"')) {
        String();
        continue;
      }
      // `At` may just have removed the last blanks, and `front()` needs a character.
      if (rest_.empty()) break;
      const char c = rest_.front();
      // The delimiter stays unread, for `Detack` to test.
      if (depth == 0 && (c == ',' || c == '}')) return "";
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') --depth;
      rest_.remove_prefix(1);
    }
    return std::nullopt;
  }

 private:
  bool At(char expected) {
    // When only blanks remain the search gives `npos`, which `min` cuts down to the whole rest.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
    return rest_.starts_with(expected);
  }

  std::string_view rest_;
};

}  // namespace

bool LanguageTable::Add(std::string key, std::string text) {
  // The index stores the position that the entry is about to take. Entries are only appended, so
  // positions stay valid.
  if (!index_.try_emplace(key, entries_.size()).second) return false;
  entries_.push_back({std::move(key), std::move(text)});
  return true;
}

const std::string* LanguageTable::Find(const std::string& key) const {
  const auto found = index_.find(key);
  // The pointer leads into the vector, so a later `Add` may invalidate it.
  return found != index_.end() ? &entries_[found->second].text : nullptr;
}

LanguageTable Detack(std::string_view file, std::vector<std::string>* duplicates) {
  LanguageTable table;
  Scanner scanner(file);
  if (!scanner.Take('{')) return table;
  do {
    const auto key = scanner.String();
    // Also ends the loop after a trailing comma, where no further key follows; the pairs read so
    // far are kept.
    if (!key || !scanner.Take(':')) break;
    const auto text = scanner.Value();
    if (!text) break;
    if (!table.Add(std::string(*key), std::string(*text)) && duplicates) duplicates->emplace_back(*key);
  } while (scanner.Take(','));
  return table;
}

std::string WriteLanguageFile(const LanguageTable& table) {
  std::string file = "{\n";
  // Nothing is escaped here, as the texts still carry the escapes they were read with. The comma
  // after the last pair does no harm to `Detack`.
  for (const auto& [key, text] : table.Entries()) file += fmt::format("\"{}\":\"{}\",\n", key, text);
  return file + "}";
}

}  // namespace ZUVI
