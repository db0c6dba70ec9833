// The packer's output folder: the built-in pack, the bundles, the served files and their listing.
#pragma once

#include <filesystem>
#include <string>

#include "tools/packer/products.h"

namespace ZUVI::tools {

/// Whether the folder was completely written by a run that had this `stamp`.
bool IsUpToDate(const std::filesystem::path& folder, const std::string& stamp);

/// Writes the files that differ from the last run's, and removes those that are no longer made.
void WriteOutput(const Sources& sources, const Products& products, const Cache& cache,
                 const std::filesystem::path& folder, const std::string& stamp);

}  // namespace ZUVI::tools
