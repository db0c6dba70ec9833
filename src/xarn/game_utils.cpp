/*
 * Converts between the wire's bytes and the program's UTF-8 text, mostly by way of UTF-16 units.
 * The functions that decode to text finish with the Khmer conversion, whichever encoding they
 * start from.
 */
#include "xarn/game_utils.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "base/digest.h"
#include "base/text.h"
#include "framework/language/tr.h"

namespace ZUVI::XARN::XarnGameUtils {

std::string StringToByteArray(std::string_view json) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(json)) {
    bytes += unit <= 0xFF ? std::string(1, static_cast<char>(unit)) : fmt::format("\\u{:04x}", int{unit});
  }
  return bytes;
}

std::string CharArrayToStringUTF8(std::string_view bytes) { return KhmerUtil::Convert(DecodeFromUtf8(bytes)); }

std::string CharArrayToStringUTF16(std::string_view littleEndianBytes) {
  const auto bytes = AsBytes(littleEndianBytes);
  std::u16string units;
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    // The low byte comes first, so 41 00 gives "A". An odd last byte has no partner and becomes
    // the replacement character U+FFFD.
    units += static_cast<char16_t>(at + 1 < bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0xFFFD);
  }
  return KhmerUtil::Convert(ToUtf8(units));
}

std::string CharArrayToString(std::string_view bytes) {
  return KhmerUtil::Convert(ToUtf8(ByteArrayToCharArray(bytes)));
}

std::string CharArrayToString(std::u16string_view characters) {
  return KhmerUtil::Convert(ToUtf8(characters.substr(0, characters.find(u'\0'))));
}

std::string DecodeChatText(std::string_view text) {
  const bool bytes = std::ranges::all_of(ToUtf16(text), [](char16_t unit) { return unit <= 0xFF; });
  // Every unit fits a byte here, so no escapes arise: the two characters U+00C3 U+00A9 become the
  // bytes C3 A9, which decode to U+00E9.
  return bytes ? CharArrayToStringUTF8(StringToByteArray(text)) : std::string(text);
}

std::u16string ByteArrayToCharArray(std::string_view bytes) {
  const auto values = AsBytes(bytes);
  return {values.begin(), values.end()};
}

std::string ByteArrayToStringFormat(std::string_view bytes) {
  return fmt::format("[{}]", fmt::join(AsBytes(bytes), ","));
}

std::optional<int> Convert(std::string_view hexNumber) {
  std::uint32_t value = 0;
  for (const std::uint8_t code : AsBytes(hexNumber)) {
    if (code >= 128) return std::nullopt;
    // For a character that is no digit, find returns npos, which the cast below turns into -1
    // modulo 2^32. So "1g" gives 16 - 1 = 15.
    const auto digit = std::string_view("0123456789abcdef").find(static_cast<char>(std::tolower(code)));
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return static_cast<int>(value);
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view data) {
  constexpr std::size_t kGroup = 4;
  // Data of the wrong length gives an empty text, whereas nullopt is kept for a non-ASCII
  // character or an empty key.
  if (data.empty() || data.size() % kGroup != 0) return "";
  const std::u16string mask = ToUtf16(key);
  std::u16string text;
  for (std::size_t group = 0; group < data.size() / kGroup; ++group) {
    const std::optional<int> value = Convert(data.substr(group * kGroup, kGroup));
    if (!value || mask.empty()) return std::nullopt;
    // The key repeats when the data is longer. With the key "K" (004b), the group "0023" gives
    // 0068, which is "h".
    text += static_cast<char16_t>(*value ^ mask[group % mask.size()]);
  }
  return ToUtf8(text);
}

}  // namespace ZUVI::XARN::XarnGameUtils
