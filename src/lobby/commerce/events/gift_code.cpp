/*
 * Shows a captcha, sends what the player typed with the gift code to the server and reports the
 * outcome. GiftCode_ShowUI places the panel and asks for a captcha; the button sends both fields
 * with GiftCode_CallAPI, which Redeem checks and passes on. When the call is done a new captcha is
 * requested, whatever the outcome. A code that came with a link travels from DeepLinkModel through
 * pendingCode into the field.
 */
#include "lobby/commerce/events/gift_code.h"

#include "base/digest.h"
#include "base/log.h"
#include "boot/deep_link_controller.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

struct JSONCreateCaptchaData {
  std::string capchar{};
};
BOOST_DESCRIBE_STRUCT(JSONCreateCaptchaData, (), (capchar))

}  // namespace

void GiftCodeView::Bind(Node& popup) {
  if (popup.Find("_btnCall")) {
    OnTap(popup, "_btnCall", this, [this] {
      // The fields are looked up at the tap, not at binding. The qualified name is needed: a plain
      // popup here would mean Bind's parameter, which the lambda does not capture.
      if (!IsLoaded() || !PopupView::popup().Find("_inputCode") || !PopupView::popup().Find("_inputCapcha")) return;
      Notify(KeyAction::GiftCode_CallAPI, PopupView::popup().At<InputField>("_inputCode").GetText(),
             PopupView::popup().At<InputField>("_inputCapcha").GetText());
    });
  }
  if (popup.Find("_btnCapcharRefresh")) {
    OnTap(popup, "_btnCapcharRefresh", this, [] { Notify(KeyAction::GiftCode_RequestCapcha); }).SetClickSound(false);
  }
  for (const auto& [path, key] : {std::pair{"_txtCap", "key_capcha_pls"}, std::pair{"_txtCode", "key_gift_code"},
                                  std::pair{"_btnCall", "key_DONGY"}}) {
    if (popup.Find(path)) SetText(popup, path, Tr(key));
  }
}

void GiftCodeView::OnShown() {
  if (!pendingCode.empty() && popup().Find("_inputCode")) {
    // Emptied as it is written, so showing the panel again does not put the same code over what
    // the player typed.
    SetText(popup(), "_inputCode", std::exchange(pendingCode, {}));
  }
}

void GiftCodeView::ShowCaptcha(const Picture& picture) {
  if (!IsLoaded() || !popup().Find("_imgCapchar")) return;
  popup().At<Image>("_imgCapchar").SetPicture(picture);
  // An empty picture hides the image, which is how RequestCaptcha takes the old one away.
  SetVisible(popup(), "_imgCapchar", static_cast<bool>(picture));
}

GiftCodeController::GiftCodeController() {
  AddEvent(KeyAction::GiftCode_ShowUI, [this](Node& panel) {
    if (!view_) view_ = panel.Add<GiftCodeView>();
    // Handed over before ShowIn, since OnShown is what writes it into the field, and emptied at
    // the source so that one link fills the field once.
    if (std::string& code = DeepLinkModel::Instance().giftCode; !code.empty())
      view_->pendingCode = std::exchange(code, {});
    view_->ShowIn(panel);
    Notify(KeyAction::GiftCode_RequestCapcha);
  });
  AddEvent(KeyAction::GiftCode_HideUI, [this] {
    if (view_) view_->Hide();
  });
  AddEvent(KeyAction::GiftCode_CallAPI, &GiftCodeController::Redeem);
  AddEvent(KeyAction::GiftCode_RequestCapcha, &GiftCodeController::RequestCaptcha);
}

void GiftCodeController::RequestCaptcha() {
  // The old picture goes before the call, so a failed answer or bad base64 leaves no captcha on
  // the panel rather than the earlier one.
  spriteCapcha = {};
  if (view_) view_->ShowCaptcha({});
  WebService::Instance().CreateCaptcha().Then<JSONCreateCaptchaData>(this, [this](const auto& answer) {
    if (!answer.Ok() || !view_) return;
    const std::optional<std::string> bytes = Base64Decode(answer.Data.capchar);
    if (!bytes) return Log::Warn("The captcha is not base64");
    spriteCapcha = Picture::Decode(*bytes, "captcha");
    view_->ShowCaptcha(spriteCapcha);
  });
}

void GiftCodeController::Redeem(const Args& args) {
  const auto code = args.Get<std::string>(0);
  const auto captcha = args.Get<std::string>(1);
  // Both values are needed: a missing or empty one ends here, before the waiting screen and the
  // call.
  if (!code || !captcha || code->empty() || captcha->empty()) {
    return ShowPopupOneBtn(Tr("key_require_enough_info_giftcode"));
  }
  ShowWaiting([] { ShowPopupOneBtn(Tr("key_error_open_game_slot")); });
  WebService::Instance().GetRewardEventGiftCode(*code, *captcha).WhenDone(this, [](const WebCall& call) {
    // These steps come before the answer is read, so the wait ends and a new captcha is requested
    // for an unreadable answer too.
    HideWaiting();
    Notify(KeyAction::GiftCode_RequestCapcha);
    // The server credits a good code; the top bar shows the wallet only once the base info is fetched again.
    Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
    const auto answer = json::Parse<JSONWrapper>(call.text());
    if (!answer) {
      // Not silent: the player learns that the code was not redeemed.
      Log::Warn("The gift code's answer could not be read");
      return ShowPopupOneBtn(Tr("key_error_open_game_slot"));
    }
    if (!answer->Message.empty()) ShowPopupOneBtn(KhmerUtil::Convert(answer->Message));
  });
}

}  // namespace ZUVI
