#include "engine/render/decoding_thread.h"

#include <chrono>
#include <mutex>

namespace ZUVI {
namespace {

/// Where no frame lets it go, decoding ahead is held no longer than this.
constexpr std::chrono::seconds kLongestHold{1};

struct Hold {
  std::mutex mutex;
  bool small = false;
  bool large = false;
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
  hold.small = hold.large = true;
  hold.since = std::chrono::steady_clock::now();
}

void LetSmallPicturesGo() {
  Hold& hold = TheHold();
  const std::lock_guard lock(hold.mutex);
  hold.small = false;
}

void LetDecodingAheadGo() {
  Hold& hold = TheHold();
  const std::lock_guard lock(hold.mutex);
  hold.small = hold.large = false;
}

bool DecodingAheadHeld(bool large) {
  Hold& hold = TheHold();
  const std::lock_guard lock(hold.mutex);
  if (std::chrono::steady_clock::now() - hold.since >= kLongestHold) hold.small = hold.large = false;
  return large ? hold.large : hold.small;
}

}  // namespace ZUVI
