// The one spin cycle of a machine: request, answer, landing, then the machine's stages in its own order, and the next
// spin when auto play or free spins ask for one. Nothing else may ask the server for a spin, so a stray tap cannot
// send one, and a spin cannot be requested while another is out. A stage may add stages after itself (a chain of
// bonuses), wait for the player (a free series' start button), or spin again before the later stages (a re-spin whose
// win adds to the chain's); a refused answer cuts the chain wherever it is. A spin refused, or whose answer was
// dropped, during auto play or a free series is asked for again a few seconds later, sooner once the player has put its
// error away, so that no fault leaves the machine standing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

enum class SpinState { Idle, Awaiting, Landing, Showing };

/// One step after the landing: a big win, a jackpot, a bonus, free spins, the lines. It runs when it is due at its
/// turn; one with no `due` always runs.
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
  /// A re-spin inside the chain: sends its request. False when nothing was sent, which ends the chain.
  virtual bool RequestFollowUp() { return RequestSpin(); }
  /// The cycle has stopped: the player may act. After a fault, a retry already pending says that the series or
  /// auto play goes on.
  virtual void OnIdle() = 0;
  /// A spin cut short: whether auto play or a free series goes on with another.
  virtual bool RetriesAfterFault() { return false; }
  /// That spin is about to be asked for again: the fault's error goes.
  virtual void BeforeRetry() {}
};

/// When a spin cut short is asked for again; no retry with `afterFault` empty.
struct RetryProfile {
  std::optional<double> afterFault = 4;
  double afterOk = 2;       ///< Once the player has closed the error, counted from then.
  bool closesError = true;  ///< The retry puts the fault's error away; otherwise it stays until the player's OK.
};

class SpinCycle : public Component {
 public:
  void SetMachine(SpinMachine* machine) { machine_ = machine; }
  void SetRetry(RetryProfile retry) { retry_ = retry; }

  /// Whether the last cycle ended short of its stages: refused, its answer dropped, or nothing sent.
  bool CutShort() const { return cutShort_; }
  bool IsRetryPending() const;
  /// The player has put the fault's error away: the retry pending comes `RetryProfile::afterOk` from now.
  void HurryRetry();
  /// An error over auto play or a series that goes on: it is put away after `RetryProfile::afterFault`, and the spin
  /// is asked for then if the cycle stands, as after a fault.
  void RetryLater();
  void CancelRetry();

  /// Starts spinning when idle and not held; otherwise does nothing and returns false.
  bool Spin();
  /// While held, no spin starts: the machine is not the player's yet. A spin asked for meanwhile is remembered.
  void Hold() { held_ = true; }
  /// Ends the hold; true when a spin was asked for during it.
  bool Release() {
    held_ = false;
    return std::exchange(askedWhileHeld_, false);
  }
  bool IsHeld() const { return held_; }
  /// The answer to the spin that is out has come.
  void Answer();
  /// The server refused the spin that is out: the cycle ends at once, and the player may act again.
  void Refuse();
  /// Something the chain waited on was refused: the stages left are dropped, and the player may act again.
  void Cut();

  // For the stages while they run.
  /// Runs `stage` right after the one running now, before the rest, whether or not it is due.
  void AddNext(SpinStage stage);
  /// A re-spin: its request, its answer and its landing, then the stages go on. Ends the chain when nothing is sent.
  Task FollowUp();
  /// Until the player lets the chain go on (`Proceed`).
  Task WaitForPlayer();
  void Proceed() { proceed_ = true; }
  bool IsWaitingForPlayer() const { return waiting_; }
  /// The win of every spin of the chain so far, from the spin that the player started.
  std::int64_t chainWin() const { return chainWin_; }
  void AddToChain(std::int64_t won) { chainWin_ += won; }
  std::int64_t spinsInChain() const { return spins_; }
  SpinState state() const { return state_; }
  bool IsIdle() const { return state_ == SpinState::Idle; }
  /// A spin is out and its answer has not come: a copy of an answer taken already is no answer.
  bool IsAwaiting() const { return state_ == SpinState::Awaiting && !answered_; }

  Signal<SpinState> onState;

 private:
  Task Play();
  void SetState(SpinState state);
  void OnDisabled() override;

  Task Request(bool followUp);
  void End();
  void Idle(bool cutShort, bool retry);
  Task Retry(double seconds);

  SpinMachine* machine_ = nullptr;
  RetryProfile retry_;
  bool cutShort_ = false;
  bool held_ = false;
  bool askedWhileHeld_ = false;
  SpinState state_ = SpinState::Idle;
  bool answered_ = false;
  bool sent_ = false;
  bool waiting_ = false;
  bool proceed_ = false;
  std::vector<SpinStage> stages_;
  std::size_t stage_ = 0;  ///< The running one.
  std::int64_t chainWin_ = 0;
  int spins_ = 0;
};

}  // namespace ZUVI::SLOTS
