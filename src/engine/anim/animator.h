// Plays clips on a node's tree, as named states that triggers and flags switch between. See docs/engine/motion.md.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/anim/clip.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Animator;

/// One stay in a state. A task can `co_await` it.
class Playback {
 public:
  Playback() = default;
  Playback(Animator& animator, unsigned stay);

  /// Once the clip has played through, the state is left, or the node is hidden or gone.
  bool IsDone() const;

 private:
  Ref<Animator> animator_;
  unsigned stay_ = 0;
};

/// Disabling the component freezes it; hiding its node sends it back to its first state. Leaving a looping state undoes
/// what that state changed, while a clip that plays once leaves its mark. An unknown name is a logged error.
class Animator : public Component {
 public:
  struct State {
    std::string name;
    /// Never null.
    std::shared_ptr<const Clip> clip;
    /// The triggers that lead here, beside its name.
    std::vector<std::string> triggers;
    /// The states in which those triggers count; empty for all.
    std::vector<std::string> from;
    /// The flags that lead here, "!flag" for one that is off.
    std::vector<std::string> when;
    /// Where it goes when the clip is over.
    std::string next;
    float speed = 1;
    /// Undoes all that the animator has changed.
    bool reset = false;
  };

  /// The first state added is the one it starts in.
  void AddState(State state);
  bool HasState(std::string_view name) const { return IndexOf(name) >= 0; }
  bool HasTrigger(std::string_view trigger) const;

  /// Enters the state anew, at a part of its length.
  Playback Play(std::string_view state, float normalisedTime = 0);
  /// Acts at once, or else waits until the animator is enabled and in a state that the trigger can leave.
  void SetTrigger(std::string_view trigger);
  /// Withdraws a trigger that is still waiting.
  void ResetTrigger(std::string_view trigger) { std::erase(waiting_, trigger); }
  /// Enters the first state whose flags all hold; the first state of all when none does any more.
  void SetFlag(std::string_view flag, bool on);
  bool Flag(std::string_view flag) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = std::max(0.0f, speed); }
  /// Runs on real time.
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }

  const std::string& CurrentState() const { return states_.at(current_).name; }
  /// Passes through the current clip: 1 at its end, and more for one that loops.
  float NormalisedTime() const;
  Playback Current() { return {*this, stay_}; }

  /// Calls `call` with the event's value whenever a clip passes an `<event>` of that name.
  void OnEvent(const Object* owner, std::string name, std::function<void(int value)> call);

 private:
  friend class Playback;

  struct Binding {
    Ref<Node> node;
    Property property;
    /// As it was before the change.
    PropertyValue before;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

  int IndexOf(std::string_view name) const;
  const Clip& CurrentClip() const { return *states_[current_].clip; }
  bool Holds(const State& state) const;
  void Enter(int state, float normalisedTime = 0);
  void Bind();
  void Pose();
  void TakeTriggers();
  /// False when a listener has changed the state.
  bool SendEvents();
  void Unknown(std::string_view what, std::string_view name) const;

  std::vector<State> states_;
  std::vector<std::string> waiting_;
  std::vector<std::string> flags_;
  /// One for each track of the clip that was last posed.
  std::vector<Binding> bound_;
  /// Everything that it has ever changed.
  std::vector<Binding> rest_;
  /// The room of the bindings last undone, kept for the next.
  std::vector<Binding> spare_;
  Signal<std::string, int> event_;
  int current_ = 0;
  unsigned stay_ = 0;
  unsigned bound_stay_ = ~0u;
  float time_ = 0;
  int passes_ = 0;
  std::size_t next_event_ = 0;
  float speed_ = 1;
  bool undo_bound_ = false;
  bool unscaled_ = false;
};

}  // namespace ZUVI
