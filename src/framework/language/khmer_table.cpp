/*
 * Loads replacement pairs from a language file and applies them to text in a single pass. Both
 * sides work in UTF-16, so lengths count code units and not UTF-8 bytes.
 */
#include "framework/language/khmer_table.h"

#include <algorithm>

#include "base/text.h"
#include "framework/language/language_file.h"

namespace ZUVI {
namespace {

constexpr std::size_t kShortestKey = 2;
constexpr std::size_t kLongestKey = 5;

}  // namespace

void KhmerUtilHandle::InitKhmer(std::string_view file) {
  // The old table goes first, so a file that yields no entries leaves the conversion switched off.
  ResetKhmer();
  const LanguageTable table = Detack(file);
  for (const auto& [key, replacement] : table.Entries()) {
    const std::u16string units = ToUtf16(key);
    // An empty key has no first unit to group by; `front()` on it would be undefined.
    if (!units.empty()) mapRoot_[units.front()].try_emplace(units, ToUtf16(replacement));
  }
}

std::string KhmerUtilHandle::ConvertKhmer(std::string_view text) const {
  if (mapRoot_.empty()) return std::string(text);
  const std::u16string units = ToUtf16(text);
  std::u16string converted;
  for (std::u16string_view rest = units; !rest.empty();) {
    // Without a match, one unit is copied as it stands, so the loop always advances.
    std::size_t consumed = 1;
    std::u16string_view piece = rest.substr(0, 1);
    if (const auto group = mapRoot_.find(rest.front()); group != mapRoot_.end()) {
      // With keys "ab" and "abc", the text "abcd" tries four units, then three, and takes "abc";
      // "d" is left. A single remaining unit skips the loop, as the window starts below two.
      for (std::size_t window = std::min(kLongestKey, rest.size()); window >= kShortestKey; --window) {
        const auto match = group->second.find(rest.substr(0, window));
        if (match == group->second.end()) continue;
        piece = match->second;
        consumed = window;
        break;
      }
    }
    converted += piece;
    rest.remove_prefix(consumed);
  }
  return ToUtf8(converted);
}

}  // namespace ZUVI
