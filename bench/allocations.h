// Counts heap allocations, for the paths that must make none, and tells where those of a marked stretch come from.
#pragma once

#include <cstdint>

namespace ZUVI::bench {

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

/// While on, and only when the environment sets ZUVI_BENCH_ALLOCATION_SITES, each allocation of this thread notes its
/// call stack. `PrintAllocationSites` writes the stacks to standard error, most frequent first, as addresses that
/// `addr2line -f -C -e BINARY` names.
void TraceAllocations(bool on);
void PrintAllocationSites();

}  // namespace ZUVI::bench
