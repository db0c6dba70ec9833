// Reading and writing whole files, and folders that last as long as an object.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ZUVI {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file at one stroke, making its folder if need be: a kill at any moment leaves the old content or the
/// new. Only its owner can read it. False when it could not be written.
[[nodiscard]] bool WriteWholeFile(const std::filesystem::path& file, std::string_view content);

/// Moves a damaged file, or anything else that stands where a file belongs (a folder), out of the way, so that a new
/// file can be made in its place: to NAME.damaged, which an earlier damaged file there gives way to, or to
/// NAME.damaged-2 and on where that is a folder. Where it went, or nothing when it could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// Whether something other than a file stands at `file`, such as a folder.
bool IsNotAFile(const std::filesystem::path& file);

/// A new empty folder of its own below the system's temporary folder, named `prefix` and six random characters;
/// removed again with all that it holds when this object goes, also when a test fails or the object's owner throws.
/// Throws when it cannot be made.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string_view prefix);
  TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  TemporaryFolder& operator=(TemporaryFolder&&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ZUVI
