// The portal's XOR scrambles. They deter a casual look and protect nothing. Every key has at least one character.
#pragma once

#include <filesystem>
#include <optional>

#include "net/wire/fields.h"

namespace ZUVI::wire {

/// Four lower-case hexadecimal digits for each UTF-16 unit of the text.
std::string Encrypt(std::string_view key, std::string_view text);
/// Empty when `scrambled` is not whole groups of four hexadecimal digits.
std::string Decrypt(std::string_view key, std::string_view scrambled);
/// The value of a group of hexadecimal digits; nothing when it holds anything else.
std::optional<std::uint16_t> Convert(std::string_view digits);

// Each of the two file schemes is its own inverse, so producers scramble with the same call.

/// Content bundles and the slot configuration: the head in full, then bytes up to 15 apart.
void DecryptBytesFile(std::string_view key, std::span<std::uint8_t> bytes);
/// Fish-trace templates: every byte.
void DecryptBytesMiniFile(std::string_view key, std::span<std::uint8_t> bytes);

/// Nothing when the file cannot be read to its end.
std::optional<Bytes> DecryptFile(std::string_view key, const std::filesystem::path& file);
std::optional<Bytes> DecryptMiniFile(std::string_view key, const std::filesystem::path& file);

}  // namespace ZUVI::wire
