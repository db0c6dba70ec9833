// The bosses of the CC2D view. Four share one design: they come in, stop in the middle to attack the whole room, walk
// out, come back from the other side for a second attack and leave. The Medusa crosses once, stopping four times to
// turn fish and cannons to stone. Only their points, times and attacks differ, and those are a table.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "fish/bosses/base_boss.h"

namespace ZUVI {

class CCBoss : public BaseBoss {
 public:
  enum class Design { Centaur, Cerberus, TienNu, DatVuong, Medusa };
  /// The Medusa's attacks: her volley of arrows, toward the right when `toward` is set, and her gaze on the bottom row
  /// of cannons when `toward` is set, on the top one otherwise.
  enum class Act { Place, Move, Attack, Turn, Arrows, Gaze, End };
  struct Step {
    Act act;
    Vec2 point{0};
    float seconds = 0;  ///< How long a move takes.
    float wait = 0;     ///< Before the next step.
    bool toward = false;
  };
  /// The visit of a design, for a boss of that width and height on a screen W wide.
  static std::vector<Step> StepsOf(Design design, Vec2 size, float width);

  Design design = Design::Centaur;
  /// True during the first leg, which sets the way the boss faces.
  bool isFirstMove = true;
  int step() const { return step_; }

  void SetDead() override;

  /// Seconds that a stun of every fish lasts.
  static constexpr float kStunSeconds = 10;
  static constexpr int kThunderStrikes = 32;

 private:
  void OnStarted() override;
  void OnDisabled() override;
  void RunStep();
  void Attack();
  void RepairUI();
  void SetTrigger(const std::string& trigger);

  std::vector<Step> steps_;
  int step_ = 0;
  bool dead_ = false;
};

}  // namespace ZUVI
