// What a record's declaration is made of, besides numbers, enumerations, arrays and other records.
#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI::wire {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

class Reader;
class Writer;

/// A record says `static constexpr auto kLayout = ...` unless it is Natural.
enum class Layout {
  Natural,  ///< Every field aligned to its own width, a bool in four bytes, the size rounded up.
  /// No padding, a bool in one byte. Only here may a field be a std::string or a std::vector, each of which travels
  /// as an int32 count and then its elements.
  Packed,
  Custom,  ///< The record has ReadFrom(Reader&) and WriteTo(Writer&).
};

/// The bytes up to the first NUL as UTF-8. Servers send both UTF-8 and one byte a character, so bytes that are not
/// well-formed UTF-8 are read as the latter.
std::string CharArrayToString(std::string_view bytes);
/// One byte a character, the low byte of each UTF-16 unit: how the servers expect names and passwords.
std::string StringToByteArray(std::string_view text);
/// Fills `field` with the text and then NULs. A longer text is cut, never inside a UTF-8 character.
void CopyText(std::string_view text, std::span<char> field);
/// "[1,2,255]".
std::string ByteArrayToStringFormat(ByteView bytes);

/// N bytes of text, padded with NUL; a text that fills them has no terminator.
template <std::size_t N>
struct Text {
  std::array<char, N> bytes{};

  Text() = default;
  Text(std::string_view text) { CopyText(text, bytes); }
  Text(const std::string& text) { CopyText(text, bytes); }
  Text(const char* text) { CopyText(text, bytes); }

  std::string str() const { return CharArrayToString(raw()); }
  /// All N bytes.
  std::string_view raw() const { return {bytes.data(), N}; }
  bool operator==(const Text&) const = default;
};

/// A text of at most `Max` bytes that runs to the end of the message.
template <std::size_t Max>
struct RestText {
  std::string bytes;

  RestText() = default;
  RestText(std::string text) : bytes(std::move(text)) {}
  RestText(const char* text) : bytes(text) {}

  std::string str() const { return CharArrayToString(bytes); }
};

/// Whether a count from the wire stays inside the array it counts.
template <typename T, std::size_t N>
constexpr bool Fits(std::int32_t count, const std::array<T, N>&) {
  return count >= 0 && static_cast<std::size_t>(count) <= N;
}

}  // namespace ZUVI::wire
