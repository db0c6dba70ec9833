/*
 * Looks up a player by id or by name and opens the profile of the one found; it also sends friend
 * requests. The view only gathers text and passes it on as an action, and the controller decides
 * whether that text is an id or a name and picks the web call to match. Each call checks the
 * sign-in first, then puts up the waiting notice, which the answer takes down before anything
 * else. An answer ends in a profile being opened or in a notice to the player.
 */
#include "lobby/social/friends/friends_find_controller.h"

#include <charconv>

#include "account/profile_records.h"
#include "account/user_model.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "lobby/social/friends/friends_controller.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"

namespace ZUVI {

FriendsPopupConnectView::FriendsPopupConnectView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_FriendsFind) {}

void FriendsPopupConnectView::Bind(Node& popup) {
  if (popup.Find("_btnClose")) NotifyOnTap(popup, "_btnClose", KeyAction::FriendsPopupConnect_HidePopup);
  if (popup.Find("_vertical/_txtHeader")) SetTextKey(popup, "_vertical/_txtHeader", "key_TimBan");
  // The tap handlers below read this member at the moment of the tap, so they do nothing once
  // OnHidden has cleared it or when the popup has no such field.
  _input = popup.Find<InputField>("InputField");
  if (_input) _input->Placeholder().SetText(Tr("key_pls_FindUser"));
  _btnPaste = popup.Find("_grBtn/_btnPaste");
  if (_btnPaste) {
    SetTextKey(*_btnPaste, "", "key_DanUI");
    OnTap(*_btnPaste, "", this, [this] {
      if (_input) _input->SetText(Service<DeviceBridge>().lastTextClipboard());
    });
  }
  if (popup.Find("_grBtn/_btnSumit")) {
    SetTextKey(popup, "_grBtn/_btnSumit", "key_Tim");
    OnTap(popup, "_grBtn/_btnSumit", this, [this] {
      if (_input && !_input->GetText().empty()) Notify(KeyAction::FriendsPopupConnect_FindFriends, _input->GetText());
    });
  }
  ServerConfig(popup);
}

void FriendsPopupConnectView::OnShown() {
  Notify(KeyAction::FriendsPopupConnect_ShowPopupOK);
  // Decided once per showing: the paste button appears only if the clipboard text held by the
  // device bridge is not empty at that moment.
  if (_btnPaste) _btnPaste->SetActive(!Service<DeviceBridge>().lastTextClipboard().empty());
}

void FriendsPopupConnectView::OnHidden() {
  _btnPaste = nullptr;
  _input = nullptr;
}

FriendsPopupConnectController::FriendsPopupConnectController()
    : FriendsSubPopupController(KeyAction::FriendsPopupConnect_ShowPopup, KeyAction::FriendsPopupConnect_HidePopup,
                                KeyAction::FriendsPopupConnect_ShowPopupOK) {
  AddEvent(KeyAction::FriendsPopupConnect_FindFriends, &FriendsPopupConnectController::FindFriends);
  AddEvent(KeyAction::FriendsPopupConnect_AddFriends, &FriendsPopupConnectController::AddFriends);
}

// Decides between the two searches: " +42 " gives 42, while "42abc", "0", blanks and "2147483648",
// which overflows 32 bits, give nothing and are searched as names.
std::optional<std::int32_t> FriendsPopupConnectController::SearchedId(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  // std::from_chars takes a leading minus but not a plus, so the plus has to go by hand.
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // from_chars stops at the first character that is no digit without reporting an error, so the
  // end has to be compared too; otherwise the name "7up" would pass as id 7.
  if (error != std::errc() || end != text.data() + text.size() || id == 0) return std::nullopt;
  return id;
}

void FriendsPopupConnectController::FindFriends(const std::string& text) {
  if (!LoggedIn()) return;
  ShowWaiting();
  if (const auto id = SearchedId(text)) {
    WebService::Instance().GetUserInfoViaId(*id).WhenDone(this, [](const WebCall& call) {
      HideWaiting();
      if (!call.error().empty()) return ShowNotify(Tr("key_popup_err_network"));
      const auto answer = call.Answer<JSONGetUserInfoViaIdData>();
      // An id counts as found only if the answer carries both a user id and a display name.
      if (answer.Ok() && answer.Data.UserId != 0 && !answer.Data.DisplayName.empty())
        return Notify(KeyAction::PopupUserProfile_TabUserInfoViaID, answer.Data.UserId);
      ShowNotify(Tr("key_not_find_user"));
    });
    return;
  }
  WebService::Instance().GetUserInfoViaName(text).WhenDone(this, [this](const WebCall& call) {
    HideWaiting();
    if (!call.error().empty()) return ShowNotify(Tr("key_popup_err_network"));
    const auto answer = call.Answer<std::vector<DataOneFriends>>();
    // A self of 0 leaves out no valid user, and an answer that is not Ok replaces the former
    // result with an empty list.
    model.mapListRespone = answer.Ok() ? ReadFriendList(answer.Data, 0) : FriendList{};
    // Of several users with a matching name, the first in the answer's order is opened.
    if (!model.mapListRespone.empty())
      return Notify(KeyAction::PopupUserProfile_TabUserInfoViaID, model.mapListRespone.entries.front().IDUser);
    ShowNotify(Tr("key_not_find_user"));
  });
}

void FriendsPopupConnectController::AddFriends(const std::string& user) {
  if (!LoggedIn()) return;
  ShowWaiting();
  WebService::Instance().SendRequestFriend(user).WhenDone(this, [this](const WebCall& call) {
    HideWaiting();
    if (!call.error().empty() || call.text().empty()) return ShowNotify(Tr("key_popup_err_network"));
    const auto answer = call.Answer<JSONFriendRespone_Data>();
    if (answer.Result == 1) {
      // The friends list is reloaded from here only while this popup is closed.
      if (!model.isViewShow) Notify(KeyAction::Friends_CallAPIGetMyFriends);
      Notify(KeyAction::InfoUserProfile_HideBtnAddFriend);
    }
    // The server's message is shown for a refusal as well as for a success.
    if (!answer.Message.empty()) ShowNotify(KhmerUtil::Convert(answer.Message));
  });
}

}  // namespace ZUVI
