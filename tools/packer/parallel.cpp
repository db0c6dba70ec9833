/*
 * Runs indexed work on several threads that take the next index from a shared counter, and reports
 * their errors together.
 */
#include "tools/packer/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "base/text.h"
#include "engine/content/format/content_error.h"

namespace ZUVI::tools {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  // A set lists equal messages once, in an order that does not depend on the threads.
  std::set<std::string> problems;
  const auto drain = [&] {
    for (std::size_t i; (i = next++) < count;) {
      try {
        work(i);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        problems.insert(error.what());
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    // Starts at 1 because the caller also drains.
    for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(drain);
    drain();
  }
  // The block's end has joined the helpers, so no lock is needed.
  if (!problems.empty()) throw ContentError(Join(std::vector(problems.begin(), problems.end()), "\n"));
}

}  // namespace ZUVI::tools
