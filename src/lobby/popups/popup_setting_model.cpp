/*
 * Keeps the settings in step with the key-value store. Sound and frame rate are answered from a
 * cached value, which the getters load when it is empty and the setters write together with the
 * store. ResetAll also runs from the constructor, so the store and LanguageManager must be usable
 * by then.
 */
#include "lobby/popups/popup_setting_model.h"

#include "engine/scene/world.h"
#include "framework/language/language_manager.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

KeyValueStore& Store() { return Service<KeyValueStore>(); }

}  // namespace

bool PopupSettingModel::IsSoundOn() const {
  // A missing key counts as on; a stored value other than 1 counts as off.
  if (!_isSoundOn) _isSoundOn = Store().GetInt(kSoundKey, 1) == 1;
  return *_isSoundOn;
}

void PopupSettingModel::SetSoundOn(bool on) {
  _isSoundOn = on;
  Store().SetInt(kSoundKey, on ? 1 : 0);
}

bool PopupSettingModel::IsHighFPS() const {
  if (!_isHighFPS) _isHighFPS = Store().GetInt(kFpsKey, 1) == 1;
  return *_isHighFPS;
}

void PopupSettingModel::SetHighFPS(bool high) {
  _isHighFPS = high;
  Store().SetInt(kFpsKey, high ? 1 : 0);
}

void PopupSettingModel::ResetAll() {
  LanguageManager& languages = LanguageManager::Instance();
  // A language that is already stored is left alone.
  if (Store().GetString(LanguageManager::kStoreKey).empty() && !languages.CurrentLANGKey().empty()) {
    Store().SetString(LanguageManager::kStoreKey, languages.CurrentLANGKey());
  }
  listSuportLang = languages.typesSuport;
  isShowing = false;
  // A device that never stored the sound setting keeps it on: the sound service reads it the same way.
  SetSoundOn(Store().GetInt(kSoundKey, 1) == 1);
  // Unlike sound, graphics count as off when nothing is stored.
  IsHighGraphicOn = Store().GetInt(kGraphicKey, 0) > 0;
}

}  // namespace ZUVI
