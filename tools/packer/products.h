// What the packer's stages make, before it is sorted into packs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/format/pack_index.h"
#include "tools/packer/cache.h"
#include "tools/packer/sources.h"

namespace ZUVI::tools {

struct Product {
  PackEntry entry;
  /// What `entry.file` holds.
  std::optional<Blob> blob;
  /// Where it is defined, for messages.
  std::string where;
};

struct Products {
  std::vector<Product> resources;
  /// Sheets of pictures, written or generated, that are still to be drawn.
  std::vector<SourceFile> sheets;
  /// By their path on the sandbox's web server.
  std::map<std::string, Blob> served;

  /// A resource with a file of its own.
  void Add(PackEntry entry, Blob blob, std::string where);
};

/// Indexes the markup, copies raw data and served files, and runs the registered steps. Leaves the texts alone.
Products RunSteps(const Sources& sources);

}  // namespace ZUVI::tools
