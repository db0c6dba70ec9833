// When the reels of a spin start and stop. A machine's schedule is a function of the result, so that it can keep the
// player waiting on the last reels when a feature is one symbol away.
#pragma once

#include <functional>
#include <vector>

#include "games/slots/kit/rules/board.h"

namespace ZUVI::SLOTS {

/// Seconds from the moment the reels may land, one a reel: `starts` for reels that set off one after another (empty:
/// all at once), `stops` for when each stops.
struct ReelSchedule {
  std::vector<double> starts;
  std::vector<double> stops;
};

using StopSchedule = std::function<ReelSchedule(const Board& result)>;

/// The usual stop times: the first after `first` seconds, each next one `step` later.
std::vector<double> EvenStops(int columns, double first, double step);

/// Waiting on the last reels once `trigger` cells that `counts` takes show on the reels up to `fromReel` (inclusive):
/// every reel after it stops `extra` seconds later than the one before would, on top of its step.
struct Anticipation {
  std::function<bool(int symbol)> counts;
  int trigger = 2;
  int fromReel = 2;
  double extra = 0.5;
};

/// The even stops, stretched when the board makes the anticipation due.
std::vector<double> AnticipatedStops(const Board& board, double first, double step, const Anticipation& anticipation);

/// How many cells of `board` that `counts` takes, on the reels before `columns`.
int CountOn(const Board& board, const std::function<bool(int symbol)>& counts, int columns);

}  // namespace ZUVI::SLOTS
