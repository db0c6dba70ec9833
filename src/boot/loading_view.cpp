/*
 * Carries the start scene's cover over into the lobby and drives its progress bar. Adopt finds the
 * cover, moves it under the persistent node and keeps references to its parts. From then on
 * OnUpdate hides those parts behind dialogs and fills the bar from the operation given to
 * UpdatePercentLoading. The popups answer by writing the model's update state or by sending
 * Loading_StartGame, which is how the start-up chain learns of the player's choice.
 */
#include "boot/loading_view.h"

#include "base/math.h"
#include "boot/get_config_model.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "framework/popups/popup_manager.h"
#include "framework/scene_panels.h"
#include "net/config/game_config.h"
#include "platform/device_bridge.h"

namespace ZUVI {
namespace {

constexpr char kCover[] = "CanvasLoadingCrossScene";
constexpr char kStatus[] = "_CONTENT/key_userprofile_update";
constexpr char kLogo[] = "_title";
constexpr char kProgress[] = "_CONTENT";
constexpr char kBar[] = "_CONTENT/Scrollbar_size";
constexpr char kErrorPopup[] = "cfg_er";
/// The bar fills at most half its length a second, so that even an instant load is seen.
constexpr float kFillPerSecond = 0.5f;
constexpr int kUpdateFontSize = 32;

/// A dialog stands over the cover: start-up's own (language, login, an error) or one of the lobby's.
bool DialogOver() {
  if (const Ref<PopupManager> manager = World::Current().FindComponent<PopupManager>();
      manager && manager->HasOpenPopup())
    return true;
  for (const std::string_view name : {KeyResLobby::NAME_PanelPopup, KeyResLobby::NAME_PanelMiniPopup}) {
    const Ref<Node> panel = FindScenePanel(name);
    // The waiting spinner is no dialog: the bar goes on filling beside it.
    const auto dialog = [](const auto& child) {
      return child->active() && child->name() != KeyResLobby::LOADER_NewLb_Pre_MiniPopupWating;
    };
    // The panel itself may stay active; what counts is an active child other than the spinner.
    if (panel && std::ranges::any_of(panel->children(), dialog)) return true;
  }
  return false;
}

}  // namespace

// The world is searched on each call instead of keeping a pointer, so a view that has removed
// itself is replaced by a new one.
LoadingView& LoadingView::Instance() {
  if (const Ref<LoadingView> view = World::Current().FindComponent<LoadingView>()) return *view;
  Node& node = World::Current().persistent().AddChild("LoadingView");
  return node.Add<LoadingView>();
}

// Unlike Instance(), this never makes a view, so asking does not bring one into being.
bool LoadingView::isStateLoading() { return static_cast<bool>(World::Current().FindComponent<LoadingView>()); }

void LoadingView::OnStarted() { Start(Adopt(), "adopt"); }

// Does nothing when a cover is already held. If the scene has no cover after two frames, the view
// destroys its own node.
Task LoadingView::Adopt() {
  if (loadObjectCrosssScene) co_return;
  co_await NextFrame();
  co_await NextFrame();
  const Ref<Node> cover = SceneRoot().Find(kCover);
  if (!cover) {
    node().Destroy();
    co_return;
  }
  loadObjectCrosssScene = cover;
  // Under the persistent node the cover outlives the scene it came from, and keeping the world
  // placement stops it from jumping when its parent changes.
  cover->SetParent(World::Current().persistent(), Node::Keep::World);
  if (const Ref<Node> full = cover->Find("fullCover")) {
    imgFull = full->Get<Image>();
    // The rest of the adoption waits here too, so the logo and the bar are not picked up until
    // start-up has set `isFirst`. The value is static and becomes false after the first fade, so a
    // later view hides the full cover at once.
    co_await Until([] { return isFirst.has_value(); });
    if (*isFirst) {
      co_await NextFrame();
      co_await NextFrame();
      Start(Fade(), "fade");
      isFirst = false;
    } else if (imgFull) {
      imgFull->node().SetOpacity(0);
    }
  }
  logo_ = cover->Find(kLogo);
  progress_ = cover->Find(kProgress);
  if (cover->Find("TextVersion")) SetText(*cover, "TextVersion", KhmerUtil::Convert(GameConfig::VersionName));
  if (const Ref<Node> bar = cover->Find(kBar)) {
    scrollbar = bar;
    indicator = bar->Find("Indicator");
    if (const Ref<Node> handle = bar->Find("Handle")) imgPercent = handle->Get<Image>();
    // This is the marker's place at a fill of 0, from which OnUpdate measures its offset.
    if (indicator) initPosIndicator = Vec2(indicator->position());
    if (const Ref<UiRect> rect = bar->Get<UiRect>()) barWidth_ = rect->Size().x;
    bar->SetActive(false);
  }
}

Task LoadingView::Fade() {
  while (imgFull && imgFull->node().opacity() > 0) {
    imgFull->node().SetOpacity(Clamp01(imgFull->node().opacity() - static_cast<float>(DeltaTime())));
    co_await NextFrame();
  }
}

void LoadingView::OnUpdate() {
  // A dialog's frame leaves the logo, the status line and the bar peeking out at its edges: they wait behind it.
  const bool dialog = DialogOver();
  for (const Ref<Node>& part : {logo_, progress_}) {
    if (part && part->active() == dialog) part->SetActive(!dialog);
  }
  // Until the handle's image is found and an operation is set, the bar does not fill, and the
  // cover is not removed even if DestroyLoading was called.
  if (!imgPercent || !operationLoading) return;
  scrollbar->SetActive(true);
  // The target is never below the present fill, so the bar does not run backwards when the
  // operation reports less. With the progress at 1, a frame of 0.02 s adds 0.01, and a whole bar
  // takes about two seconds.
  fill_ = MoveTowards(fill_, std::max(fill_, operationLoading->progress()), kFillPerSecond * DeltaTime());
  imgPercent->SetFillAmount(fill_);
  // On a bar 400 wide, a fill of 0.25 puts the marker 100 to the right of its starting place.
  if (indicator) indicator->SetPosition(initPosIndicator + Vec2(barWidth_ * fill_, 0));
  // Both conditions are needed: the request to go may come while the bar is still filling, and a
  // full bar alone does not mean that the lobby is ready.
  if (isCanDestroy && fill_ > 0.99f) {
    loadObjectCrosssScene->Destroy();
    loadObjectCrosssScene = {};
    node().Destroy();
    isCanDestroy = false;
  }
}

// Before Adopt has taken the cover it is still in the scene, so the second branch lets early
// status texts show. Without a status node in either place the text is dropped.
void LoadingView::UpdateText(std::string_view text) {
  if (loadObjectCrosssScene && loadObjectCrosssScene->Find(kStatus)) {
    SetText(*loadObjectCrosssScene, kStatus, KhmerUtil::Convert(text));
  } else if (const Ref<Node> cover = SceneRoot().Find(kCover); cover && cover->Find(kStatus)) {
    SetText(*cover, kStatus, KhmerUtil::Convert(text));
  }
}

void LoadingView::UpdatePercentLoading(SceneLoad operation) {
  operationLoading = std::move(operation);
  // Each new operation fills the bar from the start.
  fill_ = 0;
}

void LoadingView::ShowError(std::string_view message) {
  const std::string text = message.empty() ? Tr("key_error_open_game_slot") : std::string(message);
  // The popup is closed by its name, so the callback needs no reference to it or to this view.
  ShowPopupOneBtn(text, kErrorPopup, [] {
    Notify(KeyAction::Loading_StartGame);
    HidePopup(kErrorPopup);
  });
}

void LoadingView::ShowMustUpdate() {
  const GetConfigModel& model = GetConfigModel::Instance();
  const std::string text = model.messageUpdate.empty() ? Tr("key_must_update") : model.messageUpdate;
  const Ref<Popup> popup =
      PopupManager::Instance().CreatePopup_Customs_OneButton(text, Tr("key_update_now"), kUpdateFontSize);
  if (!popup) return;
  // The popup stays until the game is updated: a player who comes back without updating finds it again, and start-up
  // goes no further.
  popup->onPopupClickOKCallback.Connect(
      popup.get(), [] { Service<DeviceBridge>().OpenURL(GetConfigModel::Instance().linkDownLoadUpdate); });
}

void LoadingView::ShowShoudUpdate() {
  const GetConfigModel& model = GetConfigModel::Instance();
  const std::string text = model.messageUpdate.empty() ? Tr("key_should_update") : model.messageUpdate;
  const Ref<Popup> popup = PopupManager::Instance().CreatePopup_TRY_CANCLE(text, kUpdateFontSize);
  // Without a popup nobody could answer, so the chain goes on as if declined.
  if (!popup) {
    GetConfigModel::Instance().stateShoudUpdate = GetConfigModel::OK;
    return;
  }
  // Trying here means updating; the window reads "Try again" again when it is next reused.
  SetTextKey(*popup->node().FindNamed("_btnOK"), "", "key_update_now");
  // Both answers write OK, which ends the chain's wait on "sUpdate". Choosing to update opens the
  // link first, but start-up goes on either way.
  popup->onPopupClickOKCallback.Connect(popup.get(), [popup] {
    Service<DeviceBridge>().OpenURL(GetConfigModel::Instance().linkDownLoadUpdate);
    GetConfigModel::Instance().stateShoudUpdate = GetConfigModel::OK;
    if (popup) popup->DismissPopup();
  });
  popup->onPopupClickCancelCallback.Connect(popup.get(), [popup] {
    GetConfigModel::Instance().stateShoudUpdate = GetConfigModel::OK;
    if (popup) popup->DismissPopup();
  });
}

void LoadingView::ShowPopupRequestPermision() {
  const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr("key_request_write_sd"), kUpdateFontSize);
  if (!popup) return;
  popup->onPopupClickOKCallback.Connect(popup.get(), [popup] {
    // OK does not ask for the permission itself: it restarts start-up, whose first-play block
    // repeats the test write if it still applies.
    Notify(KeyAction::Loading_StartGame);
    if (popup) popup->DismissPopup();
  });
}

}  // namespace ZUVI
