// The lobby's and the fish room's music and effects, by name.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace ZUVI {

class AudioClip;
class AudioSource;

/// A name that is not loaded plays nothing, and one that neither table holds is also a logged error. While muted, music
/// runs on silently and effects are skipped.
class SoundManager : public Singleton<SoundManager> {
 public:
  /// The key of the player's sound switch: 1 (or absent) for on, 0 for off.
  static constexpr char kStoreKey[] = "sound";

  /// Each starts loading its own clips and drops those of the other.
  void LoadDataSoundForLobby();
  void LoadDataSoundForGame();
  std::shared_ptr<const AudioClip> GetAudioClipByPath(std::string_view name) const;

  /// Music whose clip is still loading starts when it arrives; music that is playing is not restarted.
  void PlayBGM(std::string_view name);
  void StopBGM();
  void PlaySFX(std::string_view name);
  /// Buttons play it by themselves.
  void PlaySoundButtonClick() { PlaySFX("sound_button"); }

  /// 0 while muted.
  float GetBGMVolume() const { return muted_ ? 0 : music_volume_; }
  float GetSFXVolume() const { return muted_ ? 0 : effect_volume_; }
  void SetBGMVolume(float volume);
  void SetSFXVolume(float volume);
  void SetGlobalVolume(float volume);
  void AdjustSoundImmediate();

  bool isMuted() const { return muted_; }
  /// Only the flag: the volumes follow at the next call that sets them.
  void SetMuted(bool muted) { muted_ = muted; }
  /// Neither writes the stored switch.
  void EnableSoundImmediate();
  void DisableSoundImmediate();

  /// The stored switch.
  static bool IsSoundOn();
  /// Stores the switch, and unmutes or mutes: what a sound button does.
  void SwitchSound(bool on);

 private:
  using ClipNames = std::span<const std::string_view>;

  void OnInstanceCreated() override;
  void LoadMapSound(ClipNames load, ClipNames drop);

  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::unique_ptr<Object> loads_;  ///< Owns the loads of the current table.
  Ref<AudioSource> music_;
  Ref<AudioSource> effects_;
  std::string wanted_music_;
  float music_volume_ = 1;
  float effect_volume_ = 1;
  bool muted_ = false;
};

}  // namespace ZUVI
