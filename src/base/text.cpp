/*
 * Decodes UTF-8 one character at a time, and builds the other conversions, the case changes, the
 * lengths and the cuts by character on that. TakeCharacter shortens its view by at least one byte,
 * so the loops over a text end whatever bytes it holds. Splitting, trimming and the link functions
 * work on bytes instead, which suits ASCII separators, since an ASCII byte can't occur inside a
 * longer character.
 */
#include "base/text.h"

#include <algorithm>
#include <cstdint>

namespace ZUVI {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start an overlong form, and
  // leads above 0xF4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC gives 2, then
  // 0x82, then 0x20AC.
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that breaks the sequence stays in the text and is read next as a lead, so C3 41
    // gives U+FFFD and then A.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The smallest character that needs each number of following bytes. E0 80 80 yields 0, below
  // 0x800, and is refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool valid = character >= kSmallest[following] && character <= 0x10FFFF && !IsSurrogate(character);
  return valid ? character : kReplacement;
}

/// Capitals from `first` to `last`, every `step`; the small letter lies `distance` further.
struct Capitals {
  char32_t first, last, step, distance;
  bool Has(char32_t c) const { return c >= first && c <= last && (c - first) % step == 0; }
};
// The gap at 0xD7 is the multiplication sign, which has no case. Where capitals and small letters
// alternate the step is 2, so 0x1EA0 matches and its small letter 0x1EA1 doesn't.
constexpr Capitals kCapitals[] = {{'A', 'Z', 1, 32},    {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},
                                  {0x100, 0x12E, 2, 1}, {0x14A, 0x176, 2, 1},  {0x1A0, 0x1A0, 1, 1},
                                  {0x1AF, 0x1AF, 1, 1}, {0x1EA0, 0x1EF8, 2, 1}};

std::string ChangeCase(std::string_view text, bool upper) {
  std::u32string characters = ToUtf32(text);
  for (char32_t& c : characters) {
    // For upper case the character is first moved back to where its capital would be: 0x1EA1
    // becomes 0x1EA0, which matches. One below the distance wraps to a huge value outside the
    // ranges.
    const auto* range = std::ranges::find_if(kCapitals, [&](auto& r) { return r.Has(upper ? c - r.distance : c); });
    if (range != std::end(kCapitals)) c = upper ? c - range->distance : c + range->distance;
  }
  return ToUtf8(characters);
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t c : ToUtf32(text)) {
    if (c < 0x10000) {
      units += static_cast<char16_t>(c);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose top bits 0x3D give 0xD83D; the low ten bits, 0x200,
      // give 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return units;
}

std::string ToUtf16LeBytes(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

std::string ToUtf8(char32_t character) {
  if (character > 0x10FFFF || IsSurrogate(character)) character = kReplacement;
  if (character < 0x80) return {static_cast<char>(character)};
  const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The shift leaves the lead's marker in the low byte, C0, E0 or F0, and the cast drops the rest.
  // U+20AC takes 2 following bytes, so its lead is E0 | 2 = E2.
  std::string text{static_cast<char>(0xFF80 >> following | character >> 6 * following)};
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  return text;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) result += ToUtf8(character);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    if ((character & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
      character = 0x10000 + ((character & 0x3FF) << 10) + (text[++i] & 0x3FF);
    }
    result += ToUtf8(character);
  }
  return result;
}

std::string DecodeFromUtf8(std::string_view bytes) { return ToUtf8(ToUtf32(bytes)); }

std::optional<std::string> ReadableText(std::string_view bytes) {
  if (Trim(bytes).empty()) return std::nullopt;
  for (const char32_t c : ToUtf32(bytes)) {
    const bool control = (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c < 0xA0);
    // A U+FFFD that the sender wrote itself is refused too, since it looks the same as a decoding
    // fault.
    if (control || c == kReplacement) return std::nullopt;
  }
  return std::string(bytes);
}

std::size_t TextLength(std::string_view text) {
  std::size_t length = 0;
  for (; !text.empty(); ++length) TakeCharacter(text);
  return length;
}

std::string SubText(std::string_view text, std::size_t first, std::size_t count) {
  const std::u32string characters = ToUtf32(text);
  return first < characters.size() ? ToUtf8(characters.substr(first, count)) : std::string();
}

std::string Ellipsize(std::string_view text, std::size_t count, std::string_view tail) {
  return TextLength(text) <= count ? std::string(text) : SubText(text, 0, count).append(tail);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  // When everything is trimmed, both searches return npos: the first is held to the size, and the
  // second plus 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 without end, so it leaves the text whole; ReplaceAll
  // with an empty `from` thus changes no part of it.
  for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  while (!(text = Trim(text, separators)).empty()) {
    text.remove_prefix(pieces.emplace_back(text.substr(0, text.find_first_of(separators))).size());
  }
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) { return ChangeCase(text, false); }

std::string ToUpper(std::string_view text) { return ChangeCase(text, true); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string FormatList(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const auto place =
        close == std::string_view::npos ? std::nullopt : ParseNumber<std::size_t>(pattern.substr(1, close - 1));
    if (place && *place < values.size()) {
      text += values[*place];
      pattern.remove_prefix(close + 1);
    } else {
      // With one value, {5} has none to show: its brace is copied alone and the rest follows as
      // plain characters. {{0}} loses a brace of each pair and gives {0}.
      text += pattern.front();
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

std::string FormatTextWithColor(std::string_view color, std::string_view text) {
  return fmt::format("<color={0}>{1}</color>", color, text);
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(c));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text, bool plusIsBlank) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    std::uint8_t byte = 0;
    // Both digits must be used up: from_chars stops at the G of %4G, so that text stays as
    // written.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += plusIsBlank && text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

bool IsHttpLink(std::string_view link) {
  const std::size_t schemeEnd = link.find("://");
  if (schemeEnd == std::string_view::npos || HasControlCharacters(link) || Contains(link, " ")) return false;
  const std::string scheme = ToLower(link.substr(0, schemeEnd));
  const std::string_view rest = link.substr(schemeEnd + 3);
  // The host is missing when the first character after :// already begins a path, query, fragment
  // or port.
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#:") != 0;
}

bool HasControlCharacters(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return static_cast<std::uint8_t>(c) < 0x20 || c == 0x7F; });
}

}  // namespace ZUVI
