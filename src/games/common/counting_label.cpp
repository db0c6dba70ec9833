/*
 * Writes a money amount into a text node step by step. Count stores both ends and the tick, then
 * starts a repeating task; its Step works out each amount from the start and stops the task when
 * the target is written. Show stops that task and writes at once. Amounts go out through Write,
 * which keeps the number beside the text.
 */
#include "games/common/counting_label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/common/money_text.h"

namespace ZUVI::GAMES {
namespace {

constexpr char kCountTask[] = "count";

}  // namespace

CountingLabel& CountingLabel::On(Node& text) { return text.GetOrAdd<CountingLabel>(); }

std::int64_t CountingLabel::ShownAmount(const Node& text) {
  std::int64_t amount = 0;
  bool negative = false;
  for (const char c : TextAt(text, "").GetText()) {
    if (c == '-') negative = true;
    if (c < '0' || c > '9') continue;
    // Ends the reading before one more digit could overflow 64 bits.
    if (amount > (INT64_MAX - 9) / 10) break;
    amount = amount * 10 + (c - '0');
  }
  return negative ? -amount : amount;
}

void CountingLabel::Count(std::int64_t from, std::int64_t to, float seconds, float delay, CountStyle style) {
  Stop(kCountTask);
  from_ = from;
  to_ = to;
  step_ = 0;
  style_ = style;
  style_.tick = std::max(style.tick, 0.001f);
  // Rounded up: 0.75 s at 0.08 s is 9.375, so 10 steps. Step nine stands at 0.96 of the way, and
  // the tenth writes the target itself.
  steps_ = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(seconds / style_.tick - 1e-6)));
  share_ = seconds > style_.tick ? style_.tick / static_cast<double>(seconds) : 1.0;
  counting_ = from != to;
  Write(from);
  if (!counting_) return;
  Every(delay + style_.tick, style_.tick, [this] { Step(); }, kCountTask);
}

void CountingLabel::Show(std::int64_t amount) {
  Stop(kCountTask);
  counting_ = false;
  from_ = to_ = amount;
  Write(amount);
}

void CountingLabel::Step() {
  ++step_;
  if (step_ >= steps_) {
    Stop(kCountTask);
    counting_ = false;
    Write(to_);
    if (style_.punch > 0) PunchScale(node(), style_.punch, style_.punchSeconds);
    return;
  }
  // Each amount is worked out from the start, so that no rounding piles up.
  const long double part = std::min(1.0L, static_cast<long double>(step_) * share_);
  // The difference is taken in long double, since ends far apart could overflow a 64-bit
  // subtraction.
  Write(from_ + static_cast<std::int64_t>(std::llround((static_cast<long double>(to_) - from_) * part)));
}

void CountingLabel::Write(std::int64_t amount) {
  shown_ = amount;
  TextAt(node(), "").SetText(FormatMoney(amount));
}

}  // namespace ZUVI::GAMES
