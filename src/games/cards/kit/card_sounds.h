// The sound effects of a card table, played by name from the game's content while the sound switch is on.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ZUVI::CARDS {

class CardSounds : public Component {
 public:
  /// A name that the content lacks is an error once, then silence.
  void Play(std::string_view name);
  /// Silences what the table is playing, for a sound that must be heard alone.
  void StopAll();

 private:
  void OnCreated() override;
};

}  // namespace ZUVI::CARDS
