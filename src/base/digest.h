// MD5 digests, hexadecimal and base64. A std::string_view here is any run of bytes, not only text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI {

/// Two upper-case hexadecimal digits a byte.
std::string ConvertByteToString(std::span<const std::uint8_t> bytes);
/// Two lower-case hexadecimal digits a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);
/// Either case; blanks between bytes are skipped. Nothing for any other character or a lone digit.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view digits);

/// MD5 of UTF-8 text as 32 upper-case digits: the form of signatures and of the master server's password digest.
std::string MD5String(std::string_view text);
/// MD5 of the text's UTF-16 little-endian bytes as 32 lower-case digits: the web service's password digest.
std::string MD5_encode_utf16(std::string_view text);
/// MD5String with a hyphen between the pairs of digits.
std::string MD5StringWithHyphen(std::string_view text);
/// MD5 of bytes as 32 lower-case digits: the form of checksums.
std::string MD5Hex(std::span<const std::uint8_t> bytes);
std::string MD5Hex(std::string_view bytes);
/// MD5Hex of a file: empty when there is no such file, nothing when it cannot be read.
std::optional<std::string> GetCheckSum(const std::filesystem::path& file);

/// The CRC-32 of zlib and PNG chunks.
std::uint32_t Crc32(std::string_view bytes);

std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
/// White space is skipped. Nothing when the rest is not padded base64.
std::optional<std::string> Base64Decode(std::string_view text);

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace ZUVI
