// The fixed texts of a fish-room scene: each text named after a language key shows that key's text, and shows it
// anew whenever the player changes the language.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace ZUVI {

class SceneGameChangeLanguage : public Component {
 public:
  /// The keys, in the order their texts are filled; a scene may lack any of them.
  static constexpr std::array<std::string_view, 11> kKeys{
      "key_game_mision_Nhan",  "key_tit_lock_fish",        "key_Thoat",      "key_Dong", "key_game_chat_input",
      "key_game_DAUTRUONG",    "key_setting_tab_HUONGDAN", "key_title_info", "key_Xu",   "key_game_tienca",
      "key_game_end_DAUTRUONG"};

 private:
  void OnCreated() override;
};

}  // namespace ZUVI
