// How a symbol on the reels shows that it won: its cell's animation takes the trigger named after the symbol, and the
// cell's frame layer lights, except for the symbols that win without it (wilds, scatters, feature symbols). The idle
// trigger puts both out again.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI {
class Node;
}

namespace ZUVI::SLOTS {

class ReelSet;
struct LineWin;

struct CellLightProfile {
  std::function<std::string(int symbol)> trigger;  ///< The animation's trigger of a winning symbol; empty for none.
  std::string frame = "Light";                     ///< A layer of every cell; empty for none.
  std::vector<int> frameless;                      ///< Symbols that never light the frame.
  std::string idle = "Idle";
};

class CellLights {
 public:
  CellLights(ReelSet& reels, CellLightProfile profile) : reels_(&reels), profile_(std::move(profile)) {}

  /// A winning line's cell: animated, and framed unless its symbol is frameless.
  void Light(int column, int row);
  /// Animated without the frame.
  void LightPlain(int column, int row);
  void Unlight(int column, int row);
  void UnlightAll();
  void LightLine(const LineWin& win, bool on);
  /// Every cell that shows `symbol`, without the frame. How many there are.
  int LightEvery(int symbol);
  /// A copy of `mark`, a hidden node of the scene, pops up over the cell for `seconds`.
  void Mark(int column, int row, const Node& mark, double seconds);

 private:
  void Animate(int column, int row, const std::string& trigger);
  void Frame(int column, int row, bool on);

  ReelSet* reels_;
  CellLightProfile profile_;
};

/// The glow round the reels while a win or a re-spin holds them, by its animation's trigger "show".
void ShowColumnWin(Node& root, std::string_view path = "Frame/ColumnWin");

}  // namespace ZUVI::SLOTS
