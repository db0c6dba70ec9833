#include "base/block_pool.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZUVI_PLAIN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUVI_PLAIN_BLOCKS 1
#endif
#endif

namespace ZUVI::BlockPool {
#ifndef ZUVI_PLAIN_BLOCKS
namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kLargest = 4096;
/// What a list takes at once when it runs dry.
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

/// The blocks given back, by size: list n holds blocks of (n + 1) steps.
thread_local std::array<FreeBlock*, kLargest / kStep> free_blocks{};

std::size_t ListOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

}  // namespace
#endif

void* Take(std::size_t size) {
#ifdef ZUVI_PLAIN_BLOCKS
  // The address checker then sees each block's life on its own.
  return ::operator new(size);
#else
  if (size > kLargest) return ::operator new(size);
  FreeBlock*& head = free_blocks[ListOf(size)];
  if (!head) {
    // A list that runs dry takes blocks for many at once: a game that now and then has a few more tasks at a time
    // than ever before would otherwise allocate in the middle of play, one block each time.
    const std::size_t bytes = (ListOf(size) + 1) * kStep;
    const std::size_t count = std::max<std::size_t>(1, kChunkBytes / bytes);
    auto* const chunk = static_cast<std::byte*>(::operator new(bytes * count));
    for (std::size_t i = count; i-- > 0;) head = new (chunk + i * bytes) FreeBlock{head};
  }
  FreeBlock* const block = head;
  head = block->next;
  return block;
#endif
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
#ifdef ZUVI_PLAIN_BLOCKS
  ::operator delete(block);
#else
  if (size > kLargest) return ::operator delete(block);
  FreeBlock*& head = free_blocks[ListOf(size)];
  head = new (block) FreeBlock{head};
#endif
}

}  // namespace ZUVI::BlockPool
