#include "platform/profile.h"

#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>

namespace ZUVI {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  std::string folder = (fs::temp_directory_path() / "zuvi-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
  return folder;
}

}  // namespace

Profile::Profile() : Profile(MakeTemporaryFolder()) { temporary_ = true; }

Profile::Profile(fs::path folder) : folder_(fs::absolute(folder)) {
  // The store holds the device id that alone signs a quick-play guest in, and the log and the events name the
  // player: all that the client writes is its owner's only, also what an earlier version left readable.
  umask(S_IRWXG | S_IRWXO);
  fs::create_directories(folder_);
  fs::permissions(folder_, fs::perms::owner_all);
  std::error_code failure;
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
