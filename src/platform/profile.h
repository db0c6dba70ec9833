// The folder that holds all that the client keeps between runs: `Service<Profile>()`.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace ZUVI {

/// The profile's folder cannot be made or written: its text says which folder, why, and what the player can do.
class ProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Profile {
 public:
  /// A throw-away profile, removed again with this object.
  Profile();
  /// Makes the folder if it is missing, and keeps it and all that the process writes for its owner only. Throws a
  /// `ProfileError` when the folder cannot be made or written.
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
