// The friends popup: the player's friends, and the tabs that lead to the requests, the search and the invites.
#pragma once

#include <vector>

#include "framework/popups/popup_controller.h"
#include "lobby/social/friends/friends_item_view.h"
#include "lobby/social/friends/friends_sub_popup.h"
#include "net/web/screen_requests.h"

namespace ZUVI {

class FriendsModel : public IModel {
 public:
  FriendList mapListMyFriends;
  bool isViewShow = false;
  void ResetAll() { mapListMyFriends = {}; }
};

class FriendsView : public PopupView {
 public:
  FriendsView();

  void UpdateRows(const FriendList& friends);
  void SetListShown(bool shown);

  FriendRows rows;

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;
  void Highlight(const Node& tab);

  std::vector<Ref<Node>> _listLeftTab;
  Ref<Node> _transParentItem;
  Ref<Node> _itemTemplate;
  Ref<Node> _txtMessageNoHaveFriend;
};

class FriendsController : public PopupController<FriendsView> {
 public:
  FriendsController();

  bool isShow() const override { return model.isViewShow; }

  FriendsModel model;

 private:
  void ShowPopup();
  void HidePopup();
  void RemoveFriends(int friendId);
  void CallAPIGetMyFriends();
  void TapTabFacebook();
  /// False after sending the login panel.
  bool LoggedIn(bool closeFirst);

  ScreenRequests requests_;
};

}  // namespace ZUVI
