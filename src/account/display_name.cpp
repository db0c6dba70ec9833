/*
 * Turns names into plain forms, one for searching and one for sending, by walking them as UTF-32
 * so that each marked letter in kVowels is compared as one character.
 */
#include "account/display_name.h"

#include <array>
#include <utility>

#include "base/text.h"

namespace ZUVI {
namespace {

constexpr std::array<std::pair<char, std::u32string_view>, 6> kVowels{{
    {'a', U"áàảăạâãắằẳặẵấầẩậẫ"},
    {'u', U"ưúùủụũứừửựữ"},
    {'e', U"éèẻêẹẽếềểệễ"},
    {'o', U"óòỏơọôõốồổỗộớờởợỡ"},
    {'i', U"íìỉịĩ"},
    {'y', U"ýỳỷỵỹ"},
}};

/// What the name's filter keeps: the range A-z takes in the six signs between the two alphabets.
bool Kept(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'z') || c == U'!' || c == U'@' || c == U'#';
}

// A letter outside the table comes back as it was.
char32_t BaseLetter(char32_t c) {
  for (const auto& [base, marked] : kVowels) {
    if (marked.find(c) != std::u32string_view::npos) return static_cast<char32_t>(base);
  }
  return c;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
  std::u32string folded;
  for (char32_t c : ToUtf32(text)) {
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    if (c == U'đ' || c == U'Đ') c = U'd';
    folded.push_back(BaseLetter(c));
  }
  return ToUtf8(folded);
}

std::string CleanDisplayName(std::string_view name, bool social) {
  std::u32string letters;
  for (char32_t c : ToUtf32(name)) {
    if (c != U' ') letters.push_back(c);
  }
  // Cut before the filter, so a character dropped later still uses up one of the 20.
  if (letters.size() > 20) letters.resize(20);
  std::string out;
  for (char32_t c : letters) {
    // Has to come before Kept, which takes no marked letters: "Lê" gives "Le" when social and "L"
    // otherwise.
    if (social) c = BaseLetter(c);
    if (Kept(c)) out.push_back(static_cast<char>(c));
  }
  return out;
}

}  // namespace ZUVI
