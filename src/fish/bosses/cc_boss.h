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
    /// The Medusa's attack: the state that her body plays.
    const char* state = nullptr;
  };
  /// The visit of a design, for a boss of that width and height on a screen W wide.
  static std::vector<Step> StepsOf(Design design, Vec2 size, float width);
  /// The width of the screen that the visit is laid out on, with a height of 720: the logical screen, which keeps
  /// its shape in any window (the window shows it whole, with bars at the sides or above and below).
  static float ScreenWidth() { return kScreenWidth; }

  /// The animator triggers of a design's body: walking, attacking and dying; empty where it has none.
  struct Triggers {
    const char* walk;
    const char* attack;
    const char* die;
  };
  static Triggers TriggersOf(Design design);

  Design design = Design::Centaur;
  /// True during the first leg, which sets the way the boss faces.
  bool isFirstMove = true;
  int step() const { return step_; }

  void SetDead() override;
  /// A hit on the body: the earth king's base whirls at full speed for three seconds after the first of a run of hits.
  void HitBoss();
  /// Whether the earth king's base runs fast after a hit.
  bool hasCheckNormalbase() const { return hasCheckNormalbase_; }

  /// Seconds that a stun of every fish lasts.
  static constexpr float kStunSeconds = 10;
  static constexpr int kThunderStrikes = 32;
  /// The Cerberus's walls of fire, one at the middle of each screen edge: bottom, right, top, left.
  const std::vector<Ref<Node>>& firewalls() const { return listFirewall_; }

 private:
  void OnStarted() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void RunStep();
  void Attack(const Step& step);
  void RepairUI();
  /// Sets one of the design's triggers, withdrawing the others first.
  void SetTrigger(const char* trigger);
  void MakeFirewalls();
  void DestroyFirewalls();
  /// The camera ripple of an attack, from a point of the screen.
  static void Ripple(Vec2 at);
  void PlayDeath();
  Ref<Node> Part(const char* path) const;

  std::vector<Step> steps_;
  std::vector<Ref<Node>> listFirewall_;
  int step_ = 0;
  bool dead_ = false;
  bool hurt_ = false;
  bool hasCheckNormalbase_ = false;
};

}  // namespace ZUVI
