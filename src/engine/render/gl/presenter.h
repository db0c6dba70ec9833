// Hands a window the frames drawn for it, each as little of it as changed, by the route that its display offers.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/presentation.h"
#include "engine/render/gl/render_target.h"

struct SDL_Window;

namespace ZUVI {

class Presenter {
 public:
  enum class Route {
    /// Only what changed is copied into the back buffer and from there onto the window (GLX_MESA_copy_sub_buffer);
    /// a whole frame is swapped where the swap waits for the display.
    kCopyParts,
    /// The whole image goes to the back buffer, and the display is told which parts of it changed
    /// (EGL's swap with damage).
    kSwapWithDamage,
    /// The whole image goes to the back buffer, which is swapped whole.
    kSwap,
  };

  /// The window's GL context must be current, for this and for every call, and its swap interval set.
  explicit Presenter(SDL_Window* window);

  /// Shows the image at `origin` in a window of `window` pixels. `changed` are the parts of the image that differ
  /// from what the window shows, in the image's pixels; empty when all of it may.
  void Show(RenderTarget& image, glm::ivec2 window, glm::ivec2 origin, std::span<const PixelBox> changed);
  /// The window was covered, or changed: the next frame's bars are black again.
  void Forget() { bars_black_ = false; }

  Route route() const { return route_; }
  /// The pixels handed to the display by the last `Show`.
  int shown_pixels() const { return shown_pixels_; }

 private:
  void Write(RenderTarget& image, glm::ivec2 origin, const Presentation& presentation);

  SDL_Window* window_;
  /// Whether a swap waits for the display's refresh. Where it does not, as with the processor's GL under X, a whole
  /// frame is copied as parts are, and the bars stay cleared.
  bool swap_waits_;
  Route route_ = Route::kSwap;
  /// The display's own, as its library declares them.
  void* x_display_ = nullptr;
  unsigned long x_window_ = 0;
  void (*copy_sub_buffer_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
  void* egl_display_ = nullptr;
  void* egl_surface_ = nullptr;
  unsigned (*swap_with_damage_)(void* display, void* surface, const std::int32_t* rects, std::int32_t count) = nullptr;
  bool bars_black_ = false;
  glm::ivec2 window_size_{0};
  glm::ivec2 origin_{0};
  int shown_pixels_ = 0;
};

}  // namespace ZUVI
