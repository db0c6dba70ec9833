// Lines chosen one by one, as the machines with a few pay lines let the player do: a line is added only when the coins
// pay for it, and one stays chosen whatever is dropped. The quick choices go through the same steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ZUVI::SLOTS {

enum class LineToggle { Added, Dropped, KeptLast, Unaffordable, NoSuchLine };

class LineChoice {
 public:
  explicit LineChoice(int lines) : chosen_(std::max(lines, 0), false) {}

  int lines() const { return static_cast<int>(chosen_.size()); }
  bool IsChosen(int line) const { return line >= 0 && line < lines() && chosen_[line]; }
  int Count() const;
  /// The chosen lines from 0, in order, as a request names them.
  std::vector<int> Chosen() const;

  /// Adds the line when `betPerLine` times one line more stays below `coins`, or drops it while another is chosen.
  LineToggle Toggle(int line, std::int64_t betPerLine, std::int64_t coins);
  /// Every line from the first that the coins pay for; the first refusal is the answer, the rest are still tried.
  LineToggle ChooseAll(std::int64_t betPerLine, std::int64_t coins);
  /// The first line alone.
  void ChooseFirst();
  /// Exactly these lines (a series held by the server); lines outside the machine are ignored.
  void Set(const std::vector<int>& lines);

 private:
  std::vector<bool> chosen_;
};

/// The lines of a list text as the server writes them ("1,3,5": numbers from 1), from 0. Nothing unless every entry is
/// a line of the machine's `lines`, each once; an empty text is no line.
std::optional<std::vector<int>> ParseLineList(std::string_view text, int lines);

}  // namespace ZUVI::SLOTS
