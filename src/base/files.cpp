/*
 * Reads and replaces whole files, moves obstacles aside and keeps temporary folders. Failures are
 * reported through return values, except that a temporary folder that cannot be made throws.
 * Writing goes through a draft beside the target, which takes the target's name only once it is
 * complete.
 */
#include "base/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace ZUVI {
namespace {

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    // May take only part of the content or be interrupted by a signal; the loop then goes on with
    // what is left.
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(file, failure);
  if (failure) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // Fails when the file has become shorter since its size was taken. An empty file gives an empty
  // string, not nothing.
  if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view content) {
  std::error_code failure;
  // A failure here is not looked at, since making the draft then fails in its turn.
  std::filesystem::create_directories(file.parent_path(), failure);
  // In the same folder because rename cannot cross file systems.
  std::string draft = file.string() + ".draft-XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;

  const bool written = WriteAll(descriptor, content);
  // Closing comes first so that it happens even after a failed write; the rename needs both to
  // have succeeded.
  if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
  std::error_code failure;
  const bool plain = std::filesystem::is_regular_file(file, failure);
  constexpr int kNames = 9;
  for (int n = 1; n <= kNames; ++n) {
    std::filesystem::path aside = file;
    aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
    // A file takes the place of an earlier damaged file; anything else only goes where nothing is.
    const bool taken = std::filesystem::exists(aside, failure);
    if (taken && (!plain || !std::filesystem::is_regular_file(aside, failure))) continue;
    std::filesystem::rename(file, aside, failure);
    // After a failed move the next name is tried, up to ".damaged-9".
    if (!failure) return aside;
  }
  return std::nullopt;
}

bool IsNotAFile(const std::filesystem::path& file) {
  std::error_code failure;
  // Does not follow links, so a link counts as a file even when it leads to a folder.
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, failure);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
         !std::filesystem::is_symlink(status);
}

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
  // Puts the random characters into the pattern itself, which is then the folder's real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Empty after a move, when the new object owns the folder.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace ZUVI
