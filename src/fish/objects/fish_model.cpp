#include "fish/objects/fish_model.h"

#include <array>
#include <cmath>

#include "base/color.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

constexpr int kRings = 10, kSides = 10;
constexpr float kPi = 3.14159265f;

Color Rgba(std::uint32_t value) {
  return {static_cast<float>(value >> 24 & 0xff) / 255, static_cast<float>(value >> 16 & 0xff) / 255,
          static_cast<float>(value >> 8 & 0xff) / 255, 1};
}

// clang-format off
/// Length in world units, then height and width shares, then the back, belly and fin colours; bigger payers are
/// longer and grander.
const std::array<FishShape, 36> kShapes{{
    {0.70f, .36f, .5f, 0xffd23aff, 0xfff6c8ff, 0xffa020ff}, {0.76f, .34f, .5f, 0x56d8ffff, 0xe8fbffff, 0x2a8cffff, true},
    {0.80f, .40f, .5f, 0xff7a3aff, 0xffffffff, 0xffffffff, true}, {0.88f, .38f, .5f, 0x9cff5aff, 0xf4ffd8ff, 0x3cb030ff},
    {0.92f, .44f, .5f, 0xff5fa8ff, 0xffe6f2ff, 0xc82a7aff}, {1.00f, .48f, .45f, 0xffe05aff, 0xfff8d8ff, 0x3060ffff, true},
    {1.06f, .42f, .5f, 0x7a6bffff, 0xe8e4ffff, 0xffcc30ff}, {1.12f, .36f, .5f, 0xff4a4aff, 0xffe0d0ff, 0xffb020ff, true},
    {1.18f, .46f, .5f, 0x30d8b0ff, 0xe0fff6ff, 0x1a8a80ff}, {1.22f, .50f, .45f, 0xffa8d0ff, 0xfff2f8ff, 0xff5a9aff},
    {1.20f, .60f, .8f, 0xff8ad8ff, 0xffe8f8ff, 0xff8ad8ff}, {1.40f, .30f, .5f, 0x4aa0ffff, 0xdff0ffff, 0xffd040ff, true},
    {1.50f, .50f, .9f, 0x4fb060ff, 0xb07a30ff, 0x4fb060ff}, {1.50f, .50f, .45f, 0xff8a20ff, 0xfff0d8ff, 0xffffffff, true},
    {1.70f, .20f, 2.5f, 0x5b4fa8ff, 0xc8b8ffff, 0x5b4fa8ff}, {1.80f, .28f, .5f, 0xc0c8d8ff, 0xffffffff, 0x3a88ffff},
    {1.70f, .60f, .8f, 0x8a7affff, 0xe8e0ffff, 0x8a7affff}, {2.20f, .26f, .6f, 0x6f8aa6ff, 0xe8f0f8ff, 0x6f8aa6ff},
    {1.80f, .46f, .5f, 0xbff4ffff, 0xffffffff, 0x5ad0ffff}, {2.30f, .50f, .9f, 0x2a8a9aff, 0xe0b040ff, 0x2a8a9aff},
    {3.00f, .14f, .9f, 0xf2b530ff, 0xfff0b8ff, 0xd8402aff}, {3.00f, .14f, .9f, 0x5ad0ffff, 0xe8fbffff, 0x2a50d0ff},
    {2.00f, .44f, .5f, 0xff3a6aff, 0xffe0e8ff, 0xffd040ff, true}, {1.30f, .95f, 1.f, 0x3a3f4cff, 0x70788aff, 0xc0392bff},
    {2.50f, .20f, 2.5f, 0x1a5a8aff, 0x9ae0ffff, 0x1a5a8aff}, {2.40f, .60f, .9f, 0xd0487aff, 0xffb0d0ff, 0xd0487aff},
    {2.30f, .50f, .45f, 0xffd040ff, 0xfff8d0ff, 0xff7a20ff}, {2.70f, .26f, .6f, 0x40506aff, 0xd8e0f0ff, 0x40506aff},
    {1.90f, .60f, .8f, 0x50f0c0ff, 0xe0fff8ff, 0x50f0c0ff}, {2.80f, .26f, .6f, 0x8a4ad0ff, 0xf0e0ffff, 0x8a4ad0ff},
    {2.40f, .60f, .9f, 0xff7a30ff, 0xffd0a0ff, 0xff7a30ff}, {2.60f, .50f, .9f, 0xd04a4aff, 0xffd060ff, 0xd04a4aff},
    {2.00f, .50f, .9f, 0xff5a7aff, 0xffd040ff, 0xffd040ff}, {2.00f, .50f, .9f, 0xff5a7aff, 0xffd040ff, 0xffd040ff},
    {2.00f, .50f, .9f, 0xff5a7aff, 0xffd040ff, 0xffd040ff}, {1.10f, .70f, 1.f, 0xff5a7aff, 0xfff4a0ff, 0xffd040ff},
}};
// clang-format on

void Quad(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

std::shared_ptr<const Mesh> Build(FishShape shape, bool fromAbove) {
  // Seen from above a body reads by its breadth and a tail that spreads flat.
  if (fromAbove) shape.width = std::min(shape.width * 1.6f, 2.5f);
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  const float length = shape.length, half = length / 2;
  const Color back = Rgba(shape.back), belly = Rgba(shape.belly), fin = Rgba(shape.fin);
  // The body: rings from the tail (-z) to the head (+z), fuller towards the head.
  for (int ring = 0; ring <= kRings; ++ring) {
    const float t = static_cast<float>(ring) / kRings;
    const float radius =
        shape.height * length / 2 * std::pow(std::sin(kPi * std::clamp(t * 0.92f + 0.04f, 0.0f, 1.0f)), 0.7f);
    const bool band = shape.stripes && (ring == 4 || ring == 6);
    for (int side = 0; side < kSides; ++side) {
      const float angle = 2 * kPi * static_cast<float>(side) / kSides;
      const Vec3 normal(std::cos(angle) * shape.width, std::sin(angle), 0);
      const float up = (std::sin(angle) + 1) / 2;
      const Color colour = band ? Color{0.1f, 0.12f, 0.2f, 1}
                                : Color{belly.r + (back.r - belly.r) * up, belly.g + (back.g - belly.g) * up,
                                        belly.b + (back.b - belly.b) * up, 1};
      vertices.push_back({.position = Vec3(normal.x * radius, normal.y * radius, -half + t * length),
                          .normal = glm::normalize(normal + Vec3(0, 0, 0.0001f)),
                          .color = colour});
    }
  }
  for (int ring = 0; ring < kRings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      const auto at = [](int r, int s) { return static_cast<std::uint32_t>(r * kSides + (s % kSides)); };
      Quad(indices, at(ring, side), at(ring + 1, side), at(ring + 1, side + 1), at(ring, side + 1));
    }
  }
  const auto add = [&](Vec3 position, Color colour, Vec3 flap = Vec3(0), float lag = 0) {
    vertices.push_back({.position = position, .color = colour, .flap = flap, .flapLag = lag});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  };
  const float h = shape.height * length / 2;
  // The tail fin, which beats from side to side: upright, or lying flat when the fish is seen from above.
  const Vec3 spread = fromAbove ? Vec3(h * 1.3f, 0, 0) : Vec3(0, h * 1.3f, 0);
  const std::uint32_t root = add({0, 0, -half + 0.02f}, fin);
  const std::uint32_t upper = add(spread + Vec3(0, 0, -half - length * 0.22f), fin, {length * 0.08f, 0, 0}, 0.3f);
  const std::uint32_t lower = add(-spread + Vec3(0, 0, -half - length * 0.22f), fin, {length * 0.08f, 0, 0}, 0.3f);
  const std::uint32_t notch = add({0, 0, -half - length * 0.12f}, fin, {length * 0.06f, 0, 0}, 0.3f);
  indices.insert(indices.end(), {root, upper, notch, root, notch, lower});
  // The fin on the back, and one at each side that flaps.
  const std::uint32_t d0 = add({0, h * 0.9f, -length * 0.15f}, fin), d1 = add({0, h * 0.9f, length * 0.2f}, fin);
  const std::uint32_t d2 = add({0, h * 1.7f, -length * 0.08f}, fin, {length * 0.02f, 0, 0});
  indices.insert(indices.end(), {d0, d1, d2});
  for (const float x : {-1.0f, 1.0f}) {
    const std::uint32_t p0 = add({x * h * shape.width * 0.9f, -h * 0.3f, length * 0.1f}, fin);
    const std::uint32_t p1 = add({x * h * shape.width * 0.9f, -h * 0.3f, length * 0.25f}, fin);
    const std::uint32_t p2 =
        add({x * h * (shape.width + 0.8f), -h * 0.8f, length * 0.05f}, fin, {0, h * 0.4f, 0}, 0.5f);
    indices.insert(indices.end(), {p0, p1, p2});
    // The eye: a dark diamond that shines a little.
    const Vec3 eye(x * h * shape.width * 0.82f, h * 0.25f, half - length * 0.12f);
    const float e = std::max(0.035f, h * 0.18f);
    const std::uint32_t e0 = add(eye + Vec3(0, e, 0), {0.05f, 0.05f, 0.1f, 1});
    const std::uint32_t e1 = add(eye + Vec3(0, 0, e), {0.05f, 0.05f, 0.1f, 1});
    const std::uint32_t e2 = add(eye + Vec3(0, -e, 0), {0.05f, 0.05f, 0.1f, 1});
    const std::uint32_t e3 = add(eye + Vec3(0, 0, -e), {0.05f, 0.05f, 0.1f, 1});
    Quad(indices, e0, e1, e2, e3);
    vertices[e0].glow = 0.3f;
  }
  return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

/// One mesh a kind and a side it is seen from, for the run.
struct FishMeshes {
  std::map<std::pair<int, bool>, std::shared_ptr<const Mesh>> made;
};

}  // namespace

const FishShape& ShapeOf(int kind) {
  return kShapes[static_cast<std::size_t>(std::clamp(kind, 0, static_cast<int>(kShapes.size()) - 1))];
}

std::shared_ptr<const Mesh> FishMesh(int kind, bool fromAbove) {
  auto& made = Service<FishMeshes>().made;
  auto& mesh = made[{kind, fromAbove}];
  if (!mesh) mesh = Build(ShapeOf(kind), fromAbove);
  return mesh;
}

void FishModel::Read(const Markup& markup) {
  kind = markup.Int("kind", 0);
  fromAbove = markup.Bool("above", false);
}

void FishModel::OnCreated() {
  const FishShape& shape = ShapeOf(kind);
  MeshView& view = node().GetOrAdd<MeshView>();
  view.SetMesh(FishMesh(kind, fromAbove));
  view.look.bend = {.amount = kind == 20 || kind == 21 ? 0.25f : 0.12f, .waves = 0.8f};
  view.swim.SetRate(1.6f + 1.2f / shape.length);
  if (!node().Peek<Collider>()) node().Add<Collider>(shape.length * 0.35f);
}

ZUVI_SCRIPT(FishModel)

}  // namespace ZUVI
