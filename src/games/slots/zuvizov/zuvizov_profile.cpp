/*
 * Spaces the reels' stops evenly; two or more scatters add 0.5 s to reel 3, 1.0 to reel 4.
 */
#include "games/slots/zuvizov/zuvizov_profile.h"

namespace ZUVI::XARN::ZUVIZOV {

std::vector<double> ZuvIzovStops(int scatters) {
  std::vector<double> stops = SLOTS::EvenStops(kReels, kTimeOfSpin, kStopStep);
  if (scatters >= 2) {
    for (int reel = 3; reel < kReels; ++reel) stops[reel] += (reel - 2) * kAnticipationStep;
  }
  return stops;
}

}  // namespace ZUVI::XARN::ZUVIZOV
