// Spreads the packer's work over the cores.
#pragma once

#include <cstddef>
#include <functional>

namespace ZUVI::tools {

/// Calls `work` for each index. If calls throw, the others still run, and one ContentError lists every message.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace ZUVI::tools
