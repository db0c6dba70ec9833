#include "tools/packer/creatures/body_plan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "tools/packer/closed_mesh.h"

namespace ZUVI::tools {
namespace {

constexpr int kRings = 10;
constexpr float kPi = 3.14159265f;
const Color kDark{0.05f, 0.05f, 0.1f, 1};
const Color kLips{1, 0.45f, 0.6f, 1};
const Color kGlow{1, 0.95f, 0.55f, 1};

Color Shade(const BodyPlan& plan, float up) { return (plan.belly + (plan.back - plan.belly) * up).WithAlpha(1); }

/// The way out from a ball's middle to the `index`th of `count` points spread evenly over it, spiralling from pole to
/// pole, and a way across the ball there.
std::pair<Vec3, Vec3> SpreadOverBall(int index, int count) {
  const float y = 1 - 2 * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
  const float ring = std::sqrt(1 - y * y), turn = 2.4f * static_cast<float>(index);
  const Vec3 out(std::cos(turn) * ring, y, std::sin(turn) * ring);
  return {out, glm::normalize(glm::cross(out, std::abs(out.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)))};
}

/// The breadth of a strip that runs along z, tilted so that it shows from the side and from above alike.
Vec3 Across(float width) { return Vec3(width, width, 0) * 0.7071f; }

/// Adds vertices and triangles to one mesh, as finely as its detail asks.
class Builder {
 public:
  Builder(PackedMesh& mesh, Detail detail)
      : vertices_(mesh.vertices), indices_(mesh.indices), near_(detail == Detail::Near), sides_(near_ ? 10 : 8) {}

  std::uint32_t Add(Vec3 position, Color colour, Vec3 flap = Vec3(0), float lag = 0, Vec3 normal = Vec3(0)) {
    vertices_.push_back({.position = position, .normal = normal, .color = colour, .flap = flap, .flapLag = lag});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
  }
  PackedVertex& operator[](std::uint32_t index) { return vertices_[index]; }
  std::uint32_t size() const { return static_cast<std::uint32_t>(vertices_.size()); }

  /// A tube along z from `tail` to `tail + length`, `radius(t)` thick at each share t of the way; shaded from the
  /// belly up to the back, with dark bands at `bands`. `rings` is that of the near detail, where `band` counts them.
  void Tube(const BodyPlan& plan, float tail, float length, int rings, const std::function<float(float)>& radius,
            const std::function<bool(int)>& band) {
    const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
    const int cut = near_ ? rings : std::max(1, (rings * 4 + 4) / 5);
    for (int ring = 0; ring <= cut; ++ring) {
      const float t = static_cast<float>(ring) / cut, r = radius(t);
      for (int side = 0; side < sides_; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / sides_;
        const Vec3 normal(std::cos(angle) * plan.width, std::sin(angle), 0);
        const Color colour = band(ring * rings / cut) ? plan.band : Shade(plan, (std::sin(angle) + 1) / 2);
        Add(Vec3(normal.x * r, normal.y * r, tail + t * length), colour, Vec3(0), 0,
            glm::normalize(normal + Vec3(0, 0, 0.0001f)));
      }
    }
    const auto at = [&](int r, int s) { return first + static_cast<std::uint32_t>(r * sides_ + (s % sides_)); };
    for (int ring = 0; ring < cut; ++ring) {
      for (int side = 0; side < sides_; ++side)
        Quad(at(ring, side), at(ring + 1, side), at(ring + 1, side + 1), at(ring, side + 1));
    }
    // Its open ends are closed, so that no way into the tube shows its inside.
    for (const int ring : {0, cut}) {
      const float t = static_cast<float>(ring) / cut;
      if (radius(t) <= 0) continue;
      const std::uint32_t middle =
          Add(Vec3(0, 0, tail + t * length), Shade(plan, 0.5f), Vec3(0), 0, Vec3(0, 0, ring == 0 ? -1 : 1));
      for (int side = 0; side < sides_; ++side) Triangle(middle, at(ring, side), at(ring, side + 1));
    }
  }

  /// A closed ellipsoid round `centre`, shaded from `below` to `above`; gives the first of its vertices.
  std::uint32_t Blob(Vec3 centre, Vec3 radii, Color above, Color below, Vec3 flap = Vec3(0), float lag = 0) {
    return Ball(centre, radii, above, below, flap, lag, near_ ? 8 : 6, sides_);
  }
  /// A small ellipsoid of few faces, for a part too small to show a rounder one: an eye, a claw, a pearl.
  std::uint32_t Bead(Vec3 centre, Vec3 radii, Color above, Color below, Vec3 flap = Vec3(0), float lag = 0) {
    return Ball(centre, radii, above, below, flap, lag, near_ ? 4 : 3, near_ ? 6 : 4);
  }

  /// A small ball that shines of itself.
  void Glow(Vec3 centre, Vec3 radii) {
    const std::uint32_t first = Bead(centre, radii, kGlow, Color{1, 0.6f, 0.15f, 1});
    for (std::uint32_t i = first; i < vertices_.size(); ++i) vertices_[i].glow = 1;
  }

  /// A flat fin whose tip swings by `flap`.
  void Fin(Vec3 a, Vec3 b, Vec3 tip, Color colour, Vec3 flap = Vec3(0), float lag = 0) {
    Triangle(Add(a, colour), Add(b, colour), Add(tip, colour, flap, lag));
  }

  /// A strip from `root` to `tip`, narrowing, each point further out swinging more and later: an arm or a tail.
  void Arm(Vec3 root, Vec3 tip, Vec3 across, Color colour, Vec3 flap, float lag = 0) {
    Arm(root, tip, across, colour, colour, flap, lag);
  }
  /// The same, shaded from `rootColour` to `tipColour`.
  void Arm(Vec3 root, Vec3 tip, Vec3 across, Color rootColour, Color tipColour, Vec3 flap, float lag = 0) {
    const int segments = near_ ? 4 : 2;
    std::uint32_t last[2] = {0, 0};
    for (int i = 0; i <= segments; ++i) {
      const float t = static_cast<float>(i) / segments;
      const Vec3 at = root + (tip - root) * t;
      const Vec3 side = across * (1 - 0.8f * t);
      const Color colour = (rootColour + (tipColour - rootColour) * t).WithAlpha(1);
      const std::uint32_t a = Add(at + side, colour, flap * t, lag + t * 0.5f);
      const std::uint32_t b = Add(at - side, colour, flap * t, lag + t * 0.5f);
      if (i > 0) Quad(last[0], a, b, last[1]);
      last[0] = a, last[1] = b;
    }
  }

  /// A flat body lying in the xz plane, its rim running round `rim(angle)` (x and z, for an angle from the head round
  /// towards +x), its back swelling to `back` and its belly to `belly` over the middle; shaded from `fin` at the rim to
  /// the plan's back above and belly below. Each point beats by `beat`, times its share of `span` out to the side
  /// squared, and later the further out it lies: wings that row.
  void Disc(const BodyPlan& plan, const std::function<Vec2(float)>& rim, float back, float belly, float span,
            Vec3 beat) {
    // Both cuts take the points at the head, the tail and the tips of the wings.
    const int rings = near_ ? 3 : 2, sides = near_ ? 16 : 12;
    for (const float side : {1.0f, -1.0f}) {
      const float swell = side > 0 ? back : belly;
      const std::uint32_t pole = Add({0, side * swell, 0}, side > 0 ? plan.back : plan.belly, Vec3(0), 0, {0, side, 0});
      const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
      for (int ring = 1; ring <= rings; ++ring) {
        const float out = static_cast<float>(ring) / rings;
        for (int step = 0; step < sides; ++step) {
          const float angle = 2 * kPi * static_cast<float>(step) / sides;
          const Vec2 edge = rim(angle);
          const Vec3 at(edge.x * out, side * swell * std::sqrt(std::max(0.0f, 1 - out * out)), edge.y * out);
          const float reach = std::abs(at.x) / span;
          const Color colour =
              ((side > 0 ? plan.back : plan.belly) * (1 - out * out) + plan.fin * (out * out)).WithAlpha(1);
          const float across = glm::dot(edge, edge);
          Add(at, colour, beat * reach * reach, 0.1f + 0.3f * reach,
              glm::normalize(Vec3(at.x / across, at.y / (swell * swell), at.z / across)));
        }
      }
      const auto at = [&](int ring, int step) {
        return first + static_cast<std::uint32_t>((ring - 1) * sides + step % sides);
      };
      for (int step = 0; step < sides; ++step) {
        if (side > 0) {
          Triangle(pole, at(1, step + 1), at(1, step));
        } else {
          Triangle(pole, at(1, step), at(1, step + 1));
        }
        for (int ring = 1; ring < rings; ++ring) {
          if (side > 0) {
            Quad(at(ring, step), at(ring, step + 1), at(ring + 1, step + 1), at(ring + 1, step));
          } else {
            Quad(at(ring, step), at(ring + 1, step), at(ring + 1, step + 1), at(ring, step + 1));
          }
        }
      }
    }
  }

  /// Dark diamonds on both sides that shine a little, `size` across.
  void Eyes(float x, float y, float z, float size) {
    for (const float sign : {-1.0f, 1.0f}) {
      const Vec3 eye(sign * x, y, z);
      const std::uint32_t e0 = Add(eye + Vec3(0, size, 0), kDark), e1 = Add(eye + Vec3(0, 0, size), kDark);
      const std::uint32_t e2 = Add(eye + Vec3(0, -size, 0), kDark), e3 = Add(eye + Vec3(0, 0, -size), kDark);
      Quad(e0, e1, e2, e3);
      vertices_[e0].glow = 0.3f;
    }
  }

 private:
  std::uint32_t Ball(Vec3 centre, Vec3 radii, Color above, Color below, Vec3 flap, float lag, int latitudes,
                     int sides) {
    const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
    for (int ring = 0; ring <= latitudes; ++ring) {
      const float theta = kPi * static_cast<float>(ring) / static_cast<float>(latitudes);
      for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        const Vec3 unit(std::cos(angle) * std::sin(theta), std::sin(angle) * std::sin(theta), -std::cos(theta));
        const Color colour = (below + (above - below) * ((unit.y + 1) / 2)).WithAlpha(1);
        Add(centre + unit * radii, colour, flap, lag, glm::normalize(unit / radii + Vec3(0, 0, 0.0001f)));
      }
    }
    for (int ring = 0; ring < latitudes; ++ring) {
      for (int side = 0; side < sides; ++side) {
        const auto at = [&](int r, int s) { return first + static_cast<std::uint32_t>(r * sides + (s % sides)); };
        Quad(at(ring, side), at(ring + 1, side), at(ring + 1, side + 1), at(ring, side + 1));
      }
    }
    return first;
  }

  std::vector<PackedVertex>& vertices_;
  std::vector<std::uint32_t>& indices_;
  bool near_;
  int sides_;
};

void BuildFish(const BodyPlan& plan, bool fromAbove, Builder& body) {
  const bool shark = plan.shape == Shape::Shark;
  const float length = plan.length, half = length / 2, h = plan.height * length / 2;
  // The body: rings from the tail (-z) to the head (+z), fuller towards the head.
  body.Tube(
      plan, -half, length, kRings,
      [&](float t) { return h * std::pow(std::sin(kPi * std::clamp(t * 0.92f + 0.04f, 0.0f, 1.0f)), 0.7f); },
      [&](int ring) { return plan.stripes && (ring == 4 || ring == 6); });
  const Color fin = plan.fin;
  // The tail fin, which beats from side to side: upright, or lying flat when the creature is seen from above. A
  // shark's upper lobe is the longer.
  const Vec3 spread = fromAbove ? Vec3(h * 1.3f, 0, 0) : Vec3(0, h * 1.3f, 0);
  const Vec3 beat(length * 0.08f, 0, 0);
  const std::uint32_t root = body.Add({0, 0, -half + 0.02f}, fin);
  const std::uint32_t upper =
      body.Add(spread * (shark ? 1.8f : 1.0f) + Vec3(0, 0, -half - length * 0.22f), fin, beat, 0.3f);
  const std::uint32_t lower = body.Add(-spread + Vec3(0, 0, -half - length * 0.22f), fin, beat, 0.3f);
  const std::uint32_t notch = body.Add({0, 0, -half - length * 0.12f}, fin, beat * 0.75f, 0.3f);
  body.Triangle(root, upper, notch);
  body.Triangle(root, notch, lower);
  // The fin on the back, tall and swept on a shark, and one at each side that flaps.
  body.Fin({0, h * 0.9f, -length * 0.15f}, {0, h * 0.9f, length * 0.2f},
           {0, h * (shark ? 3.0f : 1.7f), shark ? -length * 0.12f : -length * 0.08f}, fin, {length * 0.02f, 0, 0});
  for (const float x : {-1.0f, 1.0f}) {
    body.Fin({x * h * plan.width * 0.9f, -h * 0.3f, length * 0.1f},
             {x * h * plan.width * 0.9f, -h * 0.3f, length * 0.25f},
             {x * h * (plan.width + (shark ? 1.6f : 0.8f)), -h * 0.8f, length * 0.05f}, fin, {0, h * 0.4f, 0}, 0.5f);
  }
  body.Eyes(h * plan.width * 0.82f, h * 0.25f, half - length * 0.12f, std::max(0.035f, h * 0.18f) * plan.eyes);
  if (plan.hammer) {
    // The hammer lies across the snout, and the eyes sit at its ends.
    body.Bead({0, h * 0.1f, half - length * 0.06f}, {h * 2.2f, h * 0.28f, length * 0.06f}, plan.back, plan.belly);
    body.Eyes(h * 2.1f, h * 0.2f, half - length * 0.06f, std::max(0.035f, h * 0.2f));
  }
  if (plan.sword) {
    body.Arm({0, 0, half - length * 0.02f}, {0, 0, half + length * 0.4f}, Across(h * 0.22f), plan.fin, Vec3(0));
  }
  if (plan.lips) body.Bead({0, -h * 0.1f, half}, {h * 0.4f, h * 0.3f, length * 0.05f}, kLips, kLips);
  for (const float x : {-1.0f, 1.0f}) {
    if (!plan.whiskers) break;
    body.Arm({x * h * 0.3f, -h * 0.2f, half}, {x * h * 1.6f, -h * 1.4f, half - length * 0.3f}, Across(h * 0.1f),
             plan.fin, {0, h * 0.5f, 0}, x > 0 ? 0 : 0.3f);
  }
  if (plan.lure) {
    const Vec3 tip(0, h * 2.2f, half + length * 0.12f);
    body.Arm({0, h * 0.9f, half - length * 0.15f}, tip, Across(h * 0.08f), plan.fin, {h * 0.3f, 0, 0});
    body.Glow(tip, Vec3(h * 0.3f));
  }
}

/// A long, even body that the view bends into waves, a crest of spikes along its back, a broad head with horns and
/// whiskers that trail.
void BuildSerpent(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, half = length / 2, h = plan.height * length / 2;
  constexpr int kSerpentRings = 24;
  body.Tube(
      plan, -half, length, kSerpentRings,
      [&](float t) {
        if (t < 0.35f) return h * (0.25f + 0.75f * t / 0.35f);
        if (t > 0.97f) return h * 0.9f;
        return t > 0.82f ? h * 1.45f : h;
      },
      [&](int ring) { return plan.stripes && ring % 4 == 2 && ring < 19; });
  const Color fin = plan.fin;
  for (int spike = 0; spike < 11; ++spike) {
    const float z = -half + length * (0.08f + spike * 0.07f);
    const float top = h * (spike < 5 ? 0.3f + spike * 0.14f : 1.0f) * 0.95f;
    body.Fin({0, top, z - length * 0.025f}, {0, top, z + length * 0.025f}, {0, top + h * 1.3f, z - length * 0.03f}, fin,
             {h * 0.2f, 0, 0}, spike * 0.08f);
  }
  // The tail ends in a tuft.
  body.Fin({0, 0, -half}, {0, h * 0.2f, -half + length * 0.03f}, {0, h * 1.6f, -half - length * 0.06f}, fin,
           {length * 0.03f, 0, 0}, 0.3f);
  body.Fin({0, 0, -half}, {0, -h * 0.2f, -half + length * 0.03f}, {0, -h * 1.6f, -half - length * 0.06f}, fin,
           {length * 0.03f, 0, 0}, 0.3f);
  const float head = half - length * 0.06f;
  for (const float x : {-1.0f, 1.0f}) {
    // Horns that sweep back, and whiskers that trail and wave.
    body.Fin({x * h * 0.5f, h * 1.2f, head}, {x * h * 0.3f, h * 1.2f, head - length * 0.04f},
             {x * h * 1.3f, h * 3.2f, head - length * 0.1f}, plan.belly);
    body.Arm({x * h * 0.8f, -h * 0.3f, half}, {x * h * 3.5f, -h * 1.5f, half - length * 0.14f}, Vec3(0, h * 0.12f, 0),
             fin, {0, h * 1.2f, 0}, x > 0 ? 0 : 0.25f);
  }
  body.Eyes(h * plan.width * 1.2f, h * 0.65f, head, std::max(0.04f, h * 0.3f));
}

/// A rounded head in front and arms that trail behind it and wave, each a little after the one before.
void BuildArms(const BodyPlan& plan, Builder& body, bool octopus) {
  const float length = plan.length, h = plan.height * length / 2;
  const Vec3 head(0, octopus ? h * 0.15f : 0, length * (octopus ? 0.18f : 0.12f));
  const Vec3 radii(h * plan.width, h, length * (octopus ? 0.3f : 0.36f));
  body.Blob(head, radii, plan.back, plan.belly);
  const int arms = octopus ? 8 : 6;
  for (int arm = 0; arm < arms; ++arm) {
    const float angle = 2 * kPi * (static_cast<float>(arm) + 0.5f) / arms;
    const Vec3 out(std::cos(angle) * plan.width, std::sin(angle), 0);
    const Vec3 root = Vec3(out.x * h * 0.55f, out.y * h * 0.55f, head.z - radii.z * 0.75f);
    const float spread = octopus ? 1.6f : 0.7f;
    const Vec3 tip = Vec3(out.x * h * spread, out.y * h * spread, -length * (octopus ? 0.55f : 0.6f));
    const Vec3 across = glm::normalize(Vec3(-out.y, out.x, 0)) * h * (octopus ? 0.28f : 0.16f);
    body.Arm(root, tip, across, arm % 2 ? plan.fin : Shade(plan, 0.4f), out * h * 0.5f + Vec3(h * 0.3f, 0, 0),
             static_cast<float>(arm) / arms);
  }
  if (!octopus) {
    // A squid's two fins at the back of its mantle, which ripple.
    for (const float x : {-1.0f, 1.0f}) {
      body.Fin({0, 0, head.z + radii.z * 0.2f}, {0, 0, head.z + radii.z * 0.9f},
               {x * h * (plan.width + 0.9f), 0, head.z + radii.z * 0.3f}, plan.fin, {0, h * 0.35f, 0}, 0.2f);
    }
  }
  body.Eyes(radii.x * 0.8f, head.y + h * 0.3f, head.z + radii.z * 0.45f, std::max(0.04f, h * 0.24f));
}

/// A domed shell over a flat belly, a head reaching out, and four flippers that row, the front ones wide.
void BuildTurtle(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, h = plan.height * length / 2;
  const Vec3 shell(length * 0.42f * std::min(plan.width, 1.0f), h, length * 0.42f);
  body.Blob({0, 0, 0}, shell, plan.back, plan.belly);
  // The plates on the shell: a darker ridge down the middle and one each side.
  for (const float x : {-0.45f, 0.0f, 0.45f}) {
    body.Fin({shell.x * x, shell.y * 1.02f, shell.z * 0.55f}, {shell.x * x, shell.y * 1.02f, -shell.z * 0.55f},
             {shell.x * (x + 0.12f), shell.y * 1.02f, 0}, (plan.back * 0.6f).WithAlpha(1));
  }
  const Color skin = plan.fin;
  body.Blob({0, h * 0.1f, length * 0.5f}, {length * 0.1f, length * 0.09f, length * 0.13f}, skin,
            (skin + Color{0.3f, 0.3f, 0.3f, 0}).WithAlpha(1));
  body.Eyes(length * 0.08f, h * 0.1f + length * 0.04f, length * 0.56f, std::max(0.03f, length * 0.025f));
  for (const float x : {-1.0f, 1.0f}) {
    body.Fin({x * shell.x * 0.7f, 0, length * 0.22f}, {x * shell.x * 0.8f, 0, length * 0.05f},
             {x * shell.x * 1.9f, -h * 0.2f, -length * 0.02f}, skin, {0, h * 0.9f, length * 0.1f}, 0);
    body.Fin({x * shell.x * 0.7f, 0, -length * 0.25f}, {x * shell.x * 0.5f, 0, -length * 0.38f},
             {x * shell.x * 1.2f, -h * 0.2f, -length * 0.5f}, skin, {0, h * 0.5f, 0}, 0.5f);
  }
  body.Fin({-length * 0.03f, 0, -shell.z * 0.9f}, {length * 0.03f, 0, -shell.z * 0.9f}, {0, 0, -length * 0.56f}, skin);
}

/// A broad, flat diamond of a body whose wings are its sides, rounded at the head and swept back at the tips, rowing
/// slowly up and down; a long thin tail, and eyes on its back.
void BuildRay(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, half = length / 2;
  const float span = length * 0.3f * std::clamp(plan.width, 1.0f, 2.5f);
  const float front = length * 0.36f, rear = length * 0.3f;
  // A diamond, seen from above: nearly straight from the snout to the wings' pointed tips, which lie behind the
  // middle, and rounder behind them.
  const auto rim = [&](float angle) {
    const float x = std::sin(angle), z = std::cos(angle);
    const float reach = z >= 0 ? front : rear, round = z >= 0 ? 1.15f : 1.4f;
    const float r = std::pow(std::pow(std::abs(x) / span, round) + std::pow(std::abs(z) / reach, round), -1 / round);
    return Vec2(x * r, z * r - length * 0.14f * std::pow(std::abs(x), 4.0f));
  };
  const float thick = plan.height * length * 0.3f;
  body.Disc(plan, rim, thick, thick * 0.6f, span, {0, span * 0.35f, 0});
  body.Arm({0, 0, -rear * 0.8f}, {0, 0, -half - length * 0.55f}, Vec3(length * 0.025f, 0, 0), plan.fin,
           {length * 0.12f, 0, 0}, 0.3f);
  // A low fin where the tail begins.
  body.Fin({0, thick * 0.2f, -rear * 0.95f}, {0, thick * 0.2f, -rear * 0.7f}, {0, thick * 1.4f, -rear * 1.05f},
           plan.fin, {length * 0.02f, 0, 0}, 0.3f);
  for (const float x : {-1.0f, 1.0f}) {
    body.Bead({x * length * 0.08f, thick * 0.85f, front * 0.5f}, Vec3(std::max(0.03f, length * 0.035f)), kDark,
              Color{0.3f, 0.3f, 0.35f, 1});
  }
}

/// A dark ball bristling with spikes that pulse, and a fuse whose end burns.
void BuildBomb(const BodyPlan& plan, Builder& body) {
  const float radius = plan.length * 0.38f;
  body.Blob({0, 0, 0}, Vec3(radius), plan.back, plan.belly);
  // A band round its middle, in the colour of its fins.
  BodyPlan band = plan;
  band.back = band.belly = plan.fin;
  band.width = 1;
  body.Tube(band, -radius * 0.12f, radius * 0.24f, 1, [&](float) { return radius * 1.03f; }, [](int) { return false; });
  constexpr int kSpikes = 16;
  for (int spike = 0; spike < kSpikes; ++spike) {
    const auto [out, across] = SpreadOverBall(spike, kSpikes);
    const Vec3 other = glm::cross(out, across);
    for (const Vec3& side : {across, other}) {
      body.Fin(out * radius * 0.9f + side * radius * 0.16f, out * radius * 0.9f - side * radius * 0.16f,
               out * radius * 1.45f, Shade(plan, 0.8f), out * radius * 0.1f, static_cast<float>(spike) * 0.05f);
    }
  }
  body.Arm({0, radius * 0.95f, 0}, {0, radius * 1.4f, -radius * 0.35f}, Vec3(radius * 0.06f, 0, 0),
           Color{0.55f, 0.4f, 0.25f, 1}, {radius * 0.08f, 0, 0});
  const std::uint32_t spark =
      body.Blob({0, radius * 1.42f, -radius * 0.38f}, Vec3(radius * 0.12f), Color{1, 0.95f, 0.4f, 1},
                Color{1, 0.5f, 0.1f, 1}, {radius * 0.05f, radius * 0.05f, 0}, 0.2f);
  for (std::uint32_t i = spark; i < body.size(); ++i) body[i].glow = 1;
}

/// A wrapped box with ribbons round it and a bow on top that wobbles.
void BuildGift(const BodyPlan& plan, Builder& body) {
  const float s = plan.length * 0.34f;
  const Vec3 size(s, s * plan.height / 0.7f, s);
  const auto face = [&](Vec3 normal, Vec3 u, Vec3 v, Vec3 extent, Color colour) {
    const Vec3 centre = normal * extent;
    const Vec3 a = u * extent, b = v * extent;
    body.Quad(
        body.Add(centre - a - b, colour, Vec3(0), 0, normal), body.Add(centre + a - b, colour, Vec3(0), 0, normal),
        body.Add(centre + a + b, colour, Vec3(0), 0, normal), body.Add(centre - a + b, colour, Vec3(0), 0, normal));
  };
  const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const std::pair<Vec3, std::pair<Vec3, Vec3>> sides[] = {{x, {y, z}},  {-x, {y, z}}, {y, {x, z}},
                                                          {-y, {x, z}}, {z, {x, y}},  {-z, {x, y}}};
  for (const auto& [normal, axes] : sides) {
    face(normal, axes.first, axes.second, size, normal.y > 0 ? plan.back : Shade(plan, 0.5f + normal.y * 0.3f));
    // The two ribbons that cross on each face, standing just off it: flat, and so without normals, they show from
    // either side.
    const Vec3 lifted = size * 1.01f;
    for (const Vec3& along : {axes.first, axes.second}) {
      const Vec3 narrow = along == axes.first ? axes.second : axes.first;
      const Vec3 centre = normal * lifted, a = along * lifted, b = narrow * (s * 0.14f);
      body.Quad(body.Add(centre - a - b, plan.fin), body.Add(centre + a - b, plan.fin),
                body.Add(centre + a + b, plan.fin), body.Add(centre - a + b, plan.fin));
    }
  }
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 knot(0, size.y * 1.02f, 0);
    const Vec3 wobble(0, s * 0.15f, side * s * 0.05f);
    body.Fin(knot + Vec3(0, 0, s * 0.12f), knot - Vec3(0, 0, s * 0.12f), knot + Vec3(side * s * 0.9f, s * 0.8f, 0),
             plan.fin, wobble, side > 0 ? 0 : 0.25f);
    body.Fin(knot, knot + Vec3(side * s * 0.2f, 0, s * 0.05f), knot + Vec3(side * s * 0.35f, -s * 0.05f, s * 0.6f),
             plan.belly, wobble * 0.5f, 0.4f);
  }
}

/// A jointed tail that ends in a fan, a shell over the body, legs beneath, two claws held ahead on their arms and
/// feelers that sweep back.
void BuildLobster(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, half = length / 2, h = plan.height * length / 2;
  body.Tube(
      plan, -half, half, 8, [&](float t) { return h * (0.5f + 0.35f * t); }, [](int ring) { return ring % 2 == 1; });
  for (const float x : {-1.0f, 0.0f, 1.0f}) {
    body.Fin({x * h * 0.2f, 0, -half + 0.01f}, {-x * h * 0.2f + x * 0.001f, 0, -half + length * 0.04f},
             {x * h * 1.1f, 0, -half - length * 0.14f}, plan.fin, {0, h * 0.4f, 0}, 0.3f);
  }
  const Vec3 shell(h * plan.width * 1.2f, h * 1.05f, length * 0.24f);
  body.Blob({0, 0, length * 0.18f}, shell, plan.back, plan.belly);
  for (const float x : {-1.0f, 1.0f}) {
    for (int leg = 0; leg < 4; ++leg) {
      const float z = length * (0.04f + leg * 0.08f);
      body.Fin({x * shell.x * 0.5f, -h * 0.6f, z}, {x * shell.x * 0.5f, -h * 0.6f, z + length * 0.04f},
               {x * shell.x * 1.6f, -h * 1.3f, z - length * 0.04f}, plan.fin, {0, h * 0.3f, length * 0.02f},
               leg * 0.15f);
    }
    const Vec3 shoulder(x * shell.x * 0.7f, 0, length * 0.34f), wrist(x * h * 1.7f, 0, length * 0.58f);
    body.Arm(shoulder, wrist, Across(h * 0.3f), plan.back, {x * h * 0.3f, 0, 0}, x > 0 ? 0 : 0.4f);
    body.Bead(wrist + Vec3(0, 0, length * 0.12f), {h * 0.75f, h * 0.5f, length * 0.17f}, plan.back, plan.fin,
              {x * h * 0.3f, 0, 0}, x > 0 ? 0.5f : 0.9f);
    body.Arm({x * h * 0.3f, h * 0.4f, length * 0.4f}, {x * h * 2.2f, h * 0.8f, -length * 0.3f}, Across(h * 0.08f),
             plan.fin, {x * h * 0.4f, h * 0.3f, 0}, x > 0 ? 0 : 0.3f);
  }
  body.Eyes(h * 0.35f, h * 0.7f, length * 0.4f, std::max(0.03f, h * 0.2f) * plan.eyes);
}

/// A bell that pulses, frilled arms beneath it and long threads that trail and wave.
void BuildJelly(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, h = plan.height * length / 2;
  const Vec3 bell(h * plan.width, h, length * 0.24f);
  body.Blob({0, 0, length * 0.22f}, bell, plan.back, plan.belly, {bell.x * 0.08f, bell.y * 0.08f, 0}, 0);
  constexpr int kThreads = 8;
  for (int thread = 0; thread < kThreads; ++thread) {
    const float angle = 2 * kPi * static_cast<float>(thread) / kThreads;
    const Vec3 out(std::cos(angle), std::sin(angle), 0);
    const bool arm = thread % 2 == 0;
    const Vec3 root(out.x * bell.x * 0.8f, out.y * bell.y * 0.8f, length * 0.04f);
    const Vec3 tip(out.x * bell.x * (arm ? 0.3f : 0.9f), out.y * bell.y * (arm ? 0.3f : 0.9f),
                   -length * (arm ? 0.3f : 0.7f));
    body.Arm(root, tip, glm::normalize(Vec3(-out.y, out.x, 0)) * h * (arm ? 0.3f : 0.06f),
             arm ? plan.fin : Shade(plan, 0.7f), out * h * 0.3f + Vec3(h * 0.3f, 0, 0),
             static_cast<float>(thread) / kThreads);
  }
}

/// A broad oval lying flat, fringed with fin all round, and both eyes on its upper side.
void BuildFlat(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, half = length / 2, h = plan.height * length / 2;
  const Vec3 disc(length * 0.3f * plan.width, h * 0.35f, length * 0.42f);
  body.Blob({0, 0, 0}, disc, plan.back, plan.belly);
  constexpr int kFringe = 14;
  for (int piece = 0; piece < kFringe; ++piece) {
    const float a0 = 2 * kPi * static_cast<float>(piece) / kFringe, a1 = 2 * kPi * (piece + 1.0f) / kFringe;
    const Vec3 p0(std::sin(a0) * disc.x * 0.95f, 0, std::cos(a0) * disc.z * 0.95f);
    const Vec3 p1(std::sin(a1) * disc.x * 0.95f, 0, std::cos(a1) * disc.z * 0.95f);
    const Vec3 tip = (p0 + p1) * 0.5f * 1.25f;
    body.Fin(p0, p1, tip, plan.fin, {0, h * 0.3f, 0}, static_cast<float>(piece) / kFringe);
  }
  body.Fin({-disc.x * 0.2f, 0, -disc.z * 0.9f}, {disc.x * 0.2f, 0, -disc.z * 0.9f}, {0, 0, -half - length * 0.08f},
           plan.fin, {length * 0.06f, 0, 0}, 0.3f);
  for (const float x : {-0.3f, 0.25f}) {
    const Vec3 eye(x * disc.x, disc.y * 0.9f, disc.z * (0.62f + x * 0.2f));
    body.Bead(eye, Vec3(std::max(0.03f, length * 0.035f)), Color{1, 1, 1, 1}, Color{0.8f, 0.8f, 0.8f, 1});
    body.Bead(eye + Vec3(0, length * 0.02f, length * 0.01f), Vec3(std::max(0.02f, length * 0.02f)), kDark, kDark);
  }
}

/// A round body blown up into a ball, spotted on its back and bristling with dark spines, with a fish's face: large
/// eyes, pouting lips, a tail fin that beats and small fins that whirr at its sides.
void BuildPuffer(const BodyPlan& plan, Builder& body) {
  const float radius = plan.length * 0.3f;
  const Vec3 ball(radius * 0.95f, radius, radius * 1.05f);
  const std::uint32_t first = body.Blob({0, 0, 0}, ball, plan.back, plan.belly, Vec3(radius * 0.04f), 0);
  // Dark spots over the back and the flanks, a vertex here and there, which the shading spreads into blotches.
  const Color spot = (plan.fin * 0.55f).WithAlpha(1);
  for (std::uint32_t i = first, n = 0; i < body.size(); ++i, ++n) {
    if (body[i].position.y > -radius * 0.2f && (n * 7) % 5 == 0) body[i].color = spot;
  }
  constexpr int kSpines = 22;
  const Color spine = (plan.fin * 0.7f).WithAlpha(1);
  for (int index = 0; index < kSpines; ++index) {
    const auto [out, across] = SpreadOverBall(index, kSpines);
    // None on the face, where the eyes and the mouth are.
    if (out.z > 0.75f) continue;
    body.Fin(out * ball * 0.9f + across * radius * 0.1f, out * ball * 0.9f - across * radius * 0.1f, out * ball * 1.45f,
             spine, out * radius * 0.06f, static_cast<float>(index) * 0.04f);
  }
  // A short stalk and a tail fin in two lobes.
  const Color fin = plan.fin;
  const Vec3 beat(radius * 0.3f, 0, 0);
  const std::uint32_t root = body.Add({0, 0, -ball.z * 0.9f}, fin);
  const std::uint32_t upper = body.Add({0, radius * 0.55f, -radius * 1.75f}, fin, beat, 0.2f);
  const std::uint32_t lower = body.Add({0, -radius * 0.55f, -radius * 1.75f}, fin, beat, 0.2f);
  const std::uint32_t notch = body.Add({0, 0, -radius * 1.5f}, fin, beat * 0.8f, 0.2f);
  body.Triangle(root, upper, notch);
  body.Triangle(root, notch, lower);
  // The fin on the back, and one at each side that whirrs.
  body.Fin({0, radius * 0.85f, -radius * 0.45f}, {0, radius * 0.75f, -radius * 0.75f},
           {0, radius * 1.25f, -radius * 0.8f}, fin, {radius * 0.1f, 0, 0}, 0.1f);
  for (const float x : {-1.0f, 1.0f}) {
    body.Fin({x * ball.x * 0.9f, 0, radius * 0.1f}, {x * ball.x * 0.9f, -radius * 0.2f, radius * 0.3f},
             {x * radius * 1.45f, -radius * 0.3f, 0}, fin, {0, radius * 0.3f, 0}, x > 0 ? 0 : 0.5f);
  }
  // Large eyes high on the face, white round a dark pupil, and lips pushed out below them.
  const float eyes = std::max(0.05f, radius * 0.24f) * plan.eyes;
  const Vec3 eye = Vec3(0.5f, 0.38f, 0.74f) * ball;
  for (const float x : {-1.0f, 1.0f}) {
    body.Bead(eye * Vec3(x, 1, 1), Vec3(eyes), Color{1, 1, 1, 1}, Color{0.8f, 0.8f, 0.82f, 1});
  }
  body.Eyes(eye.x + eyes * 0.9f, eye.y + eyes * 0.1f, eye.z + eyes * 0.3f, eyes * 0.6f);
  const Color lips = (plan.fin * 0.9f + kLips * 0.3f).WithAlpha(1);
  const Vec3 mouth(0, -radius * 0.18f, ball.z * 1.08f);
  for (const float x : {-1.0f, 1.0f}) {
    body.Fin(mouth + Vec3(0, radius * 0.12f, 0), mouth - Vec3(0, radius * 0.12f, 0),
             mouth + Vec3(x * radius * 0.2f, 0, -radius * 0.12f), lips);
  }
}

/// A soft foot that creeps, eyes on two stalks, and a shell coiled on its back.
void BuildSnail(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, h = plan.height * length / 2;
  body.Blob({0, -h * 0.55f, 0}, {h * 0.45f * plan.width, h * 0.32f, length * 0.5f}, plan.belly,
            (plan.belly * 0.8f).WithAlpha(1), {0, h * 0.05f, 0}, 0);
  body.Bead({0, -h * 0.25f, length * 0.4f}, {h * 0.35f, h * 0.4f, length * 0.12f}, plan.belly, plan.belly);
  for (const float x : {-1.0f, 1.0f}) {
    const Vec3 top(x * h * 0.4f, h * 0.9f, length * 0.55f);
    body.Arm({x * h * 0.15f, h * 0.05f, length * 0.45f}, top, Across(h * 0.08f), plan.belly,
             {x * h * 0.15f, 0, h * 0.15f}, x > 0 ? 0 : 0.4f);
    body.Bead(top, Vec3(std::max(0.03f, h * 0.14f)), kDark, kDark, {x * h * 0.15f, 0, h * 0.15f}, x > 0 ? 0 : 0.4f);
  }
  // The coil: three turns, each smaller and higher.
  for (int turn = 0; turn < 3; ++turn) {
    const float r = length * 0.3f * std::pow(0.62f, static_cast<float>(turn));
    const Color shade = (plan.back * (1 - 0.15f * turn) + plan.fin * (0.15f * turn)).WithAlpha(1);
    const Vec3 centre(0, h * 0.3f + turn * r * 0.7f, -length * 0.06f + turn * r * 0.25f);
    if (turn == 0) {
      body.Blob(centre, {r * 0.8f, r, r}, shade, (shade * 0.6f).WithAlpha(1));
    } else {
      body.Bead(centre, {r * 0.8f, r, r}, shade, (shade * 0.6f).WithAlpha(1));
    }
  }
}

/// A round, blunt-headed body that beats its broad flukes up and down, flippers at its sides; steel seams for
/// stripes.
void BuildWhale(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, half = length / 2, h = plan.height * length / 2;
  body.Tube(
      plan, -half, length, kRings,
      [&](float t) { return h * std::pow(std::sin(kPi * std::clamp(t * 0.8f + 0.12f, 0.0f, 1.0f)), 0.45f); },
      [&](int ring) { return plan.stripes && ring % 3 == 1; });
  const Vec3 beat(0, length * 0.06f, 0);
  for (const float x : {-1.0f, 1.0f}) {
    body.Fin({0, 0, -half + length * 0.02f}, {x * h * 0.2f, 0, -half - length * 0.06f},
             {x * h * 1.6f, 0, -half - length * 0.16f}, plan.fin, beat, 0.3f);
    body.Fin({x * h * plan.width * 0.9f, -h * 0.4f, length * 0.1f}, {x * h * plan.width * 0.9f, -h * 0.4f, 0},
             {x * h * (plan.width + 1.2f), -h * 0.9f, -length * 0.05f}, plan.fin, {0, h * 0.3f, 0}, 0.5f);
  }
  // A funnel on its back for a blowhole.
  body.Bead({0, h * 1.0f, length * 0.15f}, {h * 0.2f, h * 0.35f, h * 0.2f}, plan.fin, plan.fin);
  body.Eyes(h * plan.width * 0.85f, h * 0.1f, half - length * 0.15f, std::max(0.04f, h * 0.2f) * plan.eyes);
}

/// A fish's tail that beats up and down, swelling from its flukes to the hips and narrowing at the waist, a body, a
/// head under a cap of hair whose locks fan out and stream back, and arms reaching ahead; with a trident in hand when
/// it carries a sword.
void BuildMermaid(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, half = length / 2, h = plan.height * length / 2;
  const auto ease = [](float from, float to, float t) {
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
  };
  body.Tube(
      plan, -half, length * 0.62f, kRings,
      [&](float t) { return h * (0.18f + 0.62f * ease(0, 0.8f, t) - 0.14f * ease(0.8f, 1, t)); },
      [&](int ring) { return plan.stripes && ring % 3 == 1; });
  for (const float x : {-1.0f, 1.0f}) {
    body.Fin({0, 0, -half + length * 0.02f}, {x * h * 0.2f, 0, -half - length * 0.04f},
             {x * h * 1.5f, 0, -half - length * 0.18f}, plan.back, {0, length * 0.06f, 0}, 0.3f);
    body.Fin({0, 0, -half + length * 0.02f}, {x * h * 0.9f, 0, -half - length * 0.12f},
             {x * h * 1.1f, 0, -half - length * 0.2f}, (plan.back * 0.8f).WithAlpha(1), {0, length * 0.07f, 0}, 0.4f);
  }
  const Color skin = plan.belly, hair = plan.fin;
  const float chest = length * 0.2f;
  body.Blob({0, 0, chest}, {h * 0.85f, h * 0.75f, length * 0.14f}, skin, (skin * 0.85f).WithAlpha(1));
  const Vec3 head(0, h * 0.3f, length * 0.4f);
  body.Blob(head, Vec3(h * 0.72f), skin, (skin * 0.85f).WithAlpha(1));
  // The cap covers the crown and the back of the head and leaves the face and the eyes clear.
  body.Blob(head + Vec3(0, h * 0.15f, -h * 0.25f), {h * 0.78f, h * 0.7f, h * 0.74f}, (hair * 1.15f).WithAlpha(1),
            (hair * 0.7f).WithAlpha(1));
  // Locks that overlap at the crown and part towards their tips, so that the hair reads as one mass from above.
  constexpr int kLocks = 7;
  for (int lock = 0; lock < kLocks; ++lock) {
    const float side = static_cast<float>(lock) / (kLocks - 1) * 2 - 1;
    const float x = side * h * 0.5f, reach = length * (0.24f + 0.05f * static_cast<float>(lock % 2));
    const Color root = (hair * (lock % 2 ? 1.1f : 1.0f)).WithAlpha(1), tip = (hair * 0.7f).WithAlpha(1);
    body.Arm(head + Vec3(x, h * 0.55f - std::abs(side) * h * 0.2f, -h * 0.35f),
             {x * 1.9f, h * (0.55f - std::abs(side) * 0.35f), chest - reach}, Across(h * 0.42f), root, tip,
             {h * 0.25f, h * 0.12f, 0}, static_cast<float>(lock) * 0.07f);
  }
  for (const float x : {-1.0f, 1.0f}) {
    const Vec3 hand(x * h * 1.0f, -h * 0.2f, half + length * 0.05f);
    body.Arm({x * h * 0.8f, h * 0.2f, chest + length * 0.06f}, hand, Across(h * 0.18f), skin, {0, h * 0.2f, 0},
             x > 0 ? 0 : 0.5f);
  }
  if (plan.sword) {
    const Color gold{1, 0.8f, 0.25f, 1};
    body.Arm({h * 1.0f, -h * 0.2f, chest - length * 0.05f}, {h * 1.0f, -h * 0.2f, half + length * 0.3f},
             Across(h * 0.12f), gold, Vec3(0));
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
      body.Fin({h * 1.0f, -h * 0.3f, half + length * 0.28f}, {h * 1.0f, -h * 0.1f, half + length * 0.28f},
               {h * (1.0f + x * 0.35f), -h * 0.2f, half + length * 0.4f}, gold);
    }
  }
  // Just outside the head on both sides, where the whole of each eye shows from the side; further in, the head would
  // hide them.
  body.Eyes(h * 0.68f, head.y + h * 0.12f, head.z + h * 0.36f, std::max(0.03f, h * 0.12f) * plan.eyes);
}

/// A scallop whose upper half opens and shuts over a pearl that shines.
void BuildShell(const BodyPlan& plan, Builder& body) {
  const float length = plan.length, h = plan.height * length / 2;
  const Vec3 valve(length * 0.4f * std::min(plan.width, 1.2f), h * 0.35f, length * 0.36f);
  body.Blob({0, -h * 0.2f, 0}, valve, plan.belly, (plan.belly * 0.7f).WithAlpha(1));
  body.Blob({0, h * 0.35f, -length * 0.06f}, valve, plan.back, plan.fin, {0, h * 0.25f, 0}, 0);
  // Ribs that fan out over the upper half.
  for (int rib = 0; rib < 7; ++rib) {
    const float angle = kPi * (static_cast<float>(rib) / 6 - 0.5f) * 0.8f;
    const Vec3 root(0, h * 0.7f, -length * 0.3f);
    const Vec3 tip(std::sin(angle) * valve.x * 0.95f, h * 0.72f, -length * 0.06f + std::cos(angle) * valve.z * 0.9f);
    body.Fin(root, tip, tip + Vec3(std::cos(angle) * length * 0.04f, 0, -std::sin(angle) * length * 0.04f),
             (plan.fin * 0.8f).WithAlpha(1), {0, h * 0.25f, 0}, 0);
  }
  body.Bead({0, h * 0.1f, valve.z * 0.55f}, Vec3(length * 0.09f), Color{1, 1, 1, 1}, Color{0.85f, 0.8f, 0.95f, 1});
  body.Glow({0, h * 0.1f, valve.z * 0.55f}, Vec3(length * 0.06f));
}

}  // namespace

PackedMesh BuildBody(BodyPlan plan, bool fromAbove, Detail detail) {
  // Seen from above a fish reads by its breadth and a tail that spreads flat.
  const bool finned = plan.shape == Shape::Fish || plan.shape == Shape::Shark;
  if (fromAbove && finned) plan.width = std::min(plan.width * 1.6f, 2.5f);
  PackedMesh mesh;
  Builder body(mesh, detail);
  switch (plan.shape) {
    case Shape::Fish:
    case Shape::Shark: BuildFish(plan, fromAbove, body); break;
    case Shape::Serpent: BuildSerpent(plan, body); break;
    case Shape::Squid: BuildArms(plan, body, false); break;
    case Shape::Octopus: BuildArms(plan, body, true); break;
    case Shape::Turtle: BuildTurtle(plan, body); break;
    case Shape::Ray: BuildRay(plan, body); break;
    case Shape::Bomb: BuildBomb(plan, body); break;
    case Shape::Gift: BuildGift(plan, body); break;
    case Shape::Lobster: BuildLobster(plan, body); break;
    case Shape::Jelly: BuildJelly(plan, body); break;
    case Shape::Flat: BuildFlat(plan, body); break;
    case Shape::Puffer: BuildPuffer(plan, body); break;
    case Shape::Snail: BuildSnail(plan, body); break;
    case Shape::Whale: BuildWhale(plan, body); break;
    case Shape::Mermaid: BuildMermaid(plan, body); break;
    case Shape::Shell: BuildShell(plan, body); break;
  }
  // Seen from the side, a ray, a flatfish, a shell and a turtle roll their backs towards the eye and a gift turns a
  // corner to it, so that they read by their breadth there too. A ray tilts less, so that its wings still spread to
  // the sides and it glides, where more would stand it on a wingtip.
  const auto sideRoll = [](Shape shape) {
    switch (shape) {
      case Shape::Ray: return 0.5f;
      case Shape::Flat: return 1.1f;
      case Shape::Turtle:
      case Shape::Shell: return 0.6f;
      default: return 0.0f;
    }
  };
  const float roll = fromAbove ? 0 : sideRoll(plan.shape);
  const float turn = !fromAbove && plan.shape == Shape::Gift ? 0.6f : 0;
  if (roll != 0 || turn != 0) {
    const Quat rotation = glm::angleAxis(turn, Vec3(0, 1, 0)) * glm::angleAxis(roll, Vec3(0, 0, 1));
    for (PackedVertex& vertex : mesh.vertices) {
      vertex.position = rotation * vertex.position;
      vertex.normal = rotation * vertex.normal;
      vertex.flap = rotation * vertex.flap;
    }
  }
  CloseMesh(mesh);
  return mesh;
}

}  // namespace ZUVI::tools
