// Pictures side by side with their names, for looking at art.
#pragma once

#include <string>
#include <vector>

#include "tools/packer/art/pictures.h"

namespace ZUVI::tools {

/// The bytes of a PNG file.
std::string DrawContactSheet(const std::vector<PlannedPicture>& pictures, const Cache& cache);

}  // namespace ZUVI::tools
