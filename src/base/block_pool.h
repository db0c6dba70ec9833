// Memory for the small objects that come and go while a game plays: tasks, their calls and tweens.
#pragma once

#include <cstddef>

namespace ZUVI::BlockPool {

/// A block of at least `size` bytes, aligned as `operator new` aligns. Blocks that were given back are taken again,
/// by size, so that a steady game allocates nothing once each kind of task has run. Each thread keeps its own.
void* Take(std::size_t size);
/// Gives back a block taken with the same `size`.
void Give(void* block, std::size_t size) noexcept;

}  // namespace ZUVI::BlockPool

/// Lets a class take its objects from the pool.
#define ZUVI_POOLED                                                                     \
  static void* operator new(std::size_t size) { return ::ZUVI::BlockPool::Take(size); } \
  static void operator delete(void* block, std::size_t size) noexcept { ::ZUVI::BlockPool::Give(block, size); }
