// The friend-request popup: who asked to be the player's friend, each with accept and refuse.
#pragma once

#include "lobby/social/friends/friends_item_view.h"
#include "lobby/social/friends/friends_sub_popup.h"

namespace ZUVI {

class FriendsPopupRequestedModel : public IModel {
 public:
  // Set when the view reports that it is up and cleared by the hide action; isShow returns it.
  bool isViewShow = false;
  // The last list answered, stored even if the popup has closed by then.
  FriendList mapListRequested;
};

class FriendsPopupRequestedView : public PopupView {
 public:
  FriendsPopupRequestedView();

  void UpdateRows(const FriendList& requests);

  FriendRows rows;

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;

  Ref<Node> _transParentItem;
  // Hidden first child of the container, cloned for each row; null while the popup is hidden.
  Ref<Node> _itemTemplate;
  Ref<Node> _txtMessageNoHaveFriend;
};

class FriendsPopupRequestedController
    : public FriendsSubPopupController<FriendsPopupRequestedView, FriendsPopupRequestedModel> {
 public:
  FriendsPopupRequestedController();

 private:
  void CallAPIGetRequested();
  // Accepts the user's request, or refuses it when `accept` is false.
  void AcceptFriends(int user, bool accept);
};

}  // namespace ZUVI
