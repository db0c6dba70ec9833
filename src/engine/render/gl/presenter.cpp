#include "engine/render/gl/presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>
#include <string_view>

namespace ZUVI {
namespace {

/// Whether the list of names that a display library gives, separated by spaces, holds `name`.
bool Lists(const char* names, std::string_view name) {
  for (std::string_view rest = names ? names : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

/// A function of a library that the process has loaded already, or nothing. SDL loads the display's GL library
/// itself; a name that the library does not have is never called.
template <class Function>
Function* Loaded(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  auto* function = reinterpret_cast<Function*>(dlsym(handle, name));
  dlclose(handle);
  return function;
}

constexpr int kEglExtensions = 0x3055;
constexpr int kEglDraw = 0x3059;

}  // namespace

Presenter::Presenter(SDL_Window* window) : window_(window), swap_waits_(SDL_GL_GetSwapInterval() != 0) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // Which of GLX and EGL holds the context: the one whose current context is there.
  if (auto* glxContext = Loaded<void*()>("libGL.so.1", "glXGetCurrentContext"); glxContext && glxContext()) {
    auto* extensions = Loaded<const char*(Display*, int)>("libGL.so.1", "glXQueryExtensionsString");
    Display* display = info.info.x11.display;
    if (!extensions || !Lists(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return;
    copy_sub_buffer_ = reinterpret_cast<decltype(copy_sub_buffer_)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!copy_sub_buffer_) return;
    x_display_ = display;
    x_window_ = info.info.x11.window;
    route_ = Route::kCopyParts;
    return;
  }
  auto* eglContext = Loaded<void*()>("libEGL.so.1", "eglGetCurrentContext");
  if (!eglContext || !eglContext()) return;
  auto* currentDisplay = Loaded<void*()>("libEGL.so.1", "eglGetCurrentDisplay");
  auto* currentSurface = Loaded<void*(std::int32_t)>("libEGL.so.1", "eglGetCurrentSurface");
  auto* query = Loaded<const char*(void*, std::int32_t)>("libEGL.so.1", "eglQueryString");
  if (!currentDisplay || !currentSurface || !query) return;
  egl_display_ = currentDisplay();
  egl_surface_ = currentSurface(kEglDraw);
  const char* extensions = query(egl_display_, kEglExtensions);
  for (const auto& [extension, function] :
       {std::pair{"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
        std::pair{"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}}) {
    if (!Lists(extensions, extension)) continue;
    swap_with_damage_ = reinterpret_cast<decltype(swap_with_damage_)>(SDL_GL_GetProcAddress(function));
    if (swap_with_damage_) {
      route_ = Route::kSwapWithDamage;
      return;
    }
  }
}

void Presenter::Show(RenderTarget& image, glm::ivec2 window, glm::ivec2 origin, std::span<const PixelBox> changed) {
  // What the bars show is known only in the window that they were cleared in.
  const bool barsBlack = bars_black_ && window == window_size_ && origin == origin_;
  const PixelBox box{origin, origin + image.size()};
  const Presentation change = Present(window, box, changed, barsBlack);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A whole frame is swapped where the swap waits for the display's refresh, so that it never shows half drawn.
  if (route_ == Route::kCopyParts && (!changed.empty() || !swap_waits_)) {
    // The back buffer is not swapped, so what it holds outside the parts copied never reaches the window.
    Write(image, origin, change);
    const std::vector<PixelBox> written = change.Written();
    for (const PixelBox& part : written) {
      const glm::ivec2 size = part.to - part.from;
      copy_sub_buffer_(x_display_, x_window_, part.from.x, part.from.y, size.x, size.y);
    }
  } else {
    // After a swap the back buffer holds nothing known: the whole image goes into it, and the bars beside it.
    Write(image, origin, Present(window, box, {}, false));
    if (route_ == Route::kSwapWithDamage) {
      std::vector<std::int32_t> rects;
      for (const PixelBox& part : change.Written()) {
        rects.insert(rects.end(), {part.from.x, part.from.y, part.to.x - part.from.x, part.to.y - part.from.y});
      }
      swap_with_damage_(egl_display_, egl_surface_, rects.data(), static_cast<std::int32_t>(rects.size() / 4));
    } else {
      SDL_GL_SwapWindow(window_);
    }
  }
  // A plain swap hands over the whole window.
  const bool plainSwap = route_ == Route::kSwap || (route_ == Route::kCopyParts && changed.empty() && swap_waits_);
  shown_pixels_ = plainSwap ? window.x * window.y : 0;
  if (!plainSwap) {
    for (const PixelBox& part : change.Written()) {
      shown_pixels_ += (part.to.x - part.from.x) * (part.to.y - part.from.y);
    }
  }
  bars_black_ = true;
  window_size_ = window;
  origin_ = origin;
}

void Presenter::Write(RenderTarget& image, glm::ivec2 origin, const Presentation& presentation) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (!presentation.cleared.empty()) {
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    for (const PixelBox& bar : presentation.cleared) {
      glScissor(bar.from.x, bar.from.y, bar.to.x - bar.from.x, bar.to.y - bar.from.y);
      glClear(GL_COLOR_BUFFER_BIT);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  image.ShowParts(presentation.copied, origin);
}

}  // namespace ZUVI
