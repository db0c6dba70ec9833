// Turns the sheets of texts into the client's language files.
#pragma once

#include "tools/packer/products.h"
#include "tools/packer/sources.h"

namespace ZUVI::tools {

/// Adds the language files to `products`, in an area of their own that it adds to `sources`.
void PackTexts(Sources& sources, Products& products);

}  // namespace ZUVI::tools
