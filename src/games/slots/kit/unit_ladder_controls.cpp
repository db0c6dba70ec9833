/*
 * Builds and drives a bet of a unit times a credit level, where a level chosen by the player goes
 * through the screen and a held series sets the ladder directly.
 */
#include "games/slots/kit/unit_ladder_controls.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/text.h"
#include "engine/ui/ui.h"
#include "games/slots/kit/slot_screen.h"

namespace ZUVI::SLOTS {

BetLadder UnitLadder(std::vector<int> credits, std::vector<int> units, int levels, const StakeTests& tests) {
  // Five credits with three levels keep the first three; a shorter list stays as it is.
  if (static_cast<int>(credits.size()) > levels) credits.resize(std::max(levels, 1));
  BetLadder bet(std::move(credits), std::move(units),
                {.ddc = LadderDdc::Level, .bm = LadderBm::Unit, .ends = LadderEnds::Stop});
  bet.SetTests(tests);
  return bet;
}

void ChooseLevel(SlotScreen& screen, const BetLadder& bet, int index, const std::function<void()>& redraw) {
  // Clamped before the comparison, so an index past the end counts as the last level.
  index = std::clamp(index, 0, static_cast<int>(bet.lineCounts().size()) - 1);
  if (index == bet.lineIndex()) {
    screen.PlayTap();
    if (redraw) redraw();
    return;
  }
  screen.ChangeBet(index, bet.betIndex());
}

void ShowUnitSteppers(Node& root, const SlotScreen& screen, const BetLadder& bet, bool free, const std::string& path) {
  // The steppers are left as they stand here, not switched off.
  if (!screen.IsGuiEnabled() || free) return;
  SetInteractable(root, path + "/Minus", bet.betIndex() > 0);
  SetInteractable(root, path + "/Plus", bet.betIndex() < bet.LastBetIndex());
}

bool RestoreHeldBet(BetLadder& bet, std::int64_t bm, std::string_view level) {
  // A level that is no number ends like one outside the lists: logged, and false.
  const std::optional<int> parsed = ParseNumber<int>(Trim(level));
  if (parsed && bet.RestoreWire(bm, *parsed)) return true;
  Log::Warn("The held series' unit {} at level {} is no choice of the lists: it plays at the bet shown", bm, level);
  return false;
}

}  // namespace ZUVI::SLOTS
