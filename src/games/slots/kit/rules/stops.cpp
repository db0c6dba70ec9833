/*
 * Stop times begin as an even ramp, one a reel. If enough counted cells show on the early reels,
 * the later reels are pushed back by a growing delay.
 */
#include "games/slots/kit/rules/stops.h"

#include <algorithm>

namespace ZUVI::SLOTS {

std::vector<double> EvenStops(int columns, double first, double step) {
  std::vector<double> stops;
  for (int column = 0; column < columns; ++column) stops.push_back(first + step * column);
  return stops;
}

int CountOn(const Board& board, const std::function<bool(int symbol)>& counts, int columns) {
  int count = 0;
  for (int column = 0; column < std::min(columns, board.columns()); ++column) {
    for (const int symbol : board.Column(column)) count += counts(symbol) ? 1 : 0;
  }
  return count;
}

std::vector<double> AnticipatedStops(const Board& board, double first, double step, const Anticipation& anticipation) {
  std::vector<double> stops = EvenStops(board.columns(), first, step);
  // fromReel is inclusive while CountOn stops before its bound, hence the + 1.
  if (!anticipation.counts || CountOn(board, anticipation.counts, anticipation.fromReel + 1) < anticipation.trigger) {
    return stops;
  }
  for (int reel = anticipation.fromReel + 1; reel < board.columns(); ++reel) {
    // The delay accumulates to widen each gap: with fromReel 2 and extra 0.5, reel 3 gains 0.5
    // seconds and reel 4 gains 1.0.
    stops[reel] += (reel - anticipation.fromReel) * anticipation.extra;
  }
  return stops;
}

}  // namespace ZUVI::SLOTS
