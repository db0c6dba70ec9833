// The player's name, id and avatar, shown in the top bar.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/picture.h"
#include "framework/notify/element.h"

namespace ZUVI {

class BotPanelView_Profile : public Element {
 public:
  void Init();
  void UpdateBottomProfile(const std::string& userName, std::int32_t userID, const std::string& linkAvatar,
                           const std::string& checksum);
  void ResetAll();

 private:
  Ref<Node> _txtUserName;
  Ref<Node> _txtUserID;
  Ref<Node> _imgAvatar;
  Picture _defaultAvatar;
};

}  // namespace ZUVI
