/*
 * Rolls a label's amount with a repeating task on the label's own node. Scroll reads the starting
 * amount back from the text, Begin resets the counters, and each tick shows the next value until
 * the target is reached.
 */
#include "games/table/kit/rolling_number.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "games/common/money_text.h"
#include "games/table/kit/amounts.h"

namespace ZUVI::XARN::TABLE {

void RollingNumber::Scroll(Text& label, std::int64_t finalScore, double duration, double initialDelay) {
  RollingNumber& roll = label.node().GetOrAdd<RollingNumber>();
  roll.Begin(RevertTextToValue(label.GetText()), finalScore, duration, initialDelay);
}

void RollingNumber::Begin(std::int64_t from, std::int64_t to, double duration, double delay) {
  Stop("roll");
  start_ = from;
  target_ = to;
  // At least one step, so the division below never has a zero divisor: duration 1 gives 20 steps,
  // 0 gives 1.
  steps_ = std::max(1, static_cast<int>(std::lround(duration / kStep)));
  step_ = 0;
  Every(
      delay, kStep,
      [this] {
        ++step_;
        // Computed from the start each time, so that no rounding piles up and the last step lands on the target.
        const double part = static_cast<double>(step_) / steps_;
        Show(step_ >= steps_ || start_ == target_
                 ? target_
                 : start_ + static_cast<std::int64_t>(std::llround(static_cast<double>(target_ - start_) * part)));
        // Rounding can reach the target early: from 0 to 1 in 20 steps, step 10 already shows 1
        // and ends the roll.
        if (shown_ == target_) Stop("roll");
      },
      "roll");
}

void RollingNumber::Show(std::int64_t amount) {
  shown_ = amount;
  if (Text* text = node().Peek<Text>()) text->SetText(GAMES::FormatMoney(amount));
}

}  // namespace ZUVI::XARN::TABLE
