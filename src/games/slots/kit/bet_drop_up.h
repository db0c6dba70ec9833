// The drop-up lists of a line slot's bet: its line counts and its bets per line, opened and closed by one toggle, the
// current choice of each marked. A machine that lists them puts this in its scene:
//   <panel name="DropUp" script="BetDropUp" active="false">
//     <row name="Lines"><button name="_choice" tap="OnDropUpChoice"/></row>
//     <row name="Bets"><button name="_choice" tap="OnDropUpChoice"/></row>
//     <animator> ...the triggers "show" and "hide"... </animator>
//   </panel>
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "games/slots/kit/rules/stake.h"

namespace ZUVI::SLOTS {

class BetDropUp : public Component {
 public:
  /// One button a choice of each list; `amount` writes a bet.
  void SetChoices(const BetLadder& ladder, const std::function<std::string(std::int64_t)>& amount);
  /// Marks the ladder's current choices.
  void Mark(const BetLadder& ladder);
  void Toggle();
  void Close();
  bool IsOpen() const { return open_; }

  Signal<int> onLines;  ///< The index of the line count tapped.
  Signal<int> onBet;    ///< The index of the bet tapped.

 private:
  void OnCreated() override;
  void Fill(const char* row, int count, const std::function<std::string(int)>& text);

  bool open_ = false;
};

}  // namespace ZUVI::SLOTS
