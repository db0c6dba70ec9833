// Pictures side by side with their names, for looking at art.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/art/pictures.h"

namespace ZUVI::tools {

/// The bytes of a PNG file.
std::string DrawContactSheet(const std::vector<PlannedPicture>& pictures, const Cache& cache);

/// The bytes of a PNG file: every PNG below `folders`, in the order of their paths, as thumbnails of `width` pixels
/// under the path below its folder. Throws when a file cannot be read as a PNG.
std::string DrawScreenSheet(const std::vector<std::filesystem::path>& folders, int width = 480, int columns = 4);

}  // namespace ZUVI::tools
