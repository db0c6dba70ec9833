// The zip file that a pack is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace ZUVI {

/// Everything throws a ContentError that names the archive.
class Archive {
 public:
  Archive(std::string name, const std::filesystem::path& file);
  Archive(std::string name, std::vector<std::uint8_t> bytes);
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  ~Archive();

  /// Safe from any thread: pictures are read and decoded ahead of their use on threads of their own.
  std::string Read(const std::string& file) const;

  /// The bytes of an archive of `files`, by name. The same files give the same bytes.
  static std::string Write(const std::map<std::string, std::string>& files);

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  zip* zip_ = nullptr;
  /// A zip handle reads one file at a time.
  mutable std::mutex mutex_;
};

}  // namespace ZUVI
