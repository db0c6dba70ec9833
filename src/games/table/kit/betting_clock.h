// The countdown of a betting round: seconds left, when it turns urgent, when bets close, and when it ticks.
#pragma once

#include <vector>

namespace ZUVI::XARN::TABLE {

struct BettingWindow {
  double closeAt = 2;   ///< Bets stop with this many seconds left.
  double urgentAt = 5;  ///< The count turns red, and ticks, from here.
};

class BettingClock {
 public:
  explicit BettingClock(BettingWindow window = {}) : window_(window) {}

  void Start(double seconds);
  void Stop() { running_ = false; }
  /// Lets `seconds` pass. Returns true on the step in which the bets close.
  bool Advance(double seconds);

  bool Running() const { return running_; }
  double Remaining() const { return remaining_; }
  /// Whole seconds, rounded, as the player reads them.
  int Shown() const;
  bool Urgent() const { return remaining_ <= window_.urgentAt; }
  bool Closed() const { return remaining_ <= window_.closeAt; }

  /// When the ticks of a count of `seconds` fall, from its start: one a second over the last `urgentAt` seconds.
  std::vector<double> TickTimes(int seconds) const;

 private:
  BettingWindow window_;
  double remaining_ = 0;
  bool running_ = false;
  bool closed_ = false;
};

}  // namespace ZUVI::XARN::TABLE
