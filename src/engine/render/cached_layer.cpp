/*
 * Numbers cached layers from 1, in order of construction.
 */
#include "engine/render/cached_layer.h"

#include <atomic>

namespace ZUVI {
namespace {

std::atomic<std::uint64_t> next_id{1};

}  // namespace

// Relaxed order is enough: the atomic add alone keeps the numbers distinct.
CachedLayer::CachedLayer() : id_(next_id.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace ZUVI
