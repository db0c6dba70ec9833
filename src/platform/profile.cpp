#include "platform/profile.h"

#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ZUVI {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  std::string folder = (fs::temp_directory_path() / "zuvi-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
  return folder;
}

/// Why a folder cannot be written, in a player's words.
std::string Reason(const std::error_code& error) {
  switch (error.value()) {
    case ENOTDIR:
    case EEXIST: return "a file stands where the folder should be";
    case EACCES:
    case EPERM: return "it belongs to another user, or has been made unchangeable";
    case EROFS: return "it is on a disk that cannot be written";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    default: return error.message();
  }
}

[[noreturn]] void Unwritable(const fs::path& folder, const std::error_code& error) {
  throw ProfileError("The game keeps its settings and downloads in the folder " + folder.string() +
                     ", which cannot be written: " + Reason(error) +
                     ". Make it a folder of your own that you may change (or remove the file in its place), or "
                     "start the game with --profile and another folder.");
}

/// Writes and removes a file in the folder, which a folder of another user's, or one made unchangeable, refuses.
void ProveWritable(const fs::path& folder) {
  std::string probe = (folder / ".write-test-XXXXXX").string();
  const int descriptor = mkstemp(probe.data());
  if (descriptor < 0) Unwritable(folder, std::error_code(errno, std::generic_category()));
  close(descriptor);
  unlink(probe.c_str());
}

}  // namespace

Profile::Profile() : Profile(MakeTemporaryFolder()) { temporary_ = true; }

Profile::Profile(fs::path folder) : folder_(fs::absolute(folder)) {
  // The store holds the device id that alone signs a quick-play guest in, and the log and the events name the
  // player: all that the client writes is its owner's only, also what an earlier version left readable.
  umask(S_IRWXG | S_IRWXO);
  std::error_code failure;
  fs::create_directories(folder_, failure);
  if (!failure && !fs::is_directory(folder_, failure)) failure = std::make_error_code(std::errc::not_a_directory);
  if (!failure) fs::permissions(folder_, fs::perms::owner_all, failure);
  if (failure) Unwritable(folder_, failure);
  ProveWritable(folder_);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, failure)) {
    const fs::perms allowed =
        entry.is_directory(failure) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
    if (!entry.is_symlink(failure))
      fs::permissions(entry.path(), allowed & entry.status(failure).permissions(), failure);
  }
}

Profile::~Profile() {
  std::error_code ignored;
  if (temporary_) fs::remove_all(folder_, ignored);
}

fs::path Profile::DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
    return fs::path(data) / "zuvi";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/zuvi";
}

}  // namespace ZUVI
