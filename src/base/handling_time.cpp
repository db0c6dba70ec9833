#include "base/handling_time.h"

#include <algorithm>

namespace ZUVI::HandlingTime {
namespace {

double slowest = 0;

}  // namespace

double Slowest() { return slowest; }
void Reset() { slowest = 0; }
void Note(double milliseconds) { slowest = std::max(slowest, milliseconds); }

}  // namespace ZUVI::HandlingTime
