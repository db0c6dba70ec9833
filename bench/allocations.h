// Counts heap allocations, for the paths that must make none.
#pragma once

#include <cstdint>

namespace ZUVI::bench {

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

}  // namespace ZUVI::bench
