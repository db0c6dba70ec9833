// ZuvIzov's settings that outlive its scene: the sound switch and whether the red envelopes were ever opened.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovGame : public Component {
 public:
  static void LoadGameSettings();
  static void SaveGameSettings();

  static inline bool isMusicEnabled = true;
  static inline bool isFirstTimePlayBonusGame = true;
  /// Every amount shown is the stored one times this.
  static inline int FLAG_RATE_X10 = 1;

 private:
  void OnStarted() override { LoadGameSettings(); }
  void OnDestroyed() override { SaveGameSettings(); }
};

}  // namespace ZUVI::XARN::ZUVIZOV
