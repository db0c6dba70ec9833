// Pictures made ready before they are first drawn, so that no frame of play waits for a page to be decoded or sent to
// the graphics device.
#pragma once

#include <memory>
#include <vector>

namespace ZUVI {

class Node;
class Texture;

/// Starts decoding, each on a thread of its own, the pages of every picture that the sprites and particles of `root`
/// and of the nodes below it draw, and lists them for the graphics device, which copies each one to itself a slice a
/// frame once it is decoded. For what is about to be drawn only. Where the pictures `growFromSmall`, as an effect's
/// do, a page goes with its smaller copy, and one that the device holds already gets that copy ahead too.
void PrepareTextures(Node& root, bool growFromSmall = false);

/// Lists one page for the graphics device, which copies it to itself a slice a frame, as `PrepareTextures` does.
void PrepareTexture(const Texture& texture);

/// Lists the same pages as growing from small without decoding any: those that the device holds get their smaller
/// copy ahead, and those that it does not hold yet get it once they are drawn. For an effect that may show
/// unannounced, whose pages the screen draws anyway.
void PrepareSmallerCopies(Node& root);

/// Lists the same pages so that those that the device does not hold yet, and that are made ready ahead later for
/// something else that draws them, come to it with their smaller copy; those that it holds stay as they are. For an
/// effect that may show later in a visit on a page that a boss may bring first: the page is not copied again, beside
/// itself, as the effect comes.
void PrepareSmallerCopiesOnArrival(Node& root);

/// Lists one page as about to be drawn small for a few frames, without decoding it: where the device holds it at its
/// size alone, it gets ahead the copy with the smaller levels that the first frame drawing it small would make beside
/// the first, and lets it go as it would after that frame; otherwise it stays as it is. For what a player's press sets
/// off a few frames later, as a lever squashed as it is pulled: the page is not kept grown for good.
void PrepareGrownCopy(const Texture& texture);

/// A page listed for the device to make ready.
struct TextureToMakeReady {
  std::weak_ptr<const Texture> texture;
  /// It goes to the device with its smaller copy.
  bool growsFromSmall = false;
  /// Where the device holds it already, it gets that copy too.
  bool evenHeld = false;
  /// Where the device holds it at its size alone, it gets its grown copy beside the first.
  bool drawnSmallSoon = false;
  /// Copied to the device where it does not hold it; false for one listed only to be grown.
  bool toDevice = true;
};

/// The pages listed since the last call. Some may be gone.
std::vector<TextureToMakeReady> TakeTexturesToMakeReady();

}  // namespace ZUVI
