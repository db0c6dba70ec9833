/*
 * Presents one request in the prefab of its kind. `Show` stores the request, `Bind` ties the taps
 * to its callbacks, `OnShown` fills in the texts or starts the waiting timer, and `OnHidden`
 * removes the view or clears it for its next use. All of them share `request_`, which the taps
 * read only when they happen.
 */
#include "framework/popups/mini_popup_view.h"

#include "engine/render/canvas.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

constexpr float kScaleSeconds = 0.25f;
constexpr int kOrderWhileLoading = 7;
constexpr char kButton1[] = "_vertical/_broupBtn/_btn1";
constexpr char kButton2[] = "_vertical/_broupBtn/_btn2";

PopupStyle StyleOf(TypeMiniPopup type) {
  using namespace KeyResLobby;
  // The order must follow the values of `TypeMiniPopup`: `Waiting` is 0 and picks the first,
  // `NoButton` is 3 and picks the last.
  constexpr std::array kPrefabs{LOADER_NewLb_Pre_MiniPopupWating, LOADER_NewLb_Pre_MiniPopupOneBtn,
                                LOADER_NewLb_Pre_MiniPopupTwoBtn, LOADER_NewLb_Pre_MiniPopupNoBtn};
  return {.prefab = kPrefabs.at(static_cast<std::size_t>(type)),
          .box = "_vertical",
          .panel = NAME_PanelMiniPopup,
          .scaleSeconds = kScaleSeconds,
          .loadAtOnce = true};
}

/// An empty text leaves the template's own, which is the usual title or label.
void Overwrite(Node& popup, std::string_view path, std::string_view text) {
  // A path that the prefab lacks is skipped, so the same calls serve popups with fewer parts.
  if (!text.empty() && popup.Find(path)) SetText(popup, path, KhmerUtil::Convert(text));
}

}  // namespace

MiniPopupView::MiniPopupView(TypeMiniPopup type) : PopupView(StyleOf(type)) {}

void MiniPopupView::Show(DataMiniPopup request) {
  // Must come before the base's `Show`, because `OnShown` works from the stored request.
  request_ = std::move(request);
  PopupView::Show();
}

void MiniPopupView::ChangeMessage(std::string_view msg) {
  request_.message = msg;
  const bool waiting = request_.typePopup == TypeMiniPopup::Waiting;
  // Before the prefab is loaded only the request changes, and `OnShown` writes the text later.
  if (IsLoaded()) SetText(popup(), waiting ? "_msg" : "_vertical/_txtMessage", KhmerUtil::Convert(msg));
}

void MiniPopupView::Bind(Node& popup) {
  BindButton(popup, kButton1, &DataMiniPopup::OnTapKey_1);
  BindButton(popup, kButton2, &DataMiniPopup::OnTapKey_2);
  // The area clicks like any button, whether or not a tap there does anything.
  OnTap(popup, "_btnTapAnyWhere", this, [this] {
    SoundManager::Instance().PlaySoundButtonClick();
    Call(&DataMiniPopup::OnTapAnyWhere);
  });
}

void MiniPopupView::OnShown() {
  // Passes a copy, because `ChangeMessage` assigns to the very string that the view would
  // otherwise point into.
  ChangeMessage(std::string(request_.message));
  if (request_.typePopup != TypeMiniPopup::Waiting) {
    Overwrite(popup(), "_vertical/_txtHeader",
              request_.title.empty() ? Tr("key_userprofile_tab_thong_tin") : request_.title);
    Overwrite(popup(), kButton1, request_.keyButton_1);
    Overwrite(popup(), kButton2, request_.keyButton_2);
    return;
  }
  if (World::Current().FindTagged(kLoadingViewTag)) popup().GetOrAdd<Canvas>().SetOrder(kOrderWhileLoading);
  // Drops a timer left from an earlier showing, so the 30 seconds count from this one.
  CancelAllCalls();
  After(kWaitingSeconds, [this] { Call(&DataMiniPopup::OnTimeout); });
}

void MiniPopupView::OnHidden() {
  // Only the view without buttons is used again.
  if (request_.typePopup != TypeMiniPopup::NoButton) Remove();
  // Must stay last, because it resets the type that the test above reads. It also releases
  // whatever the callbacks captured.
  request_ = {};
}

void MiniPopupView::BindButton(Node& popup, std::string_view path, Action DataMiniPopup::* callback) {
  if (!popup.Find(path)) return;
  // Chooses at the time of the tap, so a view that is shown again follows its current request.
  // With `OnTapKey_1` empty, for example, a tap on the first button hides the popup by its id.
  OnTap(popup, path, this, [this, callback] { request_.*callback ? Call(callback) : HidePopup(request_.id); });
}

void MiniPopupView::Call(Action DataMiniPopup::* callback) {
  // A copy, because the callback usually closes this popup and with it the request.
  if (const Action action = request_.*callback) action();
}

}  // namespace ZUVI
