// A coin text that counts from one amount to another in steps, as every game shows its wins, purses and jackpots:
//
//   CountingLabel::On(TextAt(root, "_win")).Count(0, 25'000, 0.75f);
//   CountingLabel::On(purse).CountTo(coins, 1, 0, {.tick = 0.05f});
//   CountingLabel::On(bowl).Count(0, won, 4, 0, {.punch = 0.2f});
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ZUVI {
class Node;
}

namespace ZUVI::GAMES {

/// How a count moves: the games differ only in these.
struct CountStyle {
  float tick = 0.08f;  ///< Seconds between two steps.
  float punch = 0;     ///< How much the label swells when the count lands; 0 for not at all.
  float punchSeconds = 1.0f;
};

class CountingLabel : public Component {
 public:
  /// The label's counter, added when the node has none.
  static CountingLabel& On(Node& text);
  /// The amount that the text shows: its digits, separators aside; 0 when it shows none.
  static std::int64_t ShownAmount(const Node& text);

  /// Counts from `from` to `to` in about `seconds`, the first step a tick after `delay`. Each step moves by the same
  /// share of the way, the last one lands exactly on `to`. A count that was running is dropped, so that a new one
  /// starts from `from` and not from where the old one had got to.
  void Count(std::int64_t from, std::int64_t to, float seconds, float delay = 0, CountStyle style = {});
  /// From what the text shows.
  void CountTo(std::int64_t to, float seconds, float delay = 0, CountStyle style = {}) {
    Count(ShownAmount(node()), to, seconds, delay, style);
  }
  /// At once, and stops a count.
  void Show(std::int64_t amount);
  bool IsCounting() const { return counting_; }
  std::int64_t Target() const { return to_; }
  /// What the text shows now, as a number.
  std::int64_t Shown() const { return shown_; }

 private:
  void Step();
  void Write(std::int64_t amount);

  std::int64_t from_ = 0;
  std::int64_t to_ = 0;
  std::int64_t shown_ = 0;
  double share_ = 1;  ///< Of the way, each step.
  std::int64_t steps_ = 1;
  std::int64_t step_ = 0;
  CountStyle style_;
  bool counting_ = false;
};

}  // namespace ZUVI::GAMES
