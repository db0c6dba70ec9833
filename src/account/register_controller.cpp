#include "account/register_controller.h"

#include "base/digest.h"
#include "base/log.h"
#include "boot/tracking.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

struct JSONCreateCaptchaData {
  std::string capchar{};
};
BOOST_DESCRIBE_STRUCT(JSONCreateCaptchaData, (), (capchar))

constexpr std::pair<const char*, int> kFields[] = {
    {"_bg/_inputUsername", KeyAction::Register_OnEndInputUserName},
    {"_bg/_inputNickname", KeyAction::Register_OnEndInputDisplayName},
    {"_bg/_inputPass", KeyAction::Register_OnEndInputPass},
    {"_bg/_inputCapcha", KeyAction::Register_OnEndInputCapcha},
};

}  // namespace

void RegisterModel::Clear() {
  userName.clear();
  displayName.clear();
  pass.clear();
  txtCapcha.clear();
  isDoneVerifyUserName = isDoneVerifyDisplayName = isDoneVerifyPass = isDoneVerifyCap = false;
  tooltipsUserName = Tr("key_name_register_empty");
  tooltipsDisplayName = Tr("key_name_register_nickname");
  tooltipsPass = Tr("key_pass_register_empty");
  tooltipsCap = Tr("key_capcha_register_empty");
}

void RegisterView::Bind(Node& popup) {
  NotifyOnTap(popup, "_btnClose", KeyAction::Register_HideRegisterPanel);
  NotifyOnTap(popup, "_bg/_btnRegister", KeyAction::Register_TapRegister);
  NotifyOnTap(popup, "_btnCapcharRefresh", KeyAction::Register_RefreshCapcha);
  for (const auto& [path, action] : kFields) {
    popup.Find<InputField>(path)->onEndEdit.Connect(this, [id = action](const std::string& text) { Notify(id, text); });
  }
  for (const char* hint :
       {"_bg/_textToolTipUserName", "_bg/_textToolTipNickName", "_bg/_textToolTipPass", "_bg/_textToolTipCapCha"}) {
    SetText(popup, hint, "");
  }
  SetVisible(popup, "_bg/_imgCapchar/_imgMain", false);
  ServerConfig(popup);
}

void RegisterView::OnShown() {
  Notify(KeyAction::Register_RefreshCapcha);
  Notify(KeyAction::Register_ShowRegisterPanel_OK);
}

void RegisterView::ShowHints(const RegisterModel& model) {
  for (const auto hint : {&RegisterModel::tooltipsUserName, &RegisterModel::tooltipsDisplayName,
                          &RegisterModel::tooltipsPass, &RegisterModel::tooltipsCap}) {
    ShowHint(model, hint);
  }
}

void RegisterView::ShowHint(const RegisterModel& model, std::string RegisterModel::* hint) {
  if (!IsLoaded()) return;
  const char* path = hint == &RegisterModel::tooltipsUserName      ? "_bg/_textToolTipUserName"
                     : hint == &RegisterModel::tooltipsDisplayName ? "_bg/_textToolTipNickName"
                     : hint == &RegisterModel::tooltipsPass        ? "_bg/_textToolTipPass"
                                                                   : "_bg/_textToolTipCapCha";
  SetText(popup(), path, KhmerUtil::Convert(model.*hint));
}

void RegisterView::ShowCaptcha(const Picture& picture) {
  if (!IsLoaded()) return;
  SetVisible(popup(), "_bg/_imgCapchar/_imgMain", static_cast<bool>(picture));
  if (picture) SetPicture(popup(), "_bg/_imgCapchar/_imgMain", picture);
}

const RegisterController::NameField RegisterController::kUserName{
    &RegisterModel::userName,       &RegisterModel::isDoneVerifyUserName,
    &RegisterModel::isLostUserName, &RegisterModel::tooltipsUserName,
    "key_name_register_empty",      true,
    &WebService::CheckNickName};
const RegisterController::NameField RegisterController::kDisplayName{
    &RegisterModel::displayName,       &RegisterModel::isDoneVerifyDisplayName,
    &RegisterModel::isLostDisplayName, &RegisterModel::tooltipsDisplayName,
    "key_name_register_nickname",      false,
    &WebService::CheckDisplayName};

RegisterController::RegisterController()
    : PopupController(KeyAction::Register_ShowRegisterPanel, KeyAction::Register_HideRegisterPanel) {
  AddEvent(KeyAction::Register_ShowRegisterPanel, &RegisterController::ShowPanel);
  AddEvent(KeyAction::Register_HideRegisterPanel, &RegisterController::HidePanel);
  AddEvent(KeyAction::Register_TapRegister, &RegisterController::TapRegister);
  AddEvent(KeyAction::Register_OnEndInputUserName,
           [this](std::optional<std::string> text) { CheckName(kUserName, std::move(text)); });
  AddEvent(KeyAction::Register_OnEndInputDisplayName,
           [this](std::optional<std::string> text) { CheckName(kDisplayName, std::move(text)); });
  AddEvent(KeyAction::Register_OnEndInputPass, [this](std::optional<std::string> text) {
    model_.pass = text.value_or("");
    model_.isDoneVerifyPass = !model_.pass.empty();
    model_.tooltipsPass = model_.pass.empty() ? Tr("key_pass_register_empty") : "";
    Refresh(&RegisterModel::tooltipsPass);
  });
  AddEvent(KeyAction::Register_OnEndInputCapcha, [this](std::optional<std::string> text) {
    model_.txtCapcha = text.value_or("");
    model_.isDoneVerifyCap = !model_.txtCapcha.empty();
    model_.tooltipsCap = model_.txtCapcha.empty() ? Tr("key_capcha_register_empty") : "";
    Refresh(&RegisterModel::tooltipsCap);
  });
  AddEvent(KeyAction::Register_TapLoginFace, [] { Log::Error("RegisterPanel_TapLoginFace chua hoan thanh"); });
  AddEvent(KeyAction::Register_TapLoginGoogle, [] { Log::Error("RegisterPanel_TapLoginGoogle chua hoan thanh"); });
  AddEvent(KeyAction::Register_RefreshCapcha, &RegisterController::RefreshCapcha);
  AddEvent(KeyAction::Register_ShowRegisterPanel_OK, [this] { model_.isViewShow = true; });
}

void RegisterController::Refresh(std::string RegisterModel::* hint) {
  if (RegisterView* view = Loaded()) view->ShowHint(model_, hint);
}

void RegisterController::ShowPanel() {
  if (model_.isViewShow) return;
  // A new panel shows empty fields, so nothing from an earlier one may be sent with it.
  model_.Clear();
  Open();
}

void RegisterController::HidePanel() {
  Close();
  model_.isViewShow = false;
}

void RegisterController::CheckName(const NameField& field, std::optional<std::string> text) {
  bool& done = model_.*field.done;
  std::string& value = model_.*field.value;
  std::string& hint = model_.*field.hint;
  done = false;
  model_.*field.lost = false;
  value = text.value_or("");
  hint.clear();
  if (value.empty()) {
    hint = Tr(field.emptyKey);
  } else if (field.lengthRule && ToUtf32(value).size() < kShortestName) {
    hint = Tr("key_error_username_login_short");
  } else {
    const std::string asked = value;
    (WebService::Instance().*field.check)(asked).Then(this, [this, &field, asked](const WebAnswer<>& answer) {
      // An answer about a name that has since been changed says nothing about the name in the field.
      if (asked != model_.*field.value) return;
      // A lost answer leaves the name unchecked, and says why rather than leave Register to fail without a word.
      if (!answer.error.empty()) {
        model_.*field.lost = true;
        model_.*field.hint = Tr("key_popup_err_network");
        return Refresh(field.hint);
      }
      model_.*field.done = answer.Result == 1 || answer.Code == 1;
      if (!(model_.*field.done)) model_.*field.hint = answer.Message;
      Refresh(field.hint);
    });
  }
  Refresh(field.hint);
}

void RegisterController::RefreshCapcha() {
  model_.spriteCapcha = {};
  if (RegisterView* view = Loaded()) view->ShowCaptcha({});
  WebService::Instance().CreateCaptcha().Then<JSONCreateCaptchaData>(this, [this](const auto& answer) {
    if (!answer.Ok()) return;
    const std::optional<std::string> bytes = Base64Decode(answer.Data.capchar);
    if (!bytes) return Log::Warn("The captcha is not base64");
    model_.spriteCapcha = Picture::Decode(*bytes, "captcha");
    if (RegisterView* view = Loaded()) view->ShowCaptcha(model_.spriteCapcha);
  });
}

void RegisterController::TapRegister() {
  if (!model_.isDoneAllVerify()) {
    if (RegisterView* view = Loaded()) view->ShowHints(model_);
    // A name whose check was lost is asked about again, and the captcha stays, since its typed code still matches.
    bool asked = false;
    for (const NameField* field : {&kUserName, &kDisplayName}) {
      if (!(model_.*field->lost)) continue;
      asked = true;
      CheckName(*field, model_.*field->value);
    }
    if (asked) return;
    return RefreshCapcha();
  }
  // One registration at a time: a second one would be refused over the lobby that the first signs in to.
  if (registering_) return;
  registering_ = true;
  ShowWaiting([this] {
    registering_ = false;
    HideWaiting();
    ShowPopupOneBtn(Tr("key_connect_time_out"));
  });
  const std::string userName = model_.userName;
  const std::string pass = model_.pass;
  WebService::Instance()
      .RegisterApi(userName, model_.displayName, MD5_encode_utf16(pass), model_.txtCapcha)
      .WhenDone(this, [this, userName, pass](const WebCall& call) {
        registering_ = false;
        HideWaiting();
        // A lost answer says so rather than leaving the tap without effect; either way the captcha is spent.
        if (!call.error().empty()) {
          ShowPopupOneBtn(Tr("key_popup_err_network"));
          return RefreshCapcha();
        }
        const WebAnswer<> answer = call.Answer();
        if (answer.Result == 1 && answer.Code == 1) {
          Notify(KeyAction::Login_TapLogin, userName, pass);
          Tracking::LogEvent("QELO_COMPLETED_REGISTRATION", std::nullopt, "MethodName", std::string("System"));
          return Notify(KeyAction::Register_HideRegisterPanel);
        }
        ShowPopupOneBtn(answer.Message.empty() ? Tr("key_unknows_error") : answer.Message);
        RefreshCapcha();
      });
}

}  // namespace ZUVI
