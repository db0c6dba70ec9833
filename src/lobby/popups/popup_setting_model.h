// The settings that the lobby's settings popup shows and keeps: sound, frame rate, graphics and language.
#pragma once

#include <optional>
#include <vector>

#include "framework/language/lang_type.h"
#include "framework/notify/notify.h"

namespace ZUVI {

class PopupSettingModel : public IModel {
 public:
  static constexpr char kSoundKey[] = "sound";
  static constexpr char kFpsKey[] = "fps_high";
  static constexpr char kGraphicKey[] = "resu";

  PopupSettingModel() { ResetAll(); }

  /// Sound is on unless the player switched it off.
  bool IsSoundOn() const;
  void SetSoundOn(bool on);
  bool IsHighFPS() const;
  void SetHighFPS(bool high);

  bool IsHighGraphicOn = false;
  bool isShowing = false;
  std::vector<LANGType> listSuportLang;

  void ResetAll();

 private:
  mutable std::optional<bool> _isSoundOn;
  mutable std::optional<bool> _isHighFPS;
};

}  // namespace ZUVI
