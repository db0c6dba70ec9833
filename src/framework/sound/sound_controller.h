// Puts the lobby's music and the sound switch on actions.
#pragma once

#include <optional>

#include "framework/notify/controller.h"

namespace ZUVI {

class SoundModel : public IModel {
 public:
  /// Read from the store once.
  bool isEnableSound();
  void SetEnableSound(bool on) { enabled_ = on; }

 private:
  std::optional<bool> enabled_;
};

class SoundController : public Controller {
 public:
  SoundController();

 private:
  void OnStarted() override;

  void Init();
  void PlayBG();
  void ChangeState(bool on);

  SoundModel model_;
};

}  // namespace ZUVI
