// Pictures made ready before they are first drawn, so that no frame of play waits for a page to be decoded.
#pragma once

namespace ZUVI {

class Node;

/// Starts decoding, each on a thread of its own, the pages of every picture that the sprites and particles of `root`
/// and of the nodes below it draw.
void PrepareTextures(Node& root);

}  // namespace ZUVI
