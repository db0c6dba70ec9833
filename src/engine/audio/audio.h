// Sounds and music. They run on the engine's clock, and are heard only once `Audio` has speakers.
// See docs/engine/audio.md.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI {

class Speakers;

/// A resource, made by the packer from a `<sound>` or `<music>` recipe.
class AudioClip {
 public:
  std::string name;
  float seconds = 0;
  /// Reads the Ogg Vorbis file, which only speakers need.
  std::function<std::string()> read;
};

/// Plays one clip of its own, and any number of one-shots beside it. It falls silent when it is disabled.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// Stops the clip that it replaces.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool loop() const { return loop_; }
  /// Counts from the next `Play`.
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool muted() const { return muted_; }
  /// A muted source plays on unheard.
  void SetMuted(bool muted) { muted_ = muted; }
  void SetPlayOnEnable(bool play) { play_on_enable_ = play; }

  /// From the beginning. Does nothing without a clip, or on an inactive node.
  void Play();
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
  /// The clip and the one-shots.
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool paused() const { return paused_; }
  /// Whether its own clip is running.
  bool IsPlaying() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool muted_ = false;
  bool paused_ = false;
  bool play_on_enable_ = false;
};

/// A service: everything that sounds.
class Audio : public Object {
 public:
  Audio();
  ~Audio() override;

  /// Without speakers, everything runs just the same in silence.
  void SetSpeakers(std::unique_ptr<Speakers> speakers);

  /// A one-shot that belongs to no source, and so outlives its scene.
  void Play(std::shared_ptr<const AudioClip> clip, float volume = 1);
  /// The same by resource id; an unknown one is a logged error.
  void Play(std::string_view id, float volume = 1);

  /// Silences every source at once.
  bool muted() const { return muted_; }
  void SetMuted(bool muted) { muted_ = muted; }

  // For tests and journeys, by a clip's bare name.

  /// The clips that could be heard now: running, not muted, not at volume 0.
  std::vector<std::string> Audible() const;
  /// How often the clip has been started audibly.
  int TimesPlayed(std::string_view name) const;
  /// The same for every clip that has been.
  const std::map<std::string, int, std::less<>>& Played() const { return played_; }

 private:
  friend class AudioSource;

  struct Voice {
    int id = 0;
    std::shared_ptr<const AudioClip> clip;
    Ref<AudioSource> source;
    /// The source's own clip, as against a one-shot.
    bool own = false;
    bool loop = false;
    float volume = 1;
    float left = 0;
  };

  void Begin(Voice voice);
  void End(const std::function<bool(const Voice&)>& which);
  float Gain(const Voice& voice) const;
  void Advance();

  std::vector<Voice> voices_;
  std::map<std::string, int, std::less<>> played_;
  std::unique_ptr<Speakers> speakers_;
  int last_id_ = 0;
  bool muted_ = false;
};

}  // namespace ZUVI
