// Turns a folder of content sources into what the client and the sandbox read. See docs/content.md.
#pragma once

#include <filesystem>
#include <string>

#include "tools/packer/cache.h"

namespace ZUVI::tools {

struct PackOptions {
  std::filesystem::path sources = "content";
  std::filesystem::path output;
  std::filesystem::path cache = Cache::DefaultFolder();
};

/// Throws a ContentError with one line for each mistake in the sources.
void Pack(const PackOptions& options);

/// A PNG of the pictures of the sheets whose path below the sources starts with `prefix`.
std::string Preview(const PackOptions& options, std::string_view prefix);

}  // namespace ZUVI::tools
