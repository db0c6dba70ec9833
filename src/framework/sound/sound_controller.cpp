#include "framework/sound/sound_controller.h"

#include "framework/sound/sound_manager.h"

namespace ZUVI {

bool SoundModel::isEnableSound() {
  if (!enabled_) enabled_ = SoundManager::IsSoundOn();
  return *enabled_;
}

SoundController::SoundController() {
  AddEvent(KeyAction::Sound_Init, &SoundController::Init);
  AddEvent(KeyAction::Sound_PlayBG, &SoundController::PlayBG);
  AddEvent(KeyAction::Sound_StopBG, [] { SoundManager::Instance().StopBGM(); });
  AddEvent(KeyAction::Sound_StopAllEffect, [] { SoundManager::Instance().DisableSoundImmediate(); });
  AddEvent(KeyAction::Sound_ChanageStateSound, &SoundController::ChangeState);
}

// The lobby is silent until its resources have been checked.
void SoundController::OnStarted() { SoundManager::Instance().StopBGM(); }

void SoundController::Init() {
  SoundManager& sound = SoundManager::Instance();
  // A fish room plays its effects at 0.6, and its music at 0.6 after a boss: the lobby is heard at its own level.
  sound.SetGlobalVolume(1);
  sound.LoadDataSoundForLobby();
  if (model_.isEnableSound()) sound.EnableSoundImmediate();
  PlayBG();
}

void SoundController::PlayBG() {
  if (model_.isEnableSound()) SoundManager::Instance().PlayBGM("BGM_Sanh");
}

void SoundController::ChangeState(bool on) {
  model_.SetEnableSound(on);
  SoundManager::Instance().SwitchSound(on);
  if (on) return PlayBG();
  SoundManager::Instance().StopBGM();
}

}  // namespace ZUVI
