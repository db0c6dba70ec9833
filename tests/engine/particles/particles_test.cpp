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
  node.SetX(0);
  world.Run(1);
  EXPECT_EQ(window.Capture(world).At(500, 720 - 300), (Color{1, 0, 0}));
}

}  // namespace
}  // namespace ZUVI
