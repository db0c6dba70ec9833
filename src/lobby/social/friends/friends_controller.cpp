/*
 * Shows the friends popup, fetches and trims the friend list, and switches between the popups that
 * its tabs open. The view turns taps into notifications, and the controller answers them, calls
 * the web service and hands the resulting list back to the view. The model's isViewShow flag
 * decides whether a fetch may run, so it has to be set before one is asked for. Actions that need
 * an account lead to the login panel when nobody is signed in.
 */
#include "lobby/social/friends/friends_controller.h"

#include "account/user_model.h"
#include "boot/tracking.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "net/web/web_service.h"
#include "platform/social_network.h"

namespace ZUVI {
namespace {

constexpr char kRows[] = "_right/_Viewport/_content";
constexpr char kTabs[] = "_left/_Viewport/_Content";

}  // namespace

// A missing user model counts as signed out.
bool IsPlayerLoggedIn() {
  const UserModel* user = GetModule<UserModel>();
  return user && user->isLoggedIn();
}

FriendsView::FriendsView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_Friends) {}

void FriendsView::Bind(Node& popup) {
  // Bind appends to this list, so leftovers of an earlier popup have to go first.
  _listLeftTab.clear();
  if (popup.Find("_btnTapAny")) NotifyOnTap(popup, "_btnTapAny", KeyAction::Friends_HidePopup);
  if (popup.Find("_btnHome")) NotifyOnTap(popup, "_btnHome", KeyAction::Friends_HidePopup);
  _txtMessageNoHaveFriend = popup.Find("_txtNoData");
  _transParentItem = popup.Find(kRows);
  // The template is whichever child comes first, so its place in the prefab matters. Without any
  // child there is no template.
  _itemTemplate =
      _transParentItem && _transParentItem->ChildCount() > 0 ? Ref<Node>(_transParentItem->Child(0)) : nullptr;
  if (_itemTemplate) _itemTemplate->SetActive(false);
  if (Ref<Node> tabs = popup.Find(kTabs)) {
    const struct {
      const char* name;
      const char* key;
      int action;
    } kTabList[] = {{"_btnRequest", "key_friendrequest", KeyAction::Friends_TapListRequested},
                    {"_btnAddFriend", "key_TimBan", KeyAction::Friends_TapTabAddFriends},
                    {"_btnFacebook", "key_invitefiend", KeyAction::Friends_TapTabFacebook}};
    for (const auto& tab : kTabList) {
      Ref<Node> button = tabs->Find(tab.name);
      if (!button) continue;
      _listLeftTab.push_back(button);
      if (button->Find("Text")) SetTextKey(*button, "Text", tab.key);
      // The node and the action are captured by value because the table and the loop's variables
      // end with Bind, while the tap comes later. The node is tested again after the notification,
      // before it is coloured.
      OnTap(*button, "", this, [this, button, action = tab.action] {
        Notify(action);
        if (button) Highlight(*button);
      });
    }
  }
  ServerConfig(popup);
}

// Tells the tapped tab by its address: that one turns white and the others grey.
void FriendsView::Highlight(const Node& tapped) {
  for (const Ref<Node>& tab : _listLeftTab) {
    if (Ref<Image> image = tab->Find<Image>(""))
      image->SetColor(tab.get() == &tapped ? kWhite : Color(0.5f, 0.5f, 0.5f, 1));
  }
}

void FriendsView::OnShown() {
  SetListShown(true);
  // The order matters: this sets isViewShow, and the next notification leads to
  // CallAPIGetMyFriends, which returns without fetching while the flag is false.
  Notify(KeyAction::Friends_ShowPopupOK);
  Notify(KeyAction::Friends_TapListMyFriends);
}

void FriendsView::OnHidden() {
  _listLeftTab.clear();
  _transParentItem = _itemTemplate = _txtMessageNoHaveFriend = nullptr;
}

void FriendsView::SetListShown(bool shown) {
  if (_transParentItem) _transParentItem->SetActive(shown);
}

// Passes the list on with the nodes that Bind found; these are null once the popup is hidden.
void FriendsView::UpdateRows(const FriendList& friends) {
  rows.Update(friends, _transParentItem.get(), _itemTemplate.get(), _txtMessageNoHaveFriend.get(),
              KindFriendItemView::MyFriend, "key_how_addFriend");
}

FriendsController::FriendsController() : PopupController(KeyAction::Friends_ShowPopup, KeyAction::Friends_HidePopup) {
  AddEvent(KeyAction::Friends_ShowPopup, &FriendsController::ShowPopup);
  AddEvent(KeyAction::Friends_HidePopup, &FriendsController::HidePopup);
  AddEvent(KeyAction::Friends_ShowPopupOK, [this] { model.isViewShow = true; });
  AddEvent(KeyAction::Friends_RemoveFriends, &FriendsController::RemoveFriends);
  AddEvent(KeyAction::Friends_CallAPIGetMyFriends, &FriendsController::CallAPIGetMyFriends);
  AddEvent(KeyAction::Friends_OnTapAvatarMyFriends,
           [](int user) { Notify(KeyAction::PopupUserProfile_TabUserInfoViaID, user); });
  AddEvent(KeyAction::Friends_TapListMyFriends, [this] {
    // Asks for a fresh list and shows the rows without waiting for it, so the earlier ones stay on
    // view until the answer comes.
    Notify(KeyAction::Friends_CallAPIGetMyFriends);
    if (FriendsView* view = Loaded()) view->SetListShown(true);
  });
  // This tab and the next mirror each other: each opens its own popup, closes those of the other
  // tabs and hides the friend rows beneath.
  AddEvent(KeyAction::Friends_TapListRequested, [this] {
    Notify(KeyAction::FriendsPopupRequested_ShowPopup);
    Notify(KeyAction::FriendsPopupConnect_HidePopup);
    Notify(KeyAction::FriendsFaceInviteFriend_Hide);
    if (FriendsView* view = Loaded()) view->SetListShown(false);
  });
  AddEvent(KeyAction::Friends_TapTabAddFriends, [this] {
    Notify(KeyAction::FriendsPopupConnect_ShowPopup);
    Notify(KeyAction::FriendsPopupRequested_HidePopup);
    Notify(KeyAction::FriendsFaceInviteFriend_Hide);
    if (FriendsView* view = Loaded()) view->SetListShown(false);
  });
  AddEvent(KeyAction::Friends_TapTabFacebook, &FriendsController::TapTabFacebook);
}

// Returns whether the caller may go on. If not, it opens the login panel, after closing the
// friends popup when closeFirst is set.
bool FriendsController::LoggedIn(bool closeFirst) {
  if (IsPlayerLoggedIn()) return true;
  if (closeFirst) Notify(KeyAction::Friends_HidePopup);
  Notify(KeyAction::Login_ShowLoginPanel);
  return false;
}

void FriendsController::ShowPopup() {
  Tracking::LogEvent("QELO_SHOW_SOCIAL");
  Notify(KeyAction::ChatLobby_Close);
  // Nothing has been opened yet at this point, so there is no popup to close first. The chat has
  // been closed either way.
  if (!LoggedIn(false)) return;
  FriendsView& shown = view();
  if (!shown.isShow()) {
    Open();
  } else {
    // Already there, as when a tab's popup closes: fetch again and show the rows. It is on the popup stack already,
    // under the popup that the back key is closing.
    Notify(KeyAction::Friends_TapListMyFriends);
  }
  Notify(KeyAction::CenterPanel_HideAll);
  Notify(KeyAction::CenterSlot_HideAll);
}

// Closes the tabs' popups along with this one. With isViewShow false afterwards, a late request
// for the list fetches nothing.
void FriendsController::HidePopup() {
  Notify(KeyAction::FriendsPopupConnect_HidePopup);
  Notify(KeyAction::FriendsPopupRequested_HidePopup);
  Notify(KeyAction::FriendsFaceInviteFriend_Hide);
  Close();
  model.isViewShow = false;
  Notify(KeyAction::CenterPanel_OnListRoomGillrunBackMenu);
  Notify(KeyAction::BannerAds_Show);
}

void FriendsController::CallAPIGetMyFriends() {
  if (!LoggedIn(true) || !model.isViewShow) return;
  requests_.Newest("friends", WebService::Instance().GetListMyFriends(1, 50), [this](const WebCall& call) {
    if (!call.error().empty()) return ShowNotify(Tr("key_popup_err_network"));
    const auto answer = call.Answer<JSONGetMyFriends_Data>();
    // Checked again because the player may have signed out while the call was under way, and the
    // list is read from this user's side.
    const UserModel* user = GetModule<UserModel>();
    if (!user || user->UserId() <= 0) return;
    // A refused answer empties the list, whereas a network error returns earlier and leaves the
    // old rows standing.
    model.mapListMyFriends = answer.Ok() ? ReadFriendList(answer.Data.ListFriends, user->UserId()) : FriendList{};
    if (FriendsView* view = Loaded()) view->UpdateRows(model.mapListMyFriends);
  });
}

void FriendsController::RemoveFriends(int friendId) {
  if (!LoggedIn(true)) return;
  requests_.OneAtATime(
      "removal of " + std::to_string(friendId), [&] { return WebService::Instance().DeleteFriend(friendId); },
      [this](const WebCall& call) {
        if (!call.error().empty()) return ShowNotify(Tr("key_popup_err_network"));
        if (call.text().empty()) return;
        // The id to erase comes from the answer, not from the request. The rows are redrawn only
        // if Erase really found it, so an id that is not in the list changes nothing on screen.
        const auto answer = call.Answer<JSONFriendRespone_Data>();
        // Only a friendship that the server really ended leaves the list.
        if (answer.Ok() && model.mapListMyFriends.Erase(answer.Data.UserIDTarget)) {
          if (FriendsView* view = Loaded()) view->UpdateRows(model.mapListMyFriends);
        }
        // The server's message is shown after a success and after a refusal alike.
        if (!answer.Message.empty()) ShowNotify(KhmerUtil::Convert(answer.Message));
        if (answer.Ok()) Notify(KeyAction::InfoUserProfile_HideBtnAddFriend);
      });
}

void FriendsController::TapTabFacebook() {
  Notify(KeyAction::FriendsPopupRequested_HidePopup);
  Notify(KeyAction::FriendsPopupConnect_HidePopup);
  // Used at once when the network is linked already, and otherwise as the popup's consent button.
  // It captures nothing, so it can be kept after this method has returned.
  const auto invite = [] {
    Notify(KeyAction::FriendsFaceInviteFriend_Show);
    HideAllPopup();
  };
  if (Service<SocialNetwork>().IsLoggedIn()) return invite();
  ShowPopupTwoBtn(Tr("key_mustlinkface"), "inviteFace", invite, [] { HideAllPopup(); });
}

}  // namespace ZUVI
