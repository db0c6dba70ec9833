/*
 * Scrambles text and file bytes by XOR with a repeating UTF-16 key. Text becomes hexadecimal
 * groups, and `Decrypt` parses them before the same XOR restores it. Files are read whole and
 * changed in memory, either at every byte or at spaced positions after the head.
 */
#include "net/wire/scramble.h"

#include <fstream>
#include <stdexcept>

#include "base/text.h"

namespace ZUVI::wire {
namespace {

constexpr std::size_t kGroup = 4;

// An empty key would make the pad length 0, and the `%` in each loop would divide by it.
std::string_view Checked(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("a scramble key is empty");
  return key;
}

std::u16string XorUnits(std::string_view key, std::u16string units) {
  const std::u16string pad = ToUtf16(Checked(key));
  for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= pad[i % pad.size()];
  return units;
}

// A short read gives nothing rather than a partly filled buffer, while an empty file gives empty
// bytes.
std::optional<Bytes> ReadWhole(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  Bytes bytes(size);
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace

std::string Encrypt(std::string_view key, std::string_view text) {
  std::string digits;
  for (const char16_t unit : XorUnits(key, ToUtf16(text))) digits += fmt::format("{:04x}", unsigned{unit});
  return digits;
}

// Checking `end` rejects "12g4", where parsing stops after "12". Upper-case digits are accepted.
std::optional<std::uint16_t> Convert(std::string_view digits) {
  std::uint16_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

// Scrambled text that is itself empty also gives an empty result, so callers cannot tell it from
// bad input.
std::string Decrypt(std::string_view key, std::string_view scrambled) {
  if (scrambled.size() % kGroup != 0) return {};
  std::u16string units;
  for (std::size_t at = 0; at < scrambled.size(); at += kGroup) {
    const auto unit = Convert(scrambled.substr(at, kGroup));
    if (!unit) return {};
    units += *unit;
  }
  return ToUtf8(XorUnits(key, std::move(units)));
}

// The file schemes take the key as UTF-16, so every second byte of it is zero and changes nothing.

void DecryptBytesFile(std::string_view key, std::span<std::uint8_t> bytes) {
  const std::string pad = ToUtf16LeBytes(Checked(key));
  const std::size_t head = std::min(bytes.size(), pad.size());
  DecryptBytesMiniFile(key, bytes.first(head));
  // The steps depend on the size and position and not on the content, so a second pass hits the
  // same bytes. With 100 bytes and a two-letter ASCII key, the head is 0 to 3, then come 4, 5, 8,
  // 13 and 19.
  std::size_t gap = bytes.size() % 5;
  for (std::size_t at = head; at < bytes.size();) {
    bytes[at] ^= static_cast<std::uint8_t>(pad[at % pad.size()]);
    gap %= 15;
    at += gap + 1;
    gap += at % 3;
  }
}

void DecryptBytesMiniFile(std::string_view key, std::span<std::uint8_t> bytes) {
  const std::string pad = ToUtf16LeBytes(Checked(key));
  for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] ^= static_cast<std::uint8_t>(pad[at % pad.size()]);
}

std::optional<Bytes> DecryptFile(std::string_view key, const std::filesystem::path& file) {
  auto bytes = ReadWhole(file);
  if (bytes) DecryptBytesFile(key, *bytes);
  return bytes;
}

std::optional<Bytes> DecryptMiniFile(std::string_view key, const std::filesystem::path& file) {
  auto bytes = ReadWhole(file);
  if (bytes) DecryptBytesMiniFile(key, *bytes);
  return bytes;
}

}  // namespace ZUVI::wire
