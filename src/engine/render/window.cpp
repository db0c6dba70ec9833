#include "engine/render/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "engine/render/decoding_thread.h"
#include "engine/render/drawing_warm_up.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/presenter.h"
#include "engine/render/scene_painter.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

using SteadyClock = std::chrono::steady_clock;

const Vec2 kLogicalSize{kScreenWidth, kScreenHeight};
/// Seconds after a scene comes in, in which what it shows first has been drawn.
constexpr double kSceneSettles = 1;

/// Where the logical screen lies in a window of `size`, in whole pixels.
Rect Letterbox(glm::ivec2 size) {
  const Vec2 room = Vec2(size) / kLogicalSize;
  const Vec2 shown = glm::max(glm::round(kLogicalSize * std::min(room.x, room.y)), 1.0f);
  const Vec2 origin = glm::floor((Vec2(size) - shown) / 2.0f);
  return {origin, origin + shown};
}

/// Keeps every library that is loaded now loaded for the rest of the run. The GL driver is loaded with the first
/// context and unloaded with the last; a journey restarts the client often, and each unloading loses what the driver
/// had allocated, where no leak check can name it.
void KeepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

double Milliseconds(SteadyClock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// Holds SDL's video system open.
struct Video {
  explicit Video(bool offscreen) {
    // SDL would turn an interrupt into an event, which nobody polls while a journey runs.
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // With the desktop's display unreachable SDL falls through to a driver that shows nothing, and a game that
    // nobody can see would go on playing and calling its servers. A driver named on purpose is taken as it is.
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (unseen && !(named && *named)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(fmt::format("There is no display to open a window on (only SDL's \"{}\")", driver));
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Window::Surface {
  explicit Surface(const Options& options) : video(options.offscreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | kind));
    if (!window) Fail("The window cannot be opened");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3 is not available");
    static const bool kKept = (KeepLoadedLibraries(), true);
    (void)kKept;
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    StartTextureMaker();
    device.emplace(maker ? &*maker : nullptr);
    if (!options.offscreen) presenter.emplace(window.get());
  }
  ~Surface() {
    MakeCurrent();
    if (fence) glDeleteSync(fence);
  }

  void MakeCurrent() const { SDL_GL_MakeCurrent(window.get(), context.get()); }

  /// A hidden window and a context that shares the device's textures, for the thread that makes large ones. Without
  /// them the device makes its textures itself.
  void StartTextureMaker() {
    maker_window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!maker_window) return;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    maker_context.reset(SDL_GL_CreateContext(maker_window.get()));
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    MakeCurrent();
    if (!maker_context) return;
    SDL_Window* const own = maker_window.get();
    void* const shared = maker_context.get();
    maker.emplace([own, shared] { return SDL_GL_MakeCurrent(own, shared) == 0; },
                  [own] {
                    SDL_GL_MakeCurrent(own, nullptr);
                    // SDL kept the thread's current window and context in storage of its own for the thread.
                    SDL_TLSCleanup();
                  });
  }

  /// Draws a frame into the image, once the frame that it holds is shown: the list of its draws is built first, which
  /// needs no device, while the renderer's threads may still be filling that one.
  RenderTarget& Draw(World& world, Vec2 size, bool smooth) {
    MakeCurrent();
    LetGoOfEarlierScenes(world);
    const auto start = SteadyClock::now();
    const FrameBuilder& frame = painter.Build(world, size.y / kScreenHeight);
    const auto built = SteadyClock::now();
    phases.buildMs = Milliseconds(built - start);
    Show();
    const auto shown = SteadyClock::now();
    RenderTarget& image = device->Draw(frame, size, smooth);
    phases.callsMs = Milliseconds(SteadyClock::now() - shown);
    return image;
  }

  /// Hands the image's frame to the window, unless it shows it already, or the window changed its size since it was
  /// drawn.
  void Show() {
    if (!unshown) return;
    unshown = false;
    if (fence) glDeleteSync(std::exchange(fence, nullptr));
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    const Rect box = Letterbox(pixels);
    if (glm::ivec2(box.size()) != unshown_image->size()) return;
    const auto start = SteadyClock::now();
    // The software renderer would wait as it copies the image; waiting first tells the two apart. Offscreen, the
    // frame is done once it is filled.
    if (device->is_software() || !presenter) glFinish();
    const auto filled = SteadyClock::now();
    phases.fillWaitMs = Milliseconds(filled - start);
    // A frame drawn in parts over the one that the window shows, where it showed it, is shown in those parts alone.
    const glm::ivec2 origin(box.min);
    const bool overShown =
        shown != 0 && device->drawn_over() == shown && pixels == shown_size && origin == shown_origin;
    shown = device->drawn();
    shown_size = pixels;
    shown_origin = origin;
    if (!presenter) return;
    presenter->Show(*unshown_image, pixels, origin, overShown ? device->changed() : std::span<const PixelBox>());
    presented = presenter->shown_pixels();
    phases.presentMs = Milliseconds(SteadyClock::now() - filled);
  }

  /// The image holds a frame for the window, which `Show` hands over. The software renderer fills it meanwhile.
  void Unshown(RenderTarget& image) {
    // The window still shows a frame that is the same as the last one.
    if (device->drawn() == shown) return;
    unshown = true;
    unshown_image = &image;
    if (!device->is_software()) return Show();
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
  }

  bool Filled() const { return !fence || glClientWaitSync(fence, 0, 0) != GL_TIMEOUT_EXPIRED; }

  /// The textures of a scene stay on the device while it plays. Once the next scene has played for a while, those
  /// that it has not drawn go, so that a game's pages do not stay beside the lobby's and the next game's; a page that
  /// is drawn again is decoded again, as on its first use.
  void LetGoOfEarlierScenes(World& world) {
    const double now = world.clock().real_time();
    if (&world.scene() != scene.get()) {
      scene = world.scene();
      scene_came = now;
      scene_first_frame = device->next_frame();
      scene_settled = false;
      // The new scene's pages need not sit beside the last one's while they are uploaded, nor its glyphs beside
      // those of every scene before.
      device->ReleaseTexturesUndrawnSinceAtNextUpload(scene_first_frame);
      GlyphAtlas::OfThread().StartOver();
      // This frame lets go of them as it uploads its first: the pictures that it and the next frames draw are decoded
      // from now on.
      LetDecodingAheadGo();
    } else if (!scene_settled && now - scene_came >= kSceneSettles) {
      device->ReleaseTexturesUndrawnSince(scene_first_frame);
      // The renderer kept its textures in the heap, whose freed pages the allocator would otherwise keep.
      malloc_trim(0);
      scene_settled = true;
    }
  }

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> maker_window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> maker_context{nullptr, SDL_GL_DeleteContext};
  std::optional<TextureMaker> maker;
  std::optional<Device> device;
  /// Only for a window that shows.
  std::optional<Presenter> presenter;
  ScenePainter painter;
  /// What the window shows, as the device's `drawn` tells it; 0 for nothing known.
  std::uint64_t shown = 0;
  /// The window's size in pixels, and where the image lay in it, when it was last shown.
  glm::ivec2 shown_size{0};
  glm::ivec2 shown_origin{0};
  /// What the last `Draw` or `Show` handed to the display, in pixels.
  int presented = 0;
  /// Whether the image holds a frame that the window is to show, and a fence after its drawing.
  bool unshown = false;
  RenderTarget* unshown_image = nullptr;
  GLsync fence = nullptr;
  /// Of the last `Window::Draw`.
  FrameStats phases;
  Ref<const Node> scene;
  double scene_came = 0;
  std::uint64_t scene_first_frame = 0;
  bool scene_settled = true;
};

Window::Window(Options options) : options_(std::move(options)) {
  if (!options_.offscreen) Open();
}

Window::~Window() = default;

Window::Surface& Window::Open() {
  if (!surface_) surface_ = std::make_unique<Surface>(options_);
  return *surface_;
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& handle) {
  if (!surface_) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // A window that was covered, or that changed its size, shows nothing trustworthy until it is shown whole again.
    // The image still holds the frame, unless the new size asks for another.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      surface_->shown = 0;
      if (surface_->presenter) surface_->presenter->Forget();
    }
    handle(event);
  }
}

bool Window::AsksToClose(const SDL_Event& event) const {
  return surface_ && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
         event.window.windowID == SDL_GetWindowID(surface_->window.get());
}

glm::ivec2 Window::SizeInPoints() const {
  glm::ivec2 size(options_.width, options_.height);
  if (surface_) SDL_GetWindowSize(surface_->window.get(), &size.x, &size.y);
  return size;
}

void Window::Resize(glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  options_.width = size.x;
  options_.height = size.y;
  if (surface_) SDL_SetWindowSize(surface_->window.get(), size.x, size.y);
}

void Screen::SetResolution(glm::ivec2 size, bool, int) { size_ = glm::max(size, glm::ivec2(1)); }

void WindowScreen::SetResolution(glm::ivec2 size, bool, int) { window_.Resize(size); }

Vec2 Window::ToLogical(Vec2 windowPoint) const {
  const glm::ivec2 size = SizeInPoints();
  const Rect box = Letterbox(size);
  return (Vec2(windowPoint.x, size.y - windowPoint.y) - box.min) / box.size() * kLogicalSize;
}

Vec2 Window::FromLogical(Vec2 logicalPoint) const {
  const glm::ivec2 size = SizeInPoints();
  const Rect box = Letterbox(size);
  const Vec2 point = box.min + logicalPoint / kLogicalSize * box.size();
  return {point.x, size.y - point.y};
}

void Window::Draw(World& world) {
  Surface& surface = Open();
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(surface.window.get(), &pixels.x, &pixels.y);
  const Rect box = Letterbox(pixels);
  // Smoothing costs a graphics card next to nothing, and the processor most of its frame.
  const bool smooth = !surface.device->is_software();
  surface.phases = {};
  surface.presented = 0;
  if (DrawingWarmUp* warmUp = world.FindService<DrawingWarmUp>(); warmUp && warmUp->pending()) {
    // Drawn as the frames that it prepares for are, and finished, since the renderer may make a draw's code only
    // once the draw runs. Nothing of it is shown: the device knows what its image holds.
    warmUp->Run([&] {
      surface.Draw(world, box.size(), smooth);
      glFinish();
    });
  }
  surface.Unshown(surface.Draw(world, box.size(), smooth));
}

void Window::Show() {
  if (surface_) surface_->Show();
}

bool Window::ShowIfFilled() {
  if (!surface_ || !surface_->unshown) return true;
  if (!surface_->Filled()) return false;
  surface_->Show();
  return true;
}

Bitmap Window::Capture(World& world) {
  Surface& surface = Open();
  // What the window shows stays as it was: the next `Draw` shows this frame, or another.
  return surface.Draw(world, kLogicalSize, true).Read();
}

FrameStats Window::stats() const {
  if (!surface_) return {};
  FrameStats stats = surface_->device->stats();
  stats.presented = surface_->presented;
  stats.buildMs = surface_->phases.buildMs;
  stats.fillWaitMs = surface_->phases.fillWaitMs;
  stats.presentMs = surface_->phases.presentMs;
  stats.callsMs = surface_->phases.callsMs;
  return stats;
}

Bitmap ScreenCapture::Take() const { return window_.Capture(World::Current()); }

}  // namespace ZUVI
