// Fetches the signed-in player's full and base information into `UserModel`, and has the lobby's bars redraw.
#pragma once

#include <string>

#include "framework/notify/controller.h"

namespace ZUVI {

class GetUserBaseInfoController : public Controller {
 public:
  GetUserBaseInfoController();

 private:
  void CallAPIFull();
  void CallAPIBase();
  void RenewDataWhenUpdateProfile(const std::string& displayName, const std::string& country, int age, bool gender);
  /// Takes the picture's bytes; a null entry, for a picture that did not come, does nothing.
  void UploadAvatarToServer(const Args& args);
  void Redraw();
  /// Once, right after a registration through the social network: its picture becomes the avatar.
  void AdoptSocialPicture();
};

}  // namespace ZUVI
