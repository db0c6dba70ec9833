/*
 * Keeps the longest noted time in a single variable and reads the processor clock of whichever
 * thread calls.
 */
#include "base/handling_time.h"

#include <time.h>

#include <algorithm>

namespace ZUVI::HandlingTime {
namespace {

double slowest = 0;

}  // namespace

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // 2 s and 500000 ns give 2000.5.
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Slowest() { return slowest; }
void Reset() { slowest = 0; }
void Note(double milliseconds) { slowest = std::max(slowest, milliseconds); }

}  // namespace ZUVI::HandlingTime
