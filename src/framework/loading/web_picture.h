// Shows a picture from the web in an image.
#pragma once

#include <string>

namespace ZUVI {

class Node;

/// The image on `node` takes the picture when it arrives, and is enabled; until then, and on failure, it stays as it
/// is. Only the latest request for a node counts, so a recycled row never gets its former picture.
/// Without a `digest`, that of the link is the cache key.
void ShowWebPicture(Node& node, const std::string& link, std::string digest = {});

}  // namespace ZUVI
