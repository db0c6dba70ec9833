// What the threads that decode pictures ahead of their first use do, and when they wait.
#pragma once

#include <stop_token>

namespace ZUVI {

/// Lets go of what decoding keeps for the calling thread, such as the text of its last error.
void ForgetDecodingThread();

/// Holds the decoding of pictures ahead of their first use, as a scene is built and put in place: until the window
/// draws the scene's first frame, the device still holds the last scene's pages, which that frame lets go of, and
/// pictures decoded meanwhile would be in memory beside them. It goes on when that frame begins, when something waits
/// for pixels that are not decoded yet, or after a second at the most, where no frame comes.
void HoldDecodingAhead();
/// Lets decoding ahead go on.
void LetDecodingAheadGo();
/// For a thread that decodes ahead, before each picture: waits while decoding ahead is held. False once `stop` is
/// asked for.
bool WaitToDecodeAhead(const std::stop_token& stop);

}  // namespace ZUVI
