// The one spin cycle of a machine: request, answer, landing, then the machine's stages in its own order, and the next
// spin when auto play or free spins ask for one. Nothing else may ask the server for a spin, so a stray tap cannot
// send one, and a spin cannot be requested while another is out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

enum class SpinState { Idle, Awaiting, Landing, Showing };

/// One step after the landing: a big win, a jackpot, a bonus, free spins, the lines. It runs when it is due at its
/// turn.
struct SpinStage {
  std::string name;
  std::function<bool()> due;
  std::function<Task()> run;
};

/// What a machine gives its cycle.
class SpinMachine {
 public:
  virtual ~SpinMachine() = default;
  /// Checks the stake and sends the request. False when nothing was sent.
  virtual bool RequestSpin() = 0;
  /// From the answer to the evaluated landing.
  virtual Task Land() = 0;
  /// In the machine's order. Asked again for each spin.
  virtual std::vector<SpinStage> Stages() = 0;
  /// Seconds until the cycle spins again by itself, or nothing to stop.
  virtual std::optional<double> NextSpinAfter() = 0;
  /// The cycle has stopped: the player may act.
  virtual void OnIdle() = 0;
};

class SpinCycle : public Component {
 public:
  void SetMachine(SpinMachine* machine) { machine_ = machine; }

  /// Starts spinning when idle; otherwise does nothing and returns false.
  bool Spin();
  /// The answer to the spin that is out has come.
  void Answer();
  /// The server refused the spin that is out: the cycle ends at once, and the player may act again.
  void Refuse();
  SpinState state() const { return state_; }
  bool IsIdle() const { return state_ == SpinState::Idle; }
  bool IsAwaiting() const { return state_ == SpinState::Awaiting; }

  Signal<SpinState> onState;

 private:
  Task Play();
  void SetState(SpinState state);
  void OnDisabled() override;

  SpinMachine* machine_ = nullptr;
  SpinState state_ = SpinState::Idle;
  bool answered_ = false;
};

}  // namespace ZUVI::SLOTS
