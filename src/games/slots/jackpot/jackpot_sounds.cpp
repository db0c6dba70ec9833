/*
 * Plays a sound by its name through the audio service, only while the host has sound on.
 */
#include "games/slots/jackpot/jackpot_sounds.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "games/common/host_bridge.h"

namespace ZUVI::XARN::JACKPOT {

void JackpotSounds::Play(std::string_view sound) {
  if (GAMES::HostBridge::SoundOn()) Service<Audio>().Play(sound);
}

}  // namespace ZUVI::XARN::JACKPOT
