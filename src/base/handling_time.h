// How long the handling of one message from a server took at most: a message must never stall the screen, and the
// journeys check that none did.
#pragma once

#include <chrono>

namespace ZUVI::HandlingTime {

/// The longest handling noted since the last `Reset`, in milliseconds.
double Slowest();
void Reset();
void Note(double milliseconds);

/// Runs `handle`, a message's handling, and notes how long it took.
template <class Handle>
void Measure(Handle&& handle) {
  const auto start = std::chrono::steady_clock::now();
  struct Noted {
    std::chrono::steady_clock::time_point start;
    ~Noted() { Note(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()); }
  } noted{start};
  handle();
}

}  // namespace ZUVI::HandlingTime
