// A round's count on whole 1 s ticks: the bets open on the ticks above the last seconds, the last seconds tick
// aloud, and the tick that reaches 0 ends the betting. A new round's count may start while the old one still ticks.
#pragma once

namespace ZUVI::XARN::TABLE {

enum class TickPhase { Betting, LastSeconds, Over };

struct CountTick {
  int shown = 0;  ///< Seconds left, rounded, as the player reads them.
  TickPhase phase = TickPhase::Betting;
  bool sound = false;  ///< A whole second of the last ones.
};

class TickCountdown {
 public:
  explicit TickCountdown(double lastSeconds = 5.5) : lastSeconds_(lastSeconds) {}

  /// Sets the seconds left; a running count goes on from here.
  void Set(double seconds) { timer_ = seconds; }
  /// One tick: a second less. The tick that opens the bets sets `open`, and the one that ends them clears it.
  CountTick Tick();
  void Stop() { timer_ = 0; }

  double timer() const { return timer_; }
  bool open() const { return open_; }
  /// The bowl is open: no bets until a later tick opens them.
  void Close() { open_ = false; }

 private:
  double lastSeconds_;
  double timer_ = 0;
  bool open_ = false;
};

}  // namespace ZUVI::XARN::TABLE
