// A creature of the lobby's sea, which swims across the screen and comes back from the other side:
// <image picture="sea_fish_blue" script="LobbySwimmer" speed="40"/>, in pixels a second, negative to the left.
#include <cmath>

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

class LobbySwimmer : public Component {
 public:
  void Read(const Markup& markup) { speed_ = markup.Float("speed"); }

 private:
  static constexpr float kReach = 760;
  static constexpr float kWave = 14;
  static constexpr float kWavePerSecond = 0.35f;

  void OnStarted() override {
    base_y_ = node().position().y;
    if (speed_ < 0) node().SetScale(Vec3(-1, 1, 1));
  }

  void OnUpdate() override {
    Node& fish = node();
    float x = fish.position().x + speed_ * DeltaTime();
    if (x > kReach) x = -kReach;
    if (x < -kReach) x = kReach;
    phase_ += DeltaTime() * kWavePerSecond;
    fish.SetPosition(x, base_y_ + kWave * std::sin(phase_ * 6.2832f));
  }

  float speed_ = 30;
  float base_y_ = 0;
  float phase_ = 0;
};

}  // namespace

ZUVI_SCRIPT(LobbySwimmer)

}  // namespace ZUVI
