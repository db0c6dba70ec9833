// A coin text that counts from one amount to another in steps, as the slot machines show their wins and jackpots.
//
//   CountingLabel::On(TextAt(root, "_win")).Count(0, 25'000, 0.75f);
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ZUVI {
class Node;
}

namespace ZUVI::GAMES {

class CountingLabel : public Component {
 public:
  /// The label's counter, added when the node has none.
  static CountingLabel& On(Node& text);
  /// The amount that the text shows: its digits, separators aside; 0 when it shows none.
  static std::int64_t ShownAmount(const Node& text);

  /// Counts from `from` to `to` in `seconds`, a step every `tick`, after `delay`. A count that was running is dropped,
  /// so that a new one starts from `from` and not from where the old one had got to.
  void Count(std::int64_t from, std::int64_t to, float seconds, float delay = 0, float tick = kTick);
  /// From what the text shows.
  void CountTo(std::int64_t to, float seconds) { Count(ShownAmount(node()), to, seconds); }
  /// At once, and stops a count.
  void Show(std::int64_t amount);
  bool IsCounting() const { return counting_; }
  std::int64_t Target() const { return to_; }

  static constexpr float kTick = 0.08f;

 private:
  void Step();
  void Write(std::int64_t amount);

  std::int64_t from_ = 0;
  std::int64_t to_ = 0;
  std::int64_t steps_ = 1;
  std::int64_t step_ = 0;
  bool counting_ = false;
};

}  // namespace ZUVI::GAMES
