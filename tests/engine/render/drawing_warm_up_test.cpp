// A frame drawn for the device alone: what it drew is ready for the frames after it, and none of them shows it.
#include <gtest/gtest.h>

#include <vector>

#include "base/random.h"
#include "engine/render/canvas.h"
#include "engine/render/drawing_warm_up.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

Picture Plain(const Color& color) { return Picture::FromBitmap(Bitmap::Filled(4, 4, color)); }

Node& Square(Node& parent, Vec2 at, const Picture& picture, Vec2 size) {
  Node& node = parent.AddChild("square");
  node.SetPosition(Vec3(at, 0));
  node.Add<Sprite>(picture).size = size;
  return node;
}

Color At(const Bitmap& image, Vec2 point) {
  return image.At(static_cast<int>(point.x), static_cast<int>(kScreenHeight - point.y));
}

TEST(DrawingWarmUp, DrawsItsCopiesOnceUnseenAndTheirPicturesAreOnTheDeviceForTheFrameThatShowsThem) {
  LoggedErrors errors;
  Window window{{.offscreen = true}};
  World world;
  Node& canvas = world.scene().AddChild("canvas");
  canvas.Add<Canvas>(Canvas::Space::Screen, 0);
  Square(canvas, {640, 360}, Plain(kBlue), {1280, 720});
  window.Draw(world);

  // A copy that is gone before the frame is left out; the other is shown to the device alone, over the whole screen.
  const Picture red = Plain(kRed);
  Node& gone = Square(canvas, {100, 100}, red, Vec2(50));
  Node& copy = Square(canvas, {640, 360}, red, {1280, 720});
  DrawingWarmUp& warmUp = world.Service<DrawingWarmUp>();
  warmUp.Add(gone);
  warmUp.Add(copy);
  EXPECT_FALSE(copy.active());
  gone.Destroy();
  world.Step(0);
  EXPECT_TRUE(warmUp.pending());
  window.Draw(world);
  EXPECT_FALSE(warmUp.pending());
  EXPECT_TRUE(copy.IsDoomed());
  EXPECT_FALSE(copy.active());
  // The frame drawn after it, over the image that holds it, is the screen as it is, as a window of its own draws it.
  const Bitmap shown = window.Capture(world);
  EXPECT_EQ(At(shown, {640, 360}).b, 1);
  Window whole{{.offscreen = true}};
  EXPECT_EQ(shown.pixels, whole.Capture(world).pixels);

  // The frame that first shows the picture finds it on the device.
  Square(canvas, {300, 300}, red, Vec2(40));
  window.Draw(world);
  EXPECT_EQ(window.stats().uploads, 0);
  EXPECT_EQ(At(window.Capture(world), {300, 300}).r, 1);
  // Without the frame before, it would have copied it there itself.
  Window fresh{{.offscreen = true}};
  fresh.Draw(world);
  EXPECT_GE(fresh.stats().uploads, 2);
  EXPECT_EQ(errors.lines, std::vector<std::string>());
}

TEST(DrawingWarmUp, DrawsEachRoundInAFrameOfItsOwnWithItsCopiesAloneSwitchedOn) {
  World world;
  Node& small = world.scene().AddChild("small");
  Node& grown = world.scene().AddChild("grown");
  Node& alsoSmall = world.scene().AddChild("also small");
  DrawingWarmUp warmUp;
  warmUp.Add(grown, 1);
  warmUp.Add(small);
  warmUp.Add(alsoSmall);
  Random expected = Rng();
  std::vector<std::vector<bool>> frames;
  warmUp.Run([&] {
    frames.push_back({small.active(), alsoSmall.active(), grown.active()});
    Rng().Next();
  });
  EXPECT_EQ(frames, (std::vector<std::vector<bool>>{{true, true, false}, {false, false, true}}));
  EXPECT_TRUE(small.IsDoomed() && grown.IsDoomed() && !grown.active());
  // What the frames took from the world's random source is put back.
  EXPECT_EQ(Rng().Next(), expected.Next());
}

}  // namespace
}  // namespace ZUVI
