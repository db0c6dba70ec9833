#include "fish/objects/ca_tran.h"

#include <cmath>

namespace ZUVI {
namespace {

constexpr Vec2 kWorld{1280, 720};
constexpr float kPi = 3.14159265f;
/// How far outside the screen a trace begins and ends.
constexpr float kOff = 220;

TideTrace Line(Vec2 from, Vec2 to) { return {from, (from + to) * 0.5f, to}; }

}  // namespace

std::vector<TideTrace> MakeTideFormation(SceneKind kind, int count) {
  std::vector<TideTrace> traces;
  if (kind == SCENE_KIND_3 || count <= 0) return traces;
  traces.reserve(count);
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    const float f = static_cast<float>(i);
    switch (kind) {
      case SCENE_KIND_1: {  // Two columns that pass each other, one from each side.
        const bool left = i % 2 == 0;
        const float y = 110 + std::fmod(f * 37, 500);
        const float lag = std::floor(f / 14) * 90;
        traces.push_back(
            Line({left ? -kOff - lag : kWorld.x + kOff + lag, y}, {left ? kWorld.x + kOff + 400 : -kOff - 400, y}));
        break;
      }
      case SCENE_KIND_2: {  // A ring that opens from the middle.
        const float angle = 2 * kPi * t;
        const Vec2 out(std::cos(angle), std::sin(angle));
        traces.push_back({kWorld * 0.5f + out * 30.0f, kWorld * 0.5f + out * 400.0f, kWorld * 0.5f + out * 1100.0f});
        break;
      }
      case SCENE_KIND_4:
      case SCENE_KIND_7: {  // Diagonal ranks from a corner.
        const bool down = kind == SCENE_KIND_4;
        const float row = std::fmod(f, 8), rank = std::floor(f / 8);
        const Vec2 start(-kOff - rank * 110, down ? 760 + row * 60 : -40 - row * 60);
        traces.push_back(Line(start, start + Vec2(1900, down ? -1100 : 1100)));
        break;
      }
      case SCENE_KIND_5:
      case SCENE_KIND_8: {  // Waves that roll across.
        const float y = 120 + std::fmod(f * 53, 480);
        const float lag = std::floor(f / 10) * 120;
        const float swell = kind == SCENE_KIND_5 ? 120 : -120;
        traces.push_back(
            {{-kOff - lag, y}, {kWorld.x * 0.3f, y + swell}, {kWorld.x * 0.7f, y - swell}, {kWorld.x + kOff + 200, y}});
        break;
      }
      case SCENE_KIND_6: {  // A spiral that winds out of the middle.
        const float angle = f * 0.55f;
        const Vec2 out(std::cos(angle), std::sin(angle));
        const Vec2 side(-out.y, out.x);
        traces.push_back({kWorld * 0.5f + out * (20 + f * 2), kWorld * 0.5f + out * 350.0f + side * 150.0f,
                          kWorld * 0.5f + out * 1100.0f + side * 300.0f});
        break;
      }
      default: {  // A great school that crosses from right to left in a diamond.
        const float row = std::fmod(f, 9) - 4, rank = std::floor(f / 9);
        const Vec2 start(kWorld.x + kOff + rank * 90 + std::abs(row) * 60, kWorld.y * 0.5f + row * 62);
        traces.push_back(Line(start, start - Vec2(2200, 0)));
        break;
      }
    }
  }
  return traces;
}

}  // namespace ZUVI
