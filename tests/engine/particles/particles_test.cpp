/*
 * Runs emitters through simulated time and judges them by particle count, by whether their node
 * still exists, and by the pixels of a captured frame. Each test builds its own world, so nothing
 * carries over through it. The pixel tests give life and speed equal bounds, so that a particle's
 * distance from its start can be worked out.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_emitter.h"
#include "engine/render/canvas.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

TEST(Particles, AreEmittedOnScheduleAndTakeTheirNodeWithThem) {
  World world;
  const Ref<Node> node = world.scene().AddChild("Sparks");
  auto& emitter = node->Add<ParticleEmitter>(
      ParticleSettings{.rate = 10, .burst = 5, .delay = 1, .duration = 1.95f, .then = ParticleSettings::Then::Destroy});
  // The waits add up, so the counts are read at 0.95, 1.45, 2.45 and 3.45 seconds. At 1.45 the
  // burst of 5 has been joined by 5 more; the later counts fit particles that live about a second,
  // with emission ending at 1 + 1.95 = 2.95.
  const std::pair<double, int> kCounts[] = {{0.95, 0}, {0.5, 10}, {1, 10}, {1, 5}};
  for (const auto& [wait, count] : kCounts) {
    world.Run(wait);
    EXPECT_EQ(emitter.Count(), count) << GameTime();
  }
  world.Run(0.6);
  EXPECT_FALSE(node);
}

TEST(Particles, FallUnderGravityAndATrailStaysBehind) {
  Window window({.offscreen = true});
  World world;
  Node& canvas = world.scene().AddChild("Canvas");
  canvas.Add<Canvas>(Canvas::Space::Screen, 0);
  Node& node = canvas.AddChild("Coin");
  node.SetWorldPosition(Vec2(300, 500));
  node.Add<ParticleEmitter>(ParticleSettings{.pictures = {Picture::FromBitmap(Bitmap::Filled(4, 4, kWhite))},
                                             .burst = 1,
                                             .trail = true,
                                             .life = {5, 5},
                                             .speed = {200, 200},
                                             .angle = 0,
                                             .spread = 0,
                                             .gravity = {0, -400, 0},
                                             .tints = {Color{1, 0, 0}}});
  world.Step();
  // One second on, the particle is at x 300 + 200 = 500 and y 500 - 400 / 2 = 300. Had it followed
  // its emitter to x 0, it would show at 200.
  node.SetX(0);
  world.Run(1);
  EXPECT_EQ(window.Capture(world).At(500, 720 - 300), (Color{1, 0, 0}));
}

// An effect's unseen copy, made only to read what it draws, leaves the seeds of the emitters made after it as they
// were: an emitter made after it flies as one made in its place would have.
TEST(Particles, EmittersMadeWhileTheSeedsAreKeptLeaveThemToTheNext) {
  Window window({.offscreen = true});
  World world;
  Node& canvas = world.scene().AddChild("Canvas");
  canvas.Add<Canvas>(Canvas::Space::Screen, 0);
  const auto spark = [&canvas](Color tint) {
    Node& node = canvas.AddChild("Spark");
    node.SetWorldPosition(Vec2(640, 360));
    node.Add<ParticleEmitter>(ParticleSettings{.pictures = {Picture::FromBitmap(Bitmap::Filled(6, 6, kWhite))},
                                               .burst = 1,
                                               .life = {5, 5},
                                               .speed = {250, 250},
                                               .spread = 360,
                                               .tints = {tint}});
  };
  {
    // Has to go out of scope before the blue spark is made. With a spread of 360 a different seed
    // would send blue elsewhere and leave red in sight.
    const EmitterSeedsKept kept;
    spark(Color{1, 0, 0});
  }
  spark(Color{0, 0, 1});
  world.Run(1);
  const Bitmap image = window.Capture(world);
  int red = 0, blue = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Color pixel = image.At(x, y);
      red += pixel.r > 0.5f && pixel.b < 0.5f;
      blue += pixel.b > 0.5f;
    }
  }
  // The second spark flies where the first does, and covers it.
  EXPECT_GT(blue, 0);
  EXPECT_EQ(red, 0);
}

}  // namespace
}  // namespace ZUVI
