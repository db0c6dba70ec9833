/*
 * Computes MD5 digests and CRC-32 checksums and converts bytes to and from hexadecimal and base64.
 * The MD5 functions share one wrapper around OpenSSL and differ in the bytes they feed it and in
 * how they write the digest. Input that cannot be decoded gives nothing rather than an exception.
 */
#include "base/digest.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "base/text.h"

namespace ZUVI {
namespace {

// One object makes one digest: any number of Add calls, then a single Finish, after which the
// context takes no more bytes.
class Md5 {
 public:
  Md5() {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) {
      throw std::runtime_error("OpenSSL offers no MD5");
    }
  }
  Md5& Add(std::string_view bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
    return *this;
  }
  std::array<std::uint8_t, 16> Finish() {
    std::array<std::uint8_t, 16> digest{};
    EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
    return digest;
  }

 private:
  // Already complete when the constructor's body runs, so the context is freed even if that
  // throws.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string ToHex(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::string ConvertByteToString(std::span<const std::uint8_t> bytes) { return ToUpper(ToHex(bytes)); }

std::optional<std::vector<std::uint8_t>> FromHex(std::string_view digits) {
  std::vector<std::uint8_t> bytes;
  // Trimming before each pair allows blanks between bytes but not inside one: "0a 1B" gives 10 and
  // 27, "0 a" gives nothing. Empty text gives an empty list.
  for (digits = Trim(digits); !digits.empty(); digits = Trim(digits.substr(2))) {
    std::uint8_t byte = 0;
    if (digits.size() < 2 || std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) {
      return std::nullopt;
    }
    bytes.push_back(byte);
  }
  return bytes;
}

std::string MD5Hex(std::string_view bytes) { return ToHex(Md5().Add(bytes).Finish()); }

std::string MD5Hex(std::span<const std::uint8_t> bytes) { return MD5Hex(AsText(bytes)); }

std::string MD5String(std::string_view text) { return ConvertByteToString(Md5().Add(text).Finish()); }

std::string MD5_encode_utf16(std::string_view text) { return MD5Hex(ToUtf16LeBytes(text)); }

std::string MD5StringWithHyphen(std::string_view text) {
  std::string digits = MD5String(text);
  // Steps by three because each hyphen moves the rest along: they go in at 2, 5 and so on to 44,
  // and 32 digits become 47 characters.
  for (std::size_t at = 2; at < digits.size(); at += 3) digits.insert(at, 1, '-');
  return digits;
}

std::optional<std::string> GetCheckSum(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return "";
  std::ifstream stream(file, std::ios::binary);
  Md5 md5;
  std::array<char, 16384> block{};
  // The last read usually falls short and fails, yet its bytes count: a file of 20000 bytes comes
  // as 16384 and then 3616.
  while (stream.read(block.data(), block.size()) || stream.gcount() > 0) {
    md5.Add({block.data(), static_cast<std::size_t>(stream.gcount())});
  }
  // A stream that never opened has not reached the end either, so it gives nothing instead of the
  // digest of no bytes.
  if (stream.bad() || !stream.eof()) return std::nullopt;
  return ToHex(md5.Finish());
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    // Without the cast, a char that is signed would spread its top bit over the upper 24 bits.
    crc ^= static_cast<std::uint8_t>(byte);
    // The bracket with the subtraction is all ones when the lowest bit is set and zero otherwise,
    // which applies the polynomial without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  // Four characters for each group of three bytes, a started one included: 4 bytes give 8. The
  // closing zero that OpenSSL writes falls on the string's own.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

std::string Base64Encode(std::string_view bytes) { return Base64Encode(AsBytes(bytes)); }

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
  // OpenSSL reads padding as zero bytes wherever it stands, so it is checked and cut off here.
  const std::size_t digits = std::min(packed.find('='), packed.size());
  const std::size_t padding = packed.size() - digits;
  if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != std::string::npos) {
    return std::nullopt;
  }
  std::string bytes(packed.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), AsBytes(packed).data(),
                                   static_cast<int>(packed.size()));
  // OpenSSL counts padding as decoded bytes, so success means the full size. "QQ==" gives 3 bytes,
  // of which the cut below leaves 1.
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace ZUVI
