// What a real window shows, read back from its display: each frame as it was drawn, whether it was handed over
// whole or in the parts that changed, and black bars beside it.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "tests/engine/render/shutter.h"

namespace ZUVI {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

Picture Plain(const Color& color) { return Picture::FromBitmap(Bitmap::Filled(4, 4, color)); }

bool Near(const Color& a, const Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.03f;
}

class InWindow : public testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || (driver && std::strcmp(driver, "x11") != 0)) GTEST_SKIP() << "no display";
    display_ = XOpenDisplay(nullptr);
    if (!display_) GTEST_SKIP() << "the display cannot be reached";
    window_.emplace(Window::Options{});
    Node& canvas = world_.scene().AddChild("canvas");
    canvas.Add<Canvas>(Canvas::Space::Screen, 0);
    Sprite& sea = Put(canvas, {640, 360}, kBlue);
    sea.size = Vec2(1280, 720);
    near_ = &Put(canvas, {200, 200}, kRed);
    near_->size = Vec2(60);
    far_ = &Put(canvas, {1000, 500}, kGreen);
    far_->size = Vec2(40);
  }
  void TearDown() override {
    window_.reset();
    if (display_) XCloseDisplay(display_);
  }

  static Sprite& Put(Node& parent, Vec2 position, const Color& color) {
    Node& node = parent.AddChild("sprite");
    node.SetPosition(Vec3(position, 0));
    return node.Add<Sprite>(Plain(color));
  }

  /// What the display shows of the window, from the top left: the one top-level window of the window's size.
  Bitmap Shown() const {
    const glm::ivec2 size = window_->size();
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    Bitmap shown;
    for (unsigned i = 0; i < count && shown.empty(); ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable ||
          attributes.width != size.x || attributes.height != size.y) {
        continue;
      }
      XImage* image = XGetImage(display_, children[i], 0, 0, size.x, size.y, AllPlanes, ZPixmap);
      if (!image) continue;
      shown = Bitmap::Filled(size.x, size.y, kBlack);
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
          const unsigned long pixel = XGetPixel(image, x, y);
          std::uint8_t* out = &shown.pixels[(y * size.x + x) * 4];
          out[0] = (pixel & image->red_mask) >> 16;
          out[1] = (pixel & image->green_mask) >> 8;
          out[2] = pixel & image->blue_mask;
        }
      }
      XDestroyImage(image);
    }
    if (children) XFree(children);
    return shown;
  }

  /// Draws and shows a frame, and waits until the display shows what `holds` asks of it.
  testing::AssertionResult DrawAndShow(const std::function<bool(const Bitmap&)>& holds) {
    window_->PollEvents([](const SDL_Event&) {});
    window_->Draw(world_);
    window_->Show();
    stats_ = window_->stats();
    return Shows(holds);
  }

  /// Waits until the display shows what `holds` asks of it.
  testing::AssertionResult Shows(const std::function<bool(const Bitmap&)>& holds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
      const Bitmap shown = Shown();
      if (!shown.empty() && holds(shown)) return testing::AssertionSuccess();
      if (std::chrono::steady_clock::now() > until) return testing::AssertionFailure() << "the display shows otherwise";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  bool ShowsAt(const Bitmap& shown, Vec2 logical, const Color& wanted) const {
    const Vec2 point = window_->FromLogical(logical);
    return Near(shown.At(static_cast<int>(point.x), static_cast<int>(point.y)), wanted);
  }

  ::Display* display_ = nullptr;
  std::optional<Window> window_;
  World world_;
  Sprite* near_ = nullptr;
  Sprite* far_ = nullptr;
  /// Of the frame that `DrawAndShow` drew last.
  FrameStats stats_;
};

/// Through EGL this display offers no way to hand over parts of a window, and each frame goes whole.
bool HandsOverParts() { return !std::getenv("SDL_VIDEO_X11_FORCE_EGL"); }

TEST_F(InWindow, ShowsEachFrameAsDrawnWhetherHandedOverWholeOrInParts) {
  const int whole = 1280 * 720;
  const auto asDrawn = [&](const Bitmap& shown) { return shown.pixels == window_->Capture(world_).pixels; };
  ASSERT_TRUE(DrawAndShow(asDrawn));
  EXPECT_EQ(stats_.presented, whole);

  struct Change {
    const char* what;
    std::function<void()> make;
    int regions;
  };
  const Change changes[] = {
      {"one sprite moves", [&] { near_->node().SetPosition({260, 230, 0}); }, 1},
      {"two sprites far apart change",
       [&] {
         near_->node().SetPosition({200, 200, 0});
         far_->SetColor(kRed);
       },
       2},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    EXPECT_TRUE(DrawAndShow(asDrawn));
    EXPECT_EQ(stats_.regions, change.regions);
    EXPECT_EQ(stats_.presented < whole / 10, HandsOverParts());
  }
  // Nothing changed: nothing is handed over again.
  window_->Draw(world_);
  EXPECT_EQ(window_->stats().presented, 0);
  // Once the window was covered it is handed the whole frame again, which is not drawn again.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  EXPECT_TRUE(DrawAndShow(asDrawn));
  EXPECT_EQ(stats_.kept, 1);
  EXPECT_EQ(stats_.presented, whole);
}

TEST_F(InWindow, ShowsAFrameAsTheNextOneIsDrawnOrOnceItIsFilled) {
  const int whole = 1280 * 720;
  const auto nearAt = [&](Vec2 where) {
    return [=, this](const Bitmap& shown) { return ShowsAt(shown, where, kRed) && ShowsAt(shown, {200, 200}, kBlue); };
  };
  ASSERT_TRUE(DrawAndShow([](const Bitmap&) { return true; }));
  // Each frame is handed over as the next one is drawn, the frame before it in parts.
  near_->node().SetPosition({400, 400, 0});
  window_->Draw(world_);
  near_->node().SetPosition({700, 300, 0});
  window_->Draw(world_);
  EXPECT_GT(window_->stats().presented, 0);
  EXPECT_EQ(window_->stats().presented < whole / 10, HandsOverParts());
  EXPECT_TRUE(Shows(nearAt({400, 400})));
  // Or once the renderer has filled it, without waiting for it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!window_->ShowIfFilled() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(window_->ShowIfFilled());
  EXPECT_TRUE(Shows(nearAt({700, 300})));
  // A window covered before its frame was handed over is handed it whole.
  near_->node().SetPosition({500, 500, 0});
  window_->Draw(world_);
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  window_->PollEvents([](const SDL_Event&) {});
  window_->Show();
  EXPECT_EQ(window_->stats().presented, whole);
  EXPECT_TRUE(Shows(nearAt({500, 500})));
  // One drawn for a size that the window no longer has is not handed over: the next frame is drawn for the new size.
  near_->node().SetPosition({600, 200, 0});
  window_->Draw(world_);
  window_->Resize({1000, 720});
  const auto resized = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (window_->size().x != 1000 && std::chrono::steady_clock::now() < resized) {
    window_->PollEvents([](const SDL_Event&) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  window_->Show();
  EXPECT_EQ(window_->stats().presented, 0);
  EXPECT_TRUE(DrawAndShow(nearAt({600, 200})));
  EXPECT_EQ(stats_.presented, 1000 * 720);
}

TEST_F(InWindow, KeepsItsBarsBlackAndItsPartsInPlaceOnceResized) {
  ASSERT_TRUE(DrawAndShow([](const Bitmap&) { return true; }));
  window_->Resize({1000, 720});
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (Shown().empty() && std::chrono::steady_clock::now() < until) {
    window_->PollEvents([](const SDL_Event&) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The image is 1000 x 563, between bars of 79 pixels above and 78 below.
  const auto barsBlack = [](const Bitmap& shown) {
    for (const int y : {0, 78, 642, 719}) {
      for (const int x : {0, 500, 999}) {
        if (!Near(shown.At(x, y), kBlack)) return false;
      }
    }
    return true;
  };
  const auto shows = [&](Vec2 red, Vec2 blue) {
    return [=, this](const Bitmap& shown) {
      return barsBlack(shown) && ShowsAt(shown, red, kRed) && ShowsAt(shown, blue, kBlue) &&
             ShowsAt(shown, {1000, 500}, kGreen);
    };
  };
  EXPECT_TRUE(DrawAndShow(shows({200, 200}, {400, 400})));
  near_->node().SetPosition({400, 400, 0});
  EXPECT_TRUE(DrawAndShow(shows({400, 400}, {200, 200})));
  EXPECT_EQ(stats_.regions, 2);
  EXPECT_EQ(stats_.presented < 1000 * 563 / 10, HandsOverParts());
}

TEST_F(InWindow, ShowsTheFrontsOfAClosedMeshAsDrawnWithoutSmoothing) {
  world_.scene().Child(0).SetActive(false);
  Node& eye = world_.scene().AddChild("camera");
  Camera& camera = eye.Add<Camera>();
  camera.halfHeight = 4;
  camera.order = 1;
  Node& shutter = world_.scene().AddChild("shutter");
  shutter.SetPosition({0, 0, 5});
  shutter.Add<MeshView>(Shutter(true));
  const auto showsInTheMiddle = [&](const Color& colour) {
    return [&, colour](const Bitmap& shown) {
      return ShowsAt(shown, camera.WorldToScreen(shutter.WorldPosition()), colour);
    };
  };
  EXPECT_TRUE(DrawAndShow(showsInTheMiddle(kGreen)));
  // Mirrored, its back faces the eye.
  shutter.SetScale(Vec3(-1, 1, 1));
  EXPECT_TRUE(DrawAndShow(showsInTheMiddle(kRed)));
}

/// A program that closes its last window and opens another at once, as each run of a benchmark does after the
/// one before, finds the display as its first window left it.
TEST_F(InWindow, OpensAnotherAtOnceAfterItsLastWindowClosed) {
  const auto asDrawn = [&](const Bitmap& shown) { return shown.pixels == window_->Capture(world_).pixels; };
  // A name the display keeps for as long as it is not started over.
  constexpr const char* kMark = "ZUVI_STILL_HERE";
  XInternAtom(display_, kMark, False);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    // Nothing else holds the display while the window is away. The first time it stays away long enough for a
    // display that would start over to have done so.
    window_.reset();
    XCloseDisplay(std::exchange(display_, nullptr));
    if (round == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_NO_THROW(window_.emplace(Window::Options{}));
    display_ = XOpenDisplay(nullptr);
    ASSERT_TRUE(display_);
    EXPECT_NE(XInternAtom(display_, kMark, True), None);
    XInternAtom(display_, kMark, False);
    ASSERT_TRUE(DrawAndShow(asDrawn));
  }
}

}  // namespace
}  // namespace ZUVI
