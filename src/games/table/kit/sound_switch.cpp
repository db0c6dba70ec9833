/*
 * Keeps the audio's mute and the icons in step with the stored switch. Load and Flip both end in
 * Apply, which sets the flag, the audio and the icons together.
 */
#include "games/table/kit/sound_switch.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/sound/sound_manager.h"
#include "platform/key_value_store.h"

namespace ZUVI::XARN::TABLE {

void SoundSwitch::Attach(Node& root, std::vector<std::string> icons) {
  root_ = &root;
  icons_ = std::move(icons);
}

void SoundSwitch::Load() {
  auto& store = Service<KeyValueStore>();
  if (store.Has(SoundManager::kStoreKey)) return Apply(store.GetInt(SoundManager::kStoreKey) == 1);
  if (profile_.unset) Apply(*profile_.unset);
}

void SoundSwitch::Flip() {
  on_ = !on_;
  GAMES::HostBridge::SetSound(on_, profile_.owner);
  // Read back from the store, so a stored value decides the state, not the tap.
  Load();
}

void SoundSwitch::Release() { Service<Audio>().SetMuted(false); }

void SoundSwitch::Apply(bool on) {
  on_ = on;
  Service<Audio>().SetMuted(!on);
  // Muting works without a root; only the icons need one.
  if (!root_) return;
  for (const std::string& icon : icons_) SetPicture(*root_, icon, on ? "glyph_sound" : "glyph_mute");
}

}  // namespace ZUVI::XARN::TABLE
