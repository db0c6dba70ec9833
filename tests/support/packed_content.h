// Packs a few content sources in a throw-away folder. A test program that uses this links the library `packer`.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "engine/content/format/content_error.h"
#include "tools/packer/packer.h"

namespace ZUVI {

class PackedContent {
 public:
  /// By path below content/.
  using Files = std::map<std::string, std::string>;

  PackedContent() { options = {root_.path() / "sources", root_.path() / "packed", root_.path() / "cache"}; }
  explicit PackedContent(const Files& files) : PackedContent() { Pack(files); }
  PackedContent(const PackedContent&) = delete;
  PackedContent& operator=(const PackedContent&) = delete;

  /// Adds or replaces the files, and packs.
  void Pack(const Files& files = {}) const {
    for (const auto& [path, text] : files) {
      if (!WriteWholeFile(options.sources / path, text)) throw std::runtime_error(path + " cannot be written");
    }
    tools::Pack(options);
  }

  std::filesystem::path BundleFile(const std::string& name) const { return options.output / "served/bundles" / name; }

  tools::PackOptions options;

 private:
  TemporaryFolder root_{"zuvi-content-"};
};

/// Every file of the content areas named (folders below content/), by path below content/, as they stand.
inline PackedContent::Files ContentAreas(std::initializer_list<const char*> areas) {
  PackedContent::Files files;
  for (const char* area : areas) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator("content/" + std::string(area))) {
      if (!entry.is_regular_file()) continue;
      files[std::filesystem::relative(entry.path(), "content").string()] = *ReadWholeFile(entry.path());
    }
  }
  return files;
}

/// The message of the ContentError that `action` throws.
template <class Action>
std::string ContentErrorOf(Action&& action) {
  try {
    action();
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace ZUVI
