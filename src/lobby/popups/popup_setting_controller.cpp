/*
 * Carries out what the settings popup's buttons ask for. The view sends actions, the handlers
 * bound in the constructor change PopupSettingModel and the services around it, and for sound and
 * frame rate a loaded view is told to redraw its toggle. Those two take effect in place, while
 * graphics and language load the first scene again. isShowing follows the view's
 * PopupSetting_ShowResult and keeps a second Show from opening the popup twice.
 */
#include "lobby/popups/popup_setting_controller.h"

#include "boot/popup_choose_lang_model.h"
#include "boot/resolution_settting.h"
#include "engine/scene/frame_rate.h"
#include "engine/scene/scenes.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "lobby/lobby_user.h"
#include "lobby/popups/popup_setting_model.h"
#include "net/config/game_config.h"
#include "net/servers.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

// The support prompt is opened and closed under this one id, so the calls in Support must agree on
// it.
constexpr char kSupportPopup[] = "supp";
constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 30;

/// Start-up runs again from the first scene, so that everything is built anew.
void RestartFromFirstScene() { Service<Scenes>().Load(0); }

}  // namespace

PopupSettingController::PopupSettingController()
    : PopupController(KeyAction::PopupSetting_Show, KeyAction::PopupSetting_Hide),
      model_(std::make_unique<PopupSettingModel>()) {
  AddEvent(KeyAction::PopupSetting_Show, &PopupSettingController::ShowPopup);
  AddEvent(KeyAction::PopupSetting_ShowResult, [this](bool shown) { model_->isShowing = shown; });
  AddEvent(KeyAction::PopupSetting_Hide, &PopupSettingController::HidePopup);
  // These three actions are accepted and change nothing.
  AddEvent(KeyAction::PopupSetting_OnClickButtonWave, [] {});
  AddEvent(KeyAction::PopupSetting_OnClickButtonBubble, [] {});
  AddEvent(KeyAction::PopupSetting_OnClickButtonShadow, [] {});
  AddEvent(KeyAction::PopupSetting_OnClickButtonGraphic, &PopupSettingController::ToggleGraphic);
  AddEvent(KeyAction::PopupSetting_OnClickButtonSound, &PopupSettingController::ToggleSound);
  AddEvent(KeyAction::PopupSetting_OnClickButtonCoinHistory,
           [] { WhenLoggedIn([] { Notify(KeyAction::CoinHistory_ShowUI); }); });
  AddEvent(KeyAction::PopupSetting_OnClickChangeLanguage, &PopupSettingController::ChangeLanguage);
  AddEvent(KeyAction::PopupSetting_OnClickGuide, [] { WhenLoggedIn([] { Notify(KeyAction::Instruction_ShowUI); }); });
  AddEvent(KeyAction::PopupSetting_OnClickSupport, &PopupSettingController::Support);
  AddEvent(KeyAction::PopupSetting_OnClickExit, &PopupSettingController::Exit);
  AddEvent(KeyAction::PopupSetting_OnEndEditDropdownChooseLang, &PopupSettingController::ChooseLanguage);
  AddEvent(KeyAction::PopupSetting_OnClickButtonFPS, &PopupSettingController::ToggleFPS);
}

// Defined here because the header just forward-declares both models, and unique_ptr needs their
// full types to delete them.
PopupSettingController::~PopupSettingController() = default;

void PopupSettingController::OnStarted() {
  model_->ResetAll();
  // languages() is null until this has run, so its users check for that.
  modelLang_ = std::make_unique<PopupChooseLangModel>();
}

bool PopupSettingController::isShow() const { return model_->isShowing; }

void PopupSettingController::ShowPopup() {
  // isShowing is not set here: it turns true when the view reports that it is shown.
  if (!model_->isShowing) Open();
}

void PopupSettingController::HidePopup() {
  Close();
  // Cleared at once, without waiting for the view's report, so that a Show that follows is not
  // refused.
  model_->isShowing = false;
  Notify(KeyAction::Tutorial_NextCheckpoint, 1.0);
  Notify(KeyAction::BannerAds_Show);
}

void PopupSettingController::ToggleSound() {
  const bool on = !model_->IsSoundOn();
  // Stored before the sound action goes out, so a listener that reads the setting finds the new
  // value.
  model_->SetSoundOn(on);
  if (PopupSettingView* shown = Loaded()) shown->ShowToggle("MenuItemSound", on);
  Notify(KeyAction::Sound_ChanageStateSound, on);
}

void PopupSettingController::ToggleFPS() {
  const bool high = !model_->IsHighFPS();
  model_->SetHighFPS(high);
  Service<FrameRate>().limit = high ? kHighFrameRate : kLowFrameRate;
  if (PopupSettingView* shown = Loaded()) shown->ShowToggle("MenuItemFPS", high);
}

void PopupSettingController::ToggleGraphic() {
  model_->IsHighGraphicOn = !model_->IsHighGraphicOn;
  // The resolution is set before the restart, so the scene is rebuilt with it.
  ResolutionSettting::Instance().SetResolution(model_->IsHighGraphicOn ? 1 : 0);
  RestartFromFirstScene();
}

void PopupSettingController::ChangeLanguage(const std::string& code) {
  LanguageManager& languages = LanguageManager::Instance();
  // Choosing the current language again stops here too, which spares a restart.
  if (code.empty() || !languages.IsSuportLANGKey(code) || code == languages.CurrentLANGKey()) return;
  Service<KeyValueStore>().SetString(LanguageManager::kStoreKey, code);
  // The type is switched before Reload, and the restart comes last, so the scene is built again
  // with the new language in place.
  languages.SetCurrentType(GetLANGTypeViaLANGKey(code));
  languages.Reload();
  MasterServer::Instance().SendCurrentLanguage();
  RestartFromFirstScene();
}

void PopupSettingController::ChooseLanguage(int index) {
  // This code stands when no language has the index or the language model is not there yet.
  std::string code = PopupChooseLangModel::DEFAULT_LANG;
  if (modelLang_) {
    for (const OneDataLang& language : modelLang_->mapData()) {
      // The view passes the dropdown's row, so a language's index has to equal its place in
      // mapData().
      if (language.index == index) code = language.code;
    }
  }
  // Sent as an action, so the choice goes through the checks in ChangeLanguage.
  Notify(KeyAction::PopupSetting_OnClickChangeLanguage, code);
}

// Both answers close the prompt. ZUVI::HidePopup is qualified because the plain name would find
// the controller's own HidePopup here.
void PopupSettingController::Support() {
  ShowPopupTwoBtn(
      Tr("key_phone_to_suport"), kSupportPopup,
      [] {
        // OK closes the prompt whatever the device can do with the number: a desktop has no dialler.
        ZUVI::HidePopup(kSupportPopup);
        Service<DeviceBridge>().Phone(GameConfig::Instance().SupportPhone);
      },
      [] { ZUVI::HidePopup(kSupportPopup); });
}

void PopupSettingController::Exit() {
  // Without a login there is no session to end, so the same button quits the program instead.
  if (!IsLoggedIn()) return World::Current().RequestQuit();
  Notify(KeyAction::Login_LogOut);
  Notify(KeyAction::Login_ClearSave);
  Notify(KeyAction::PopupSetting_Hide);
}

}  // namespace ZUVI
