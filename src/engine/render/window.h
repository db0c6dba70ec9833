// The window, real or offscreen, and the frames that are drawn into it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "base/math.h"
#include "engine/render/bitmap.h"

union SDL_Event;

namespace ZUVI {

class World;

/// What the last frame cost.
struct FrameStats {
  int drawCalls = 0;
  /// The frame's batches, each a draw call when the frame is drawn whole.
  int batches = 0;
  int triangles = 0;
  /// The draws of meshes whose every pixel came out opaque, and which were so filled without blending.
  int unblendedMeshes = 0;
  /// Those that the graphics device holds, and the bytes that its copies of them take.
  int textures = 0;
  std::size_t textureBytes = 0;
  /// The pages that the frame copied to the device, or gave their smaller copy, as it first drew them: those that
  /// were not made ready ahead.
  int uploads = 0;
  /// 1 while a page made ready ahead is still on its way to the device.
  int makingReady = 0;
  /// 1 when the frame painted its backdrop's picture again, 0 when it kept the one it had.
  int backdrops = 0;
  /// 1 when the frame was drawn into the image that its backdrop's picture had been copied into ahead of it.
  int backdropLaidAhead = 0;
  /// The parts of the screen that the frame drew again over the last one, 0 when it drew the whole.
  int regions = 0;
  /// 1 when the frame was the last one again, and so nothing was drawn.
  int kept = 0;
  /// The pixels of the window handed to its display by the last `Draw` or `Show`: 0 offscreen, and when the window
  /// showed the frame already.
  int presented = 0;
  /// Where the calling thread's time in the last `Draw` went, in wall milliseconds: building the frame's draw list,
  /// waiting for the renderer to finish filling the frame shown in it and handing that one to the display, and the
  /// calls that draw the frame. On the processor's renderer the frame shown is the one drawn before.
  double buildMs = 0;
  double fillWaitMs = 0;
  double presentMs = 0;
  double callsMs = 0;
};

/// Shows the logical screen as large as fits, between black bars. To let game code capture the screen, provide the
/// window to the world: `world.Provide<ScreenCapture>(std::make_unique<ScreenCapture>(window))`.
class Window {
 public:
  struct Options {
    std::string title = "ZUVI";
    int width = static_cast<int>(kScreenWidth);
    int height = static_cast<int>(kScreenHeight);
    /// Needs no display, and touches neither SDL nor GL until the first frame is drawn.
    bool offscreen = false;
  };

  /// Throws `std::runtime_error`, with a one-line reason, when a real window cannot be opened.
  explicit Window(Options options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Hands over every waiting event.
  void PollEvents(const std::function<void(const SDL_Event&)>& handle);
  /// Whether `event` asks to close this window, as a window manager's close button does. With a second window open
  /// SDL sends no quit for it.
  bool AsksToClose(const SDL_Event& event) const;
  /// A point as SDL's mouse events give it, in logical pixels from the bottom left.
  Vec2 ToLogical(Vec2 windowPoint) const;
  /// The inverse of `ToLogical`.
  Vec2 FromLogical(Vec2 logicalPoint) const;

  /// Draws the world and shows it. A real window waits for the display's next refresh where the driver can. On the
  /// processor's renderer, whose threads fill a frame's pixels after its calls, a frame is shown once the next one's
  /// draw list is built, as that one begins to be drawn, so that they fill it meanwhile; `Show` shows it at once.
  void Draw(World& world);
  /// Shows the frame drawn last, if it is not shown yet.
  void Show();
  /// Shows the frame drawn last if the renderer has finished filling it, without waiting for it; true when nothing
  /// is left to show.
  bool ShowIfFilled();
  /// Draws the world at 1280x720 and returns the pixels, without showing them.
  Bitmap Capture(World& world);
  FrameStats stats() const;

  /// In points.
  glm::ivec2 size() const { return SizeInPoints(); }
  void Resize(glm::ivec2 size);

 private:
  struct Surface;

  Surface& Open();
  glm::ivec2 SizeInPoints() const;

  Options options_;
  std::unique_ptr<Surface> surface_;
};

/// The size that game code renders at: `Service<Screen>()`. Without a window it only keeps the size that it was given.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual glm::ivec2 Size() const { return size_; }
  /// `refreshRate` is the rate preferred, in Hz.
  virtual void SetResolution(glm::ivec2 size, bool fullScreen, int refreshRate);

 private:
  glm::ivec2 size_{static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)};
};

/// A window's screen: `world.Provide<Screen>(std::make_unique<WindowScreen>(window))`. On the desktop the window is the
/// game's screen, so a change of resolution resizes it and leaves the rest of the desktop as it is.
class WindowScreen : public Screen {
 public:
  /// `window` must outlive the world.
  explicit WindowScreen(Window& window) : window_(window) {}
  glm::ivec2 Size() const override { return window_.size(); }
  void SetResolution(glm::ivec2 size, bool fullScreen, int refreshRate) override;

 private:
  Window& window_;
};

/// The screen as game code sees it: `Service<ScreenCapture>().Take().EncodeJpeg()`.
class ScreenCapture {
 public:
  /// `window` must outlive the world.
  explicit ScreenCapture(Window& window) : window_(window) {}

  Bitmap Take() const;

 private:
  Window& window_;
};

}  // namespace ZUVI
