// The interface's pictures made ready to be drawn small for a moment.
#pragma once

namespace ZUVI {

class Node;

/// Lists the pages of the images at and below `root` as about to be drawn small for a few frames
/// (`PrepareGrownCopy`): for what a press or an answer sets off a few frames later, as a lever squashed as it is
/// pulled or a popup that scales in from nothing.
void PrepareGrownCopies(Node& root);

}  // namespace ZUVI
