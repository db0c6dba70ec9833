/*
 * Keeps one constant table of names and codes, and answers lookups in both directions from it.
 * From language to code the enum value is the row index; from code to language the rows are
 * searched in order. The two are not exact inverses, because codes can be missing or shared.
 */
#include "framework/language/lang_type.h"

#include <algorithm>
#include <array>

namespace ZUVI {
namespace {

// An empty `code` marks a language that has none.
struct Language {
  std::string_view name;
  std::string_view code;
};

// Indexed by LANGType. Stored settings rely on the odd codes: Estonian's "fo", the doubled "zh-TW" and "null".
constexpr auto kLanguages = std::to_array<Language>({
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "fo"},
    {"Faroese", ""},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", ""},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", ""},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-CHS"},
    {"ChineseTraditional", "zh-CHT"},
    {"Unknown", "null"},
    {"Lao", "lao"},
    {"Cam", "km"},
    {"Myanmar", "mya"},
    {"Maylaysia", "may"},
    {"Philippines", "phi"},
    {"Brunei", "bru"},
    {"ChineseHongKong", "zh-HK"},
    {"ChineseMacau", "zh-MO"},
    {"ChineseTaiwan", "zh-TW"},
    {"ChineseSingapore", "zh-TW"},
});
// Catches a row added or removed without its enum member, but not two rows in the wrong order.
// `ChineseSingapore` must remain the last member, with value 52 for 53 rows.
static_assert(kLanguages.size() == static_cast<std::size_t>(LANGType::ChineseSingapore) + 1);

// Accepts any value, even one cast from a stored number. A negative one becomes a huge unsigned
// index, fails the bound and gives the empty row.
Language RowOf(LANGType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kLanguages.size() ? kLanguages[index] : Language{};
}

}  // namespace

std::string_view NameOf(LANGType type) { return RowOf(type).name; }

std::optional<std::string_view> GetLANGKeyViaLANGType(LANGType type) {
  const std::string_view code = RowOf(type).code;
  // Covers values outside the table too. `Unknown` is not caught here: it has a row and gives the
  // text "null".
  if (code.empty()) return std::nullopt;
  return code;
}

LANGType GetLANGTypeViaLANGKey(std::string_view key) {
  // The first match wins, so "zh-TW" gives `ChineseTaiwan`, and `ChineseSingapore` does not
  // survive a round trip through its code.
  const auto row = std::ranges::find(kLanguages, key, &Language::code);
  // Without the test for an empty key, the search would stop at the first row that has no code.
  if (key.empty() || row == kLanguages.end()) return LANGType::Unknown;
  return static_cast<LANGType>(row - kLanguages.begin());
}

}  // namespace ZUVI
