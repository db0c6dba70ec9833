// The personal details that the portal keeps for the account: full name, birth date, address, identity card, phone
// and e-mail, sent with a captcha. It shares its popup with the profile edit, under another part.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "framework/popups/popup_controller.h"

namespace ZUVI {

struct UpdateInfoOfUser_Data {
  int UserID = 0;
  std::string FullName{};
  bool Gender = false;
  std::string Location{}, CMND{};
  int VIPPoint = 0;
  std::string IsVipDate{}, Phone{}, DateOfBirth{}, PrivateEmail{};
  bool IsUpdated = false;
  double TimePlay = 0, TimePlayed = 0;
  std::string DateIsUpdated{}, Address{}, CMNDCreateDate{}, CMNDFroom{};
};
BOOST_DESCRIBE_STRUCT(UpdateInfoOfUser_Data, (),
                      (UserID, FullName, Gender, Location, CMND, VIPPoint, IsVipDate, Phone, DateOfBirth, PrivateEmail,
                       IsUpdated, TimePlay, TimePlayed, DateIsUpdated, Address, CMNDCreateDate, CMNDFroom))

class UpdateUserProfileView : public PopupView {
 public:
  UpdateUserProfileView() : PopupView(PopupStyle{.prefab = "ZENTAB_PopupUpdateProfile", .box = "_bg"}) {}

  void Fill(const UpdateInfoOfUser_Data& data);
  void ShowCaptcha(const Picture& picture);

 private:
  void Bind(Node& popup) override;
  void OnShown() override { Notify(KeyAction::UpdateUserProfile_Show_OK); }
};

class UpdateUserProfileController : public PopupController<UpdateUserProfileView> {
 public:
  UpdateUserProfileController();
  bool isShow() const override { return isViewShow_; }

 private:
  void Fetch();
  void RequestCaptcha();
  void Update(const Args& fields);

  UpdateInfoOfUser_Data data_;
  bool isViewShow_ = false;
};

}  // namespace ZUVI
