// Bytes that are known by a digest of what they are made from, and the folder in which costly ones are kept.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI::tools {

struct Blob {
  std::string key;
  /// Receives the bytes of `parts`, in order.
  std::function<std::string(const std::vector<std::string>& parts)> make;
  std::vector<Blob> parts{};
  bool costly = false;

  static Blob Of(std::string bytes);
  /// `inputs`, with the parts, must cover everything that `make` depends on.
  static Blob Costly(std::string_view inputs, decltype(make) make, std::vector<Blob> parts = {});
};

/// Any number of threads and processes may share the folder.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Makes, in parallel, whichever of the blobs and their parts are not kept yet.
  void Prepare(const std::vector<const Blob*>& blobs) const;
  std::string Load(const Blob& blob) const;

  static std::filesystem::path DefaultFolder();

 private:
  std::filesystem::path PathOf(const Blob& blob) const;

  std::filesystem::path folder_;
};

/// A digest of the code in one folder of tools/packer/, taken when the packer was built.
std::string_view CodeDigest(std::string_view folder);

}  // namespace ZUVI::tools
