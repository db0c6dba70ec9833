// Lays each area's pictures out on pages.
#pragma once

#include "tools/packer/art/pictures.h"

namespace ZUVI::tools {

/// Adds the pages, pictures and fonts to `products`, and the sandbox's pictures as PNG files.
void PackPictures(PicturePlan plan, Products& products);

}  // namespace ZUVI::tools
