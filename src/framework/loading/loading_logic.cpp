#include "framework/loading/loading_logic.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "base/log.h"
#include "base/math.h"
#include "engine/content/prefab.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"
#include "framework/loading/key_loader.h"
#include "framework/loading/loader.h"
#include "framework/notices/notify_manager.h"
#include "framework/notify/boostrap.h"
#include "framework/notify/notify.h"
#include "framework/popups/popup_manager.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr char kNode[] = "ZUVI.Loading_Logic";
constexpr char kTransition[] = "transition";
constexpr char kTimeOut[] = "timeout";
constexpr char kDeepLinkError[] = "deeplink-error";
/// How long a game opened from a link may take, after its download, to take the overlay down.
constexpr double kDeepLinkWait = 30;
constexpr int kDeepLinkFontSize = 32;

/// The client's own scenes; any other is a game's, which needs the games' bootstrap.
constexpr std::array<std::string_view, 7> kKnownScenes = {
    "LoadingNembra", "NewLobby",    "TestScene_kpd_updownview", "TestScene_kpd_CC",
    "TestScene",     "BufferScene", "FishingTutorialScene"};

/// From the lobby's arrival to the word that the saved settings were reset.
constexpr double kResetNoticeWait = 1.5;

/// Scenes that say when their objects are ready; the others are done once they are in place.
bool ReportsReady(std::string_view scene) {
  return scene.find("TestScene") != std::string_view::npos || scene.find("NewLobby") != std::string_view::npos;
}

}  // namespace

void Loading_UI::OnCreated() {
  _scrollValue = node().Find<ProgressBar>("_CONTENT/Scrollbar");
  _scrollSize = node().Find<Image>("_CONTENT/Scrollbar/Fill");
  _textPercent = node().Find<Text>("_CONTENT/TextPercent");
  _textNote = node().Find<Text>("_CONTENT/TextNote");
}

void Loading_UI::SetValue(float percent) {
  _valuePercent = std::clamp(std::max(_valuePercent, percent), 0.0f, 100.0f);
  if (_scrollSize) _scrollSize->SetFillAmount(_valuePercent / 100);
  if (_scrollValue) _scrollValue->SetValue(_valuePercent / 100);
  if (startUI > 0 && _textPercent) {
    _textPercent->SetText(Tr("key_loading_dangtai", fmt::format("{:.2f}", _valuePercent)));
  }
}

void Loading_UI::Show(float start) {
  startUI = start;
  SetValue(start);
  if (_textPercent) _textPercent->SetText("");
  if (start > 0 && _textNote) _textNote->SetText(Tr("key_waiting_for_download_resource"));
}

ZUVI_SCRIPT(Loading_UI)

Loading_Logic& Loading_Logic::Instance() {
  if (Loading_Logic* found = Find()) return *found;
  return World::Current().persistent().AddChild(kNode).Add<Loading_Logic>();
}

Loading_Logic* Loading_Logic::Find() {
  const Ref<Loading_Logic> found = World::Current().persistent().GetBelow<Loading_Logic>();
  return found ? found.get() : nullptr;
}

void Loading_Logic::ReportReady() {
  if (Loading_Logic* logic = Find()) logic->countObjectNotLoaded = 0;
}

void Loading_Logic::OnSceneLoaded(const std::string& scene) {
  if (std::ranges::find(kKnownScenes, scene) != kKnownScenes.end()) return;
  Log::Info("A game's scene is in place: {}", scene);
  EnsureBoostrapSlot();
}

void Loading_Logic::LoadScene(const std::string& nameNextScene, std::function<void()> onLoadBufferSceneDone,
                              std::function<void(const std::string&)> onLoadDone) {
  if (isLoadding_) return;
  StopAllTasks();
  Start(Transition(nameNextScene, std::move(onLoadBufferSceneDone), std::move(onLoadDone)), kTransition);
}

Task Loading_Logic::Transition(std::string nameNextScene, std::function<void()> onLoadBufferSceneDone,
                               std::function<void(const std::string&)> onLoadDone) {
  isLoadding_ = true;
  if (ReportsReady(nameNextScene)) countObjectNotLoaded = 1;
  PopupManager::Instance().DismissAllPopupImmediately();
  auto ready = std::make_shared<bool>(static_cast<bool>(ui_));
  if (!*ready) RequestOverlay([ready] { *ready = true; });
  co_await Until([ready] { return *ready; });
  if (onLoadBufferSceneDone) onLoadBufferSceneDone();
  if (ui_) ui_->Show(startUI);
  PopupManager::Instance().DismissAllPopupImmediately();
  co_await NextFrame();
  co_await NextFrame();
  asynParam = Service<Scenes>().LoadAsync(nameNextScene);
  co_await *asynParam;
  const bool failed = asynParam->failed();
  Start(WaitCountObjectNotLoaded(kWaitReady), kTimeOut);
  // A scene that could not be built reports nothing; the old one plays on, so the overlay goes.
  if (failed) countObjectNotLoaded = 0;
  // A scene that replaced ours before it was ready ends the wait too: nothing would report for it.
  co_await Until([this, nameNextScene] {
    return (countObjectNotLoaded == 0 && (!ui_ || ui_->Value() >= 99)) || Service<Scenes>().current() != nameNextScene;
  });
  asynParam.reset();
  countObjectNotLoaded = 0;
  Stop(kTimeOut);
  if (ui_) ui_->SetValue(100);
  DestroyOverlay();
  if (onLoadDone) onLoadDone(nameNextScene);
  isLoadding_ = false;
  isDeepLinkFastPlay_ = false;
  Stop(kDeepLinkError);
}

Task Loading_Logic::WaitCountObjectNotLoaded(double waitTime) {
  co_await Seconds(waitTime);
  if (countObjectNotLoaded == 0) co_return;
  if (onLoadingTimeOut.HasListeners()) {
    onLoadingTimeOut.Emit();
    co_return;
  }
  // With nobody to offer the player a way out, the overlay would stay for ever.
  Log::Warn("The scene did not say it was ready in {} s; the loading overlay goes", waitTime);
  countObjectNotLoaded = 0;
}

void Loading_Logic::RequestOverlay(std::function<void()> done) {
  Loader::Instance().LoadAsync<Prefab>(KeyLoader::LOADER_LoadingBufferScene, this,
                                       [this, done = std::move(done)](std::shared_ptr<const Prefab> prefab) {
                                         if (prefab && !ui_) {
                                           Node& overlay = prefab->Instantiate(World::Current().persistent());
                                           _uiObject = overlay;
                                           ui_ = overlay.Get<Loading_UI>();
                                         }
                                         if (done) done();
                                       });
}

void Loading_Logic::OnlyShowUI(std::function<void()> onShowOK) {
  if (ui_) {
    if (onShowOK) onShowOK();
    return;
  }
  startUI = 0;
  RequestOverlay(std::move(onShowOK));
}

void Loading_Logic::HideLoadingUI() {
  if (!_uiObject && !isLoadding_) return;
  DestroyOverlay();
  StopAllTasks();
  // The transition that this cuts short would otherwise refuse every later change of scene.
  asynParam.reset();
  countObjectNotLoaded = 0;
  isLoadding_ = false;
}

void Loading_Logic::DestroyOverlay() {
  if (_uiObject) _uiObject->Destroy();
  _uiObject = {};
  ui_ = {};
}

void Loading_Logic::ShowOverlayNow(float start) {
  if (!ui_) {
    Loader::Instance().Load<Prefab>(KeyLoader::LOADER_LoadingBufferScene, this,
                                    [this](std::shared_ptr<const Prefab> prefab) {
                                      if (!prefab || ui_) return;
                                      Node& overlay = prefab->Instantiate(World::Current().persistent());
                                      _uiObject = overlay;
                                      ui_ = overlay.Get<Loading_UI>();
                                    });
  }
  if (ui_) ui_->Show(start);
}

void Loading_Logic::StartDeepLinkDownload() {
  Stop(kDeepLinkError);
  isDeepLinkFastPlay_ = true;
  ShowOverlayNow(1);
}

void Loading_Logic::UpdateDeepLinkProgressDownload(float progress) {
  if (ui_) ui_->SetValue(progress * 100);
}

void Loading_Logic::EndDeepLinkDownload(bool error) {
  Stop(kDeepLinkError);
  Start(
      [this]() -> Task {
        co_await RealSeconds(kDeepLinkWait);
        if (isDeepLinkFastPlay_) GiveUpDeepLink("key_error_open_game_slot", true);
      },
      kDeepLinkError);
  if (!error && ui_) ui_->SetValue(100);
}

void Loading_Logic::OnDeepLinkDownloadError() { GiveUpDeepLink("key_error_ask_restart_game", false); }

void Loading_Logic::GiveUpDeepLink(const char* key, bool closeGame) {
  const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr(key), kDeepLinkFontSize);
  if (!popup) return;
  popup->onPopupClickOKCallback.Connect(this, [this, closeGame] {
    isDeepLinkFastPlay_ = false;
    if (closeGame && closeXarnGame) closeXarnGame();
    Service<Scenes>().Load(0);
    DestroyOverlay();
  });
}

void Loading_Logic::TellOfStorage() {
  const KeyValueStore& store = Service<KeyValueStore>();
  // A write that failed, as on a full disk, is told once a run, in a notice that no popup takes away.
  if (!toldOfFullStorage_ && store.failedWrites() > 0) {
    toldOfFullStorage_ = true;
    ShowNotify(Tr("key_storage_full"));
  }
  if (isLoadding_ || World::Current().scene().name() != "NewLobby") return;
  // A store, or the device id's file, found damaged at this start was set aside: the player learns it over the lobby,
  // once its popups are bound.
  if (!toldOfReset_ && (store.reset() || Service<DeviceBridge>().setAside())) {
    toldOfReset_ = true;
    After(kResetNoticeWait, [] { ShowPopupOneBtn(Tr("key_store_reset")); });
  }
}

void Loading_Logic::OnFixedStep() {
  TellOfStorage();
  if (isDeepLinkFastPlay_ || !ui_ || !asynParam) return;
  const float target = asynParam->IsDone() ? 100 : asynParam->progress() * 100;
  ui_->SetValue(MoveTowards(ui_->Value(), target, Clock::kFixedStep * 100));
}

}  // namespace ZUVI
