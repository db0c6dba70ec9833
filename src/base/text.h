// Operations on text. Every std::string in the client is UTF-8.
#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ZUVI {

// Encodings. What is malformed becomes U+FFFD.

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf16LeBytes(std::string_view text);
std::string ToUtf8(char32_t character);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);
/// Bytes from outside as well-formed UTF-8.
std::string DecodeFromUtf8(std::string_view bytes);
/// Bytes from outside that a person could read: well-formed UTF-8, something besides white space, and no control
/// character but tabs and line breaks. Anything else, such as a damaged or random message, is none.
std::optional<std::string> ReadableText(std::string_view bytes);
/// The number of characters (code points).
std::size_t TextLength(std::string_view text);
/// Up to `count` characters from character number `first`; never splits one.
std::string SubText(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
/// The text itself when it has at most `count` characters, else its first `count` followed by `tail`.
std::string Ellipsize(std::string_view text, std::size_t count, std::string_view tail = "...");

// Cutting and joining.

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

/// A view into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
/// Cuts at each of the characters of `separators`, and drops empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators = kWhiteSpace);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Letter case, of the Latin scripts with Vietnamese.

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text, white space aside, as a decimal number. Nothing when it is not one, does not fit or is not finite.
template <typename Number>
  requires std::is_arithmetic_v<Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::floating_point<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// Patterns that come from language files and servers, and so cannot be trusted to be well formed.

/// A value as patterns and links show it: "True" and "False", an enumeration's number, anything else as fmt does.
template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return fmt::format("{}", +static_cast<std::underlying_type_t<T>>(value));
  } else {
    return fmt::format("{}", value);
  }
}

/// Replaces each {n} by value n, and {{ and }} by one brace. A place without a value stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const std::string> values);

template <typename... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return FormatList(pattern, std::vector<std::string>{ToText(values)...});
}

/// Rich text in a colour such as "#ffffffff".
std::string FormatTextWithColor(std::string_view color, std::string_view text);

// Links.

/// Leaves letters, digits and - _ . ~ as they are.
std::string PercentEncode(std::string_view text);
/// A malformed escape stays as it is written. Forms, unlike links, write a blank as "+".
std::string PercentDecode(std::string_view text, bool plusIsBlank = false);
/// Whether the text is an http or https link with a host, free of blanks and control characters.
bool IsHttpLink(std::string_view link);
/// Whether the text holds a byte that would end or corrupt a request header.
bool HasControlCharacters(std::string_view text);

}  // namespace ZUVI
