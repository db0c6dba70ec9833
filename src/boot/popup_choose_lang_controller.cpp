/*
 * Opens the language chooser while no choice is confirmed, records the tapped flag and applies it
 * on confirmation. The view reports through notifications, and start-up waits until Confirm has
 * written kChosenKey.
 */
#include "boot/popup_choose_lang_controller.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/language/language_manager.h"
#include "framework/scene_panels.h"
#include "net/servers.h"
#include "platform/key_value_store.h"

namespace ZUVI {

PopupChooseLangController::PopupChooseLangController()
    : PopupController(KeyAction::PopupChooseLang_Show, KeyAction::PopupChooseLang_Hide) {
  AddEvent(KeyAction::PopupChooseLang_Show, &PopupChooseLangController::ShowChooser);
  AddEvent(KeyAction::PopupChooseLang_Hide, &PopupChooseLangController::Confirm);
  AddEvent(KeyAction::PopupChooseLang_UpdateUI, &PopupChooseLangController::UpdateUI);
  AddEvent(KeyAction::PopupChooseLang_TapChoose, &PopupChooseLangController::TapChoose);
  AddEvent(KeyAction::PopupChooseLang_LoadOk, [this] { model_.isShow = true; });
}

void PopupChooseLangController::ShowChooser() {
  if (!Service<KeyValueStore>().GetString(kChosenKey).empty()) return;
  Open();
}

void PopupChooseLangController::UpdateUI() {
  PopupChooseLangView* view = Loaded();
  if (!view) return;
  // A popup that cannot list the languages would keep start-up waiting, so it counts as confirmed.
  if (!view->Fill(model_.mapData())) Notify(KeyAction::PopupChooseLang_Hide);
}

void PopupChooseLangController::TapChoose(const std::string& code) {
  // The saved language and the highlight change only while the popup is loaded, but the model
  // takes the code in either case, for Confirm to use.
  if (PopupChooseLangView* view = Loaded()) {
    PopupChooseLangModel::FIRST_CHOOSE_LANG = code;
    Service<KeyValueStore>().SetString(LanguageManager::kStoreKey, code);
    view->Select(code);
  }
  model_.choose = code;
}

void PopupChooseLangController::Confirm() {
  Close();
  model_.isShow = false;
  KeyValueStore& store = Service<KeyValueStore>();
  // Written before the early returns below, so start-up is released even when nothing was chosen
  // or the default stays.
  store.SetString(kChosenKey, "ok");

  const std::string& choose = model_.choose;
  if (choose.empty() || choose == PopupChooseLangModel::DEFAULT_LANG) return;
  // In the lobby the change is handed to the settings popup's handler, and nothing below runs.
  if (Service<Scenes>().current() == KeyScene::kLobby)
    return Notify(KeyAction::PopupSetting_OnClickChangeLanguage, choose);
  LanguageManager& languages = LanguageManager::Instance();
  if (!languages.IsSuportLANGKey(choose)) return;
  const LANGType type = GetLANGTypeViaLANGKey(choose);
  if (type == languages.CurrentType()) return;
  store.SetString(LanguageManager::kStoreKey, choose);
  // The type is set first, because Reload and SendCurrentLanguage take no language and rely on the
  // current one.
  languages.SetCurrentType(type);
  languages.Reload();
  MasterServer::Instance().SendCurrentLanguage();
  Notify(KeyAction::GetConfig_UpdateLang);
}

}  // namespace ZUVI
