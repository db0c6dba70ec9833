/*
 * Builds a cubic curve whose inner control points lie left of both ends, the first one also
 * raised, scaled by unit.
 */
#include "games/slots/notify/coin_flight.h"

#include "engine/tween/bezier.h"

namespace ZUVI::SLOTS {

std::vector<Vec3> CoinFlightPath(Vec3 start, Vec3 end, bool freeSpins, float unit) {
  const Vec3 out = (freeSpins ? Vec3(-5, 1, 0) : Vec3(-3, 2, 0)) * unit;
  const Vec3 in = (freeSpins ? Vec3(-5, 0, 0) : Vec3(-3, 0, 0)) * unit;
  return CubicCurve(start, start + out, end + in, end);
}

}  // namespace ZUVI::SLOTS
