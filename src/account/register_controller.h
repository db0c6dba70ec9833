// The registration panel: a user name, a display name, a password and a captcha, each checked as the player leaves
// it, and the login with the new account once the server has made it.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "framework/popups/popup_controller.h"
#include "net/web/web_service.h"

namespace ZUVI {

class RegisterModel : public IModel {
 public:
  bool isViewShow = false;
  Picture spriteCapcha;
  std::string userName, displayName, pass, txtCapcha;
  std::string tooltipsUserName, tooltipsDisplayName, tooltipsPass, tooltipsCap;
  bool isDoneVerifyUserName = false, isDoneVerifyDisplayName = false, isDoneVerifyPass = false, isDoneVerifyCap = false;
  /// A name whose check the network lost: it is asked again at Register.
  bool isLostUserName = false, isLostDisplayName = false;

  bool isDoneAllVerify() const {
    return isDoneVerifyUserName && isDoneVerifyDisplayName && isDoneVerifyPass && isDoneVerifyCap;
  }
  /// What a new, empty form holds: nothing typed, nothing checked, the start hints.
  void Clear();
};

class RegisterView : public PopupView {
 public:
  RegisterView() : PopupView(PopupStyle{.prefab = "NewLB_Pre_RegisterPnl", .box = "_bg"}) {}

  /// The hints under all four fields.
  void ShowHints(const RegisterModel& model);
  /// The hint under the field that `hint` belongs to.
  void ShowHint(const RegisterModel& model, std::string RegisterModel::* hint);
  void ShowCaptcha(const Picture& picture);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
};

class RegisterController : public PopupController<RegisterView> {
 public:
  static constexpr std::size_t kShortestName = 3;

  RegisterController();
  bool isShow() const override { return model_.isViewShow; }

 private:
  void OnStarted() override { model_.Clear(); }

  void ShowPanel();
  void HidePanel();
  void TapRegister();
  /// A name that the server checks: where the form keeps it, and how it is asked about.
  struct NameField {
    std::string RegisterModel::* value;
    bool RegisterModel::* done;
    bool RegisterModel::* lost;
    std::string RegisterModel::* hint;
    const char* emptyKey;
    bool lengthRule;
    WebCall (WebService::*check)(const WebValue&);
  };
  static const NameField kUserName;
  static const NameField kDisplayName;
  void CheckName(const NameField& field, std::optional<std::string> text);
  void RefreshCapcha();
  void Refresh(std::string RegisterModel::* hint);

  RegisterModel model_;
  /// From the tap on Register until its answer, or until the wait for it gives up.
  bool registering_ = false;
};

}  // namespace ZUVI
