// What reaches the screen, checked on the pixels of captured frames.
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "base/text.h"
#include "engine/render/backdrop.h"
#include "engine/render/cached_layer.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/label.h"
#include "engine/render/light.h"
#include "engine/render/line.h"
#include "engine/render/mesh_view.h"
#include "engine/render/ripple.h"
#include "engine/render/scene_painter.h"
#include "engine/render/solid_text.h"
#include "engine/render/sprite.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/texture_preparation.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "tests/engine/render/rounding.h"
#include "tests/engine/render/shutter.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

struct Sketch : Visual {
  explicit Sketch(std::function<void(DrawList&)> draw) : draw(std::move(draw)) {}
  void Draw(DrawList& list, const Mat4&, float) override { draw(list); }
  std::function<void(DrawList&)> draw;
};

struct SquareClipper : Clipper {
  Rect ClipRect() const override { return Rect::Centred({0, 0}, {40, 40}); }
};

Picture Plain(const Color& color) { return Picture::FromBitmap(Bitmap::Filled(4, 4, color)); }

std::shared_ptr<const Mesh> Plate(const Color& color) {
  std::vector<MeshVertex> corners;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    corners.push_back({.position = {corner, 0}, .color = color, .glow = 1});
  }
  return std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

/// A page whose smaller copy differs from its whole in nearly every texel.
Bitmap FinePattern(int width, int height) {
  Bitmap pattern = Bitmap::Filled(width, height, kWhite);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* const pixel = pattern.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      pixel[0] = static_cast<std::uint8_t>(x * 7 + y);
      pixel[1] = static_cast<std::uint8_t>(y * 5);
      pixel[2] = static_cast<std::uint8_t>((x ^ y) * 3);
    }
  }
  return pattern;
}

class Drawing : public testing::Test {
 protected:
  template <class T, class... Args>
  static T& Put(Node& parent, Vec3 position, Args&&... arguments) {
    Node& node = parent.AddChild("node");
    node.SetPosition(position);
    return node.Add<T>(std::forward<Args>(arguments)...);
  }
  static Sprite& Square(Node& parent, Vec3 position, const Picture& picture, float side = 100) {
    Sprite& sprite = Put<Sprite>(parent, position, picture);
    sprite.size = Vec2(side);
    return sprite;
  }
  Node& NewCanvas(int order = 0) { return Put<Canvas>(world_.scene(), {}, Canvas::Space::Screen, order).node(); }
  /// A part of `page` at its size, and the whole page at an eighth of its size, switched off: the sprite drawn small.
  static Sprite& PartAndSmallWhole(Node& canvas, const std::shared_ptr<Texture>& page) {
    Put<Sprite>(canvas, {400, 400, 0},
                Picture({.texture = page, .x = 700, .y = 300, .width = 600, .height = 300, .size = Vec2(600, 300)}));
    Sprite& small = Put<Sprite>(canvas, {1000, 200, 0},
                                Picture({.texture = page,
                                         .width = page->width(),
                                         .height = page->height(),
                                         .size = Vec2(page->width(), page->height()) / 8.0f}));
    small.node().SetActive(false);
    return small;
  }

  void Capture() { image_ = window_.Capture(world_); }
  /// Draws the frame as for the window, and reads what it leaves in the image, as the device stores it, colour alone.
  std::vector<std::uint8_t> DrawnForTheWindow() {
    window_.Draw(world_);
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(viewport[2] * viewport[3]) * 4);
    glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 0;
    return pixels;
  }
  testing::AssertionResult Shows(Vec2 point, const Color& wanted) const {
    const Color seen = image_.At(static_cast<int>(point.x), static_cast<int>(kScreenHeight - point.y));
    const Color off = seen - wanted;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << seen.r << " " << seen.g << " " << seen.b;
  }
  /// Moves `fish` by `step` pixels a frame for three frames, each drawn in parts over the backdrop kept as it was.
  void SwimOverTheBackdrop(Sprite& fish, float step) {
    for (int frame = 1; frame <= 3; ++frame) {
      fish.node().SetPosition({600.0f + step * static_cast<float>(frame), 400, 0});
      Capture();
      EXPECT_EQ(window_.stats().backdrops, 0);
      EXPECT_GT(window_.stats().regions, 0);
    }
  }
  /// The pixels of the last capture that differ from the same screen drawn with `layer` switched off, and by how much
  /// at most, in 256ths.
  struct Difference {
    int pixels = 0;
    int most = 0;
    /// Those that differ by more than the rounding of a part.
    int beyond = 0;
  };
  Difference FromUncached(CachedLayer& layer) {
    layer.SetEnabled(false);
    const Bitmap drawn = Window({.offscreen = true}).Capture(world_);
    layer.SetEnabled(true);
    Difference difference;
    for (std::size_t i = 0; i < drawn.pixels.size(); i += 4) {
      int most = 0;
      for (std::size_t channel = i; channel < i + 3; ++channel) {
        most = std::max(most, std::abs(int{drawn.pixels[channel]} - int{image_.pixels[channel]}));
      }
      difference.pixels += most > 0;
      difference.beyond += most > kPartRounding;
      difference.most = std::max(difference.most, most);
    }
    return difference;
  }
  void TearDown() override { EXPECT_EQ(errors_.lines, std::vector<std::string>()); }
  /// Whether the renderer has drawn all that it was handed.
  static bool NothingLeftToDraw() {
    const GLsync sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    const GLenum status = glClientWaitSync(sync, 0, 0);
    glDeleteSync(sync);
    return status != GL_TIMEOUT_EXPIRED;
  }

  LoggedErrors errors_;
  Window window_{{.offscreen = true}};
  World world_;
  Bitmap image_;
};

TEST_F(Drawing, SharingBatchesNeverChangesWhatCoversWhat) {
  const Picture red = Plain(kRed);
  const Picture green = Plain(kGreen);
  Node& canvas = NewCanvas();
  for (float x = 100; x < 1200; x += 200) {
    Square(canvas, {x, 100, 0}, red);
    Square(canvas, {x, 100, 0}, green, 50);
  }
  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 2);

  Square(canvas, {100, 100, 0}, red, 20);
  Capture();
  EXPECT_TRUE(Shows({100, 100}, kRed));
  EXPECT_TRUE(Shows({120, 100}, kGreen));
  EXPECT_TRUE(Shows({1100, 100}, kGreen));
}

// The rows of a list a few pixels apart, which share cells of the grid that tells what lies under a shape, share their
// batches; a picture wholly within a clip of its own joins those of a larger clip that holds it, as a row's clipped
// name joins the texts of the list's heading, while one that crosses its clip is cut.
TEST_F(Drawing, RowsAFewPixelsApartAndPicturesWithinTheirClipShareBatches) {
  const Picture red = Plain(kRed), green = Plain(kGreen), blue = Plain(kBlue);
  Node& canvas = NewCanvas();
  // The heading.
  Square(canvas, {400, 650, 0}, red).size = Vec2(300, 40);
  Square(canvas, {500, 650, 0}, blue, 30);
  const auto row = [&](float y, float inClip) {
    Square(canvas, {400, y, 0}, red).size = Vec2(300, 54);
    Square(canvas, {300, y, 0}, green, 50);
    Square(Put<SquareClipper>(canvas, {500, y, 0}).node(), {}, blue, inClip);
  };
  for (int each = 0; each < 8; ++each) row(103.0f + 58 * static_cast<float>(each), 30);
  Capture();
  EXPECT_EQ(window_.stats().batches, 3);
  EXPECT_TRUE(Shows({500, 103}, kBlue));
  EXPECT_TRUE(Shows({300, 103}, kGreen));

  row(103 + 58 * 8, 60);
  Capture();
  EXPECT_EQ(window_.stats().batches, 4);
  EXPECT_TRUE(Shows({500, 567}, kBlue));
  EXPECT_TRUE(Shows({525, 567}, kRed));
}

TEST_F(Drawing, CanvasesSortFadeAndClip) {
  Node& front = NewCanvas(2);
  Square(front, {100, 100, 0}, Plain(kRed));
  front.SetOpacity(0.5f);
  Node& back = NewCanvas(1);
  Square(back, {100, 100, 0}, Plain(kBlue));
  Node& clipped = Put<SquareClipper>(back, {400, 100, 0}).node();
  Square(clipped, {}, Plain(kGreen));
  Canvas& escaping = Put<Canvas>(clipped, {0, 200, 0}, Canvas::Space::Screen, 3);
  Square(escaping.node(), {}, Plain(kRed));
  Capture();
  EXPECT_TRUE(Shows({100, 100}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows({415, 115}, kGreen));
  EXPECT_TRUE(Shows({425, 100}, kBlack));
  EXPECT_TRUE(Shows({400, 300}, kRed));

  escaping.SetOverrideSorting(false);
  front.Need<Canvas>().SetEnabled(false);
  Capture();
  EXPECT_TRUE(Shows({400, 300}, kBlack));
  EXPECT_TRUE(Shows({100, 100}, kBlue));
}

// An upright picture drawn at its size, tinted and translucent, is filled by the software renderer's cheaper way, eight
// bits a channel: each pixel is still its texel times the tint over what lies under it, its channels in their places,
// drawn whole and drawn in parts alike.
TEST_F(Drawing, AnUprightPictureAtItsSizeShowsItsTexelsTimesItsTint) {
  constexpr int kSide = 64;
  const Bitmap pattern = FinePattern(kSide, kSide);
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kBlue), 800);
  const Color tint{0.5f, 1, 0.75f, 0.8f};
  Square(canvas, {300, 300, 0}, Picture::FromBitmap(pattern), kSide).SetColor(tint);
  Sprite& mover = Square(canvas, {900, 500, 0}, Plain(kRed), 20);
  const auto mostOff = [&] {
    int most = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const std::uint8_t* const texel = pattern.pixels.data() + (static_cast<std::size_t>(y) * kSide + x) * 4;
        const std::uint8_t* const seen =
            image_.pixels.data() + (static_cast<std::size_t>(kScreenHeight - 332 + y) * image_.width + 268 + x) * 4;
        const float under[] = {0, 0, 1};
        const float tints[] = {tint.r, tint.g, tint.b};
        for (int channel = 0; channel < 3; ++channel) {
          const float wanted = texel[channel] * tints[channel] * tint.a + 255 * under[channel] * (1 - tint.a);
          most = std::max(most, static_cast<int>(std::lround(std::abs(seen[channel] - wanted))));
        }
      }
    }
    return most;
  };
  Capture();
  EXPECT_LE(mostOff(), kPartRounding) << "drawn whole";
  Capture();
  mover.node().SetPosition({300, 300, 0});
  Capture();
  EXPECT_GT(window_.stats().regions, 0);
  mover.node().SetPosition({900, 500, 0});
  Capture();
  EXPECT_GT(window_.stats().regions, 0);
  EXPECT_LE(mostOff(), kPartRounding) << "drawn in parts";
}

TEST_F(Drawing, SlicesFillsAndBlends) {
  auto texture = std::make_shared<Texture>("frame", Bitmap::Filled(30, 30, kGreen));
  texture->Write(0, 0, Bitmap::Filled(10, 10, kRed));
  const Picture frame({.texture = texture, .width = 30, .height = 30, .size = Vec2(30), .slice = {10, 10, 10, 10}});
  Put<Sketch>(NewCanvas(), {}, [&](DrawList& list) {
    const Mat4 screen(1);
    list.Sliced(frame, screen, {{0, 0}, {200, 200}});
    list.Filled(frame, screen, {{300, 0}, {500, 200}}, Fill::Left, 0.25f);
    list.Filled({}, screen, {{600, 0}, {800, 200}}, Fill::Clockwise, 0.3f);
    list.Quad({}, screen, {{0, 300}, {100, 400}}, {.from = kRed, .to = kBlue});
    list.Quad({}, screen, {{50, 300}, {100, 400}}, {.color = kGreen, .blend = Blend::Add});
    list.Quad({}, screen, {{200, 300}, {300, 400}}, {.color = kRed, .grey = true});
  });
  Capture();
  const std::pair<Vec2, Color> expected[] = {
      {{5, 195}, kRed},     {{15, 195}, kGreen},  {{305, 195}, kRed},       {{345, 100}, kGreen},
      {{355, 100}, kBlack}, {{790, 190}, kWhite}, {{790, 85}, kWhite},      {{790, 50}, kBlack},
      {{690, 190}, kBlack}, {{20, 399}, kRed},    {{70, 350}, {.5, 1, .5}}, {{250, 350}, {.3, .3, .3}}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color)) << point.x << "," << point.y;
}

TEST_F(Drawing, CamerasShowPointsWhereTheySayTheyAre) {
  Camera& camera = Put<Camera>(world_.scene(), {3, 1, -3});
  camera.node().SetEuler({20, -30, 10});
  camera.halfHeight = 4;
  Sprite& marker = Square(world_.scene(), {}, Plain(kRed), 0.2f);
  for (const auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
    camera.projection = projection;
    const Vec3 screen(1000, 200, 5);
    const Vec3 point = camera.ScreenToWorld(screen);
    marker.node().SetPosition(point);
    Capture();
    EXPECT_TRUE(Shows(screen, kRed));
    EXPECT_LT(glm::distance(camera.WorldToScreen(point), screen), 0.01f);
    const Ray ray = camera.ScreenRay(screen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
  }
}

TEST_F(Drawing, MeshesHideWhatIsBehindThemAndShareDrawCalls) {
  const Camera& camera = Put<Camera>(world_.scene(), {});
  const auto plate = Plate({0.1f, 0, 0});
  Put<MeshView>(world_.scene(), {0, 0, 5}, plate).SetColor({10, 1, 1});
  Put<MeshView>(world_.scene(), {1, 0, 6}, plate);
  Square(world_.scene(), {0, 0, 9}, Plain(kBlue), 8).SetOrder(5);
  Square(world_.scene(), {0, 0, 4}, Plain(kGreen), 0.5f);
  Capture();
  EXPECT_TRUE(Shows(camera.WorldToScreen({0, 0, 4}), kGreen));
  EXPECT_TRUE(Shows(camera.WorldToScreen({0.8f, 0, 5}), kRed));
  EXPECT_TRUE(Shows(camera.WorldToScreen({1.8f, 0, 6}), {0.1f, 0, 0}));
  EXPECT_TRUE(Shows(camera.WorldToScreen({-3, 0, 9}), kBlue));

  world_.scene().Child(1).Need<MeshView>().SetColor(kWhite);
  world_.scene().Child(1).Need<MeshView>().look.skin = Plain(kGreen);
  Capture();
  EXPECT_TRUE(Shows(camera.WorldToScreen({0.8f, 0, 5}), {0, 0.71f, 0}));

  std::vector<std::shared_ptr<const Mesh>> kinds;
  for (int kind = 0; kind < 33; ++kind) kinds.push_back(Plate(kWhite));
  for (int fish = 0; fish < 226; ++fish) Put<MeshView>(world_.scene(), {0, 0, 10 + fish * 0.1f}, kinds[fish % 33]);
  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 33 + 4);
}

TEST_F(Drawing, LightAddedOverAQuadOfTheSamePlaceIsDrawnWithItAndLooksAsIfDrawnAfterIt) {
  // As a room seen from straight above: its floor, and the light on it a little nearer, under the fish.
  Camera& camera = Put<Camera>(world_.scene(), {0, 0, -10});
  camera.projection = Camera::Projection::Orthographic;
  camera.halfHeight = 10;
  const auto plate = Plate({0.1f, 0, 0});
  Put<MeshView>(world_.scene(), {0, 0, 5}, plate);
  Sprite& floor = Square(world_.scene(), {0, 0, 9}, Plain({0.5f, 0, 0}), 8);
  Sprite& light = Square(world_.scene(), {0, 0, 8.5f}, Plain(kGreen), 8);
  light.blend = Blend::Add;
  light.SetColor({1, 1, 1, 0.5f});
  const auto at = [&](float x, float y) { return Vec2(camera.WorldToScreen({x, y, 9})); };

  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 2);
  EXPECT_TRUE(Shows(at(0, 0), {0.1f, 0, 0}));
  EXPECT_TRUE(Shows(at(-3, 2), {0.5f, 0.5f, 0}));
  EXPECT_TRUE(Shows(at(-3.8f, 0), {0.5f, 0.5f, 0}));

  // A mesh between the light and the floor hides the floor but not the light, so they are drawn apart.
  MeshView& between = Put<MeshView>(world_.scene(), {-3, 2, 8.8f}, plate);
  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 3);
  EXPECT_TRUE(Shows(at(-3, 2), {0.1f, 0.5f, 0}));
  EXPECT_TRUE(Shows(at(3, -2), {0.5f, 0.5f, 0}));
  between.node().SetActive(false);

  // Moved aside, the light is drawn after the floor, as before.
  light.node().SetPosition({0.5f, 0, 8.5f});
  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 3);
  EXPECT_TRUE(Shows(at(0, 0), {0.1f, 0, 0}));
  EXPECT_TRUE(Shows(at(-3, 2), {0.5f, 0.5f, 0}));
  EXPECT_TRUE(Shows(at(-3.8f, 0), {0.5f, 0, 0}));
  EXPECT_TRUE(Shows(at(4.2f, 0), {0, 0.5f, 0}));

  // A floor that lets the background through is blended over it, light and all.
  light.node().SetPosition({0, 0, 8.5f});
  camera.background = kBlue;
  floor.SetColor({1, 1, 1, 0.5f});
  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 2);
  EXPECT_TRUE(Shows(at(-3, 2), {0.25f, 0.5f, 0.5f}));
  EXPECT_TRUE(Shows(at(-4.5f, 0), kBlue));
  // So is such a floor alone, and an opaque one hides it.
  light.node().SetActive(false);
  Capture();
  EXPECT_TRUE(Shows(at(-3, 2), {0.25f, 0, 0.5f}));
  floor.SetColor(kWhite);
  Capture();
  EXPECT_TRUE(Shows(at(-3, 2), {0.5f, 0, 0}));
  EXPECT_TRUE(Shows(at(0, 0), {0.1f, 0, 0}));
  light.node().SetActive(true);

  // A light that lies over other texels of its picture than the floor over its own is read at its own: half of it
  // dim, and turned over.
  Bitmap halves = Bitmap::Filled(8, 4, kGreen);
  for (int row = 0; row < 4; ++row) {
    for (int column = 4; column < 8; ++column) halves.pixels[static_cast<std::size_t>(row * 8 + column) * 4 + 1] = 51;
  }
  light.SetPicture(Picture::FromBitmap(halves));
  Capture();
  const bool brightOnTheLeft = static_cast<bool>(Shows(at(-3, 2), {0.5f, 0.5f, 0}));
  EXPECT_TRUE(Shows(at(brightOnTheLeft ? 3 : -3, 2), {0.5f, 0.1f, 0}));
  light.flipX = true;
  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 2);
  EXPECT_TRUE(Shows(at(brightOnTheLeft ? 3 : -3, 2), {0.5f, 0.5f, 0}));
  EXPECT_TRUE(Shows(at(brightOnTheLeft ? -3 : 3, 2), {0.5f, 0.1f, 0}));
}

// Copies of one mesh tinted and glowing alike take both from the draw, and copies that differ each from their own;
// either way they share a draw call and each shows its own colours, from one frame to the next.
TEST_F(Drawing, CopiesOfAMeshShowTheirOwnTintAndGlowWhetherAlikeOrNot) {
  const Camera& camera = Put<Camera>(world_.scene(), {});
  const auto plate = Plate({0.5f, 0.5f, 0.5f});
  MeshView& left = Put<MeshView>(world_.scene(), {-2.5f, 0, 10}, plate);
  MeshView& right = Put<MeshView>(world_.scene(), {2.5f, 0, 10}, plate);
  const auto at = [&](float x) { return camera.WorldToScreen({x, 0, 10}); };
  struct Look {
    Color tint, glow;
  };
  const Look plain{kWhite, kClear}, warm{{1, 0.4f, 0.4f}, {0, 0.2f, 0}}, red{{2, 0, 0}, kClear},
      blue{kWhite, {0, 0, 0.3f}};
  // The plate shines by itself: each copy shows its colour times its tint, and its glow added.
  const auto shown = [](const Look& look) { return Color(0.5f, 0.5f, 0.5f) * look.tint + look.glow; };
  const std::pair<Look, Look> frames[] = {{plain, plain}, {warm, warm}, {red, blue}, {blue, red}, {warm, warm}};
  for (const auto& [leftLook, rightLook] : frames) {
    left.SetColor(leftLook.tint);
    left.look.emission = leftLook.glow;
    right.SetColor(rightLook.tint);
    right.look.emission = rightLook.glow;
    Capture();
    EXPECT_EQ(window_.stats().drawCalls, 1);
    EXPECT_TRUE(Shows(at(-2.5f), shown(leftLook)));
    EXPECT_TRUE(Shows(at(2.5f), shown(rightLook)));
  }
}

// A mesh is filled without blending only where every pixel of it comes out opaque; anything that lets the camera's
// background through is blended over it.
TEST_F(Drawing, AMeshIsFilledWithoutBlendingOnlyWhereEveryPixelOfItComesOutOpaque) {
  Camera& camera = Put<Camera>(world_.scene(), {});
  camera.background = kBlue;
  MeshView& plate = Put<MeshView>(world_.scene(), {0, 0, 5}, Plate(kRed));
  const Vec2 at = camera.WorldToScreen({0, 0, 5});
  // Under a skin, a black plate is a grey of 0.7.
  const Color halfGreen{0, 0.5f, 0, 0.5f};
  // A page whose one picture lies beside clear texels that smooth filtering reads in at its edge.
  Bitmap page = Bitmap::Clear(8, 4);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) std::fill_n(&page.pixels[(row * 8 + column) * 4], 4, 255);
  }
  const auto pageTexture = std::make_shared<Texture>("page", page);
  const struct {
    const char* what;
    Color corners, tint;
    Picture skin;
    bool unblended;
    Color shown;
  } cases[] = {
      {"plain", kRed, kWhite, {}, true, kRed},
      {"an opaque skin", kBlack, kWhite, Plain(kGreen), true, {0, 0.7f, 0}},
      {"a half-clear skin", kBlack, kWhite, Plain(halfGreen), false, {0, 0.18f, 0.5f}},
      {"half-clear corners", kRed.WithAlpha(0.5f), kWhite, {}, false, {0.5f, 0, 0.5f}},
      {"a fading copy", kRed, kWhite.WithAlpha(0.5f), {}, false, {0.5f, 0, 0.5f}},
      {"a skin beside clear texels",
       kBlack,
       kWhite,
       Picture({.texture = pageTexture, .width = 4, .height = 4, .size = Vec2(4)}),
       false,
       {0.7f, 0.7f, 0.7f}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.what);
    plate.SetMesh(Plate(one.corners));
    plate.SetColor(one.tint);
    plate.look.skin = one.skin;
    Capture();
    EXPECT_EQ(window_.stats().unblendedMeshes, one.unblended ? 1 : 0);
    EXPECT_TRUE(Shows(at, one.shown));
  }
}

// Drawn unblended, an opaque mesh leaves the pixels that it would blended over black: its colours, its picture and
// the share of the light that its half-glowing corners take come out the same.
TEST_F(Drawing, AnOpaqueMeshLooksAsItWouldBlended) {
  Camera& camera = Put<Camera>(world_.scene(), {});
  camera.background = kBlack;
  MeshView& plate = Put<MeshView>(world_.scene(), {0, 0, 5}, Plate(kRed));
  plate.node().SetRotation(Quat(Vec3(0.4f, 0.6f, 0)));
  const auto halfGlowing = [](Color color, float glow) {
    std::vector<MeshVertex> corners = Plate(color)->vertices();
    for (MeshVertex& corner : corners) corner.glow = glow;
    return std::make_shared<Mesh>(corners, Plate(color)->indices());
  };
  const Color colour{0.6f, 0.3f, 0.2f};
  // The most that two pictures differ by in any channel, in 255ths.
  const auto difference = [](const Bitmap& one, const Bitmap& other) {
    int most = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
      if (i % 4 != 3) most = std::max(most, std::abs(int{one.pixels[i]} - int{other.pixels[i]}));
    }
    return most;
  };
  for (const Picture& skin : {Picture(), Plain({0.2f, 0.8f, 0.4f})}) {
    SCOPED_TRACE(skin ? "under a skin" : "in its own colours");
    plate.look.skin = skin;
    plate.SetMesh(halfGlowing(colour, 1));
    Capture();
    const Bitmap glowing = image_;
    plate.SetMesh(halfGlowing(colour.WithAlpha(0.998f), 0.5f));
    Capture();
    EXPECT_EQ(window_.stats().unblendedMeshes, 0);
    const Bitmap blended = image_;
    plate.SetMesh(halfGlowing(colour, 0.5f));
    Capture();
    EXPECT_EQ(window_.stats().unblendedMeshes, 1);
    EXPECT_LE(difference(image_, blended), 1);
    // The light's share shows: half lit is not the same as shining by itself.
    EXPECT_GT(difference(image_, glowing), 10);
  }
}

TEST_F(Drawing, PartsDrawnOnceEachJoinIntoOneDrawCallAndLookAsTheyWouldAlone) {
  const Camera& camera = Put<Camera>(world_.scene(), {});
  Node& figure = world_.scene().AddChild("figure");
  figure.SetPosition({0, 0, 10});
  Put<MeshView>(figure, {-2.5f, 0, 0}, Plate(kRed));
  Put<MeshView>(figure, {0, 0, 0}, Plate(kGreen));
  std::vector<MeshVertex> corners = Plate(kBlue)->vertices();
  for (MeshVertex& corner : corners) corner.flap = {0.6f, 0, 0};
  Put<MeshView>(figure, {2.5f, 0, 0}, std::make_shared<Mesh>(corners, Plate(kBlue)->indices())).swim.SetPhase(0.25f);
  const auto at = [&](float x) { return camera.WorldToScreen({x, 0, 10}); };
  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 1);
  EXPECT_TRUE(Shows(at(-2.5f), kRed));
  EXPECT_TRUE(Shows(at(0.5f), kGreen));
  EXPECT_TRUE(Shows(at(3.9f), kBlue));
  EXPECT_TRUE(Shows(at(1.8f), kBlack));

  // Parts in one skin join apart from the rest, and a part tinted on its own stays alone.
  const Picture stone = Plain(kGreen);
  figure.Child(0).Need<MeshView>().look.skin = stone;
  figure.Child(1).Need<MeshView>().look.skin = stone;
  figure.Child(2).Need<MeshView>().SetColor({0.5f, 0.5f, 0.5f});
  Capture();
  EXPECT_EQ(window_.stats().drawCalls, 2);
  EXPECT_TRUE(Shows(at(-2.5f), {0, 0.82f, 0}));
  EXPECT_TRUE(Shows(at(0.5f), {0, 0.935f, 0}));
  EXPECT_TRUE(Shows(at(3.9f), {0, 0, 0.5f}));
}

// A closed mesh shows the fronts of its triangles only. This one is turned inside out, so that the triangle nearer
// the eye faces away: red behind a green one that faces the eye. Drawn from the front only, it shows green to every
// camera; mirrored, its triangles turn the other way round, and it is drawn from both sides.
TEST_F(Drawing, AClosedMeshShowsTheFrontsOfItsTrianglesOnly) {
  const auto closed = Shutter(true);
  const auto open = Shutter(false);

  Camera& camera = Put<Camera>(world_.scene(), {});
  camera.halfHeight = 4;
  MeshView& view = Put<MeshView>(world_.scene(), {0, 0, 5}, closed);
  Node& shutter = view.node();
  const auto shows = [&](const Color& colour) {
    Capture();
    EXPECT_TRUE(Shows(camera.WorldToScreen(shutter.WorldPosition()), colour));
  };
  for (const auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
    SCOPED_TRACE(static_cast<int>(projection));
    camera.projection = projection;
    camera.node().SetPosition(Vec3(0));
    camera.node().SetEuler(Vec3(0));
    shutter.SetPosition({0, 0, 5});
    shutter.SetEuler(Vec3(0));
    shutter.SetScale(1);
    view.SetMesh(closed);
    shows(kGreen);
    // Both turned about, looking the other way.
    camera.node().SetEuler({0, 180, 0});
    shutter.SetPosition({0, 0, -5});
    shutter.SetEuler({0, 180, 0});
    shows(kGreen);
    shutter.SetScale(Vec3(-1, 1, 1));
    shows(kRed);
    shutter.SetScale(1);
    view.SetMesh(open);
    shows(kRed);
  }
}

TEST_F(Drawing, ViewsThatShareCutsDrawTheSameOneByTheLongestOfTheFrameBefore) {
  const Camera& camera = Put<Camera>(world_.scene(), {});
  const auto cuts = std::make_shared<MeshCuts>(Plate(kGreen), 100);
  MeshView& large = Put<MeshView>(world_.scene(), {-2, 0, 5}, Plate(kRed));
  MeshView& small = Put<MeshView>(world_.scene(), {6, 0, 40}, large.mesh());
  large.cuts = small.cuts = cuts;
  const auto shows = [&](const Color& colour) {
    EXPECT_TRUE(Shows(camera.WorldToScreen(large.node().WorldPosition()), colour));
    EXPECT_TRUE(Shows(camera.WorldToScreen(small.node().WorldPosition()), colour));
    EXPECT_EQ(window_.stats().batches, 1);
  };
  // Nothing was seen before the first frame; from the second on, the large view keeps both fine.
  Capture();
  shows(kGreen);
  Capture();
  shows(kRed);
  large.node().SetPosition({-12, 0, 60});
  Capture();
  shows(kRed);
  Capture();
  shows(kGreen);
}

TEST_F(Drawing, CamerasLieOverEachOtherAndShowTheirOwnLayers) {
  Camera& upper = Put<Camera>(world_.scene(), {});
  upper.order = 1;
  upper.layers = 1 << 9;
  Camera& lower = Put<Camera>(world_.scene(), {});
  lower.background = kBlue;
  lower.layers = 1;
  Put<MeshView>(world_.scene(), {0, 0, 5}, Plate(kRed));
  Node& sign = Put<Canvas>(world_.scene(), {0, 0, 20}, Canvas::Space::World).node();
  sign.SetLayer(9);
  Square(sign, {}, Plain(kGreen), 2);
  Put<MeshView>(NewCanvas(), {100, 100, 0}, Plate(kWhite)).node().SetScale(20);
  Capture();
  EXPECT_TRUE(Shows({640, 360}, kGreen));
  EXPECT_TRUE(Shows({740, 360}, kRed));
  EXPECT_TRUE(Shows({1000, 360}, kBlue));
  EXPECT_TRUE(Shows({115, 115}, kWhite));
}

TEST_F(Drawing, ABackdropIsPaintedOnceAndLooksAsItsLayersWouldAlone) {
  Camera& camera = Put<Camera>(world_.scene(), {});
  camera.background = kBlue;
  Node& sea = world_.scene().AddChild("sea");
  sea.Add<Backdrop>();
  Square(sea, {0, 0, 30}, Plain(kRed), 100).SetColor({1, 1, 1, 0.5f});
  Sprite& reef = Square(sea, {-6, 0, 20}, Plain(kGreen), 4);
  Node& mesh = Put<MeshView>(world_.scene(), {3, 2, 5}, Plate(kWhite)).node();
  Square(world_.scene(), {4, -2, 10}, Plain(kGreen), 1);
  const auto at = [&](Vec3 point) { return camera.WorldToScreen(point); };
  const auto looks = [&] {
    EXPECT_TRUE(Shows({1200, 700}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(at({-6, 0, 20}), kGreen));
    EXPECT_TRUE(Shows(at({4, -2, 10}), kGreen));
  };
  // Smoothed, with a mesh in front, and plain.
  for (const bool smoothed : {true, false}) {
    mesh.SetActive(smoothed);
    reef.SetColor(kWhite);
    Capture();
    EXPECT_EQ(window_.stats().backdrops, 1);
    looks();
    if (smoothed) EXPECT_TRUE(Shows(at({3, 2, 5}), kWhite));
    Capture();
    EXPECT_EQ(window_.stats().backdrops, 0);
    looks();
    reef.SetColor({0, 0, 0, 1});
    Capture();
    EXPECT_EQ(window_.stats().backdrops, 1);
    EXPECT_TRUE(Shows(at({-6, 0, 20}), kBlack));
  }

  // A visual that lies further off than part of the backdrop keeps its place among the layers.
  reef.SetColor(kWhite);
  Square(world_.scene(), {-6, 0, 25}, Plain(kRed), 8);
  Capture();
  EXPECT_EQ(window_.stats().backdrops, 1);
  EXPECT_TRUE(Shows(at({-6, 0, 20}), kGreen));
  EXPECT_TRUE(Shows(at({-6, 3.5f, 25}), kRed));
  EXPECT_TRUE(Shows({1200, 700}, {0.5f, 0, 0.5f}));
}

// A frame of meshes, drawn unsmoothed as for a window on the processor, lays its still backdrop pixel for pixel: it is
// the frame drawn with the backdrop's layers among its own shapes; and a mesh whose corners let what lies under it
// through shows the backdrop through it.
TEST_F(Drawing, AFrameOfMeshesDrawnForTheWindowLaysItsBackdropPixelForPixel) {
  Camera& camera = Put<Camera>(world_.scene(), {});
  camera.background = kBlue;
  Node& sea = world_.scene().AddChild("sea");
  Backdrop& backdrop = sea.Add<Backdrop>();
  // Texels of many colours, which a picture laid a pixel aside or turned over would not match at their edges.
  Bitmap speckled = Bitmap::Filled(256, 256, kBlack);
  for (std::size_t i = 0; i < speckled.pixels.size(); ++i) {
    if (i % 4 != 3) speckled.pixels[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
  }
  Square(sea, {0, 0, 30}, Picture::FromBitmap(speckled), 100).SetColor({1, 1, 1, 0.75f});
  Square(sea, {-6, 0, 20}, Plain(kGreen), 4);
  Node& plate = Put<MeshView>(world_.scene(), {3, 2, 5}, Plate(kWhite)).node();
  const auto drawn = [&] { return DrawnForTheWindow(); };
  const std::vector<std::uint8_t> laid = drawn();
  EXPECT_EQ(window_.stats().backdrops, 1);
  backdrop.SetEnabled(false);
  const std::vector<std::uint8_t> withTheFrame = drawn();
  EXPECT_EQ(window_.stats().backdrops, 0);
  ASSERT_EQ(laid.size(), withTheFrame.size());
  // The picture painted apart and the frame round a texel's blend apart by a level at most.
  int differ = 0;
  for (std::size_t i = 0; i < laid.size(); ++i) differ += std::abs(laid[i] - withTheFrame[i]) > 1;
  EXPECT_EQ(differ, 0);

  // Half of a red mesh's light, where its corners are half opaque, and half of the backdrop's under it.
  backdrop.SetEnabled(true);
  plate.SetActive(false);
  const std::vector<std::uint8_t> bare = drawn();
  std::vector<MeshVertex> corners;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    corners.push_back({.position = {corner, 0}, .color = {1, 0, 0, 0.5f}, .glow = 1});
  }
  Put<MeshView>(world_.scene(), {-2, -1, 6},
                std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
  // The image holds a frame of another sea before, which nothing of this one may show.
  sea.SetActive(false);
  drawn();
  sea.SetActive(true);
  const std::vector<std::uint8_t> seenThrough = drawn();
  int under = 0, wrong = 0;
  for (std::size_t i = 0; i < bare.size(); i += 4) {
    if (std::equal(&bare[i], &bare[i + 3], &seenThrough[i])) continue;
    ++under;
    const std::array<int, 3> half{(255 + bare[i]) / 2, bare[i + 1] / 2, bare[i + 2] / 2};
    for (std::size_t channel = 0; channel < 3; ++channel)
      wrong += std::abs(seenThrough[i + channel] - half[channel]) > 1;
  }
  EXPECT_GT(under, 1000);
  EXPECT_EQ(wrong, 0);
}

// Frames of meshes over the same still backdrop go in turns to two images, into which the backdrop's picture is copied
// ahead on the maker's thread: each looks as the frame with the picture copied on the device's own thread does, and
// nothing of the frame that its image held before shows, nor of a backdrop painted again.
TEST_F(Drawing, FramesOfMeshesOverAStillBackdropLookTheSameWhenItIsLaidAhead) {
  Camera& camera = Put<Camera>(world_.scene(), {});
  camera.background = kBlue;
  Node& sea = world_.scene().AddChild("sea");
  sea.Add<Backdrop>();
  Bitmap speckled = Bitmap::Filled(256, 256, kBlack);
  for (std::size_t i = 0; i < speckled.pixels.size(); ++i) {
    if (i % 4 != 3) speckled.pixels[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
  }
  Sprite& floor = Square(sea, {0, 0, 30}, Picture::FromBitmap(speckled), 100);
  Square(sea, {-6, 0, 20}, Plain(kGreen), 4);
  // Large enough that each frame is drawn whole, not in the parts that changed.
  Node& plate = Put<MeshView>(world_.scene(), {0, 0, 5}, Plate(kWhite)).node();
  plate.SetScale(6);
  const std::array<Vec3, 3> places{Vec3(-3, 2, 5), Vec3(3, -2, 5), Vec3(0, 3, 6)};
  // The first two frames copy the picture themselves: the first paints it, and only its end lays it ahead.
  std::vector<std::vector<std::uint8_t>> seen;
  std::vector<int> laidAhead;
  for (int frame = 0; frame < 7; ++frame) {
    plate.SetPosition(places[frame % 3]);
    seen.push_back(DrawnForTheWindow());
    laidAhead.push_back(window_.stats().backdropLaidAhead);
    EXPECT_EQ(window_.stats().regions, 0);
  }
  EXPECT_EQ(laidAhead, (std::vector<int>{0, 0, 1, 1, 1, 1, 1}));
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
  for (int frame = 3; frame < 7; ++frame) EXPECT_EQ(seen[frame], seen[frame - 3]) << "frame " << frame;

  // A backdrop painted again is copied by the frame that paints it, and laid ahead from the next one on.
  floor.SetColor({1, 0.5f, 0.5f, 1});
  plate.SetPosition(places[0]);
  const std::vector<std::uint8_t> repainted = DrawnForTheWindow();
  EXPECT_EQ(window_.stats().backdrops, 1);
  EXPECT_EQ(window_.stats().backdropLaidAhead, 0);
  EXPECT_NE(repainted, seen[0]);
  plate.SetPosition(places[1]);
  DrawnForTheWindow();
  plate.SetPosition(places[0]);
  EXPECT_EQ(DrawnForTheWindow(), repainted);
  EXPECT_EQ(window_.stats().backdropLaidAhead, 1);
}

// While the camera moves, as a boss's stamp shakes it, the backdrop's layers are drawn with the frame and look as the
// picture painted for that place would; the picture of the camera at rest is kept, and laid again once it is back.
TEST_F(Drawing, ABackdropUnderAMovingCameraIsDrawnWithTheFrameAndKeptForItsRest) {
  Camera& camera = Put<Camera>(world_.scene(), {});
  camera.background = kBlue;
  Node& sea = world_.scene().AddChild("sea");
  sea.Add<Backdrop>();
  Square(sea, {0, 0, 30}, Plain(kRed), 100).SetColor({1, 1, 1, 0.5f});
  Square(sea, {-6, 0, 20}, Plain(kGreen), 4);
  Sprite& light = Square(sea, {-3, 0, 25}, Plain(kGreen), 8);
  light.blend = Blend::Add;
  light.SetColor({1, 1, 1, 0.5f});
  // Nearer, over part of the sea; no mesh, so that the frames are not smoothed, as in play.
  Square(world_.scene(), {-5, 1, 10}, Plain(kWhite), 3);
  Capture();
  EXPECT_EQ(window_.stats().backdrops, 1);
  const Bitmap atRest = image_;
  for (const Vec3& place : {Vec3(0.3f, 0.2f, 0), Vec3(-0.25f, 0.1f, 0), Vec3(0)}) {
    camera.node().SetPosition(place);
    Capture();
    EXPECT_EQ(window_.stats().backdrops, 0);
    // A window of its own sees the camera first there, and paints the picture for it.
    Window painted({.offscreen = true});
    EXPECT_LE(MostApart(image_, painted.Capture(world_)), kPartRounding) << place.x;
    EXPECT_EQ(painted.stats().backdrops, 1);
  }
  Capture();
  EXPECT_EQ(window_.stats().backdrops, 0);
  EXPECT_TRUE(image_.pixels == atRest.pixels);
}

// Under a camera, a large sprite whose picture shows clear texels around a shape draws only within that shape's
// outline once its page is on the device, flipped or not, and looks as its whole quad does, but for a level of 255 in a
// few pixels; an opaque picture, and one drawn over a few pixels, keep their quads.
TEST_F(Drawing, ALargeSpriteUnderACameraFillsOnlyTheOutlineOfWhatItShows) {
  // A page of two pictures: a diamond over clear texels, and an opaque square beside it.
  constexpr int kSide = 160;
  Bitmap page = Bitmap::Clear(2 * kSide + 8, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      std::uint8_t* diamond = &page.pixels[static_cast<std::size_t>(y * page.width + x) * 4];
      if (std::abs(x - kSide / 2) + std::abs(y - kSide / 2) < kSide / 2 - 4) {
        diamond[0] = static_cast<std::uint8_t>(x);
        diamond[1] = static_cast<std::uint8_t>(255 - y);
        diamond[3] = 255;
      }
      std::uint8_t* square = &page.pixels[static_cast<std::size_t>(y * page.width + x + kSide + 8) * 4];
      square[0] = square[3] = 255;
    }
  }
  Put<Camera>(world_.scene(), {}).background = kBlue;
  Sprite& sprite = Put<Sprite>(world_.scene(), {-6, 0, 30});
  sprite.size = Vec2(16);
  sprite.SetColor({1, 1, 1, 0.8f});
  Sprite& beside = Put<Sprite>(world_.scene(), {8, 0, 30});
  beside.size = Vec2(16);

  for (const bool flipped : {false, true}) {
    // A page that no device holds yet.
    const auto texture = std::make_shared<Texture>("outlined", page.width, page.height, [page] { return page; });
    const auto pictureAt = [&](int x) {
      return Picture({.texture = texture, .x = x, .width = kSide, .height = kSide, .size = Vec2(kSide)});
    };
    sprite.SetPicture(pictureAt(0));
    beside.SetPicture(pictureAt(kSide + 8));
    sprite.flipX = flipped;
    Window whole({.offscreen = true});
    const Bitmap drawnWhole = whole.Capture(world_);
    EXPECT_EQ(whole.stats().triangles, 4) << "the page was not on a device yet";
    Capture();
    // The diamond in a few more corners than its quad, the square as a quad.
    EXPECT_GT(window_.stats().triangles, 4);
    EXPECT_LE(window_.stats().triangles, 8);
    int differ = 0, most = 0;
    for (std::size_t i = 0; i < image_.pixels.size(); ++i) {
      differ += std::abs(image_.pixels[i] - drawnWhole.pixels[i]) > 1;
      most = std::max(most, std::abs(image_.pixels[i] - drawnWhole.pixels[i]));
    }
    // Its triangles interpolate the picture's places a rounding apart from the quad's two, here and there, and the
    // quad alone is filled eight bits a channel.
    EXPECT_LE(most, kPartRounding) << flipped;
    EXPECT_LT(differ, 100) << flipped;
  }
  // Drawn over a few pixels, the outline's corners would cost more than the clear pixels left out.
  sprite.node().SetPosition({-6, 0, 3000});
  Capture();
  EXPECT_EQ(window_.stats().triangles, 4);
}

// The screen's canvases alone may begin with a still backdrop too, painted over black once; what moves over it is
// drawn in parts, and the screen looks as it would with the backdrop's layers drawn in every frame.
TEST_F(Drawing, AScreenOfCanvasesLaysItsBackdropAndLooksAsItsLayersWouldAlone) {
  Node& canvas = NewCanvas();
  Node& sea = canvas.AddChild("sea");
  Backdrop& backdrop = sea.Add<Backdrop>();
  Square(sea, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  Square(sea, {300, 300, 0}, Plain(kRed), 200).SetColor({1, 1, 1, 0.5f});
  Sprite& fish = Square(canvas, {600, 400, 0}, Plain(kGreen), 40);
  Square(canvas, {640, 360, 0}, Plain({0, 0, 0, 0.5f}), 300);
  // Where an opaque shape fills the cells that change, the backdrop is not laid.
  Square(canvas, {600, 420, 0}, Plain(kRed), 100);
  Capture();
  EXPECT_EQ(window_.stats().backdrops, 1);
  SwimOverTheBackdrop(fish, 7);
  EXPECT_TRUE(Shows({1200, 700}, kBlue));
  EXPECT_TRUE(Shows({300, 300}, {0.5f, 0, 0.5f}));
  backdrop.SetEnabled(false);
  EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels) << "it looks as if drawn alone";
}

// A still picture over the backdrop and what swims on it is laid into the backdrop, and what it lies over is drawn as
// seen through it: the screen looks as it would with the picture drawn over them in every frame, within a level's
// rounding, also where a shape under it draws the picture's own texture small.
TEST_F(Drawing, AVeilOverTheBackdropIsLaidIntoItAndWhatSwimsUnderItLooksAsIfDrawnOverThem) {
  // Dark and clear in turns, across and down, and a red that shows where it is read from the wrong place.
  Bitmap shading = Bitmap::Filled(64, 36, kBlack);
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float a = 0.15f + 0.8f * static_cast<float>((x * 7 + y * 3) % 16) / 15;
      std::uint8_t* pixel = &shading.pixels[static_cast<std::size_t>(y * 64 + x) * 4];
      pixel[0] = static_cast<std::uint8_t>(std::lround(255 * a * (x % 5 == 0 ? 1.0f : 0.1f)));
      pixel[3] = static_cast<std::uint8_t>(std::lround(255 * a));
    }
  }
  const Picture veilPicture = Picture::FromBitmap(std::move(shading));
  Node& canvas = NewCanvas();
  Node& sea = canvas.AddChild("sea");
  sea.Add<Backdrop>();
  Square(sea, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  Square(canvas, {200, 600, 0}, veilPicture, 12);
  Sprite& fish = Square(canvas, {600, 400, 0}, Plain(kGreen), 60);
  Square(canvas, {300, 200, 0}, Plain({1, 1, 1, 0.5f}), 90);
  Node& shade = canvas.AddChild("shade");
  Backdrop& veil = shade.Add<Backdrop>();
  Square(shade, {640, 360, 0}, veilPicture, 1280).size = Vec2(1280, 720);
  shade.SetOpacity(0.7f);
  // Over the veil, and not seen through it.
  Square(canvas, {1000, 200, 0}, Plain(kRed), 80);
  const auto apart = [](const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) most = std::max(most, std::abs(a.pixels[i] - b.pixels[i]));
    return most;
  };

  Capture();
  const int drawCalls = window_.stats().drawCalls;
  SwimOverTheBackdrop(fish, 9);
  EXPECT_TRUE(Shows({1000, 200}, kRed));
  veil.SetEnabled(false);
  Window alone({.offscreen = true});
  EXPECT_LE(apart(image_, alone.Capture(world_)), kPartRounding) << "it looks as if drawn over them";
  EXPECT_EQ(alone.stats().drawCalls, drawCalls + 1) << "the veil is laid, not drawn";
}

// Light added over the backdrop is cut at full white before a veil over it darkens it, as seen through the veil it
// would not be: the veil is then drawn over it as usual.
TEST_F(Drawing, AVeilOverAddedLightIsDrawnOverItAsUsual) {
  Node& canvas = NewCanvas();
  Node& sea = canvas.AddChild("sea");
  sea.Add<Backdrop>();
  Square(sea, {640, 360, 0}, Plain(kWhite), 1280).size = Vec2(1280, 720);
  Square(canvas, {600, 400, 0}, Plain(kWhite), 100).blend = Blend::Add;
  Node& shade = canvas.AddChild("shade");
  Backdrop& veil = shade.Add<Backdrop>();
  Square(shade, {640, 360, 0}, Plain({0, 0, 0, 0.5f}), 1280).size = Vec2(1280, 720);
  Capture();
  EXPECT_TRUE(Shows({600, 400}, {0.5f, 0.5f, 0.5f}));
  const int drawCalls = window_.stats().drawCalls;
  veil.SetEnabled(false);
  Window alone({.offscreen = true});
  EXPECT_TRUE(image_.pixels == alone.Capture(world_).pixels) << "it looks as if drawn over it";
  EXPECT_EQ(alone.stats().drawCalls, drawCalls);
}

// The pieces of a part of a frame that a batch is drawn in around what hides it never overlap: a translucent batch
// drawn twice over the same pixels would blend twice.
TEST_F(Drawing, NoPixelOfAFrameDrawnInPartsIsBlendedTwice) {
  const auto cell = [](int column, int row, int columns, int rows) {
    return Rect{Vec2(32.0f * column + 4, 32.0f * row + 4),
                Vec2(32.0f * (column + columns) - 4, 32.0f * (row + rows) - 4)};
  };
  // A veil over a block of cells, seen between opaque squares in one cell, a bar above it and one cell above the bar
  // (joining the two single cells first would reach into the bar), and in two far corners; over the sea's backdrop,
  // under a shade that changes over the whole block in every frame.
  Node& canvas = NewCanvas();
  Node& sea = canvas.AddChild("sea");
  sea.Add<Backdrop>();
  Square(sea, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  Square(canvas, {160, 80, 0}, Plain({1, 1, 1, 0.5f}), 320).size = Vec2(320, 160);
  const auto hide = [&](int column, int row, int columns, int rows) {
    const Rect at = cell(column, row, columns, rows);
    Square(canvas, {at.centre(), 0}, Plain(kRed), 1).size = at.size() + Vec2(10);
  };
  hide(1, 0, 8, 1);
  hide(8, 1, 2, 2);
  hide(1, 3, 9, 1);
  hide(0, 4, 9, 1);
  Sprite& shade = Square(canvas, {160, 80, 0}, Plain({0, 0, 0, 0.2f}), 320);
  shade.size = Vec2(320, 160);
  Capture();
  for (int frame = 1; frame <= 2; ++frame) {
    shade.SetColor({1, 1, 1, 1 - 0.1f * static_cast<float>(frame)});
    Capture();
    ASSERT_GT(window_.stats().regions, 0);
  }
  EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels) << "it looks as if drawn whole";
}

TEST_F(Drawing, ABackdropThatDimsIsPaintedOnceAndLooksAsItsLayersDimmedWould) {
  Camera& camera = Put<Camera>(world_.scene(), {});
  camera.background = kBlue;
  Node& sea = world_.scene().AddChild("sea");
  sea.Add<Backdrop>();
  // A far layer that lets the background through, added light, and a near layer over part of both.
  Sprite& far = Square(sea, {0, 0, 30}, Plain(kRed), 100);
  Sprite& light = Square(sea, {-3, 0, 25}, Plain(kGreen), 8);
  light.blend = Blend::Add;
  light.SetColor({1, 1, 1, 0.5f});
  Sprite& near = Square(sea, {-3, 0, 20}, Plain(kWhite), 2);
  Node& mesh = Put<MeshView>(world_.scene(), {3, 2, 5}, Plate(kWhite)).node();
  const auto shade = [&](float far_, float near_) {
    far.SetColor({far_, far_, far_, 0.5f});
    near.SetColor({near_, near_, near_, 0.5f});
  };
  const auto at = [&](Vec3 point) { return camera.WorldToScreen(point); };
  const auto apart = [](const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) most = std::max(most, std::abs(a.pixels[i] - b.pixels[i]));
    return most;
  };
  // The greys of the far and the near layer, and the pictures painted from the shapes: both pictures when the sea
  // first dims, none as it dims on, one whole where the layers do not share a grey.
  struct Step {
    float far, near;
    int painted;
  };
  constexpr Step kSteps[] = {{1, 1, 1},       {0.6f, 0.6f, 2}, {0.3f, 0.3f, 0}, {0.1f, 0.1f, 0},
                             {0.5f, 0.1f, 1}, {0.4f, 0.4f, 2}, {1, 1, 1}};
  for (const bool smoothed : {true, false}) {
    mesh.SetActive(smoothed);
    std::vector<Bitmap> dimmed;
    for (const Step& step : kSteps) {
      shade(step.far, step.near);
      Capture();
      EXPECT_EQ(window_.stats().backdrops, step.painted) << step.far << " " << step.near;
      const float s = step.far, n = step.near;
      EXPECT_TRUE(Shows({1200, 700}, {0.5f * s, 0, 0.5f})) << s;
      EXPECT_TRUE(Shows(at({-6, 0, 25}), {0.5f * s, 0.5f, 0.5f})) << s;
      EXPECT_TRUE(Shows(at({-3, 0, 20}), {0.5f * n + 0.25f * s, 0.5f * n + 0.25f, 0.5f * n + 0.25f})) << s;
      dimmed.push_back(image_);
    }
    // Pixel for pixel as the picture painted whole, as where the layers' greys differ by a little that shows in no
    // pixel, but for rounding.
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
      shade(kSteps[i].far, kSteps[i].near - 1e-3f);
      Capture();
      EXPECT_EQ(window_.stats().backdrops, 1);
      EXPECT_LE(apart(dimmed[i], image_), 2) << kSteps[i].far << " " << kSteps[i].near << " smoothed " << smoothed;
    }
  }
}

TEST_F(Drawing, AFrameDrawsAgainOnlyWhereItChangedAndLooksAsIfDrawnWhole) {
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  Sprite& near = Square(canvas, {200, 200, 0}, Plain(kRed), 60);
  Sprite& far = Square(canvas, {1000, 500, 0}, Plain(kGreen), 40);
  Sprite& veil = Square(canvas, {640, 360, 0}, Plain(kWhite), 1280);
  veil.size = Vec2(1280, 720);
  veil.SetColor({1, 1, 1, 0.25f});
  Window whole{{.offscreen = true}};
  const auto looksWhole = [&] { return MostApart(image_, whole.Capture(world_)) <= kPartRounding; };

  Capture();
  EXPECT_EQ(window_.stats().regions, 0);
  Capture();
  EXPECT_EQ(window_.stats().kept, 1);
  struct Change {
    const char* what;
    std::function<void()> make;
    int regions;
  };
  const Change changes[] = {
      {"one sprite moves", [&] { near.node().SetPosition({260, 230, 0}); }, 1},
      {"two sprites far apart change",
       [&] {
         near.node().SetPosition({200, 200, 0});
         far.SetColor(kRed);
       },
       2},
      {"a sprite fades out of sight", [&] { far.SetColor({1, 0, 0, 0}); }, 1},
      {"two sprites come to overlap off the cells' lines",
       [&] {
         far.node().SetPosition({1013, 517, 0});
         near.node().SetPosition({1021, 509, 0});
       },
       2},
      {"the one drawn over the other fades", [&] { far.SetColor({1, 0, 0, 0.5f}); }, 1},
      {"they trade places in the drawing", [&] { far.node().SetSiblingIndex(1); }, 1},
      {"what covers everything changes", [&] { veil.SetColor({1, 1, 1, 0.5f}); }, 0},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    Capture();
    EXPECT_EQ(window_.stats().kept, 0);
    EXPECT_EQ(window_.stats().regions, change.regions);
    EXPECT_TRUE(looksWhole());
  }
}

// Within a part, the colour under everything is filled only where no opaque shape covers it: a sprite that leaves
// an opaque square for the bare background, and comes back, leaves nothing of itself behind, under a camera's
// background and under the black of a screen without one.
TEST_F(Drawing, APartClearsItsBackgroundWhereNothingOpaqueCoversIt) {
  Node& canvas = NewCanvas();
  Square(canvas, {320, 360, 0}, Plain(kGreen), 640).size = Vec2(640, 720);
  Sprite& sprite = Square(canvas, {600, 300, 0}, Plain({1, 0, 0, 0.5f}), 80);
  for (const bool camera : {false, true}) {
    SCOPED_TRACE(camera ? "a camera's background" : "black");
    if (camera) Put<Camera>(world_.scene(), {}).background = kBlue;
    Capture();
    for (const float x : {700.0f, 610.0f, 500.0f, 760.0f}) {
      sprite.node().SetPosition({x, 300, 0});
      Capture();
      EXPECT_GT(window_.stats().regions, 0);
      EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels) << "at " << x;
    }
    EXPECT_TRUE(Shows({690, 300}, camera ? kBlue : kBlack));
    EXPECT_TRUE(Shows({560, 300}, kGreen));
  }
}

// A part of a frame drawn in parts sets up only those shapes of a batch that reach into it, and a batch none of whose
// shapes do is not drawn there at all, where a batch would set up all of its shapes for each part it reaches into.
TEST_F(Drawing, APartDrawsOnlyTheShapesOfABatchThatReachIntoIt) {
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  // A row of dots of one picture, one batch, with room between them.
  const Picture dot = Plain(kRed);
  std::vector<Sprite*> row;
  for (int i = 0; i < 8; ++i) row.push_back(&Square(canvas, {60.0f + 150.0f * static_cast<float>(i), 600, 0}, dot, 30));
  Sprite& between = Square(canvas, {435, 600, 0}, Plain(kGreen), 40);
  Window whole{{.offscreen = true}};
  const auto looksWhole = [&] { return image_.pixels == whole.Capture(world_).pixels; };
  Capture();
  EXPECT_EQ(window_.stats().triangles, 2 * (1 + 8 + 1));
  Capture();

  // One dot moves: the background and that dot are set up again, not the rest of the row.
  row[2]->node().SetPosition({365, 605, 0});
  Capture();
  EXPECT_EQ(window_.stats().regions, 1);
  EXPECT_EQ(window_.stats().drawCalls, 2);
  EXPECT_EQ(window_.stats().triangles, 2 * (1 + 1));
  EXPECT_TRUE(looksWhole());
  EXPECT_TRUE(Shows({365, 605}, kRed));
  // What lies between two dots moves: the row's batch reaches into its part, but none of its dots do.
  between.node().SetPosition({440, 595, 0});
  Capture();
  EXPECT_EQ(window_.stats().regions, 1);
  EXPECT_EQ(window_.stats().drawCalls, 2);
  EXPECT_TRUE(looksWhole());
  EXPECT_TRUE(Shows({458, 595}, kGreen));
  EXPECT_TRUE(Shows({418, 595}, kBlue));
}

// A screen with no cached layer lets go of the layers' pictures; a layer that comes back is composed again.
TEST_F(Drawing, ACachedLayerIsComposedAgainAfterASceneWithoutOne) {
  const auto show = [&](bool cached) {
    world_.ReplaceScene(std::make_unique<Node>());
    Node& group = NewCanvas().AddChild("group");
    group.SetPosition({300, 300, 0});
    if (cached) group.Add<CachedLayer>();
    Square(group, {}, Plain(kGreen), 100);
    Square(group, {30, 0, 0}, Plain(kBlue), 40);
    Capture();
  };
  show(true);
  EXPECT_TRUE(Shows({280, 300}, kGreen));
  EXPECT_TRUE(Shows({330, 300}, kBlue));
  show(false);
  show(true);
  EXPECT_TRUE(Shows({280, 300}, kGreen));
  EXPECT_TRUE(Shows({330, 300}, kBlue));
}

TEST_F(Drawing, ACachedLayerLooksAsItsShapesWouldAloneAndMovesAsAWhole) {
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  Sprite& fish = Square(canvas, {300, 300, 0}, Plain(kRed), 60);
  // Over the fish, a group of its own: a veil, an added glow and a patch that covers more.
  Node& group = canvas.AddChild("group");
  group.SetPosition({320, 320, 0});
  CachedLayer& layer = group.Add<CachedLayer>();
  Square(group, {}, Plain(kGreen), 200).SetColor({1, 1, 1, 0.5f});
  Sprite& glow = Square(group, {30, 20, 0}, Plain({1, 0.8f, 0.2f}), 120);
  glow.blend = Blend::Add;
  glow.SetColor({1, 1, 1, 0.4f});
  Square(group, {-40, 10, 0}, Plain(kWhite), 50).SetColor({1, 1, 1, 0.7f});
  ScenePainter painter;
  const auto picture = [&] {
    const std::span<const CachedPicture> layers = painter.Build(world_).layers();
    return layers.empty() ? 0 : layers.front().print;
  };
  const auto fromUncached = [&] { return FromUncached(layer); };

  Capture();
  const std::uint64_t composed = picture();
  EXPECT_NE(composed, 0);
  // Composed once, the group lies over the moving fish as its shapes would, but for the rounding of eight-bit pixels.
  for (const Vec3& at : {Vec3(280, 310, 0), Vec3(340, 290, 0), Vec3(380, 350, 0)}) {
    fish.node().SetPosition(at);
    Capture();
    EXPECT_EQ(window_.stats().regions, 1);
    EXPECT_EQ(picture(), composed);
    const Difference difference = fromUncached();
    EXPECT_LE(difference.most, kPartRounding) << at.x;
  }
  // As it breathes, its picture grows with it, smoothed where its shapes' edges fall between pixels.
  for (const float scale : {1.01f, 1.02f, 1.01f}) {
    group.SetScale(Vec3(scale));
    Capture();
    EXPECT_EQ(picture(), composed) << scale;
    EXPECT_TRUE(Shows({320, 320}, {0.4f, 0.82f, 0.58f})) << scale;
    const Difference difference = fromUncached();
    EXPECT_LT(difference.beyond, 4 * 200 * 5) << scale;
  }
  // At rest it is composed again where it stands.
  Capture();
  EXPECT_NE(picture(), composed);
  EXPECT_LE(fromUncached().most, kPartRounding);
  // A change inside it composes it again.
  glow.SetColor({1, 1, 1, 0.2f});
  Capture();
  EXPECT_LE(fromUncached().most, kPartRounding);
  EXPECT_TRUE(Shows({340, 340}, {0.2f, 0.66f, 0.54f}));

  // Where the atlas has no room left, a group is drawn as usual: two that cover the screen do not both fit.
  for (const char* name : {"first", "second"}) {
    Node& veil = canvas.AddChild(name);
    veil.Add<CachedLayer>();
    Square(veil, {640, 360, 0}, Plain(kWhite), 1280).size = Vec2(1280, 720);
    veil.children().back()->Peek<Sprite>()->SetColor({1, 1, 1, 0.1f});
  }
  Capture();
  EXPECT_EQ(painter.Build(world_).layers().size(), 2);
  EXPECT_LE(fromUncached().most, 1);
  EXPECT_TRUE(Shows({1200, 100}, {0.19f, 0.19f, 0.19f + 0.81f}));
}

TEST_F(Drawing, AGroupPartedByWhatMovesInItLooksAsItsShapesWouldAndHidesWhatLiesUnderIt) {
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  Sprite& fish = Square(canvas, {320, 320, 0}, Plain(kRed), 40);
  // A tile: an opaque back and a half-clear trim, still, and between them, in a window that clips, a sign that moves
  // and a still patch.
  Node& group = canvas.AddChild("tile");
  group.SetPosition({320, 320, 0});
  CachedLayer& layer = group.Add<CachedLayer>();
  Square(group, {}, Plain(kGreen), 200);
  Node& window = group.AddChild("window");
  window.Add<SquareClipper>();
  Node& sign = window.AddChild("sign");
  sign.Add<MovingInLayer>();
  Sprite& dot = Square(sign, {}, Plain(kWhite), 50);
  Square(window, {10, 10, 0}, Plain(kBlue), 60).SetColor({1, 1, 1, 0.5f});
  Square(group, {0, 40, 0}, Plain({1, 0.8f, 0.2f}), 160).SetColor({1, 1, 1, 0.5f});
  Square(group, {-30, -20, 0}, Plain(kRed), 60).SetColor({1, 1, 1, 0.3f});
  ScenePainter painter;
  // The pictures of a frame, and whether its tile's back hides what lies under its middle.
  bool hides = false;
  const auto pictures = [&] {
    const FrameBuilder& frame = painter.Build(world_);
    const std::int32_t by = frame.hidden_by()[static_cast<std::size_t>(DamageGrid::Index(10, 10))];
    hides = by >= 0 && frame.batches()[static_cast<std::size_t>(by)].kind == Batch::Kind::Layers;
    std::vector<std::uint64_t> prints;
    for (const CachedPicture& picture : frame.layers()) prints.push_back(picture.print);
    return prints;
  };
  const auto fromUncached = [&] { return FromUncached(layer).most; };

  Capture();
  Capture();
  const std::vector<std::uint64_t> composed = pictures();
  ASSERT_EQ(composed.size(), 2);
  EXPECT_LE(fromUncached(), kPartRounding);
  struct Change {
    const char* what;
    std::function<void()> make;
    bool drawn;
  };
  const Change changes[] = {
      {"the sign moves", [&] { sign.SetPosition({12, -8, 0}); }, true},
      {"it shines less", [&] { dot.SetColor({1, 1, 1, 0.6f}); }, true},
      {"a fish swims under the tile's back", [&] { fish.node().SetPosition({330, 300, 0}); }, false},
      {"it swims out from under it", [&] { fish.node().SetPosition({450, 300, 0}); }, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    Capture();
    EXPECT_EQ(window_.stats().drawCalls > 0, change.drawn);
    EXPECT_EQ(pictures(), composed);
    EXPECT_TRUE(hides);
    EXPECT_LE(fromUncached(), kPartRounding);
  }
  // As the tile breathes, its still pictures grow with it and go on hiding what lies under its back.
  for (const float scale : {1.01f, 1.02f, 1.01f}) {
    group.SetScale(Vec3(scale));
    EXPECT_EQ(pictures(), composed) << scale;
    EXPECT_TRUE(hides) << scale;
  }

  // Where the atlas has no room for a later picture, its shapes are drawn as usual in its place, and the rest of the
  // group once: a veil over the screen on either side of the sign do not both fit.
  group.SetScale(Vec3(1));
  for (const float shade : {0.1f, 0.2f}) {
    Node& veil = group.AddChild("veil");
    veil.SetPosition({320, 40, 0});
    Square(veil, {}, Plain(kWhite), 1280).size = Vec2(1280, 720);
    veil.children().back()->Peek<Sprite>()->SetColor({1, 1, 1, shade});
    if (shade < 0.15f) group.children().back()->SetSiblingIndex(1);
  }
  Capture();
  Capture();
  EXPECT_EQ(pictures().size(), 1);
  EXPECT_LE(fromUncached(), kPartRounding);
}

TEST_F(Drawing, WhatOpaqueShapesHideAndClearTexelsShowIsNeitherDrawnAgainNorDrawn) {
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  Sprite& under = Square(canvas, {300, 300, 0}, Plain(kRed), 40);
  Square(canvas, {300, 300, 0}, Plain(kGreen), 200);
  // An opaque page over a sprite, which a write makes clear where the sprite lies.
  Sprite& underPage = Square(canvas, {640, 600, 0}, Plain(kRed), 40);
  auto page = std::make_shared<Texture>("page", Bitmap::Filled(128, 128, kWhite));
  Square(canvas, {640, 600, 0}, Picture({.texture = page, .width = 128, .height = 128, .size = Vec2(128)}), 128);
  // A frame of 4 opaque pixels round a clear middle, whose middle slice shows only clear texels.
  Bitmap ring = Bitmap::Filled(64, 64, kWhite);
  for (int y = 4; y < 60; ++y) std::fill_n(ring.pixels.begin() + (y * 64 + 4) * 4, 56 * 4, 0);
  auto texture = std::make_shared<Texture>("ring", 64, 64, [ring] { return ring; });
  Sprite& frame = Square(
      canvas, {900, 400, 0},
      Picture({.texture = texture, .width = 64, .height = 64, .size = Vec2(64), .slice = {16, 16, 16, 16}}), 300);
  Sprite& inFrame = Square(canvas, {900, 400, 0}, Plain(kRed), 40);
  // A window of its own draws each frame whole.
  FrameStats wholeStats;
  const auto looksWhole = [&] {
    Window whole{{.offscreen = true}};
    const Bitmap drawnWhole = whole.Capture(world_);
    wholeStats = whole.stats();
    return image_.pixels == drawnWhole.pixels;
  };

  Capture();
  Capture();
  struct Change {
    const char* what;
    std::function<void()> make;
    bool drawn;
  };
  const Change changes[] = {
      {"a sprite moves under an opaque one", [&] { under.node().SetPosition({320, 280, 0}); }, false},
      {"it comes out from under it", [&] { under.node().SetPosition({430, 300, 0}); }, true},
      {"a sprite moves inside a frame", [&] { inFrame.node().SetPosition({860, 420, 0}); }, true},
      {"the frame goes", [&] { frame.node().SetActive(false); }, true},
      {"a sprite moves under an opaque page", [&] { underPage.node().SetPosition({650, 590, 0}); }, false},
      {"the page turns clear over it", [&] { page->Write(32, 32, Bitmap::Filled(64, 64, {0, 0, 0, 0})); }, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    Capture();
    EXPECT_EQ(window_.stats().drawCalls > 0, change.drawn);
    EXPECT_TRUE(looksWhole());
  }
  // The frame's middle slice is left out; the sliced frame is eight quads.
  frame.node().SetActive(true);
  Capture();
  EXPECT_TRUE(looksWhole());
  EXPECT_TRUE(Shows({860, 420}, kRed));
  EXPECT_TRUE(Shows({900, 400}, kBlue));
  EXPECT_TRUE(Shows({900 - 148, 400}, kWhite));
  EXPECT_TRUE(Shows({650, 590}, kRed));
  EXPECT_TRUE(Shows({640, 650}, kWhite));
  // The page and the sprite seen through it are a quad each.
  EXPECT_EQ(wholeStats.triangles, 2 * (1 + 1 + 1 + 8 + 1 + 2));
}

TEST_F(Drawing, AFrameShownSmallLooksTheSameWhetherItsMiddleIsDrawnOrLeftOut) {
  // Frames of a thin striped rim round a clear middle and round one that is all but clear, shown so small that their
  // middles need the texture's smaller copy: the batch draws their borders from it too, in both.
  const auto frameOf = [](std::uint8_t middle) {
    Bitmap bitmap = Bitmap::Filled(64, 64, kClear);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        std::uint8_t* pixel = bitmap.pixels.data() + (y * 64 + x) * 4;
        if (x >= 16 && x < 48 && y >= 16 && y < 48) {
          std::fill_n(pixel, 4, middle);
        } else if (std::min({x, y, 63 - x, 63 - y}) < 4) {
          std::fill_n(pixel, 4, 255);
          if (y % 2) std::fill_n(pixel, 3, 0);
        }
      }
    }
    return Picture({.texture = std::make_shared<Texture>("frame", 64, 64, [bitmap] { return bitmap; }),
                    .width = 64,
                    .height = 64,
                    .size = Vec2(64),
                    .slice = {16, 16, 16, 16}});
  };
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kBlack), 1280).size = Vec2(1280, 720);
  Square(canvas, {400, 400, 0}, frameOf(0), 44);
  Square(canvas, {800, 400, 0}, frameOf(1), 44);
  Capture();
  // Now the clear middle is known: a window of its own draws the frame whole.
  image_ = Window({.offscreen = true}).Capture(world_);
  const auto pixel = [&](int x, int y) {
    const auto at = image_.pixels.begin() + ((static_cast<int>(kScreenHeight) - y) * image_.width + x) * 4;
    return std::vector<std::uint8_t>(at, at + 4);
  };
  for (int y = 395; y <= 405; ++y) {
    for (int x = 376; x < 386; ++x) ASSERT_EQ(pixel(x, y), pixel(x + 400, y)) << x << "," << y;
  }
}

// A picture from outside that is decoded ahead is one picture, not a page: shown at an eighth of its size, it looks as
// one decoded at once does, from the same smaller copies.
TEST_F(Drawing, APictureDecodedAheadIsShownSmallAsOneDecodedAtOnce) {
  Bitmap checks = Bitmap::Filled(64, 64, kWhite);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if ((x / 2 + y / 2) % 2) std::fill_n(checks.pixels.data() + (y * 64 + x) * 4, 3, 0);
    }
  }
  const std::string file = checks.EncodePng();
  Node& canvas = NewCanvas();
  const Texture::Runner atOnce = [](const std::function<void()>& job) { job(); };
  Square(canvas, {400, 400, 0}, Picture::Decode(file, "at once"), 11);
  Square(canvas, {800, 400, 0}, Picture::DecodeAhead(file, "ahead", atOnce), 11);
  Capture();
  const auto pixel = [&](int x, int y) {
    const auto at = image_.pixels.begin() + ((static_cast<int>(kScreenHeight) - y) * image_.width + x) * 4;
    return std::vector<std::uint8_t>(at, at + 4);
  };
  for (int y = 396; y <= 404; ++y) {
    for (int x = 396; x <= 404; ++x) ASSERT_EQ(pixel(x, y), pixel(x + 400, y)) << x << "," << y;
  }
}

TEST_F(Drawing, WhenABatchComesToNeedSmallerCopiesItsShapesAreDrawnAgain) {
  Bitmap stripes = Bitmap::Filled(64, 64, kWhite);
  for (int y = 1; y < 64; y += 2) {
    for (int x = 0; x < 64; ++x) std::fill_n(stripes.pixels.data() + (y * 64 + x) * 4, 3, 0);
  }
  const auto texture = std::make_shared<Texture>("stripes", 64, 64, [stripes] { return stripes; });
  Node& canvas = NewCanvas();
  // Squeezed upright, not below half size across, so drawn from the whole texture until the batch needs its copies.
  Sprite& squeezed =
      Square(canvas, {400, 400, 0}, Picture({.texture = texture, .width = 16, .height = 32, .size = Vec2(16, 32)}), 16);
  squeezed.size = Vec2(16, 12);
  Sprite& tiny =
      Square(canvas, {800, 400, 0}, Picture({.texture = texture, .width = 64, .height = 64, .size = Vec2(64)}), 8);
  tiny.node().SetActive(false);
  Capture();
  Capture();
  tiny.node().SetActive(true);
  Capture();
  EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels) << "it looks as if drawn whole";
}

// The shape that makes its batch need the smaller copies moves by a fraction of a pixel, as a pulsing badge does: the
// batch's other shapes, far from it, are not drawn again, and the screen looks as if drawn whole.
TEST_F(Drawing, AShapeDrawnSmallMovesWithoutDrawingTheRestOfItsBatchAgain) {
  Bitmap stripes = Bitmap::Filled(64, 64, kWhite);
  for (int y = 1; y < 64; y += 2) {
    for (int x = 0; x < 64; ++x) std::fill_n(stripes.pixels.data() + (y * 64 + x) * 4, 3, 0);
  }
  const Picture picture({.texture = std::make_shared<Texture>("stripes", 64, 64, [stripes] { return stripes; }),
                         .width = 64,
                         .height = 64,
                         .size = Vec2(64)});
  Node& canvas = NewCanvas();
  Square(canvas, {200, 200, 0}, picture, 64);
  Sprite& tiny = Square(canvas, {800, 400, 0}, picture, 8);
  ScenePainter painter;
  const DamageGrid before = painter.Build(world_).damage();
  tiny.node().SetPosition({800.3f, 400.2f, 0});
  std::vector<Rect> regions;
  ASSERT_TRUE(DamageGrid::Changed(painter.Build(world_).damage(), before, 16, 1, regions));
  ASSERT_FALSE(regions.empty());
  for (const Rect& region : regions) {
    EXPECT_TRUE(region.Contains({800, 400})) << "only where the small one is";
    EXPECT_FALSE(region.Contains({200, 200})) << "not where the other one is";
  }

  Capture();
  for (int frame = 1; frame <= 3; ++frame) {
    tiny.node().SetPosition({800 + 0.3f * static_cast<float>(frame), 400, 0});
    Capture();
    ASSERT_GT(window_.stats().regions, 0);
  }
  EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels) << "it looks as if drawn whole";
}

// A page keeps one level on the device until it is first drawn small; its smaller copy is then made there, from the
// level it has, not decoded again, and it looks as it would with both levels from the start; and so when it lets go
// of that copy, drawn full size only, and makes it again.
TEST_F(Drawing, APageFirstDrawnSmallLateGrowsItsSmallerCopyOnTheDeviceAndLooksTheSame) {
  std::atomic<int> decoded = 0;
  Bitmap checks = Bitmap::Filled(64, 64, kWhite);
  for (int y = 0; y < 64; ++y) {
    for (int x = (y / 2) % 2; x < 64; x += 2) std::fill_n(checks.pixels.data() + (y * 64 + x) * 4, 3, 0);
  }
  const auto page = std::make_shared<Texture>("checks", 64, 64, [&decoded, checks] {
    ++decoded;
    return checks;
  });
  const Picture picture({.texture = page, .width = 64, .height = 64, .size = Vec2(64)});
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kRed), 1280).size = Vec2(1280, 720);
  Square(canvas, {300, 300, 0}, picture, 64);
  Sprite& small = Square(canvas, {800, 400, 0}, picture, 12);
  small.node().SetActive(false);
  Capture();
  Capture();
  // Drawn in a part of the screen: the copy is made while the frame draws inside a cut.
  small.node().SetActive(true);
  Capture();
  ASSERT_GT(window_.stats().regions, 0);
  EXPECT_EQ(decoded, 1);
  EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels)
      << "it looks as if drawn small at once";

  // Drawn full size alone for a while, it lets go of the smaller copy, and makes it again when drawn small.
  small.node().SetActive(false);
  Sprite& moving = Square(canvas, {100, 600, 0}, Plain(kBlue), 20);
  for (int frame = 0; frame < 150; ++frame) {
    moving.node().SetPosition({100.0f + frame % 2, 600, 0});
    Capture();
  }
  EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels) << "it looks the same full size";
  small.node().SetActive(true);
  Capture();
  EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels) << "and small again";
  EXPECT_EQ(decoded, 4);
}

// A page drawn small now and then lets go of its smaller copy each time it has been drawn full size alone for long
// enough, and waits twice as long before the next time: 120 frames, then 240, then 480 from then on.
TEST_F(Drawing, APageDrawnSmallNowAndThenLetsGoOfItsSmallerCopyAfterAGrowingWait) {
  const auto page = std::make_shared<Texture>("white", 64, 64, [] { return Bitmap::Filled(64, 64, kWhite); });
  const Picture picture({.texture = page, .width = 64, .height = 64, .size = Vec2(64)});
  Node& canvas = NewCanvas();
  Square(canvas, {300, 300, 0}, picture, 64);
  Sprite& small = Square(canvas, {800, 400, 0}, picture, 12);
  Sprite& moving = Square(canvas, {100, 600, 0}, Plain(kBlue), 20);
  int frame = 0;
  const auto fullSize = [&](int frames) {
    small.node().SetActive(false);
    for (int i = 0; i < frames; ++i, ++frame) {
      moving.node().SetPosition({100.0f + static_cast<float>(frame % 2), 600, 0});
      window_.Draw(world_);
    }
  };
  // Whether drawing it small had to make its smaller copy again.
  const auto grewWhenDrawnSmall = [&] {
    small.node().SetActive(true);
    window_.Draw(world_);
    return window_.stats().uploads > 0;
  };
  fullSize(2);
  ASSERT_TRUE(grewWhenDrawnSmall()) << "first drawn small";
  fullSize(121);
  EXPECT_TRUE(grewWhenDrawnSmall()) << "let go after 120 frames";
  fullSize(130);
  EXPECT_FALSE(grewWhenDrawnSmall()) << "kept past 120 frames the second time";
  for (const int wait : {240, 480, 480}) {
    fullSize(wait + 1);
    EXPECT_TRUE(grewWhenDrawnSmall()) << "let go after " << wait << " frames";
  }
  Capture();
  EXPECT_TRUE(image_.pixels == Window({.offscreen = true}).Capture(world_).pixels) << "it looks as if drawn whole";
}

// A page held at its size that a frame draws small gets a second copy, with the smaller levels, beside the first,
// which the frames that draw the page at its size go on reading; letting go of the smaller levels frees that copy's
// memory and nothing else, and the pictures stay as they were all along.
TEST_F(Drawing, APageGrownBesideItsFirstCopyLetsGoOfTheSecondAndLooksTheSameThroughout) {
  constexpr int kWidth = 2048, kHeight = 1024;
  const auto page = std::make_shared<Texture>("pattern", kWidth, kHeight, [] { return FinePattern(kWidth, kHeight); });
  Node& canvas = NewCanvas();
  Sprite& small = PartAndSmallWhole(canvas, page);
  Sprite& moving = Square(canvas, {100, 650, 0}, Plain(kBlue), 20);
  int frame = 0;
  const auto next = [&] {
    moving.node().SetPosition({100.0f + static_cast<float>(frame++ % 2), 650, 0});
    Capture();
    return window_.stats().textureBytes;
  };
  const auto asIfDrawnWhole = [&] { return image_.pixels == Window({.offscreen = true}).Capture(world_).pixels; };
  next();
  const std::size_t atItsSize = next();
  small.node().SetActive(true);
  const std::size_t grown = next();
  EXPECT_GT(window_.stats().uploads, 0);
  EXPECT_EQ(grown - atItsSize, std::size_t{4} * (kWidth * kHeight + kWidth / 2 * (kHeight / 2)))
      << "a second copy, with both levels";
  EXPECT_TRUE(asIfDrawnWhole()) << "drawn small";

  small.node().SetActive(false);
  for (int i = 1; i < 120; ++i) ASSERT_EQ(next(), grown) << "kept for 120 frames";
  EXPECT_TRUE(asIfDrawnWhole()) << "drawn at its size beside the grown copy";
  EXPECT_EQ(next(), atItsSize) << "the grown copy's memory is gone";
  EXPECT_TRUE(asIfDrawnWhole()) << "drawn at its size after it";
  small.node().SetActive(true);
  EXPECT_EQ(next(), grown);
  EXPECT_TRUE(asIfDrawnWhole()) << "drawn small again";
}

// A page held at its size and listed as about to be drawn small gets its grown copy ahead, over a few frames, so that
// the frame that then draws it small makes nothing; one drawn small before the copy is there finishes it, and looks
// the same either way. The copy made ahead goes as one grown by a frame would, and a page that the device does not
// hold is not copied to it for being listed.
TEST_F(Drawing, APageAboutToBeDrawnSmallGetsItsGrownCopyAheadAndLooksTheSame) {
  // Larger than what the device copies in one frame, and fine enough that its smaller copy differs from the whole.
  static constexpr int kWidth = 2048, kHeight = 1024;
  const auto patterned = [] {
    return std::make_shared<Texture>("pattern", kWidth, kHeight, [] { return FinePattern(kWidth, kHeight); });
  };
  const auto page = patterned();
  Node& canvas = NewCanvas();
  Sprite& small = PartAndSmallWhole(canvas, page);
  Sprite& moving = Square(canvas, {100, 650, 0}, Plain(kBlue), 20);
  int frame = 0;
  // Captured where the picture is compared.
  const auto next = [&](bool captured = false) {
    moving.node().SetPosition({100.0f + static_cast<float>(frame++ % 2), 650, 0});
    if (captured) {
      Capture();
    } else {
      window_.Draw(world_);
    }
    return window_.stats().textureBytes;
  };
  const auto asIfDrawnWhole = [&] { return image_.pixels == Window({.offscreen = true}).Capture(world_).pixels; };
  next();
  const std::size_t atItsSize = next();
  const std::size_t grown = atItsSize + std::size_t{4} * (kWidth * kHeight + kWidth / 2 * (kHeight / 2));

  struct Case {
    const char* what;
    int framesAhead;
    int uploadsDrawnSmall;
  };
  int round = 0;
  for (const Case& each : {Case{"all arrived", 20, 0}, Case{"drawn small after one frame", 1, 1}}) {
    SCOPED_TRACE(each.what);
    PrepareGrownCopy(*page);
    for (int i = 0; i < each.framesAhead || (each.framesAhead > 1 && window_.stats().makingReady); ++i) {
      const std::size_t bytes = next();
      if (i == 0) EXPECT_EQ(window_.stats().uploads, 0) << "nothing of it in the frame that takes the list";
      if (each.framesAhead > 1 && !window_.stats().makingReady) EXPECT_EQ(bytes, grown);
    }
    small.node().SetActive(true);
    EXPECT_EQ(next(true), grown);
    EXPECT_EQ(window_.stats().uploads, each.uploadsDrawnSmall);
    EXPECT_TRUE(asIfDrawnWhole()) << "drawn small";
    small.node().SetActive(false);
    // Let go of as if grown by the frame that first drew it small: 120 frames the first time, 240 the second.
    const int kept = 120 << round++;
    for (int i = 1; i < kept; ++i) ASSERT_EQ(next(), grown) << "kept for " << kept << " frames";
    EXPECT_EQ(next(true), atItsSize);
    EXPECT_TRUE(asIfDrawnWhole()) << "drawn at its size after it";
  }

  // Not held, it stays where it is.
  const int held = window_.stats().textures;
  const auto unseen = patterned();
  unseen->Prepare([](std::function<void()> job) { job(); });
  PrepareGrownCopy(*unseen);
  for (int i = 0; i < 20; ++i) next();
  EXPECT_EQ(window_.stats().textures, held);
  EXPECT_EQ(window_.stats().textureBytes, atItsSize);
}

TEST_F(Drawing, AQuadOverMuchOfTheScreenLeavesOutWhereItsPictureIsClear) {
  Node& canvas = NewCanvas();
  Square(canvas, {640, 360, 0}, Plain(kBlue), 1280).size = Vec2(1280, 720);
  Sprite& under = Square(canvas, {640, 360, 0}, Plain(kRed), 60);
  // Dark at its edges, clear in a wide middle, as a vignette is.
  Bitmap dark = Bitmap::Filled(256, 144, {0, 0, 0, 0.5f});
  for (int y = 32; y < 112; ++y) std::fill_n(dark.pixels.begin() + (y * 256 + 48) * 4, 160 * 4, 0);
  const auto texture = std::make_shared<Texture>("dark", 256, 144, [dark] { return dark; });
  Square(canvas, {640, 360, 0}, Picture({.texture = texture, .width = 256, .height = 144, .size = {256, 144}})).size =
      Vec2(1280, 720);
  ScenePainter painter;
  const auto covers = [&](Vec2 point) {
    const FrameBuilder& frame = painter.Build(world_);
    const Batch& veil = frame.batches().back();
    for (std::size_t i = 0; i + 3 <= veil.indices.size(); i += 3) {
      Rect around{Vec2(frame.vertices()[veil.indices[i]].position), Vec2(frame.vertices()[veil.indices[i]].position)};
      for (std::size_t corner = i; corner < i + 3; ++corner) {
        const Vec2 at(frame.vertices()[veil.indices[corner]].position);
        around = {glm::min(around.min, at), glm::max(around.max, at)};
      }
      if (around.Contains(point)) return true;
    }
    return false;
  };
  const auto looksWhole = [&] { return image_.pixels == Window({.offscreen = true}).Capture(world_).pixels; };

  // What is clear in it is known once it has been drawn.
  Capture();
  EXPECT_FALSE(covers({640, 360}));
  EXPECT_TRUE(covers({20, 20}));
  EXPECT_TRUE(covers({640, 700}));
  under.node().SetPosition({600, 380, 0});
  Capture();
  EXPECT_GT(window_.stats().regions, 0);
  EXPECT_TRUE(looksWhole());
  EXPECT_TRUE(Shows({600, 380}, kRed));
  // Its dark edges, right up to the clear middle, are drawn as before.
  for (const Vec2& point : {Vec2(20, 20), Vec2(230, 360), Vec2(1050, 360), Vec2(640, 150), Vec2(640, 570)}) {
    EXPECT_TRUE(Shows(point, {0, 0, 0.5f})) << point.x << "," << point.y;
  }
}

TEST(Texture, KnowsWhereItsPixelsAreClearOrOpaqueOnceDecoded) {
  Bitmap pixels = Bitmap::Filled(64, 32, kClear);
  for (int y = 0; y < 32; ++y) std::fill_n(pixels.pixels.begin() + (y * 64 + 32) * 4, 32 * 4, 255);
  const Texture atlas("atlas", 64, 32, [pixels] { return pixels; });
  EXPECT_FALSE(atlas.ShowsOnlyClear({0, 0}, {8, 8})) << "not decoded yet";
  atlas.Pixels();
  Texture written("written", Bitmap::Filled(32, 32, kClear));
  written.Write(16, 16, Bitmap::Filled(8, 8, kWhite));
  const Texture chain("chain", pixels);
  struct Case {
    const Texture& texture;
    glm::ivec2 from, to;
    int smallest;
    bool clear, opaque;
  };
  // An atlas keeps a copy of half the size, whose texels reach a few of their neighbours, and repeats its edge beyond
  // it; a texture that was written keeps none, and filtering reads the next texel; any other keeps every smaller copy,
  // the smallest of which averages all.
  constexpr int kAny = Texture::kAnyCopy;
  const Case cases[] = {
      {atlas, {0, 0}, {26, 32}, kAny, true, false},     {atlas, {0, 0}, {27, 32}, kAny, false, false},
      {atlas, {38, 0}, {64, 32}, kAny, false, true},    {atlas, {37, 4}, {64, 8}, kAny, false, false},
      {atlas, {0, 0}, {28, 32}, 0, true, false},        {atlas, {-8, 0}, {8, 8}, kAny, true, false},
      {written, {0, 0}, {15, 15}, kAny, true, false},   {written, {0, 0}, {16, 16}, kAny, false, false},
      {written, {17, 17}, {23, 23}, kAny, false, true}, {written, {16, 16}, {24, 24}, kAny, false, false},
      {chain, {40, 0}, {64, 32}, kAny, false, false},   {chain, {40, 0}, {64, 32}, 0, false, true},
      {chain, {40, 0}, {64, 32}, 1, false, true},       {chain, {40, 0}, {64, 32}, 2, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {},{} to {},{} down to copy {}", test.texture.name(), test.from.x, test.from.y,
                             test.to.x, test.to.y, test.smallest));
    EXPECT_EQ(test.texture.ShowsOnlyClear(test.from, test.to, test.smallest), test.clear);
    EXPECT_EQ(test.texture.ShowsOnlyOpaque(test.from, test.to, test.smallest), test.opaque);
  }
}

TEST_F(Drawing, MeshesFlapAndCatchTheLightsPattern) {
  const Camera& camera = Put<Camera>(world_.scene(), {});
  Light& light = Put<Light>(world_.scene(), {});
  light.direction = kForward;
  light.ambient = kBlack;
  light.color = kGreen;
  light.pattern = Plain(kWhite);
  std::vector<MeshVertex> corners = Plate(kBlack)->vertices();
  for (MeshVertex& corner : corners) corner = {.position = corner.position, .color = kBlack, .flap = {0.6f, 0, 0}};
  Put<MeshView>(world_.scene(), {0, 0, 5}, std::make_shared<Mesh>(corners, Plate(kBlack)->indices()))
      .swim.SetPhase(0.25f);
  Capture();
  EXPECT_TRUE(Shows(camera.WorldToScreen({1.4f, 0, 5}), kGreen));
  EXPECT_TRUE(Shows(camera.WorldToScreen({-0.6f, 0, 5}), kBlack));
}

TEST_F(Drawing, TheLightsPatternIsBlendedBetweenItsTexelsUnlessReadByTexel) {
  const Camera& camera = Put<Camera>(world_.scene(), {});
  Light& light = Put<Light>(world_.scene(), {});
  // Slanting, so that the gloss leaves the plate dark and only the pattern lights it.
  light.direction = {0, 1, 0.3f};
  light.patternSize = 2;
  light.ambient = kBlack;
  light.color = kGreen;
  Bitmap halves = Bitmap::Filled(2, 1, kBlack);
  std::fill_n(halves.pixels.begin() + 4, 3, std::uint8_t{255});
  light.pattern = Picture::FromBitmap(std::move(halves));
  std::vector<MeshVertex> corners = Plate(kBlack)->vertices();
  for (MeshVertex& corner : corners) corner = {.position = corner.position, .color = kBlack};
  Put<MeshView>(world_.scene(), {0, 0, 5}, std::make_shared<Mesh>(corners, Plate(kBlack)->indices()))
      .node()
      .SetScale(2);
  // Across the plate the pattern goes from black to white and back: blended, in ramps of many pixels.
  const int from = static_cast<int>(camera.WorldToScreen({-1.8f, 0, 5}).x);
  const int to = static_cast<int>(camera.WorldToScreen({1.8f, 0, 5}).x);
  const auto betweenTexels = [&] {
    Capture();
    float brightest = 0;
    for (int x = from; x < to; ++x) brightest = std::max(brightest, image_.At(x, kScreenHeight / 2).g);
    int between = 0;
    for (int x = from; x < to; ++x) {
      const float green = image_.At(x, kScreenHeight / 2).g;
      between += green > 0.15f * brightest && green < 0.85f * brightest;
    }
    EXPECT_GT(brightest, 0.2f);
    return between;
  };
  EXPECT_GT(betweenTexels(), 10);
  light.patternByTexel = true;
  EXPECT_EQ(betweenTexels(), 0);
  light.patternByTexel = false;
  EXPECT_GT(betweenTexels(), 10) << "the next frame blends again";
}

TEST_F(Drawing, TextsSurviveAFullGlyphPage) {
  Node& canvas = NewCanvas();
  auto font = std::make_shared<PictureFont>(PictureFont{.height = 4, .glyphs = {{'1', Plain(kRed)}}});
  Label& digits = Put<Label>(canvas, {300, 100, 0});
  digits.SetStyle({.size = 40, .pictureFont = font});
  digits.SetText("11");
  Label& early = Put<Label>(canvas, {100, 100, 0});
  early.SetStyle({.size = 100, .bold = true});
  early.SetText("l");
  Label& flood = Put<Label>(canvas, {640, 500, 0});
  flood.SetStyle({.size = 180, .wrap = false});
  std::u32string characters;
  for (char32_t character = U'一'; characters.size() < 300; ++character) characters += character;
  flood.SetText(ToUtf8(characters));
  Capture();
  EXPECT_TRUE(Shows({100, 100}, kWhite));
  EXPECT_TRUE(Shows({335, 115}, kRed));
  EXPECT_TRUE(Shows({345, 100}, kBlack));
}

// A glyph page grows ahead as its shelves near its bottom: the device copies the grown page a band a frame, with the
// glyphs written meanwhile, and the texts move to it once it is there, so that the frame that first draws it copies
// nothing, and shows what it showed.
TEST_F(Drawing, AGlyphPageGrowsAheadAndTheFrameThatFirstDrawsTheGrownPageCopiesNothing) {
  GlyphAtlas atlas;
  const auto layout = LayOutText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {}, {.fontSize = 30});
  const auto& glyphs = layout->lines.at(0).glyphs;
  const auto pictureOf = [](const GlyphAtlas::Entry& entry) {
    const Vec2 page(entry.texture->width(), entry.texture->height());
    const glm::ivec2 from(glm::round(Vec2(entry.uv.min.x, entry.uv.max.y) * page));
    const glm::ivec2 to(glm::round(Vec2(entry.uv.max.x, entry.uv.min.y) * page));
    return Picture({.texture = entry.texture,
                    .x = from.x,
                    .y = from.y,
                    .width = to.x - from.x,
                    .height = to.y - from.y,
                    .size = Vec2(to - from) * 4.0f});
  };
  Node& canvas = NewCanvas();
  Sprite& early = Put<Sprite>(canvas, {300, 360, 0}, pictureOf(atlas.Find(glyphs[0], 16, 1)));
  Sprite& latest = Put<Sprite>(canvas, {900, 360, 0}, early.picture());
  std::vector<int> heights{GlyphAtlas::kFirstRows};
  // One new glyph a frame, each drawn as it comes, beside the first.
  for (int size = 24; size < GlyphAtlas::kLargePixels && heights.size() < 3; size += 2) {
    for (const TextLayout::Glyph& glyph : glyphs) {
      latest.SetPicture(pictureOf(atlas.Find(glyph, size, 0)));
      early.SetPicture(pictureOf(atlas.Find(glyphs[0], 16, 1)));
      window_.Draw(world_);
      const int height = early.picture().texture()->height();
      if (height == heights.back()) continue;
      heights.push_back(height);
      EXPECT_EQ(height, heights[heights.size() - 2] * 2);
      EXPECT_EQ(window_.stats().uploads, 0) << "the page of " << height << " rows was there";
      Capture();
      // The glyphs are shown four times their size, where an edge goes from clear to full over a few pixels: the
      // eight-bit fill's rounding of where a pixel reads, from the corner of the part, moves such a pixel by more
      // levels than elsewhere. A glyph missing or read from the wrong place is off by most of the range.
      constexpr int kMagnifiedEdges = 4 * kPartRounding;
      EXPECT_LE(MostApart(image_, Window({.offscreen = true}).Capture(world_)), kMagnifiedEdges) << "it looks the same";
    }
  }
  EXPECT_EQ(heights.size(), 3u);
}

TEST_F(Drawing, ALineRepeatsAndScrollsItsPicture) {
  auto page = std::make_shared<Texture>("page", Bitmap::Filled(64, 16, kBlue));
  page->Write(16, 0, Bitmap::Filled(16, 16, kRed));
  page->Write(32, 0, Bitmap::Filled(16, 16, kGreen));
  Line& line = Put<Line>(NewCanvas(), {});
  line.picture = Picture({.texture = page, .x = 16, .width = 32, .height = 16, .size = {32, 16}});
  line.SetEnds({0, 100, 0}, {400, 100, 0});
  line.SetWidth(20);
  line.tileLength = 100;
  line.scroll.SetRate(1);
  Capture();
  EXPECT_TRUE(Shows({325, 105}, kRed));
  EXPECT_TRUE(Shows({325, 115}, kBlack));
  world_.Run(0.5);
  Capture();
  EXPECT_TRUE(Shows({325, 105}, kGreen));
}

TEST_F(Drawing, ARippleDisturbsTheCameraImageAndPasses) {
  Camera& camera = Put<Camera>(world_.scene(), {0, 0, -5});
  camera.background = kBlue;
  Put<SolidText>(world_.scene(), {0, 0, 100}).SetText("WIN");
  Ripple& ripple = camera.node().Add<Ripple>();
  const Bitmap calm = window_.Capture(world_);
  ripple.Drop({0.5f, 0.5f});
  world_.Run(0.2);
  Capture();
  EXPECT_NE(image_.pixels, calm.pixels);
  EXPECT_TRUE(Shows({20, 360}, kBlue));
  world_.Run(2);
  EXPECT_EQ(window_.Capture(world_).pixels, calm.pixels);
}

TEST_F(Drawing, ARippleThatBendsNothingLeavesThePictureAsItWas) {
  // Read back where it was drawn: a ripple that neither bends nor lights the image shows it as it is, the right way
  // up, however the image is stored.
  Camera& camera = Put<Camera>(world_.scene(), {0, 0, -5});
  camera.background = kBlue;
  camera.projection = Camera::Projection::Orthographic;
  Square(world_.scene(), {0, 200, 100}, Plain(kRed), 200);
  Ripple& ripple = camera.node().Add<Ripple>();
  ripple.refraction = 0;
  ripple.reflection = 0;
  Capture();
  const Bitmap calm = image_;
  ripple.Drop({0.5f, 0.5f});
  world_.Run(0.2);
  Capture();
  ASSERT_EQ(image_.pixels.size(), calm.pixels.size());
  int most = 0;
  for (std::size_t i = 0; i < calm.pixels.size(); ++i)
    most = std::max(most, std::abs(image_.pixels[i] - calm.pixels[i]));
  EXPECT_LE(most, 2);
  EXPECT_TRUE(Shows({640, 560}, kRed));
}

TEST_F(Drawing, TextsShareOneTextureAndUnusedTexturesAreFreed) {
  Node& canvas = NewCanvas();
  Label& first = Put<Label>(canvas, {100, 100, 0});
  // Below the size whose glyphs go to a page of their own.
  first.SetStyle({.size = 60, .bold = true, .outline = 6, .outlineColor = kBlue});
  Put<Label>(canvas, {600, 100, 0}).SetText("Việt 中文 ไทย ខ្មែរ");
  Sprite& sprite = Square(canvas, {600, 400, 0}, Plain(kRed));
  Capture();
  EXPECT_EQ(window_.stats().textures, 2);

  first.SetText("<color=#0f0>l</color>");
  sprite.SetPicture({});
  sprite.SetEnabled(false);
  Capture();
  EXPECT_TRUE(Shows({100, 100}, kGreen));
  EXPECT_TRUE(Shows({107, 100}, kBlue));
  EXPECT_EQ(window_.stats().batches, 1);
  EXPECT_EQ(window_.stats().textures, 1);
}

// A scene that comes in lets go of the pages that only the last one drew before it uploads its own, so that the two
// never sit side by side; a page that both draw stays. One that needs nothing new keeps them until it has played a
// while.
TEST_F(Drawing, TheTexturesThatOnlyAnEarlierSceneDrewGoWhenTheNextUploadsOrHasPlayedAWhile) {
  std::map<std::string, int> decoded;
  const auto page = [&](const std::string& name, const Color& color) {
    const auto texture = std::make_shared<Texture>(name, 4, 4, [&decoded, name, color] {
      ++decoded[name];
      return Bitmap::Filled(4, 4, color);
    });
    return Picture(Picture::Definition{.name = name, .texture = texture, .width = 4, .height = 4, .size = Vec2(4)});
  };
  const Picture red = page("red", kRed), green = page("green", kGreen), blue = page("blue", kBlue);
  const auto show = [&](std::initializer_list<Picture> pictures) {
    world_.ReplaceScene(std::make_unique<Node>());
    Node& canvas = NewCanvas();
    float x = 100;
    for (const Picture& picture : pictures) Square(canvas, {x += 200, 300, 0}, picture);
    Capture();
  };

  show({red, green});
  show({red, blue});
  EXPECT_EQ(window_.stats().textures, 2);
  EXPECT_TRUE(Shows({300, 300}, kRed));
  EXPECT_TRUE(Shows({500, 300}, kBlue));
  EXPECT_EQ(decoded, (std::map<std::string, int>{{"red", 1}, {"green", 1}, {"blue", 1}}));

  show({red});
  EXPECT_EQ(window_.stats().textures, 2);
  world_.Run(1.5);
  Capture();
  EXPECT_EQ(window_.stats().textures, 1);

  show({blue, red});
  EXPECT_TRUE(Shows({300, 300}, kBlue));
  EXPECT_TRUE(Shows({500, 300}, kRed));
  EXPECT_EQ(decoded, (std::map<std::string, int>{{"red", 1}, {"green", 1}, {"blue", 2}}));
}

// A page goes to the device a band of rows at a time: every band arrives, in its place.
TEST_F(Drawing, ATallPageArrivesWholeAndInOrder) {
  constexpr int kSide = 300;
  const auto page = std::make_shared<Texture>("tall", kSide, kSide, [] {
    // The top half red, the bottom half blue.
    Bitmap bitmap = Bitmap::Filled(kSide, kSide, kRed);
    const Bitmap blue = Bitmap::Filled(kSide, kSide / 2, kBlue);
    std::ranges::copy(blue.pixels, bitmap.pixels.begin() + kSide * kSide / 2 * 4);
    return bitmap;
  });
  const Picture tall(
      Picture::Definition{.name = "tall", .texture = page, .width = kSide, .height = kSide, .size = Vec2(kSide)});
  Square(NewCanvas(), {640, 360, 0}, tall, kSide);
  Capture();
  EXPECT_TRUE(Shows({640, 360 + kSide / 2 - 10}, kRed));
  EXPECT_TRUE(Shows({640, 360 + 20}, kRed));
  EXPECT_TRUE(Shows({640, 360 - 20}, kBlue));
  EXPECT_TRUE(Shows({640, 360 - kSide / 2 + 10}, kBlue));
}

/// Hands out `bitmap` a band at a time, as a page decoded in bands does; the read after `failAt` reads throws.
Texture::Bands BandsOf(Bitmap bitmap, int failAt = -1) {
  return [bitmap = std::move(bitmap), failAt] {
    return Texture::BandReader([&bitmap, failAt, row = 0, reads = 0](int rows, Bitmap& band) mutable {
      if (reads++ == failAt) throw std::runtime_error("cut short");
      rows = std::min(rows, bitmap.height - row);
      band = bitmap.Cropped(0, row, bitmap.width, rows);
      row += rows;
      return rows;
    });
  };
}

// A page decoded in the frame that first draws it comes a band at a time, never whole in memory, and is the same page:
// its pixels, and where it is clear or opaque.
TEST_F(Drawing, APageDecodedInBandsArrivesWholeAndKnowsWhereItIsClear) {
  constexpr int kSide = 300;
  // Red above, blue below and clear at the right, with edges that fall inside bands and blocks.
  Bitmap bitmap = Bitmap::Filled(kSide, kSide, kRed);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (x >= 250) {
        std::fill_n(bitmap.pixels.begin() + (y * kSide + x) * 4, 4, 0);
      } else if (y >= 150) {
        bitmap.pixels[(y * kSide + x) * 4] = 0;
        bitmap.pixels[(y * kSide + x) * 4 + 2] = 255;
      }
    }
  }
  std::atomic<int> wholeDecodes = 0;
  const auto source = [&wholeDecodes, bitmap] {
    ++wholeDecodes;
    return bitmap;
  };
  const auto page = std::make_shared<Texture>("banded", kSide, kSide, source);
  page->DecodeInBands(BandsOf(bitmap));
  EXPECT_TRUE(page->DecodesInBands());
  const Picture picture(
      Picture::Definition{.name = "banded", .texture = page, .width = kSide, .height = kSide, .size = Vec2(kSide)});
  Square(NewCanvas(), {640, 360, 0}, picture, kSide);
  Capture();
  EXPECT_EQ(wholeDecodes, 0);
  EXPECT_TRUE(Shows({640 - 100, 360 + kSide / 2 - 10}, kRed));
  EXPECT_TRUE(Shows({640 - 100, 360 - kSide / 2 + 10}, kBlue));
  EXPECT_TRUE(Shows({640 + 140, 360}, kBlack));

  const Texture whole("whole", kSide, kSide, source);
  whole.Pixels();
  for (int y = 0; y < kSide; y += 10) {
    for (int x = 0; x < kSide; x += 10) {
      SCOPED_TRACE(fmt::format("{},{}", x, y));
      const glm::ivec2 from(x, y), to(x + 10, y + 10);
      EXPECT_EQ(page->ShowsOnlyClear(from, to, 0), whole.ShowsOnlyClear(from, to, 0));
      EXPECT_EQ(page->ShowsOnlyOpaque(from, to, 0), whole.ShowsOnlyOpaque(from, to, 0));
    }
  }
}

// Pixels that turn out damaged partway leave the page clear, as pixels that cannot be decoded whole do, whether they
// are decoded in the frame or ahead of it.
TEST_F(Drawing, APageWhoseBandsCannotBeDecodedIsClearWithAnError) {
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded in the frame");
    const auto page = std::make_shared<Texture>("damaged", 200, 200, [] { return Bitmap::Filled(200, 200, kRed); });
    page->DecodeInBands(BandsOf(Bitmap::Filled(200, 200, kRed), 1));
    if (ahead) page->Prepare();
    Node& canvas = NewCanvas();
    Square(canvas, {640, 360, 0},
           Picture(
               Picture::Definition{.name = "damaged", .texture = page, .width = 200, .height = 200, .size = Vec2(200)}),
           200);
    Capture();
    EXPECT_TRUE(Shows({640, 360 + 90}, kBlack));
    EXPECT_TRUE(Shows({640, 360 - 90}, kBlack));
    ASSERT_EQ(errors_.lines.size(), 1u);
    EXPECT_NE(errors_.lines[0].find("damaged cannot be loaded: cut short"), std::string::npos);
    errors_.lines.clear();
    EXPECT_TRUE(page->ShowsOnlyClear({0, 0}, {200, 200}, 0));
    canvas.Destroy();
    world_.Run(1.0 / 60);
  }
}

// A page prepared ahead that can be decoded in bands is decoded only a few bands ahead of those taken, so that it is
// never whole in memory beside its copy on the device: made ready ahead, it comes to the device band by band over a
// few frames, and its first draw copies nothing and shows the page, with no whole decoding anywhere.
TEST_F(Drawing, APagePreparedInBandsIsDecodedOnlyAFewBandsAheadOfItsCopy) {
  static constexpr int kWidth = 2048, kHeight = 1024;
  Bitmap bitmap = Bitmap::Filled(kWidth, kHeight, kRed);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = y % 3; x < kWidth; x += 3) std::fill_n(bitmap.pixels.data() + (y * kWidth + x) * 4, 2, 255);
  }
  std::atomic<int> wholeDecodes = 0, rowsRead = 0;
  const auto page = std::make_shared<Texture>("ahead", kWidth, kHeight, [&wholeDecodes, bitmap] {
    ++wholeDecodes;
    return bitmap;
  });
  page->DecodeInBands([&rowsRead, bands = BandsOf(bitmap)] {
    return Texture::BandReader([&rowsRead, read = bands()](int rows, Bitmap& band) {
      const int got = read(rows, band);
      rowsRead += got;
      return got;
    });
  });
  page->Prepare();
  EXPECT_TRUE(page->PreparedInBands());
  // The thread stops once it is as far ahead as it may go.
  for (int last = -1, waits = 0; rowsRead != last && waits < 100; ++waits) {
    last = rowsRead;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_GT(rowsRead, 0);
  EXPECT_LE(rowsRead, kHeight / 2);

  Node& canvas = NewCanvas();
  Square(canvas, {100, 100, 0}, Plain(kGreen), 20);
  Node& shown = canvas.AddChild("shown");
  shown.SetActive(false);
  Square(shown, {640, 360, 0},
         Picture({.texture = page, .width = kWidth, .height = kHeight, .size = Vec2(kWidth, kHeight)}))
      .size = Vec2(1280, 640);
  PrepareTextures(shown);
  int frames = 0;
  for (; frames < 10 || (window_.stats().makingReady && frames < 200); ++frames) Capture();
  EXPECT_EQ(window_.stats().makingReady, 0);
  EXPECT_FALSE(page->PreparedInBands());
  EXPECT_EQ(rowsRead, kHeight);
  shown.SetActive(true);
  const std::uint64_t askedBefore = Texture::DecodedWhenAsked();
  Capture();
  EXPECT_EQ(window_.stats().uploads, 0);
  EXPECT_EQ(Texture::DecodedWhenAsked(), askedBefore);
  EXPECT_EQ(wholeDecodes, 0);
  EXPECT_LE(MostApart(image_, Window({.offscreen = true}).Capture(world_)), kPartRounding);
}

// A page that the device holds would be decoded for nothing, and its pixels would stay in memory with no frame to
// take them; once let go it is made ready again ahead of its next use.
TEST_F(Drawing, APageIsPreparedOnlyWhileNoDeviceHoldsIt) {
  std::atomic<int> decoded = 0;
  const auto page = std::make_shared<Texture>("page", 4, 4, [&] {
    ++decoded;
    return Bitmap::Filled(4, 4, kRed);
  });
  const Picture red(Picture::Definition{.name = "red", .texture = page, .width = 4, .height = 4, .size = Vec2(4)});
  const std::uint64_t askedBefore = Texture::DecodedWhenAsked();
  page->Prepare();
  Square(NewCanvas(), {300, 300, 0}, red);
  Capture();
  EXPECT_TRUE(Shows({300, 300}, kRed));
  page->Prepare();
  Capture();
  EXPECT_EQ(decoded, 1);

  world_.ReplaceScene(std::make_unique<Node>());
  Square(NewCanvas(), {300, 300, 0}, Plain(kGreen));
  Capture();
  world_.Run(1.5);
  Capture();
  EXPECT_EQ(window_.stats().textures, 1);
  page->Prepare();
  world_.ReplaceScene(std::make_unique<Node>());
  Square(NewCanvas(), {300, 300, 0}, red);
  Capture();
  EXPECT_TRUE(Shows({300, 300}, kRed));
  EXPECT_EQ(decoded, 2);
  EXPECT_EQ(Texture::DecodedWhenAsked(), askedBefore);
}

// A page made ready for what is about to be drawn reaches the device a slice a frame before its first draw, with its
// smaller copy where its pictures grow from small, so that the frame that first draws it only binds it, and looks as
// if uploaded then; one drawn before it has all arrived gets the rest in that frame. A page that the device holds gets
// its smaller copy ahead the same way. A downloaded picture decoded ahead is not taken: it reaches the device only
// when drawn.
TEST_F(Drawing, APreparedPageIsOnTheDeviceBeforeItsFirstDrawAndADownloadIsNot) {
  // Wider than a frame's slice, and fine enough that its smaller copy differs from the whole.
  static constexpr int kWidth = 2048, kHeight = 1024;
  std::atomic<int> decoded = 0;
  const auto checkedPage = [&decoded] {
    return std::make_shared<Texture>("checks", kWidth, kHeight, [&decoded] {
      ++decoded;
      Bitmap bitmap = Bitmap::Filled(kWidth, kHeight, kRed);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = y % 3; x < kWidth; x += 3) std::fill_n(bitmap.pixels.data() + (y * kWidth + x) * 4, 2, 255);
      }
      return bitmap;
    });
  };
  const auto atOnce = [](std::function<void()> job) { job(); };
  const auto pictureOf = [](const std::shared_ptr<Texture>& page) {
    return Picture({.texture = page, .width = kWidth, .height = kHeight, .size = Vec2(kWidth, kHeight)});
  };
  const auto looksAsIfUploadedNow = [&] {
    return MostApart(image_, Window({.offscreen = true}).Capture(world_)) <= kPartRounding;
  };
  Node& canvas = NewCanvas();
  Square(canvas, {100, 100, 0}, Plain(kGreen), 20);
  Capture();
  const int heldBefore = window_.stats().textures;

  struct Case {
    const char* what;
    bool growsFromSmall;
    int framesAhead;
    int uploadsWhenDrawn;
  };
  for (const Case& each : {Case{"all arrived", true, 10, 0}, Case{"drawn after one slice", true, 1, 1},
                           Case{"drawn at its size only", false, 10, 0}}) {
    SCOPED_TRACE(each.what);
    decoded = 0;
    auto page = checkedPage();
    page->Prepare(atOnce);
    Node& shown = canvas.AddChild("shown");
    shown.SetActive(false);
    Square(shown, {640, 360, 0}, pictureOf(page)).size = Vec2(1280, 640);
    if (each.growsFromSmall) Square(shown, {640, 200, 0}, pictureOf(page)).size = Vec2(200, 100);
    PrepareTextures(shown, each.growsFromSmall);
    for (int frame = 0; frame < each.framesAhead || (each.framesAhead > 1 && window_.stats().makingReady); ++frame) {
      Capture();
      if (frame == 0) EXPECT_EQ(window_.stats().textures, heldBefore) << "not all of it in one frame";
    }
    if (each.framesAhead > 1) EXPECT_EQ(window_.stats().textures, heldBefore + 1);
    shown.SetActive(true);
    const std::uint64_t askedBefore = Texture::DecodedWhenAsked();
    Capture();
    EXPECT_EQ(window_.stats().uploads, each.uploadsWhenDrawn);
    EXPECT_EQ(Texture::DecodedWhenAsked(), askedBefore);
    EXPECT_EQ(decoded, 1);
    EXPECT_TRUE(looksAsIfUploadedNow());
    shown.Destroy();
    page.reset();
    world_.Run(1.0 / 60);
    Capture();
    EXPECT_EQ(window_.stats().textures, heldBefore);
  }

  // Held and drawn full size only, it gets its smaller copy ahead once made ready again.
  const auto page = checkedPage();
  Square(canvas, {640, 360, 0}, pictureOf(page)).size = Vec2(1280, 640);
  Capture();
  Sprite& small = Square(canvas, {640, 200, 0}, pictureOf(page));
  small.size = Vec2(200, 100);
  small.node().SetActive(false);
  PrepareTextures(small.node(), true);
  // Each band copied is waited for, on the software renderer: the frame's later parts would otherwise take up scenes
  // of their own while it is drawn, and those keep what they read. The new copy's storage is made on a thread of its
  // own, and the frames go on without it until it is there.
  for (int frame = 0; frame < 10 || window_.stats().makingReady; ++frame) {
    window_.Draw(world_);
    EXPECT_TRUE(NothingLeftToDraw()) << "frame " << frame;
  }
  EXPECT_EQ(window_.stats().makingReady, 0);
  small.node().SetActive(true);
  Capture();
  EXPECT_EQ(window_.stats().uploads, 0);
  EXPECT_TRUE(looksAsIfUploadedNow());

  // A download decoded ahead waits for its first draw.
  const int held = window_.stats().textures;
  const Picture download = Picture::DecodeAhead(Bitmap::Filled(64, 64, kBlue).EncodePng(), "avatar", atOnce);
  Node& avatar = canvas.AddChild("avatar");
  avatar.SetActive(false);
  Square(avatar, {1000, 600, 0}, download, 64);
  for (int frame = 0; frame < 6; ++frame) Capture();
  EXPECT_EQ(window_.stats().textures, held);
  avatar.SetActive(true);
  Capture();
  EXPECT_EQ(window_.stats().uploads, 1);
  EXPECT_TRUE(Shows({1000, 600}, kBlue));
}

// A page listed to grow from small as it arrives comes to the device with its smaller copy when it is made ready
// ahead for something else, even where a frame draws it before its turn came, rather than copied again beside itself
// when it is first drawn small; one that the device holds stays as it is. Listed to grow even where it is held, it is
// grown ahead.
TEST_F(Drawing, APageListedToGrowFromSmallAsItArrivesComesWithItsSmallerCopy) {
  static constexpr int kWidth = 1024, kHeight = 512;
  const auto atOnce = [](std::function<void()> job) { job(); };
  const auto looksAsIfUploadedNow = [&] {
    return MostApart(image_, Window({.offscreen = true}).Capture(world_)) <= kPartRounding;
  };
  Node& canvas = NewCanvas();
  Square(canvas, {100, 100, 0}, Plain(kGreen), 20);
  Capture();

  const auto stripes = [] {
    return std::make_shared<Texture>("stripes", kWidth, kHeight, [] {
      Bitmap bitmap = Bitmap::Filled(kWidth, kHeight, kRed);
      for (int y = 0; y < kHeight; y += 2) std::fill_n(bitmap.pixels.data() + y * kWidth * 4, kWidth * 4, 255);
      return bitmap;
    });
  };

  struct Case {
    const char* what;
    bool held;
    bool onArrival;
    bool madeReady;
    int framesAhead;
    int uploadsDrawn;
    int uploadsDrawnSmall;
  };
  for (const Case& each : {Case{"listed as it arrives, then made ready for another", false, true, true, 12, 0, 0},
                           Case{"the same, drawn before its turn", false, true, true, 0, 1, 0},
                           Case{"listed as it arrives, and held", true, true, false, 12, 0, 1},
                           Case{"listed even where held, and held", true, false, false, 12, 0, 0}}) {
    SCOPED_TRACE(each.what);
    auto page = stripes();
    const Picture picture({.texture = page, .width = kWidth, .height = kHeight, .size = Vec2(kWidth, kHeight)});
    // Made ready first, and larger than a frame's slice, it is the one that the device works on when the page is
    // drawn before its turn.
    const auto before =
        std::make_shared<Texture>("before", 2048, 1024, [] { return Bitmap::Filled(2048, 1024, kBlue); });
    before->Prepare(atOnce);
    Node& unseen = canvas.AddChild("unseen");
    unseen.SetActive(false);
    Square(unseen, {640, 400, 0}, Picture({.texture = before, .width = 2048, .height = 1024}));
    PrepareTextures(unseen);
    Node& whole = canvas.AddChild("whole");
    Square(whole, {640, 400, 0}, picture).size = Vec2(1024, 512);
    whole.SetActive(each.held);
    Node& small = canvas.AddChild("small");
    Square(small, {640, 100, 0}, picture).size = Vec2(200, 100);
    small.SetActive(false);
    if (each.held) Capture();
    if (each.onArrival) {
      PrepareSmallerCopiesOnArrival(small);
    } else {
      PrepareSmallerCopies(small);
    }
    if (each.madeReady) {
      page->Prepare(atOnce);
      PrepareTextures(whole);
    }
    for (int frame = 0; frame < each.framesAhead || (each.framesAhead > 0 && window_.stats().makingReady); ++frame) {
      Capture();
    }
    whole.SetActive(true);
    Capture();
    EXPECT_EQ(window_.stats().uploads, each.uploadsDrawn);
    small.SetActive(true);
    Capture();
    EXPECT_EQ(window_.stats().uploads, each.uploadsDrawnSmall);
    EXPECT_TRUE(looksAsIfUploadedNow());
    unseen.Destroy();
    whole.Destroy();
    small.Destroy();
    page.reset();
    world_.Run(1.0 / 60);
    Capture();
  }
}

// A page listed to grow from small that a frame draws at its size before it is ever drawn small comes to the device
// with its smaller copy then, and keeps it however long the effect waits: the frame that first draws it small copies
// nothing again. Let go of in the frames between, it was copied away on the device and made again beside the page.
// Listed as it arrives or even where the device holds it alike.
TEST_F(Drawing, APageListedToGrowThatIsFirstDrawnAtItsSizeComesWithItsSmallerCopy) {
  // Larger than what the device makes ready ahead in one frame.
  static constexpr int kWidth = 2048, kHeight = 1024;
  const auto looksAsIfUploadedNow = [&] {
    return MostApart(image_, Window({.offscreen = true}).Capture(world_)) <= kPartRounding;
  };
  Node& canvas = NewCanvas();
  Sprite& moving = Square(canvas, {100, 600, 0}, Plain(kGreen), 20);
  Capture();
  for (const auto list : {&PrepareSmallerCopies, &PrepareSmallerCopiesOnArrival}) {
    SCOPED_TRACE(list == &PrepareSmallerCopies ? "even held" : "on arrival");
    const auto page = std::make_shared<Texture>("stripes", kWidth, kHeight, [] {
      Bitmap bitmap = Bitmap::Filled(kWidth, kHeight, kRed);
      for (int y = 0; y < kHeight; y += 2) std::fill_n(bitmap.pixels.data() + y * kWidth * 4, kWidth * 4, 255);
      return bitmap;
    });
    const Picture picture({.texture = page, .width = kWidth, .height = kHeight, .size = Vec2(kWidth, kHeight)});
    Node& shown = canvas.AddChild("shown");
    Node& small = shown.AddChild("small");
    Square(small, {640, 100, 0}, picture).size = Vec2(200, 100);
    small.SetActive(false);
    list(small);
    Square(shown, {640, 400, 0}, picture).size = Vec2(kWidth, kHeight);
    Capture();
    EXPECT_EQ(window_.stats().uploads, 1);
    // Longer than a page drawn small no more keeps its smaller copy.
    for (int frame = 0; frame < 200; ++frame) {
      moving.node().SetPosition({100.0f + frame % 2, 600, 0});
      window_.Draw(world_);
    }
    Capture();
    small.SetActive(true);
    Capture();
    EXPECT_EQ(window_.stats().uploads, 0);
    EXPECT_TRUE(looksAsIfUploadedNow());
    shown.Destroy();
    world_.Run(1.0 / 60);
    Capture();
  }
}

// The faces of a table that closed before their turn on the decoding thread came are not decoded: a queue of them
// held their files and kept the faces still wanted waiting behind them.
TEST(Texture, ALetGoTextureIsNotDecodedWhenItsTurnComes) {
  std::vector<std::function<void()>> queue;
  const Texture::Runner run = [&](std::function<void()> job) { queue.push_back(std::move(job)); };
  std::atomic<int> decoded = 0;
  const auto source = [&] {
    ++decoded;
    return Bitmap::Filled(2, 2, kRed);
  };
  auto gone = std::make_shared<Texture>("gone", 2, 2, source);
  const auto kept = std::make_shared<Texture>("kept", 2, 2, source);
  gone->Prepare(run);
  kept->Prepare(run);
  gone.reset();
  for (const std::function<void()>& job : queue) job();
  EXPECT_EQ(decoded, 1);
  const std::uint64_t askedBefore = Texture::DecodedWhenAsked();
  EXPECT_EQ(kept->Pixels().width, 2);
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(Texture::DecodedWhenAsked(), askedBefore);
}

TEST(Window, ConvertsPointsAcrossItsBars) {
  const Window window({.width = 640, .height = 560, .offscreen = true});
  EXPECT_EQ(window.ToLogical({0, 100}), Vec2(0, 720));
  EXPECT_EQ(window.FromLogical({1280, 0}), Vec2(640, 460));
}

TEST(Bitmap, SurvivesEncodingAndRefusesDamagedFilesByName) {
  const Bitmap bitmap = Bitmap::Filled(9, 5, {1, 0.5f, 0, 0.6f});
  const std::string png = bitmap.EncodePng();
  EXPECT_EQ(Bitmap::Decode(png, "a.png").pixels, bitmap.pixels);
  // An opaque picture, such as a screen, is written without its alpha and read back with it.
  Bitmap screen = Bitmap::Filled(7, 3, {0, 0.25f, 1, 1});
  screen.pixels[4 * 8] = 200;
  const std::string opaque = screen.EncodePng();
  EXPECT_EQ(opaque[25], '\x02') << "colour type RGB";
  EXPECT_EQ(Bitmap::Decode(opaque, "b.png").pixels, screen.pixels);
  EXPECT_NEAR(Bitmap::Decode(bitmap.EncodeJpeg(), "a.jpg").At(4, 2).g, 0.5f, 0.05f);

  const std::string huge = png.substr(0, 17) + '\x7f' + png.substr(18);
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40), huge}) {
    try {
      Bitmap::Decode(bytes, "avatar.png");
      ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
    } catch (const PictureError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("avatar.png"));
    }
  }
}

}  // namespace
}  // namespace ZUVI
