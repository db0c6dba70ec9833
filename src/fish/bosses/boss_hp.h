// The boss's health bar on the room's HUD: green from half up, yellow down to a fifth, red below, with the percent.
#pragma once

#include "engine/scene/component.h"
#include "net/wire/records/fish.h"

namespace ZUVI {

class BossHP : public Component {
 public:
  /// Clamped to 0..100.
  void SetBossHP(int percent);
  int percent() const { return percent_; }
  /// The picture that the bar shows at a percent.
  static const char* PictureOf(int percent) {
    return percent >= 50 ? "boss_hp_green" : percent >= 20 ? "boss_hp_yellow" : "boss_hp_red";
  }

  /// The bar of the current room, or null.
  static BossHP* Current();
  /// The server's report of the boss's blood; a report without a full blood is dropped.
  static void Show(const CMD_S_InfoHitBoss& blood);

 private:
  int percent_ = 100;
};

}  // namespace ZUVI
