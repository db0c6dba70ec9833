#include "net/wire/fields.h"

#include <algorithm>

#include "base/text.h"

namespace ZUVI::wire {

std::string CharArrayToString(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::string text = DecodeFromUtf8(bytes);
  if (text == bytes) return text;
  text.clear();
  for (const char byte : bytes) text += ToUtf8(char32_t{static_cast<std::uint8_t>(byte)});
  return text;
}

std::string StringToByteArray(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) bytes += static_cast<char>(unit & 0xFF);
  return bytes;
}

void CopyText(std::string_view text, std::span<char> field) {
  std::size_t size = std::min(text.size(), field.size());
  if (size < text.size() && DecodeFromUtf8(text) == text) {
    while ((text[size] & 0xC0) == 0x80) --size;
  }
  std::fill(std::copy_n(text.begin(), size, field.begin()), field.end(), '\0');
}

std::string ByteArrayToStringFormat(ByteView bytes) { return fmt::format("[{}]", fmt::join(bytes, ",")); }

}  // namespace ZUVI::wire
