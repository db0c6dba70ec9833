// How long the handling of one message from a server took at most: a message must never stall the screen, and the
// journeys check that none did. The time is the main thread's own processor time, which other programs on a busy
// machine do not lengthen.
#pragma once

namespace ZUVI::HandlingTime {

/// The longest handling noted since the last `Reset`, in milliseconds.
double Slowest();
void Reset();
void Note(double milliseconds);

/// The processor time that this thread has used, in milliseconds.
double ThreadMilliseconds();

/// Runs `handle`, a message's handling, and notes how long it took.
template <class Handle>
void Measure(Handle&& handle) {
  struct Noted {
    double start = ThreadMilliseconds();
    ~Noted() { Note(ThreadMilliseconds() - start); }
  } noted;
  handle();
}

}  // namespace ZUVI::HandlingTime
