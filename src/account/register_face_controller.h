// The account of a new social-network player: the display name to register it under, and the login that follows.
#pragma once

#include <optional>
#include <string>

#include "framework/popups/popup_controller.h"

namespace ZUVI {

class RegisterFaceView : public PopupView {
 public:
  RegisterFaceView() : PopupView(PopupStyle{.prefab = "QZ_PopupRegisterFace", .box = "_bg"}) {}
  void ShowWith(std::string name);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;

  std::string name_;
};

class RegisterFaceController : public PopupController<RegisterFaceView> {
 public:
  RegisterFaceController();
  /// The form has no action of its own to close it: its block has two ids, and the second registers.
  void Hide() override { Close(); }

 private:
  void Register(const std::string& name);

  std::string id, email, token;
};

}  // namespace ZUVI
