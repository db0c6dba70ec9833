/*
 * Runs start-up as one coroutine in which most steps send a notification and then poll a string in
 * the shared GetConfigModel until it is filled or time runs out. The first run also fetches the
 * resource link and the server configuration and waits for the language choice. After that come
 * the update check, the game lists, the language bundle and the lobby's load. A failed fetch shows
 * an error popup whose OK sends Loading_StartGame, and that stops the chain, resets the model and
 * starts again.
 */
#include "boot/loading_controller.h"

#include "base/files.h"
#include "base/log.h"
#include "boot/get_config_model.h"
#include "boot/loading_view.h"
#include "boot/popup_choose_lang_controller.h"
#include "boot/remap_apply.h"
#include "boot/resolution_settting.h"
#include "boot/shown_games.h"
#include "boot/web_view_controller.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/duv_ez.h"
#include "framework/language/language_manager.h"
#include "framework/scene_panels.h"
#include "net/config/game_config.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

constexpr char kLanguageBundle[] = "language.u";

}  // namespace

LoadingController::LoadingController() {
  AddEvent(KeyAction::Loading_StartGame, &LoadingController::Loading_StartGame);
  // This only raises a flag in the view, which removes the cover in its own update once the bar is
  // full too.
  AddEvent(KeyAction::Loading_Destroy, [this] {
    if (LoadingView* shown = view()) shown->DestroyLoading();
  });
}

void LoadingController::OnStarted() {
  if (!view_) view_ = &LoadingView::Instance();
  DuvEz::Instance().Init(WebView::Instance());
}

void LoadingController::OnFocus(bool focused) {
  // Regained focus sends the same check as IE_RequestPermission, so a permission changed while the
  // game was in the background is looked at again.
  if (focused) Notify(KeyAction::GetConfig_CheckPermision);
}

LoadingView* LoadingController::view() const { return view_ ? view_.get() : nullptr; }

void LoadingController::ShowText(std::string_view key) const {
  if (LoadingView* shown = view()) shown->UpdateText(LanguageManager::Instance().GetString(key));
}

void LoadingController::Loading_StartGame() {
  // The old chain stops before the reset, so that it cannot go on polling the same model fields
  // beside the new one.
  Stop("start");
  GetConfigModel::Instance().ResetStartGame();
  Start(IE_StartGame(), "start");
}

// A field still empty at the deadline is set to ERROR, so the caller sees a timeout and a reported
// failure alike. With RealTime() at 10 the wait ends at 55 at the latest, and a field that is
// already filled ends it at once. Both pointers must stay valid while this is suspended: the
// callers pass a member of the singleton model and a local of the awaiting coroutine.
Task LoadingController::WaitFor(std::string* field, bool* arrived) {
  const double deadline = RealTime() + kStepSeconds;
  co_await Until([field, deadline] { return !field->empty() || RealTime() >= deadline; });
  if (field->empty()) *field = GetConfigModel::ERROR;
  *arrived = *field != GetConfigModel::ERROR;
}

// The empty message makes the view show its usual error text. The callers end their coroutine
// right after this, so only the popup's OK gets start-up moving again.
bool LoadingController::Fail() {
  if (LoadingView* shown = view()) shown->ShowError({});
  return false;
}

Task LoadingController::IE_StartGame() {
  GetConfigModel& model = GetConfigModel::Instance();
  KeyValueStore& store = Service<KeyValueStore>();
  co_await NextFrame();
  if (LoadingView* shown = view()) shown->UpdateText("");
  bool ok = false;

  // The flag is cleared only at the end of this block, so a step that fails inside it leaves the
  // flag set.
  if (model.isFirstPlayGame) {
    ResolutionSettting& resolution = ResolutionSettting::Instance();
    resolution.Init();
    resolution.SetResolution(static_cast<int>(resolution.config.CurentResolution()));
    // Giving `isFirst` a value releases LoadingView::Adopt, which waits for it before it fades the
    // cover.
    LoadingView::isFirst = true;
    // Writing a tiny file tests whether the profile folder can be written. Only a failure asks for
    // the permission, and that runs under its own name beside the chain, so the fetches do not
    // wait for it.
    if (!WriteWholeFile(Service<Profile>().folder() / "tmp.txt", "\n")) Start(IE_RequestPermission(), "permission");

    Notify(KeyAction::GetConfig_GetLinkContainResources);
    ShowText("key_checking_resource");
    co_await WaitFor(&model.linkResources, &ok);
    if (!ok) co_return (void) Fail();

    Notify(KeyAction::GetConfig_GetConfigBundle);
    ShowText("key_checking_resource");
    co_await WaitFor(&model.txtJsonServer, &ok);
    if (!ok) co_return (void) Fail();

    LanguageManager& languages = LanguageManager::Instance();
    // Emptied before the request, since entries left from earlier would end the wait below at
    // once.
    languages.typesSuport.clear();
    Notify(KeyAction::GetConfig_GetListSupportLanguages, model.dataJsonServer.data.SpLang);
    const double deadline = RealTime() + kStepSeconds;
    co_await Until([&languages, deadline] { return !languages.typesSuport.empty() || RealTime() >= deadline; });
    // A timeout is no failure here: English stands in and the chain goes on.
    if (languages.typesSuport.empty()) languages.typesSuport.push_back(LANGType::English);

    Notify(KeyAction::GetConfig_UpdateLang);
    if (store.GetString(PopupChooseLangController::kChosenKey).empty()) Notify(KeyAction::PopupChooseLang_Show);
    // There is no deadline, because the player decides. PopupChooseLangController::Confirm stores
    // the key, and a key kept from an earlier start lets this pass straight away.
    co_await Until([&store] { return !store.GetString(PopupChooseLangController::kChosenKey).empty(); });
    Notify(KeyAction::GetConfig_UpdateLang);
    model.isInitLanguage = true;
    model.isFirstPlayGame = false;
  }

  // The login reads `DisableOPTLogin` from the model itself, since this scene binds no login model.
  ApplyServerRemap(model.dataJsonServer.Remap);

  Notify(KeyAction::GetConfig_GetConfigDuvEz);
  ShowText("key_loading_screen");
  co_await WaitFor(&model.stateShoudUpdate, &ok);
  if (!ok) co_return (void) Fail();
  // "mUpdate" ends the chain before the lobby is loaded, while "sUpdate" holds it without a
  // deadline until the popup's answer changes the state. Other values except ERROR pass through.
  if (model.stateShoudUpdate == "mUpdate") {
    if (LoadingView* shown = view()) shown->ShowMustUpdate();
    co_return;
  }
  if (model.stateShoudUpdate == "sUpdate") {
    if (LoadingView* shown = view()) shown->ShowShoudUpdate();
    co_await Until([&model] { return model.stateShoudUpdate != "sUpdate"; });
  }

  Notify(KeyAction::GetConfig_GetDataResourcesXarnGame);
  ShowText("key_loading_screen");
  co_await WaitFor(&model.txtJsonResourcesXarnGame, &ok);
  if (!ok) co_return (void) Fail();

  Notify(KeyAction::GetConfig_GetConfigSlotUI);
  co_await WaitFor(&model.txtJSONAllSlotInfo, &ok);
  if (!ok) co_return (void) Fail();

  if (GameConfig::Instance().IsSimInBettingCountry) {
    Notify(KeyAction::GetConfig_GetConfigCardUI);
    co_await WaitFor(&model.txtJSONAllCardInfo, &ok);
    if (!ok) co_return (void) Fail();
  }

  Notify(KeyAction::GetConfig_GetConfigIgnoreXarnGame);
  Notify(KeyAction::GetConfig_GetConfigSlotGame);
  ShowText("key_loading_screen");
  co_await WaitFor(&model.txtJsonAllXarnGameConfig, &ok);
  if (!ok) co_return (void) Fail();

  Notify(KeyAction::AssetBundle_Init);
  for (const std::string& name : model.dataJsonServer.data.Silent) {
    // The chain does not wait for these downloads, and a failed one is ignored. The scene is
    // looked up when a download ends, not when it is requested.
    Notify(KeyAction::AssetBundle_DownloadFile, name, [](const std::string& bundle, const std::string& error) {
      const std::string& scene = Service<Scenes>().current();
      if (error.empty() &&
          (scene == "TestScene" || scene == "TestScene_kpd_CC" || scene == "TestScene_kpd_updownview")) {
        Notify(KeyAction::AssetBundle_Load2RamFile, bundle, [](const std::string&, const std::string&) {});
      }
    });
  }

  isWatingUpdateLanague = false;
  // A copy, because the callbacks below capture it and may run after this coroutine has ended.
  const std::vector<std::string> lang = model.dataJsonServer.data.Language;
  if (!lang.empty() && !lang[0].empty() && !Service<Resources>().IsOpen(kLanguageBundle)) {
    // Raised before the request: if the callback ran straight away and cleared the flag first,
    // raising it afterwards would hold the wait until its deadline.
    isWatingUpdateLanague = true;
    // Start-up stops waiting for the bundle after a while, and this scene may be gone by the time a slow download
    // ends: such a late answer changes nothing, and the bundle on disk serves the next start.
    const Ref<LoadingController> self(this);
    Notify(KeyAction::AssetBundle_DownloadFile, lang[0],
           [self, lang](const std::string& name, const std::string& error) {
             if (!self) return Log::Info("The language bundle came after start-up had gone on without it");
             if (!error.empty()) {
               self->isWatingUpdateLanague = false;
               return;
             }
             Notify(KeyAction::AssetBundle_Load2RamFile, name,
                    [self, lang](const std::string&, const std::string& loaded) {
                      // The texts are reloaded before the file is unloaded, and the flag drops
                      // last, so start-up goes on with the new texts in place. The unloading does
                      // not depend on `self`, so an opened bundle is released even when the
                      // controller is gone.
                      const bool open = loaded.empty() && Service<Resources>().IsOpen(kLanguageBundle);
                      if (open && self) LanguageManager::Instance().Reload(kLanguageBundle);
                      if (open) Notify(KeyAction::AssetBundle_UnloadFile, lang[0]);
                      if (self) self->isWatingUpdateLanague = false;
                    });
           });
    // Without a bundle controller nobody answers, and the built-in texts serve.
    const double deadline = RealTime() + kStepSeconds;
    co_await Until([this, deadline] { return !isWatingUpdateLanague || RealTime() >= deadline; });
  }

  SceneLoad lobby = Service<Scenes>().LoadAsync(KeyScene::kLobby);
  // The view keeps the bar hidden until it is handed this operation.
  if (LoadingView* shown = view()) shown->UpdatePercentLoading(lobby);
  ShowText("key_download_asset_done");
  Notify(KeyAction::Login_AutoLogin);
  Notify(KeyAction::Xarn_Init);
  // A game downloaded in an earlier run is known by its digest, so that its tile opens it without a badge.
  if (const IShownGames* games = GetModule<IShownGames>()) {
    for (const std::string& name : games->GetListShowGame()) Notify(KeyAction::AssetBundle_GetCheckSum, name);
  }
}

Task LoadingController::IE_RequestPermission() {
  GetConfigModel& model = GetConfigModel::Instance();
  Notify(KeyAction::GetConfig_CheckPermision);
  // A permission that has not been checked yet counts as not granted.
  if (model.ishavePermisionSD.value_or(false)) co_return;
  co_await Seconds(2);
  // Cleared so that the wait below takes only an answer set after this point. That wait has no
  // deadline and lasts until something sets the value.
  model.ishavePermisionSD.reset();
  Service<DeviceBridge>().RequestWriteExternalStorage();
  Notify(KeyAction::GetConfig_CheckPermision);
  co_await Until([&model] { return model.ishavePermisionSD.has_value(); });
  if (!*model.ishavePermisionSD) {
    if (LoadingView* shown = view()) shown->ShowPopupRequestPermision();
  }
}

}  // namespace ZUVI
