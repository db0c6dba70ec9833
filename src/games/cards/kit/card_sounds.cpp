/*
 * Looks up a clip by name and plays it as a one-shot on the node's audio source, which creation
 * ensures because playing and stopping both need it.
 */
#include "games/cards/kit/card_sounds.h"

#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "games/common/host_bridge.h"

namespace ZUVI::CARDS {

void CardSounds::OnCreated() { node().GetOrAdd<AudioSource>(); }

void CardSounds::Play(std::string_view name) {
  if (name.empty() || !GAMES::HostBridge::SoundOn()) return;
  // A name without a clip ends here, so nothing plays.
  if (const auto clip = World::Current().Service<Resources>().Get<AudioClip>(name)) {
    node().Need<AudioSource>().PlayOneShot(clip);
  }
}

void CardSounds::StopAll() { node().Need<AudioSource>().Stop(); }

ZUVI_SCRIPT(CardSounds)

}  // namespace ZUVI::CARDS
