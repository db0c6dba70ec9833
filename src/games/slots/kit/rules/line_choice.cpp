/*
 * Holds one flag per pay line and changes the flags under two limits: the bet has to stay below
 * the coins, and dropping may not empty the choice. Choosing every line runs through the same
 * single-line step, so both ways of choosing share one price check. Replacing the set outright
 * checks neither coins nor emptiness. List texts count lines from 1, the flags from 0.
 */
#include "games/slots/kit/rules/line_choice.h"

#include <algorithm>

#include "base/text.h"

namespace ZUVI::SLOTS {

int LineChoice::Count() const { return static_cast<int>(std::ranges::count(chosen_, true)); }

std::vector<int> LineChoice::Chosen() const {
  std::vector<int> chosen;
  for (int line = 0; line < lines(); ++line) {
    if (chosen_[line]) chosen.push_back(line);
  }
  return chosen;
}

LineToggle LineChoice::Toggle(int line, std::int64_t betPerLine, std::int64_t coins) {
  if (line < 0 || line >= lines()) return LineToggle::NoSuchLine;
  if (chosen_[line]) {
    if (Count() < 2) return LineToggle::KeptLast;
    chosen_[line] = false;
    return LineToggle::Dropped;
  }
  // The bet must stay strictly below the coins: with two lines chosen at 10 each, a third needs 31
  // coins, since 30 is refused.
  if (betPerLine * (Count() + 1) >= coins) return LineToggle::Unaffordable;
  chosen_[line] = true;
  return LineToggle::Added;
}

LineToggle LineChoice::ChooseAll(std::int64_t betPerLine, std::int64_t coins) {
  chosen_.assign(chosen_.size(), false);
  LineToggle answer = LineToggle::Added;
  for (int line = 0; line < lines(); ++line) {
    const LineToggle toggle = Toggle(line, betPerLine, coins);
    if (toggle == LineToggle::Unaffordable && answer == LineToggle::Added) answer = toggle;
  }
  // A spin of no lines would be a spin of nothing: the first stays, and the coins are checked when it is sent.
  if (Count() == 0 && lines() > 0) chosen_[0] = true;
  return answer;
}

void LineChoice::ChooseFirst() {
  chosen_.assign(chosen_.size(), false);
  if (!chosen_.empty()) chosen_[0] = true;
}

void LineChoice::Set(const std::vector<int>& lines) {
  chosen_.assign(chosen_.size(), false);
  for (const int line : lines) {
    if (line >= 0 && line < this->lines()) chosen_[line] = true;
  }
}

std::optional<std::vector<int>> ParseLineList(std::string_view text, int lines) {
  std::vector<int> chosen;
  if (Trim(text).empty()) return chosen;
  for (const std::string& part : Split(text, ',')) {
    const std::optional<int> number = ParseNumber<int>(part);
    if (!number || *number < 1 || *number > lines) return std::nullopt;
    // A repeated number voids the whole list. Accepted entries keep the order of the text, so
    // "3,1" gives 2 and then 0.
    if (std::ranges::find(chosen, *number - 1) != chosen.end()) return std::nullopt;
    chosen.push_back(*number - 1);
  }
  return chosen;
}

}  // namespace ZUVI::SLOTS
