/*
 * Shows the pending friend requests and sends the player's answer to each. Once shown, the view
 * asks for the list; the controller fetches it, stores it in the model and hands it back to the
 * view as rows. A tap on a row's button returns as AcceptFriends, and an answered request leads to
 * a fresh fetch instead of a local change, so the rows follow what the server reports.
 */
#include "lobby/social/friends/friends_requested_controller.h"

#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "lobby/social/friends/friends_controller.h"
#include "net/web/web_service.h"

namespace ZUVI {

FriendsPopupRequestedView::FriendsPopupRequestedView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_FriendsRequested) {}

void FriendsPopupRequestedView::Bind(Node& popup) {
  if (popup.Find("_btnClose")) NotifyOnTap(popup, "_btnClose", KeyAction::FriendsPopupRequested_HidePopup);
  if (popup.Find("_bg/_txtHeader")) SetTextKey(popup, "_bg/_txtHeader", "key_friendrequest_title");
  _txtMessageNoHaveFriend = popup.Find("_txtNoData");
  _transParentItem = popup.Find("_Scroll View/_Viewport/_Content");
  // The container's first child serves as the row template; an empty container gives none, and
  // then no rows are added.
  _itemTemplate =
      _transParentItem && _transParentItem->ChildCount() > 0 ? Ref<Node>(_transParentItem->Child(0)) : nullptr;
  // The template sits among the rows, so it is hidden, and each clone is switched on by itself.
  if (_itemTemplate) _itemTemplate->SetActive(false);
  ServerConfig(popup);
}

void FriendsPopupRequestedView::OnShown() {
  // Marks the popup as shown before the list is asked for.
  Notify(KeyAction::FriendsPopupRequested_ShowPopupOK);
  Notify(KeyAction::FriendsPopupRequested_CallAPIGetRequested);
}

void FriendsPopupRequestedView::OnHidden() { _transParentItem = _itemTemplate = _txtMessageNoHaveFriend = nullptr; }

void FriendsPopupRequestedView::UpdateRows(const FriendList& requests) {
  rows.Update(requests, _transParentItem.get(), _itemTemplate.get(), _txtMessageNoHaveFriend.get(),
              KindFriendItemView::Requested, "key_no_requestfriend");
}

FriendsPopupRequestedController::FriendsPopupRequestedController()
    : FriendsSubPopupController(KeyAction::FriendsPopupRequested_ShowPopup, KeyAction::FriendsPopupRequested_HidePopup,
                                KeyAction::FriendsPopupRequested_ShowPopupOK) {
  AddEvent(KeyAction::FriendsPopupRequested_AcceptFriends, &FriendsPopupRequestedController::AcceptFriends);
  AddEvent(KeyAction::FriendsPopupRequested_CallAPIGetRequested, &FriendsPopupRequestedController::CallAPIGetRequested);
}

void FriendsPopupRequestedController::CallAPIGetRequested() {
  if (!LoggedIn()) return;
  requests.Newest("requests", WebService::Instance().GetInviteFriendsOrAss(0, 50), [this](const WebCall& call) {
    // A failed call keeps the former list and its rows, whereas an answer that is not Ok empties
    // them.
    if (!call.error().empty()) return;
    const auto answer = call.Answer<JSONGetMyFriends_Data>();
    model.mapListRequested = answer.Ok() ? ReadFriendList(answer.Data.ListFriends, 0) : FriendList{};
    // The popup may have closed while the call was under way; the model is updated either way.
    if (FriendsPopupRequestedView* view = Loaded()) view->UpdateRows(model.mapListRequested);
  });
}

void FriendsPopupRequestedController::AcceptFriends(int user, bool accept) {
  if (!LoggedIn()) return;
  // A row's answer is one at a time, whichever of its buttons is tapped.
  requests.OneAtATime(
      "answer to " + std::to_string(user),
      [&] { return WebService::Instance().AcceptFriends(std::to_string(user), accept ? "True" : "False"); },
      [](const WebCall& call) {
        // Without a reload the row stays, and the player can answer again.
        if (!call.error().empty()) return ShowNotify(Tr("key_disconnected_from_network"));
        if (!call.text().empty()) {
          if (const auto answer = call.Answer<JSONFriendRespone_Data>(); !answer.Message.empty())
            ShowNotify(KhmerUtil::Convert(answer.Message));
        }
        // Reached even with an empty body, as the call itself went through; the new list decides
        // which rows remain.
        Notify(KeyAction::FriendsPopupRequested_CallAPIGetRequested);
      });
}

}  // namespace ZUVI
