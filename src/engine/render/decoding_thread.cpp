/*
 * One flag, shared by the whole process under a mutex, makes the decoding threads wait; clearing
 * it wakes them all, and a wait also ends on a stop request or at a deadline.
 */
#include "engine/render/decoding_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ZUVI {
namespace {

/// Where no frame lets it go, decoding ahead is held no longer than this.
constexpr std::chrono::seconds kLongestHold{1};

struct Hold {
  std::mutex mutex;
  std::condition_variable_any ended;
  bool held = false;
  std::chrono::steady_clock::time_point since;
};

Hold& TheHold() {
  static Hold hold;
  return hold;
}

}  // namespace

void HoldDecodingAhead() {
  Hold& hold = TheHold();
  const std::lock_guard lock(hold.mutex);
  hold.held = true;
  hold.since = std::chrono::steady_clock::now();
}

void LetDecodingAheadGo() {
  Hold& hold = TheHold();
  {
    const std::lock_guard lock(hold.mutex);
    if (!hold.held) return;
    hold.held = false;
  }
  hold.ended.notify_all();
}

bool WaitToDecodeAhead(const std::stop_token& stop) {
  Hold& hold = TheHold();
  std::unique_lock lock(hold.mutex);
  // The deadline counts from the start of the hold, not from this call: a thread that arrives 0.4
  // s in waits 0.6 s at most.
  if (hold.held) hold.ended.wait_until(lock, stop, hold.since + kLongestHold, [&hold] { return !hold.held; });
  return !stop.stop_requested();
}

}  // namespace ZUVI
