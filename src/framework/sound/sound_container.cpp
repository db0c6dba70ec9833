/*
 * Serves clips by the names listed in the node's markup: `Read` fills the map, and lookups only
 * search it.
 */
#include "framework/sound/sound_container.h"

#include "engine/audio/audio.h"
#include "engine/content/script.h"

namespace ZUVI {

ZUVI_SCRIPT(SoundContainer)

void SoundContainer::Read(const Markup& markup) {
  // A name listed twice keeps its first entry, since `emplace` does not overwrite.
  for (const std::string& name : markup.Words("clips")) clips_.emplace(name, markup.ResourceNamed<AudioClip>(name));
}

std::shared_ptr<const AudioClip> SoundContainer::GetAudioClipByName(std::string_view name) const {
  const auto found = clips_.find(name);
  return found != clips_.end() ? found->second : nullptr;
}

}  // namespace ZUVI
