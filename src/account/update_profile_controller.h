// The profile edit popup: display name (where the server allows it), age, country and gender, with a captcha.
#pragma once

#include <optional>
#include <string>

#include "engine/render/picture.h"
#include "framework/popups/popup_controller.h"

namespace ZUVI {

class UserModel;

class PopupUpdateProfileModel : public IModel {
 public:
  bool isShowing = false;
  std::string gotUserID, gotDisplayName, gotCountry;
  bool gotGender = true;
  int gotAge = 0;
  bool canEditName = false;
  std::string editName, editCountry, editAge, editCaptcha;
  std::optional<bool> editGender;
  Picture sprCaptcha;
};

class PopupUpdateProfileView : public PopupView {
 public:
  PopupUpdateProfileView() : PopupView(PopupStyle{.prefab = "ZENTAB_PopupUpdateProfile", .box = "_BG"}) {}

  void Fill(const PopupUpdateProfileModel& model, const UserModel* user);
  void ShowCaptcha(const Picture& picture);

 private:
  void Bind(Node& popup) override;
  void OnShown() override { Notify(KeyAction::PopupUpdateUserProfile_ShowOK); }
};

class PopupUpdateProfileController : public PopupController<PopupUpdateProfileView> {
 public:
  /// The oldest age that the form takes.
  static constexpr int kOldest = 120;

  PopupUpdateProfileController();
  bool isShow() const override { return model_.isShowing; }
  /// The form is left by its close button only, so that a back key costs no typed field.
  bool closesOnBack() const override { return false; }

 private:
  void Fetch();
  void Save();
  void RequestCaptcha();
  void Refresh();

  PopupUpdateProfileModel model_;
};

}  // namespace ZUVI
