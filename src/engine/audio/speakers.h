// Where `Audio` sends its voices to be heard.
#pragma once

#include <memory>

namespace ZUVI {

class AudioClip;

class Speakers {
 public:
  virtual ~Speakers() = default;

  /// A new voice, which sounds from its first `Update`.
  virtual void Start(int voice, std::shared_ptr<const AudioClip> clip, bool loop) = 0;
  /// Once a frame for each voice.
  virtual void Update(int voice, float gain, bool paused) = 0;
  virtual void Stop(int voice) = 0;
};

/// The machine's sound device; null when it has none.
std::unique_ptr<Speakers> OpenSpeakers();

}  // namespace ZUVI
