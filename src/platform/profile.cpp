#include "platform/profile.h"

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
  if (fs::create_directories(folder_)) fs::permissions(folder_, fs::perms::owner_all);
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
