/*
 * Connects the settings popup's nodes to the controller's actions and shows the current settings
 * on them. Bind attaches the handlers and the first toggle states; OnShown sets what depends on
 * login and config, such as the exit button's text and which buttons are visible. The view changes
 * no setting itself: a tap becomes an action, and for sound and frame rate the controller calls
 * ShowToggle with the new state. Nodes that the popup lacks are skipped.
 */
#include "lobby/popups/popup_setting_view.h"

#include "boot/popup_choose_lang_model.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "lobby/lobby_user.h"
#include "lobby/popups/popup_setting_controller.h"
#include "lobby/popups/popup_setting_model.h"
#include "lobby/tutorial/tut_checkpoint.h"
#include "net/config/game_config.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr char kItems[] = "Container/MainVerLayout/";

}  // namespace

PopupSettingView::PopupSettingView()
    : PopupView(PopupStyle{.prefab = KeyResLobby::LOADER_NewLb_Pre_PopupSetting, .box = "Container"}) {}

void PopupSettingView::Bind(Node& popup) {
  const auto* controller = GetModule<PopupSettingController>();
  // Without a controller the model is null, and the toggles below then start with sound off and
  // the high frame rate on.
  const PopupSettingModel* model = controller ? &controller->model() : nullptr;
  if (Ref<Node> history = popup.Find("Container/TopHorLayout/ButtonHistory")) {
    NotifyOnTap(*history, "", KeyAction::PopupSetting_OnClickButtonCoinHistory);
  }
  if (Ref<Node> link = popup.Find("Container/_btnLinkAcc")) {
    NotifyOnTap(*link, "", KeyAction::PopupUpdateUserProfile_LinkAccount);
  }
  if (Ref<Node> close = popup.Find("Container/ButtonClose")) {
    Notify(KeyAction::Tutorial_AddCheckpoint, close.get(), TUTORIAL_CHECKPOINT_ID::PopupSettingClose,
           Tr("key_tutorial_close_setting"));
    NotifyOnTap(*close, "", KeyAction::PopupSetting_Hide);
  }
  if (popup.Find("Container/_GameVer")) {
    SetText(popup, "Container/_GameVer", KhmerUtil::Convert(GameConfig::VersionName));
  }
  if (Ref<Node> guide = popup.Find("Container/TopHorLayout/ButtonGuide")) {
    NotifyOnTap(*guide, "", KeyAction::PopupSetting_OnClickGuide);
  }
  if (Ref<Node> support = popup.Find("Container/TopHorLayout/ButtonSupport")) {
    NotifyOnTap(*support, "", KeyAction::PopupSetting_OnClickSupport);
  }
  const KeyValueStore& store = Service<KeyValueStore>();
  // Read from the store with the same default and test as PopupSettingModel::ResetAll, so it needs
  // no model.
  BindToggle(popup, "MenuItemGraphic", store.GetInt(PopupSettingModel::kGraphicKey, 0) > 0,
             KeyAction::PopupSetting_OnClickButtonGraphic, false);
  BindToggle(popup, "MenuItemSound", model && model->IsSoundOn(), KeyAction::PopupSetting_OnClickButtonSound, true);
  BindToggle(popup, "MenuItemFPS", !model || model->IsHighFPS(), KeyAction::PopupSetting_OnClickButtonFPS, false);
  if (Ref<Dropdown> languages = popup.Find<Dropdown>(std::string(kItems) + "MenuItemLanguage/_drpCountry")) {
    // The index is the dropdown's row; ChooseLanguage turns it into a language code.
    languages->onValueChanged.Connect(
        this, [](int index) { Notify(KeyAction::PopupSetting_OnEndEditDropdownChooseLang, index); });
  }
  if (Ref<Node> exit = popup.Find(std::string(kItems) + "ButtonExit")) {
    NotifyOnTap(*exit, "", KeyAction::PopupSetting_OnClickExit);
  }
}

void PopupSettingView::BindToggle(Node& popup, std::string_view item, bool on, int action, bool silentOn) {
  const Ref<Node> row = popup.Find(std::string(kItems) + std::string(item));
  // A row needs both buttons: with one missing it gets no handlers and stays as the prefab has it.
  if (!row || !row->Find("ButtonOn") || !row->Find("ButtonOff")) return;
  ShowToggle(item, on);
  // Both buttons send the same action, since its handler flips the current state and is not told
  // which button was tapped.
  OnTap(*row, "ButtonOn", this, [action] { Notify(action); });
  Button& off = OnTap(*row, "ButtonOff", this, [action] { Notify(action); });
  // Turning the sound on plays no click: there would be nothing to hear it with.
  if (silentOn) off.SetClickSound(false);
}

// `item` names a row below kItems. The controller passes "MenuItemSound" and "MenuItemFPS", so
// these names must stay the same there, in Bind and in the prefab.
void PopupSettingView::ShowToggle(std::string_view item, bool on) {
  if (!IsLoaded()) return;
  const Ref<Node> row = popup().Find(std::string(kItems) + std::string(item));
  if (!row || !row->Find("ButtonOn") || !row->Find("ButtonOff")) return;
  SetVisible(*row, "ButtonOn", on);
  SetVisible(*row, "ButtonOff", !on);
}

void PopupSettingView::OnShown() {
  Node& shown = popup();
  if (shown.Find(std::string(kItems) + "ButtonExit")) {
    // Set at each showing and not in Bind, as the player may have logged in or out since the last
    // one.
    SetText(shown, std::string(kItems) + "ButtonExit", Tr(IsLoggedIn() ? "key_log_out" : "key_title_quit"));
  }
  const bool canLogOut = GameConfig::Instance().CanLogOut();
  if (shown.Find(std::string(kItems) + "ButtonExit")) SetVisible(shown, std::string(kItems) + "ButtonExit", canLogOut);
  // The link button is shown exactly when the exit button is not.
  if (shown.Find("Container/_btnLinkAcc")) SetVisible(shown, "Container/_btnLinkAcc", !canLogOut);
  if (shown.Find("Container/TopHorLayout/ButtonSupport")) {
    // Support dials this number, so without one the button is hidden.
    SetVisible(shown, "Container/TopHorLayout/ButtonSupport", !GameConfig::Instance().SupportPhone.empty());
  }
  FillLanguages(shown);
  // The controller sets isShowing from this report.
  Notify(KeyAction::PopupSetting_ShowResult, true);
  Notify(KeyAction::Tutorial_NextCheckpoint, 1.0);
}

// The controller lowers isShowing on this report, even when the popup was not closed through its
// HidePopup.
void PopupSettingView::OnHidden() { Notify(KeyAction::PopupSetting_ShowResult, false); }

void PopupSettingView::FillLanguages(Node& popup) {
  const Ref<Dropdown> languages = popup.Find<Dropdown>(std::string(kItems) + "MenuItemLanguage/_drpCountry");
  const auto* controller = GetModule<PopupSettingController>();
  const PopupChooseLangModel* model = controller ? controller->languages() : nullptr;
  // The language model is missing until the controller has started; the dropdown then keeps the
  // options it has.
  if (!languages || !model) return;
  const std::vector<OneDataLang> table = model->mapData();
  if (table.empty()) return;
  std::vector<std::string> names;
  int chosen = 0;
  const std::string& current = LanguageManager::Instance().CurrentLANGKey();
  for (const OneDataLang& language : table) {
    // Before the push, names.size() is this language's row: 2 for the third one. A current
    // language that is not in the table leaves row 0 chosen.
    if (language.code == current) chosen = static_cast<int>(names.size());
    names.push_back(KhmerUtil::Convert(language.NameShow));
  }
  languages->SetOptions(std::move(names));
  // Set silently, because a change event would go out as the player's choice: with row 0 chosen
  // for an unlisted language, that could switch the language and restart.
  languages->SetValueSilently(chosen);
}

}  // namespace ZUVI
