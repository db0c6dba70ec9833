#include "tools/packer/creatures/body_plan.h"

#include <algorithm>
#include <cmath>

namespace ZUVI::tools {
namespace {

constexpr int kRings = 10, kSides = 10;
constexpr float kPi = 3.14159265f;

void Quad(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

}  // namespace

PackedMesh BuildBody(BodyPlan plan, bool fromAbove) {
  // Seen from above a body reads by its breadth and a tail that spreads flat.
  if (fromAbove) plan.width = std::min(plan.width * 1.6f, 2.5f);
  PackedMesh mesh;
  std::vector<PackedVertex>& vertices = mesh.vertices;
  std::vector<std::uint32_t>& indices = mesh.indices;
  const float length = plan.length, half = length / 2;
  // The body: rings from the tail (-z) to the head (+z), fuller towards the head.
  for (int ring = 0; ring <= kRings; ++ring) {
    const float t = static_cast<float>(ring) / kRings;
    const float radius =
        plan.height * length / 2 * std::pow(std::sin(kPi * std::clamp(t * 0.92f + 0.04f, 0.0f, 1.0f)), 0.7f);
    const bool band = plan.stripes && (ring == 4 || ring == 6);
    for (int side = 0; side < kSides; ++side) {
      const float angle = 2 * kPi * static_cast<float>(side) / kSides;
      const Vec3 normal(std::cos(angle) * plan.width, std::sin(angle), 0);
      const float up = (std::sin(angle) + 1) / 2;
      const Color colour =
          band ? Color{0.1f, 0.12f, 0.2f, 1} : (plan.belly + (plan.back - plan.belly) * up).WithAlpha(1);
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
  const float h = plan.height * length / 2;
  const Color fin = plan.fin;
  // The tail fin, which beats from side to side: upright, or lying flat when the creature is seen from above.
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
    const std::uint32_t p0 = add({x * h * plan.width * 0.9f, -h * 0.3f, length * 0.1f}, fin);
    const std::uint32_t p1 = add({x * h * plan.width * 0.9f, -h * 0.3f, length * 0.25f}, fin);
    const std::uint32_t p2 = add({x * h * (plan.width + 0.8f), -h * 0.8f, length * 0.05f}, fin, {0, h * 0.4f, 0}, 0.5f);
    indices.insert(indices.end(), {p0, p1, p2});
    // The eye: a dark diamond that shines a little.
    const Vec3 eye(x * h * plan.width * 0.82f, h * 0.25f, half - length * 0.12f);
    const float e = std::max(0.035f, h * 0.18f);
    const Color dark{0.05f, 0.05f, 0.1f, 1};
    const std::uint32_t e0 = add(eye + Vec3(0, e, 0), dark);
    const std::uint32_t e1 = add(eye + Vec3(0, 0, e), dark);
    const std::uint32_t e2 = add(eye + Vec3(0, -e, 0), dark);
    const std::uint32_t e3 = add(eye + Vec3(0, 0, -e), dark);
    Quad(indices, e0, e1, e2, e3);
    vertices[e0].glow = 0.3f;
  }
  return mesh;
}

}  // namespace ZUVI::tools
