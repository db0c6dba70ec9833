/*
 * Replaces the global operator new and delete with versions built on malloc and free, so that an
 * allocation made through them raises a count kept for its thread. While a thread traces, operator
 * new also calls Note, which files the call stack in one table that the threads share. Printing
 * sorts that table and empties it.
 */
#include "bench/allocations.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

// A fixed table, since the tracer runs inside operator new and must not allocate itself.
constexpr int kDepth = 14;
constexpr int kSites = 512;
struct Site {
  std::array<void*, kDepth> frames{};
  int depth = 0;
  std::int64_t count = 0;
};
std::array<Site, kSites> sites;
int site_count = 0;
thread_local bool tracing = false;
// backtrace may itself allocate, as when it first loads its library; this flag stops that
// allocation from entering Note again without end.
thread_local bool inside = false;

void Note() {
  inside = true;
  Site here;
  here.depth = backtrace(here.frames.data(), kDepth);
  const auto same = std::find_if(sites.begin(), sites.begin() + site_count, [&](const Site& site) {
    return site.depth == here.depth &&
           std::equal(site.frames.begin(), site.frames.begin() + site.depth, here.frames.begin());
  });
  if (same != sites.begin() + site_count) {
    ++same->count;
  } else if (site_count < kSites) {
    // Once 512 different stacks are held, a new one is dropped, while those already known still
    // count up.
    here.count = 1;
    sites[site_count++] = here;
  }
  inside = false;
}

}  // namespace

std::int64_t ZUVI::bench::AllocationCount() { return allocations; }

void ZUVI::bench::TraceAllocations(bool on) {
  // Read once, at the first call: setting the variable later changes nothing.
  static const bool wanted = std::getenv("ZUVI_BENCH_ALLOCATION_SITES") != nullptr;
  tracing = on && wanted;
}

void ZUVI::bench::PrintAllocationSites() {
  std::sort(sites.begin(), sites.begin() + site_count, [](const Site& a, const Site& b) { return a.count > b.count; });
  for (int i = 0; i < site_count; ++i) {
    std::fprintf(stderr, "%lld allocations at\n", static_cast<long long>(sites[i].count));
    // The first frame is the tracer's, or operator new's where the tracer was inlined into it.
    backtrace_symbols_fd(sites[i].frames.data() + 1, sites[i].depth - 1, 2);
  }
  site_count = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  if (tracing && !inside) Note();
  // malloc may answer a size of 0 with null, which would pass for a failure and throw.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
