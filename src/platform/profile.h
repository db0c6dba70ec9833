// The folder that holds all that the client keeps between runs: `Service<Profile>()`.
#pragma once

#include <filesystem>

namespace ZUVI {

class Profile {
 public:
  /// A throw-away profile, removed again with this object.
  Profile();
  /// Makes the folder if it is missing, and keeps it and all that the process writes for its owner only. Throws
  /// when it cannot.
  explicit Profile(std::filesystem::path folder);
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;
  ~Profile();

  /// `$XDG_DATA_HOME/zuvi`, or else `~/.local/share/zuvi`.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  bool temporary_ = false;
};

}  // namespace ZUVI
