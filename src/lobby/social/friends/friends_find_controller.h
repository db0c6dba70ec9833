// The find-a-friend popup: a user id or a name, pasted or typed; a hit opens that player's profile.
#pragma once

#include <optional>

#include "engine/ui/input_field.h"
#include "lobby/social/friends/friends_records.h"
#include "lobby/social/friends/friends_sub_popup.h"

namespace ZUVI {

class FriendsPopupConnectModel : public IModel {
 public:
  bool isViewShow = false;
  FriendList mapListRespone;
};

class FriendsPopupConnectView : public PopupView {
 public:
  FriendsPopupConnectView();

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;

  Ref<Node> _btnPaste;
  Ref<InputField> _input;
};

class FriendsPopupConnectController
    : public FriendsSubPopupController<FriendsPopupConnectView, FriendsPopupConnectModel> {
 public:
  FriendsPopupConnectController();

  /// The id that a search text asks for: a 32-bit decimal other than 0, spaces and one sign allowed around it.
  static std::optional<std::int32_t> SearchedId(std::string_view text);

 private:
  void FindFriends(const std::string& text);
  void AddFriends(const std::string& user);
};

}  // namespace ZUVI
