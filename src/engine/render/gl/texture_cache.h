// The graphics device's copies of the textures.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"

namespace ZUVI {

class FrameBuilder;

/// Makes a texture with smooth filtering and clamped edges, and leaves it bound.
GLuint MakeGlTexture(int width, int height, int levels);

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
  /// Frees the copies of textures that no frame from `first` on has drawn. One that is drawn again is uploaded again.
  void ReleaseUndrawnSince(std::uint64_t first);
  /// Does the same as soon as a texture has to be uploaded, before it is: a scene that comes in lets go of the last
  /// one's pages before its own join them, and keeps them when it needs nothing new. Once only.
  void ReleaseUndrawnSinceAtNextUpload(std::uint64_t first) { release_at_upload_ = first; }
  int count() const { return static_cast<int>(copies_.size()); }
  /// The frames counted so far.
  std::uint64_t frame() const { return frame_; }
  /// Differs for every texture and every change to one, so that a frame can tell that its pictures are as before.
  static std::uint64_t Stamp(const Texture& texture) { return texture.id_ * 0x9E3779B97F4A7C15ull ^ texture.version_; }

 private:
  struct Copy {
    std::weak_ptr<const Texture> original;
    GLuint name = 0;
    std::uint32_t version = 0;
    std::uint64_t drawn = 0;
    int levels = 1;
    /// The last frame that drew it small, and whether it has let go of its smaller levels once: it keeps them from
    /// its next growth on, since going back and forth it would copy itself again and again.
    std::uint64_t drawn_small = 0;
    bool let_go = false;
  };

  /// The levels that the texture has on the device once it is drawn small.
  static int LevelsOf(const Texture& texture);
  void Upload(const Texture& texture, Copy& copy, bool shrunk);
  /// Gives the copy `levels` levels, its first copied on the device: the decoded pixels may be gone.
  void Relevel(const Texture& texture, Copy& copy, int levels);
  /// Copies decoded pixels into the bound texture's first level.
  static void UploadDecoded(Bitmap decoded);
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
};

}  // namespace ZUVI
