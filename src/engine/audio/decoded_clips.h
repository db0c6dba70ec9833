// The clips that the speakers have decoded, kept to be played again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

namespace ZUVI {

/// A clip decodes once and is kept while it may sound again. One that nobody else holds any more came from a bundle
/// that has been unloaded, and goes. Of the others, those that no voice plays are kept while their length fits in a
/// budget, the latest started first: the bundles of the games a player has visited stay open, and their sounds
/// decoded would otherwise stay with them, about 4 MB a game.
template <class Decoded>
class DecodedClips {
 public:
  explicit DecodedClips(float budget_seconds) : budget_seconds_(budget_seconds) {}

  /// The clip's decoded form, made by `decode()` when it is not kept, and now the latest started.
  template <class Decode>
  Decoded& Find(const std::shared_ptr<const AudioClip>& clip, Decode decode) {
    auto found = std::ranges::find(entries_, clip, &Entry::clip);
    if (found == entries_.end()) found = entries_.insert(entries_.end(), Entry{.clip = clip, .decoded = decode()});
    found->started = ++clock_;
    return found->decoded;
  }

  /// Lets go of what is no longer kept. `playing(clip)` says whether a voice still plays it.
  template <class Playing>
  void Trim(Playing playing) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.clip.use_count() == 1; });
    std::ranges::sort(entries_, std::ranges::greater{}, &Entry::started);
    float idle = 0;
    std::erase_if(entries_, [&](const Entry& entry) {
      if (playing(*entry.clip)) return false;
      idle += entry.clip->seconds;
      return idle > budget_seconds_;
    });
  }

  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<const AudioClip> clip;
    Decoded decoded;
    std::uint64_t started = 0;
  };

  float budget_seconds_;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};

}  // namespace ZUVI
