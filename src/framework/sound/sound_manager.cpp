/*
 * Plays music through one audio source and effects through another, from clips kept in a map by
 * name. `LoadMapSound` fills that map asynchronously for the lobby or the room, so a name can be
 * asked for before its clip is there. `wanted_music_` bridges that gap for music: `PlayBGM`
 * records the name, and the arriving clip calls `PlayBGM` again, while an effect asked for too
 * early is dropped. The chosen volumes are stored apart from `muted_`, and the getters combine the
 * two for the sources.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "framework/loading/loader.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr std::string_view kLobbyClips[] = {
    "sound_button",   "MusicDailyBonus",   "CachCach", "CoinCollectSmall", "CoinCollectBig",    "Ahihi",
    "BackgroundVQNT", "WheelGiftCachCach", "Click",    "MatLuot",          "Sound_LucQuayXong", "Sound_Quay",
    "Trung_50",       "Trung_100",         "BGM_Sanh"};

constexpr std::string_view kRoomClips[] = {
    "bgm1", "bgm2", "bgm3", "bgm4", "bosscome", "thantai", "fire_me", "fire_another_player", "hit_normal_fish",
    "hit_big_fish", "fish_dead", "CaDoChet", "Bomb_Explosion", "change_gun", "skill_laser", "skill_song_am",
    "skill_bomb", "PoseidonBullet", "Sung_Lon_1", "Sung_Lon_2", "Sung_Lon_3", "Sung_Lon_4", "Sung_Lon_5",
    // The room's own effects beyond the cannons and the fish: the items, the arena's ice, a fish at the glass, the
    // lucky spin, the banner of a fish tide and the own level-up.
    "item_throw", "item_splat", "item_brick", "ice_fall", "glass_break", "lucky_spin_open", "lucky_spin_roll",
    "lucky_spin_win", "tide_coming", "level_up"};

bool IsKnown(std::string_view name) {
  return std::ranges::find(kLobbyClips, name) != std::end(kLobbyClips) ||
         std::ranges::find(kRoomClips, name) != std::end(kRoomClips);
}

/// A name that neither table holds can never sound: a mistake in the code, not a clip that is still loading.
bool CheckKnown(std::string_view name) {
  if (IsKnown(name)) return true;
  Log::Error("No table of sounds holds {}", name);
  return false;
}

}  // namespace

void SoundManager::LoadDataSoundForLobby() { LoadMapSound(kLobbyClips, kRoomClips); }

void SoundManager::LoadDataSoundForGame() { LoadMapSound(kRoomClips, kLobbyClips); }

std::shared_ptr<const AudioClip> SoundManager::GetAudioClipByPath(std::string_view name) const {
  const auto found = clips_.find(name);
  return found != clips_.end() ? found->second : nullptr;
}

void SoundManager::PlayBGM(std::string_view name) {
  // Noted before the early returns, so that music whose clip is still loading can be started by
  // the load's callback.
  wanted_music_ = name;
  if (!CheckKnown(name)) return;
  const auto clip = GetAudioClipByPath(name);
  if (!clip) return;
  music_->SetVolume(GetBGMVolume());
  // The volume is already refreshed here, so asking again for the running music updates its level
  // without starting it over.
  if (music_->clip() == clip && music_->IsPlaying()) return;
  music_->SetClip(clip);
  music_->Play();
}

void SoundManager::StopBGM() {
  // With the name left in place, a clip arriving after the stop would start the music; with the
  // clip left on the source, `EnableSoundImmediate` would.
  wanted_music_.clear();
  music_->Stop();
  music_->SetClip(nullptr);
}

void SoundManager::PlaySFX(std::string_view name) {
  if (!CheckKnown(name)) return;
  if (const auto clip = GetAudioClipByPath(name); clip && !muted_) effects_->PlayOneShot(clip);
}

void SoundManager::SetBGMVolume(float volume) {
  music_volume_ = Clamp01(volume);
  AdjustSoundImmediate();
}

void SoundManager::SetSFXVolume(float volume) {
  effect_volume_ = Clamp01(volume);
  AdjustSoundImmediate();
}

void SoundManager::SetGlobalVolume(float volume) {
  SetBGMVolume(volume);
  SetSFXVolume(volume);
}

// A level set to 0.6 while muted reaches the sources as 0; once `muted_` is off, the next call
// here brings back the 0.6.
void SoundManager::AdjustSoundImmediate() {
  music_->SetVolume(GetBGMVolume());
  effects_->SetVolume(GetSFXVolume());
}

void SoundManager::EnableSoundImmediate() {
  muted_ = false;
  AdjustSoundImmediate();
  if (music_->clip() && !music_->IsPlaying()) music_->Play();
}

void SoundManager::DisableSoundImmediate() {
  muted_ = true;
  AdjustSoundImmediate();
}

bool SoundManager::IsSoundOn() { return Service<KeyValueStore>().GetInt(kStoreKey, 1) != 0; }

void SoundManager::SwitchSound(bool on) {
  Service<KeyValueStore>().SetInt(kStoreKey, on);
  on ? EnableSoundImmediate() : DisableSoundImmediate();
}

void SoundManager::OnInstanceCreated() {
  music_ = node().AddChild("Music").Add<AudioSource>();
  music_->SetLoop(true);
  effects_ = node().AddChild("Effects").Add<AudioSource>();
  // Both sources must exist by now, because `AdjustSoundImmediate` sets the volume of each.
  muted_ = !IsSoundOn();
  AdjustSoundImmediate();
}

void SoundManager::LoadMapSound(ClipNames load, ClipNames drop) {
  for (const std::string_view name : drop) clips_.erase(std::string(name));
  // Replacing the owner gives up the loads begun by the previous call, so the new ones belong to
  // the current table alone.
  loads_ = std::make_unique<Object>();
  for (const std::string_view name : load) {
    // `name` can be captured as a view because it points into the constant tables, which last for
    // the whole run.
    Loader::Instance().LoadAsync<AudioClip>(name, loads_.get(), [this, name](std::shared_ptr<const AudioClip> clip) {
      clips_[std::string(name)] = std::move(clip);
      if (name == wanted_music_) PlayBGM(name);
    });
  }
}

}  // namespace ZUVI
