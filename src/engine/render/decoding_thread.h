// What the threads that decode pictures ahead of their first use do, and when they wait.
#pragma once

namespace ZUVI {

/// Lets go of what decoding keeps for the calling thread, such as the text of its last error.
void ForgetDecodingThread();

/// Holds the decoding of pictures ahead of their first use as a scene is built and put in place: until the window
/// draws the scene's first frame, the device still holds the last scene's pages, which that frame lets go of, and
/// pictures decoded meanwhile would be in memory beside them. Small pictures, which that frame may draw, go on as it
/// begins; large ones once it is drawn. Pixels that something waits for go on at once, and after a second the hold
/// ends, where no frame comes.
void HoldDecodingAhead();
/// The scene's first frame begins: small pictures go on.
void LetSmallPicturesGo();
/// Ends the hold.
void LetDecodingAheadGo();
/// Whether the decoding of a picture ahead, `large` or not, is held, for a thread that decodes ahead: it takes up
/// other work meanwhile, or waits a little and asks again.
bool DecodingAheadHeld(bool large);

}  // namespace ZUVI
