/*
 * Builds a scene of swimming fish and turning gems in code, and answers taps on it. OnStarted
 * makes one mesh for each palette, shares these among the fish, sends each fish round a closed
 * path and sets the gems spinning. Tap casts a ray from the main camera: a node whose collider it
 * meets flashes, and a miss drops a ripple where the camera's node has one. Flash needs a MeshView
 * on the node that was hit, so here each collider sits on the same node as its view.
 */
#include "tools/gallery/aquarium.h"

#include <algorithm>

#include "base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_view.h"
#include "engine/render/ripple.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace ZUVI {
namespace {

constexpr int kFishLayer = 9;
// Shared by the fish's rings and the gems' facets. It has to stay even, or the first and last
// facets of a gem would get the same shade side by side.
constexpr int kSides = 8;

struct Palette {
  Color back, belly, fin;
};

/// A body along z, head at +z, flattened from side to side, with a tail fin that flaps.
std::shared_ptr<Mesh> MakeFish(const Palette& palette) {
  // Pairs of z and radius, from the nose back to the tail. The index loop joins each ring to the
  // next, so the order matters.
  constexpr float kRings[][2] = {{1.1f, 0.02f}, {0.75f, 0.32f}, {0.2f, 0.46f}, {-0.4f, 0.34f}, {-0.9f, 0.1f}};
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const auto& [z, radius] : kRings) {
    for (int side = 0; side < kSides; ++side) {
      const float angle = glm::radians(360.0f * side / kSides);
      // Runs from 1 at the back to -1 at the belly, and the two colour weights add up to 1: side 0
      // is all back, side 2 half of each, side 4 all belly.
      const float up = std::cos(angle);
      vertices.push_back({.position = {std::sin(angle) * radius * 0.55f, up * radius, z},
                          .color = palette.belly * ((1 - up) / 2) + palette.back * ((1 + up) / 2)});
    }
  }
  for (std::uint32_t ring = 0; ring + 1 < std::size(kRings); ++ring) {
    for (std::uint32_t side = 0; side < kSides; ++side) {
      // The remainder closes the ring: on ring 0, side 7 has a = 7 and b = 0, which gives the
      // triangles 7, 0, 15 and 0, 8, 15.
      const std::uint32_t a = ring * kSides + side, b = ring * kSides + (side + 1) % kSides;
      indices.insert(indices.end(), {a, b, a + kSides, b, b + kSides, a + kSides});
    }
  }
  // Taken before the fins are added: five rings of eight make it 40, so the fins use vertices 40
  // to 45.
  const auto tail = static_cast<std::uint32_t>(vertices.size());
  // Given to the outer corners only; the corners at the body get none, which keeps the fins
  // attached.
  const Vec3 flap(0.35f, 0, 0);
  vertices.push_back({.position = {0, 0, -0.85f}, .color = palette.fin});
  vertices.push_back({.position = {0, 0.6f, -1.55f}, .color = palette.fin, .flap = flap, .flapLag = 0.2f});
  vertices.push_back({.position = {0, -0.6f, -1.55f}, .color = palette.fin, .flap = flap, .flapLag = 0.2f});
  vertices.push_back({.position = {0, 0.35f, 0.1f}, .color = palette.fin});
  vertices.push_back({.position = {0, 0.75f, -0.3f}, .color = palette.fin, .flap = flap * 0.3f});
  vertices.push_back({.position = {0, 0.3f, -0.5f}, .color = palette.fin});
  indices.insert(indices.end(), {tail, tail + 1, tail + 2, tail + 3, tail + 4, tail + 5});
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

/// Two pyramids base to base, with facets of two shades.
std::shared_ptr<Mesh> MakeGem(Color light, Color dark) {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int side = 0; side < kSides; ++side) {
    const float a = glm::radians(360.0f * side / kSides), b = glm::radians(360.0f * (side + 1) / kSides);
    const Color color = side % 2 ? light : dark;
    const Vec3 top(0, 0.9f, 0), bottom(0, -1.1f, 0);
    const Vec3 p(std::sin(a) * 0.8f, 0.25f, std::cos(a) * 0.8f), q(std::sin(b) * 0.8f, 0.25f, std::cos(b) * 0.8f);
    // The lower triangle takes q before p, so that both face outwards. Corners are repeated for
    // each facet rather than shared, as neighbours differ in colour. Only the top, at 0.9, passes
    // the test for glow.
    for (const Vec3& corner : {top, p, q, bottom, q, p}) {
      indices.push_back(static_cast<std::uint32_t>(vertices.size()));
      vertices.push_back({.position = corner, .color = color, .glow = corner.y > 0.8f ? 0.6f : 0});
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

// Brightens the tint beyond white, then brings it back once the first tween completes. The
// callback holds a plain reference, so the view has to outlive that tween.
void Flash(Node& node) {
  auto& view = node.Need<MeshView>();
  TintTo(view, Color{3, 3, 2.4f, 1}, 0.12f).OnComplete([&view] { TintTo(view, kWhite, 0.5f); });
  PunchScale(node, 0.25f, 0.4f);
}

}  // namespace

void Aquarium::OnStarted() {
  const Palette palettes[] = {{Color::Hex(0xff7a1a), Color::Hex(0xfff1d6), Color::Hex(0xffb347)},
                              {Color::Hex(0x1f7be0), Color::Hex(0xd8f4ff), Color::Hex(0xffd75e)},
                              {Color::Hex(0xd0308a), Color::Hex(0xffe0f0), Color::Hex(0x8a2be2)}};
  std::vector<std::shared_ptr<Mesh>> fish;
  for (const Palette& palette : palettes) fish.push_back(MakeFish(palette));

  for (int i = 0; i < 5; ++i) {
    Node& one = node().AddChild("Fish" + std::to_string(i));
    one.SetLayer(kFishLayer);
    // Fish 3 and 4 reuse the meshes of fish 0 and 1; bend and swimming rate belong to the view, so
    // they can differ on a shared mesh.
    auto& view = one.Add<MeshView>(fish[i % fish.size()]);
    view.look.bend = {.amount = 0.14f, .waves = 0.8f};
    view.swim.SetRate(1.4f + 0.25f * i);
    one.Add<Collider>(Vec3(0.6f, 1.0f, 2.4f));
    one.SetScale(1.1f + 0.15f * (i % 3));
    // Heights run from -2.6 to 2.6, and depths go 0, 2, 4, 0, 2.
    const float y = -2.6f + 1.3f * i, depth = static_cast<float>(i % 3) * 2;
    std::vector<Vec3> loop{{-8, y, depth},       {-3, y + 0.8f, depth + 2}, {3, y - 0.6f, depth + 1},
                           {8, y + 0.4f, depth}, {3, y + 0.9f, depth - 2},  {-3, y - 0.5f, depth - 1}};
    // Each starts from another point of its loop, so that they do not swim as one shoal.
    std::rotate(loop.begin(), loop.begin() + (i * 2) % std::ssize(loop), loop.end());
    // Ends the path where it began, so that looping does not jump. This has to follow the
    // rotation, which would otherwise carry the repeated point into the middle.
    loop.push_back(loop.front());
    FollowPath(one, loop, 11.0f + 1.7f * i, {.facing = Facing::Forward, .lookAhead = 0.03f}).Loop();
  }

  const Color gems[][2] = {{Color::Hex(0xff5a7a), Color::Hex(0xa0102e)},
                           {Color::Hex(0x6dffb0), Color::Hex(0x0c8a4a)},
                           {Color::Hex(0x7ac8ff), Color::Hex(0x1440a8)}};
  for (int i = 0; i < 3; ++i) {
    Node& gem = node().AddChild("Gem" + std::to_string(i));
    gem.Add<MeshView>(MakeGem(gems[i][0], gems[i][1]));
    gem.Add<Collider>(1.0f);
    gem.SetPosition(Vec3(-5.5f + 5.5f * i, i == 1 ? 3.4f : 2.8f, 3));
    gem.SetScale(0.9f);
    // A whole turn at an even pace ends as it started, which hides the seam between rounds.
    RotateBy(gem, Vec3(0, 360, 0), 3.5f + i).Eased(Ease::Linear).Loop();
  }
}

void Aquarium::Tap(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  if (const auto hit = Service<Physics>().Raycast(camera->ScreenRay(screenPoint), 100)) {
    Log::Info("Gallery: the ray met {}", hit->collider->node().name());
    return Flash(hit->collider->node());
  }
  // Reached only when the ray met nothing. The division turns the point into fractions of the
  // screen, so its centre becomes 0.5, 0.5.
  if (Ripple* ripple = camera->node().Peek<Ripple>()) ripple->Drop(screenPoint / Vec2(kScreenWidth, kScreenHeight));
}

}  // namespace ZUVI
