/*
 * Runs a capture as one task: hide the button, take the finished frame, obtain the right to write,
 * save a small JPEG, flash the full picture and ask about sharing. A yes uploads the small copy
 * kept in base64Image, and the link in the answer goes to the social network; a share that
 * succeeds is reported for the daily mission. Taps and drags share canClick, which keeps a drag
 * from capturing. The task waits for permission by watching flags that OnPause changes. One
 * instance serves the run, and a later button destroys itself.
 */
#include "lobby/social/screenshot/screenshot_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/digest.h"
#include "base/log.h"
#include "base/math.h"
#include "engine/content/script.h"
#include "engine/render/bitmap.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/scene_panels.h"
#include "net/web/web_call.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"
#include "platform/profile.h"
#include "platform/social_network.h"

namespace ZUVI {
namespace {

constexpr float kFlashSeconds = 1.5f;
// Longer than the 1.5 seconds of the shrinking, so the node goes only after the tween has had time
// to end.
constexpr double kFlashLife = 2;
constexpr double kClickAgainAfterDrag = 0.2;
constexpr double kUploadWait = 30;
constexpr int kFontSize = 32;
constexpr char kInvitePopup[] = "local_invite";
constexpr char kSharePopup[] = "local_share";
constexpr int kFriendsPicked = 3;

struct ShareScreenshotData {
  std::string Link{};
  std::string ShareUrl{};
};
BOOST_DESCRIBE_STRUCT(ShareScreenshotData, (), (Link, ShareUrl))

struct TheScreenshotManager {
  Ref<ScreenshotManager> instance;
};

}  // namespace

ScreenshotManager* ScreenshotManager::Instance() { return Service<TheScreenshotManager>().instance.get(); }

void ScreenshotManager::OnCreated() {
  Ref<ScreenshotManager>& first = Service<TheScreenshotManager>().instance;
  if (first && first.get() != this) {
    // The button of a later scene gives way to the one that came first.
    (node().parent() ? *node().parent() : node()).Destroy();
    return;
  }
  first = *this;
  Node& top = node().parent() ? *node().parent() : node();
  top.MakePersistent();
  OnTap(node(), "", this, [this] { onClickCaptureScreen(); });
  PointerEvents& pointer = node().GetOrAdd<PointerEvents>();
  pointer.onDrag.Connect(this, [this](const PointerEvent& event) { onDragButton(event.position); });
  pointer.onEndDrag.Connect(this, [this](const PointerEvent&) { onEndDragButton(); });
}

void ScreenshotManager::OnStarted() {
  if (const UiRect* rect = node().Peek<UiRect>()) {
    halfButtonWidth = rect->Size().x / 2;
    halfButtonHeight = rect->Size().y / 2;
  }
}

void ScreenshotManager::OnDestroyed() {
  // A later button that destroyed itself also comes through here and must not clear the reference
  // to the first.
  if (Service<TheScreenshotManager>().instance.get() == this) Service<TheScreenshotManager>().instance = {};
}

void ScreenshotManager::OnPause(bool paused) {
  // Only a return that follows a permission request sets needToShowPopup, and the exchange makes
  // each request count once.
  if (!paused && std::exchange(isInProcessAskPermission, false)) needToShowPopup = true;
}

void ScreenshotManager::onClickCaptureScreen() {
  if (canClick) CaptureScreenshot();
}

void ScreenshotManager::CaptureScreenshot() {
  Stop("capture");
  Start(TakeScreenshot(), "capture");
}

void ScreenshotManager::onDragButton(Vec2 position) {
  canClick = false;
  // Cancels the timer of the drag before; otherwise a drag begun within 0.2 seconds of it would
  // have canClick turned true midway.
  Stop("click_again");
  // Keeps the whole button on the screen: with a width of 1000 and a half width of 40, x stays
  // from 40 to 960.
  node().SetWorldPosition(Vec2(std::clamp(position.x, halfButtonWidth, kScreenWidth - halfButtonWidth),
                               std::clamp(position.y, halfButtonHeight, kScreenHeight - halfButtonHeight)));
}

void ScreenshotManager::onEndDragButton() {
  Start(
      [this]() -> Task {
        co_await RealSeconds(kClickAgainAfterDrag);
        canClick = true;
      },
      "click_again");
}

std::string ScreenshotManager::NextFileName() {
  KeyValueStore& store = Service<KeyValueStore>();
  const std::int64_t number = store.GetLong(kCounterKey, 0);
  // The first name is Screenshot0.png, and the counter is stored as 1 before that name is
  // returned.
  store.SetInt(kCounterKey, number + 1);
  return fmt::format(fmt::runtime(_defaultName), number);
}

void ScreenshotManager::ShowLook(bool capturing) {
  // The button fades out of its own picture while the screen is taken.
  node().SetOpacity(capturing ? 0 : 1);
}

Task ScreenshotManager::TakeScreenshot() {
  ShowLook(true);
  // The opacity must be set before this wait, so that the frame being captured is drawn without
  // the button.
  co_await EndOfFrame();
  ScreenCapture* capture = World::Current().FindService<ScreenCapture>();
  if (!capture) {
    ShowLook(false);
    Log::Warn("This build cannot capture its screen");
    co_return;
  }
  const Bitmap screen = capture->Take();
  // Only the small copy is encoded, for both the file and the upload; the full bitmap serves the
  // flash.
  const std::string jpeg = screen.Resized(kThumbWidth, kThumbHeight).EncodeJpeg();
  base64Image = Base64Encode(jpeg);
  DeviceBridge& device = Service<DeviceBridge>();
  bool asked = false;
  // Checked again on each frame until writing is allowed. While needToShowPopup is unset, a single
  // system request goes out; if the player comes back and writing is still refused, a popup
  // appears whose OK asks again. The flag asked is local, so one capture shows that popup at most
  // once.
  while (!device.IsHaveWriteExternalStorage()) {
    if (!needToShowPopup) {
      if (!isInProcessAskPermission) {
        isInProcessAskPermission = true;
        device.RequestWriteExternalStorage();
      }
    } else if (!std::exchange(asked, true)) {
      if (Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr("key_request_write_sd"), kFontSize)) {
        popup->DismissOnAnyButton().onPopupClickOKCallback.Connect(this, [this] {
          isInProcessAskPermission = true;
          Service<DeviceBridge>().RequestWriteExternalStorage();
        });
      }
    }
    // Gives the frame back; without it the loop would block the game while it waits.
    co_await NextFrame();
  }
  PopupManager::Instance().DismissAllPopup();
  // The bytes are a JPEG whatever the name says: the portal expects that name.
  const std::string fileName = NextFileName();
  std::ofstream(Service<Profile>().folder() / fileName, std::ios::binary | std::ios::trunc) << jpeg;
  Flash(Picture::FromBitmap(screen, "screenshot"));
  co_await EndOfFrame();
  ShowLook(false);
  const Ref<Popup> ask = PopupManager::Instance().CreatePopup_OK_CANCLE(Tr("key_ask_share_screenshot"), kFontSize);
  if (!ask) co_return;
  // fileName is captured by value because the task has ended by the time the player answers.
  ask->DismissOnAnyButton().onPopupClickOKCallback.Connect(this, [this, fileName] {
    PopupManager::Instance().CreatePopup_Wating(kUploadWait, "");
    WebService::Instance().SendScreenshotToWS(fileName, base64Image).WhenDone(this, [this](const WebCall& call) {
      onSendScreenshotToWS(call.error(), call.text());
    });
  });
}

void ScreenshotManager::Flash(const Picture& picture) {
  const Ref<Node> layer = GetParentContainerForPopup();
  Node& flash = (layer ? *layer : node()).AddChild("_screenshotFlash");
  UiRect& rect = flash.Add<UiRect>();
  rect.SetSize(Vec2(kScreenWidth, kScreenHeight));
  flash.Add<Image>().SetPicture(picture);
  flash.SetWorldPosition(Vec2(kScreenWidth / 2, kScreenHeight / 2));
  // InBack first moves the opposite way, so the picture swells a little before it shrinks to
  // nothing.
  ScaleTo(flash, 0, kFlashSeconds).Eased(Ease::InBack).OwnedBy(&flash);
  flash.DestroyAfter(kFlashLife);
}

void ScreenshotManager::onSendScreenshotToWS(const std::string& error, const std::string& text) {
  // Takes down the waiting popup on success and failure alike, and must come before the error
  // popup, which it would otherwise dismiss.
  PopupManager::Instance().DismissAllPopup();
  if (!error.empty()) {
    // The transport's own words are not the player's: the network message in the player's language.
    Log::Info("The screenshot did not go up: {}", error);
    if (Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr("key_popup_err_network"), kFontSize))
      popup->DismissOnAnyButton();
    return;
  }
  const auto document = json::ParseValue(text);
  JSONWrapper wrapper;
  ShareScreenshotData data;
  const json::Value* body = document && document->is_object() ? json::Find(*document, "Data") : nullptr;
  // Result must be 1 and ShareUrl present, while Link may be empty. The order matters, as document
  // is dereferenced only after it has been tested.
  if (!document || !json::ReadInto(*document, wrapper) || wrapper.Result != 1 || !body ||
      !json::ReadInto(*body, data) || data.ShareUrl.empty())
    return;
  Service<SocialNetwork>().ShareLink(this, data.ShareUrl, "", "", data.Link, [this](const ShareResult& result) {
    // Every share that went through counts, whether or not the provider named its post.
    if (result.cancelled || !result.error.empty()) return;
    WebService::Instance().SendDailyMissionScreenshotComplete().WhenDone(
        this, [](const WebCall&) { PopupManager::Instance().DismissAllPopup(); });
  });
}

// Yes answers with 3 and no with 0; each button hides the popup before it passes the answer on.
void AskToInviteLocally(const std::string& message, std::function<void(int)> answer) {
  ShowPopupTwoBtn(
      Tr("key_local_invite", message), kInvitePopup,
      [answer] {
        HidePopup(kInvitePopup);
        answer(kFriendsPicked);
      },
      [answer] {
        HidePopup(kInvitePopup);
        answer(0);
      });
}

void AskToShareLocally(const std::string& link, std::function<void(bool)> answer) {
  ShowPopupTwoBtn(
      Tr("key_local_share"), kSharePopup,
      [answer] {
        HidePopup(kSharePopup);
        answer(true);
      },
      [answer] {
        HidePopup(kSharePopup);
        answer(false);
      });
  (void)link;
}

ZUVI_SCRIPT(ScreenshotManager)

}  // namespace ZUVI
