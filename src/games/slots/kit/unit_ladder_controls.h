// The controls of a bet made of a unit times one of a few credit levels: the level buttons choose through the screen's
// coin test, the unit's steppers stop at both ends, and a series that the server holds takes its bet as it stands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/slots/kit/rules/stake.h"

namespace ZUVI {
class Node;
}

namespace ZUVI::SLOTS {

class SlotScreen;

/// A unit from `units` times one of the first `levels` of `credits`: the unit goes out as `bm` and the level from 1 as
/// `ddc`, and both stop at their ends.
BetLadder UnitLadder(std::vector<int> credits, std::vector<int> units, int levels, const StakeTests& tests);

/// Chooses credit level `index` (clamped to the ladder) through the screen's coin test; choosing the level played
/// again only taps and calls `redraw`.
void ChooseLevel(SlotScreen& screen, const BetLadder& bet, int index, const std::function<void()>& redraw);

/// The unit's steppers under `path` ("Minus", "Plus"), each off at its end, while the bar is the player's and no series
/// runs.
void ShowUnitSteppers(Node& root, const SlotScreen& screen, const BetLadder& bet, bool free,
                      const std::string& path = "Bottom/Bet");

/// A held series' unit at its level, which the server writes as a decimal text from 1: set as it stands, whatever the
/// coins. Logged, and the bet left as it is, when the lists hold no such choice.
bool RestoreHeldBet(BetLadder& bet, std::int64_t bm, std::string_view level);

}  // namespace ZUVI::SLOTS
