// The graphics device's copies of the textures.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/texture_maker.h"
#include "engine/render/picture.h"

namespace ZUVI {

class FrameBuilder;

/// Makes a texture with smooth filtering and clamped edges, and leaves it bound. It keeps its channels in the order
/// that `TexelsBlueFirst` says.
GLuint MakeGlTexture(int width, int height, int levels);
/// Whether textures keep their channels blue first: on the software renderer, whose cheaper fill of upright quads
/// reads only that order, where the device takes it. The device says so once, before any texture is made.
bool TexelsBlueFirst();
void SetTexelsBlueFirst(bool blueFirst);
/// Writes texels kept red first, as bitmaps are, into the bound texture, in the order that it keeps them.
void WriteTexels(int level, int x, int y, int width, int height, const std::uint8_t* pixels);
/// The same, free to swap the channels of `pixels` where they are: nothing reads them after.
void WriteTexelsOnce(int level, int x, int y, int width, int height, std::uint8_t* pixels);

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  /// The device's context takes the copies with it.
  ~TextureCache();

  /// Binds the texture to the active unit, uploading what is new of it. Null binds plain white.
  /// Its smaller levels are used only when `shrunk`, because choosing among them slows software drawing by a third,
  /// and are there only while it is drawn so: each byte that a frame's textures hold costs the software renderer.
  void Bind(const Texture* texture, bool shrunk);
  /// Once a frame, before drawing: frees the copies of textures that are gone, lets go of the smaller levels that
  /// have not been drawn for a while, and counts the frame. After a frame that uploaded a decoded page, the heap's
  /// free pages go back to the system.
  void Sweep();
  /// Counts the textures that the frame (after `Sweep`) is about to draw as drawn in it, before the first is bound.
  void Expect(const FrameBuilder& frame);
  /// Once a frame, before anything is drawn (after `Sweep` where there is one), in frames drawn and kept alike: takes
  /// the pages listed as about to be drawn (`TakeTexturesToMakeReady`) and does a slice of what their first drawing,
  /// or their first drawing small, would do at once: copies a decoded page to the device, with its smaller copy where
  /// its pictures grow from small, or makes the smaller copy of such a page that it holds, or the grown copy beside the
  /// first of one about to be drawn small. A frame that draws such a page before it is ready does the rest. A page so
  /// copied counts as drawn in the frame in which it arrived and goes by the same rules as any other from then on; one
  /// whose smaller copy was made ahead keeps it, and a grown copy made ahead counts as drawn small where it arrived.
  void MakeReadyAhead();
  /// Frees the copies of textures that no frame from `first` on has drawn. One that is drawn again is uploaded again.
  void ReleaseUndrawnSince(std::uint64_t first);
  /// Does the same as soon as a texture has to be uploaded, before it is: a scene that comes in lets go of the last
  /// one's pages before its own join them, and keeps them when it needs nothing new. Once only.
  void ReleaseUndrawnSinceAtNextUpload(std::uint64_t first) { release_at_upload_ = first; }
  /// Tells that the processor draws, on the software renderer's threads.
  void SetSoftware(bool software) { software_ = software; }
  /// Where there is one, the pages made ready ahead get their storage from the maker's thread, and the frames go on
  /// without them until it is there. It outlives the cache.
  void SetMaker(TextureMaker* maker) { maker_ = maker; }
  int count() const { return static_cast<int>(copies_.size()); }
  /// The bytes that the copies take on the device, their smaller levels and a copy being made ready included.
  std::size_t bytes() const;
  /// The pages that the frame being drawn copied to the device, made their smaller copy, or finished making ready, as
  /// it drew them: what was not ready ahead.
  int uploaded_in_frame() const { return uploaded_in_frame_; }
  /// 1 while a page is being made ready ahead, 0 when none is.
  int making_ready() const { return ahead_ ? 1 : 0; }
  /// The frames counted so far.
  std::uint64_t frame() const { return frame_; }
  /// Differs for every texture and every change to one, so that a frame can tell that its pictures are as before.
  static std::uint64_t Stamp(const Texture& texture) {
    return texture.id_ * 0x9E3779B97F4A7C15ull ^ texture.version_ ^ (std::uint64_t{texture.placed_.load()} << 32);
  }

 private:
  struct Copy {
    std::weak_ptr<const Texture> original;
    GLuint name = 0;
    std::uint32_t version = 0;
    std::uint64_t drawn = 0;
    int levels = 1;
    /// The last frame that drew it small, and how often it has let go of its smaller levels since: each time it
    /// waits twice as long before it lets go again, so that a page drawn small now and then does not copy itself to
    /// and fro in every few frames. One whose smaller copy was made ahead keeps it.
    std::uint64_t drawn_small = 0;
    int times_let_go = 0;
    bool keeps_small = false;
    /// Of a shared page: the count of its pictures written into it.
    std::uint32_t placed = 0;
    /// A page held at its first level alone that a frame draws small gets a second copy with the smaller levels, which
    /// only what is drawn small reads: the frames that draw it at its size go on reading the first, so that keeping
    /// the second costs them nothing, and letting go of it is deleting it. Making a copy of a large page costs the
    /// software renderer far more than copying it (2,022 x 1,712 pixels: 9 to 15 ms to make, 1.5 ms to copy). 0 when
    /// there is none.
    GLuint grown = 0;
  };

  /// A page being made ready ahead: its new copy on the device, and how far it has come.
  struct Ahead {
    std::uint64_t id = 0;
    std::weak_ptr<const Texture> texture;
    GLuint name = 0;
    int levels = 1;
    /// The decoded pixels of a page that the device did not hold, their memory given back band by band; for one that
    /// it holds, the copy whose first level is copied.
    Bitmap pixels;
    /// Of a page that the device did not hold: its pixels are decoded a band at a time as they are copied
    /// (`Texture::TakeBands`), none in `pixels`.
    bool in_bands = false;
    GLuint source = 0;
    /// The storage of `name` while the maker's thread makes it.
    std::shared_future<GLuint> making;
    /// Copied from the pixels that the texture keeps, at the version that they had when it began: rows written since
    /// are copied again as it is first drawn.
    bool keeps_pixels = false;
    std::uint32_t version = 0;
    /// Of one that it holds: the copy is its grown copy, made beside the first, rather than the first's successor.
    bool beside = false;
    /// The rows of the first level, and of the smaller one, that are there.
    int rows = 0;
    int small_rows = 0;
    std::uint64_t begun = 0;
  };
  struct Listed {
    std::weak_ptr<const Texture> texture;
    bool grows_from_small = false;
    /// Grown too where the device holds it: see `TextureToMakeReady`.
    bool even_held = false;
    bool drawn_small_soon = false;
    bool to_device = true;
    std::uint64_t frame = 0;
  };

  /// The levels that the texture has on the device once it is drawn small.
  static int LevelsOf(const Texture& texture);
  /// Whether the texture is listed to go to the device with its smaller copy.
  bool ListedToGrow(const Texture& texture) const;
  void Upload(const Texture& texture, Copy& copy, bool shrunk);
  /// Gives the copy `levels` levels, its first copied on the device: the decoded pixels may be gone.
  void Relevel(const Texture& texture, Copy& copy, int levels);
  /// A new copy of the texture with `levels` levels, its first copied from that of `source` on the device.
  GLuint CopyWithLevels(const Texture& texture, GLuint source, int levels);
  /// Copies decoded pixels into the bound texture's first level.
  static void UploadDecoded(Bitmap decoded);
  /// Copies `count` rows from `first` on into the bound texture's first level, and gives their memory back.
  static void UploadRows(Bitmap& decoded, int first, int count);
  /// Copies the rows `from` to `to` (the end excluded) of `source`'s level `fromLevel` into `target`'s level
  /// `toLevel`, at the size that level has: half the rows of the level above. The frame being drawn keeps its
  /// framebuffers and its scissor.
  void CopyRows(GLuint source, int fromLevel, GLuint target, int toLevel, int width, int from, int to);
  /// Starts making ready the first listed page that can be; false when none can.
  bool StartAhead();
  /// A copy of `copy`, whose first level alone the device holds, with the smaller levels too.
  GLuint Grow(const Texture& texture, const Copy& copy);
  /// Lets go of the last scene's pages before the first of a new one's is copied, where
  /// `ReleaseUndrawnSinceAtNextUpload` asked for it.
  void ReleaseBeforeFirstUpload();
  /// Goes on with the page being made ready for about `budget` texels' worth of work; true once it is ready.
  bool ContinueAhead(std::size_t budget);
  /// Takes the storage that the maker's thread has made for the page being made ready, or waits for it where `wait`;
  /// false while it is not there.
  bool TakeMade(Ahead& ahead, bool wait);
  /// Does what is left of the page being made ready.
  void FinishAhead();
  /// Waits until a band copied on the device is there, on the software renderer.
  void WaitForCopy() const;
  /// Gives up the page being made ready, and its new copy.
  void DropAhead();
  /// Deletes the copy, and tells its texture when it is still there.
  static void Free(const Copy& copy, bool deleteName = true);
  static void Refresh(const Texture& texture, Copy& copy);

  std::shared_ptr<const Texture> white_ = std::make_shared<Texture>("white", Bitmap::Filled(1, 1, kWhite));
  std::unordered_map<std::uint64_t, Copy> copies_;
  std::uint64_t frame_ = 0;
  /// 0 for none.
  std::uint64_t release_at_upload_ = 0;
  /// The textures that the frame being drawn draws small somewhere, as far as it has been expected.
  std::vector<std::uint64_t> drawn_small_;
  /// To read a texture's first level and write another's, made on the first growth.
  GLuint copy_framebuffers_[2] = {0, 0};
  /// Whether a decoded page was uploaded since the last `Sweep`.
  bool decoded_uploaded_ = false;
  /// The pages listed to be made ready, and the one being made ready.
  std::vector<Listed> listed_;
  std::optional<Ahead> ahead_;
  TextureMaker* maker_ = nullptr;
  /// Storage that the maker's thread was making for a page given up meanwhile: deleted once it is there.
  std::vector<std::shared_future<GLuint>> abandoned_;
  int uploaded_in_frame_ = 0;
  bool software_ = false;
};

}  // namespace ZUVI
