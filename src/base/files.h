// Reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ZUVI {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file at one stroke, making its folder if need be: a kill at any moment leaves the old content or the
/// new. Only its owner can read it. False when it could not be written.
[[nodiscard]] bool WriteWholeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace ZUVI
