/*
 * Shows the players online in a popup and fetches their list from the web service. A show request
 * that passes the login check asks for the list and opens the popup at once, so the answer and the
 * finished opening may come in either order. The later of the two finds both the data and an open
 * popup and fills the rows from the controller's saved answer. The view loads the row prefab
 * separately and keeps a map of the users it has listed, which a hide empties.
 */
#include "lobby/social/online/popup_users_online.h"

#include "account/user_model.h"
#include "boot/tracking.h"
#include "engine/content/prefab.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/loading/web_picture.h"
#include "lobby/lobby_user.h"
#include "lobby/social/vip_icon.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kHeader[] = "_Bg/_BG_Black/_Table/_Header";

}  // namespace

PopupUsersOnlineView::PopupUsersOnlineView()
    : PopupView(PopupStyle{.prefab = KeyResLobby::LOADER_NewLb_Pre_PopupUsersOnline, .box = "_Bg"}) {}

void PopupUsersOnlineView::Bind(Node& popup) {
  if (popup.Find("_Bg/_Title")) SetTextKey(popup, "_Bg/_Title", "key_title_users_online");
  if (popup.Find("_Bg/_Close")) NotifyOnTap(popup, "_Bg/_Close", KeyAction::PopupUsersOnline_Hide);
  // Each part of the header is looked up before it is used, so a prefab without one of them still
  // binds; without the header itself mainContent stays null and Fill makes no rows.
  if (Ref<Node> header = popup.Find(kHeader)) {
    for (const auto& [path, key] : {std::pair{"_TitCount", "key_STT"}, std::pair{"_TitName", "key_Ten"},
                                    std::pair{"_TitVIP", "key_VIP_nor"}, std::pair{"_TitGold", "key_XU"}}) {
      if (header->Find(path)) SetTextKey(*header, path, key);
    }
    mainContent = header->Find("_ScrollView/_Viewport/_Content");
  }
  ServerConfig(popup);
}

void PopupUsersOnlineView::OnHidden() {
  listUsers.clear();
  mainContent = nullptr;
}

void PopupUsersOnlineView::UpdateData(const JSONGetUsersOnlineApiData& data) {
  if (data.TotalRow <= 0) return;
  // The answer is captured by value, because the prefab may arrive after the controller's copy has
  // been replaced.
  Loader::Instance().LoadAsync<Prefab>(KeyResLobby::LOADER_NewLb_Pre_PopupUsersOnlineDetail, this,
                                       [this, data](std::shared_ptr<const Prefab> row) {
                                         if (row) Fill(*row, data);
                                       });
}

void PopupUsersOnlineView::Fill(const Prefab& row, const JSONGetUsersOnlineApiData& data) {
  // The popup may have been hidden while the prefab loaded; OnHidden clears mainContent, and that
  // stops the fill.
  if (!IsLoaded() || !mainContent) return;
  // TotalRow may exceed the rows sent: with a total of 25 and 10 entries, the second bound ends
  // the loop at 10.
  for (int p = 0; p < data.TotalRow && p < static_cast<int>(data.ListData.size()); ++p) {
    const JSONGetUsersOnlineApiItemData& user = data.ListData[p];
    // One opening can fill twice, from the saved answer and then from the new one; the map keeps a
    // user from getting a second row.
    if (listUsers.contains(user.UserId)) continue;
    Node& copy = row.Instantiate(*mainContent);
    copy.SetName("_user" + std::to_string(user.UserId));
    if (copy.Find("_Num")) SetText(copy, "_Num", std::to_string(p + 1));
    if (Ref<Node> face = copy.Find("_ImgAva"); face && !user.Avatar.empty())
      ShowWebPicture(*face, user.Avatar, user.AvatarCheckSum);
    if (Ref<Node> vip = copy.Find("_ImgVipIcon")) {
      // A level that the server sends no picture of takes the one that the game has.
      if (user.VipImage.empty())
        ShowVipIcon(*vip, user.VipLevel);
      else
        ShowWebPicture(*vip, user.VipImage, user.VipImageCheckSum);
    }
    if (copy.Find("_TextName")) SetText(copy, "_TextName", ShownName(user.DisplayName));
    if (copy.Find("_TextVip")) SetText(copy, "_TextVip", Tr("key_VIP_nor") + std::to_string(user.VipLevel));
    if (copy.Find("_TextGold")) SetText(copy, "_TextGold", user.CoinCurrentStr);
    listUsers[user.UserId] = copy;
  }
}

PopupUsersOnlineController::PopupUsersOnlineController()
    : PopupController(KeyAction::PopupUsersOnline_Show, KeyAction::PopupUsersOnline_Hide) {
  AddEvent(KeyAction::PopupUsersOnline_GetData, [this] {
    requests_.Newest("players", WebService::Instance().GetUsersOnlineApi("0", std::to_string(MAX_SIZE_PAGE_REQUEST)),
                     [this](const WebCall& call) {
                       const auto answer = call.Answer<JSONGetUsersOnlineApiData>();
                       // A failed call leaves data and hasData untouched, so an earlier list can
                       // still be shown.
                       if (!answer.Ok()) return;
                       data = answer.Data;
                       hasData = true;
                       Notify(KeyAction::PopupUsersOnline_UpdateData);
                     });
  });
  AddEvent(KeyAction::PopupUsersOnline_UpdateData, [this] {
    if (PopupUsersOnlineView* shown = Loaded(); shown && hasData && isShowing) shown->UpdateData(data);
  });
  AddEvent(KeyAction::PopupUsersOnline_Show, [this] {
    Tracking::LogEvent("QELO_SHOW_USERS_ONLINE");
    if (const UserModel* user = GetModule<UserModel>(); user && !user->isLoggedIn())
      return Notify(KeyAction::Login_ShowLoginPanel);
    if (isShowing) return;
    Notify(KeyAction::PopupUsersOnline_GetData);
    Open();
  });
  AddEvent(KeyAction::PopupUsersOnline_ShowSuccess, [this](std::optional<bool> shown) {
    isShowing = shown.value_or(true);
    if (PopupUsersOnlineView* view = Loaded(); isShowing && view && hasData) view->UpdateData(data);
  });
  AddEvent(KeyAction::PopupUsersOnline_Hide, [this] {
    // From here a late answer is still saved for the next opening, but the view is no longer
    // updated with it.
    isShowing = false;
    Close();
    Notify(KeyAction::BannerAds_Show);
  });
}

}  // namespace ZUVI
