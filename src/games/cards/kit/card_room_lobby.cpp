// The card room's lobby: its header's buttons, the tables with their chairs, the users online, and quick play.
#include "games/cards/kit/card_room.h"

#include "games/cards/kit/banner_queue.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "framework/notify/key_action.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/cards/kit/card_seat.h"
#include "games/common/host_bridge.h"
#include "games/common/money_text.h"
#include "xarn/protocol/bounds.h"

namespace ZUVI::CARDS {

using namespace XARN;

namespace {

Node& TableRows(Node& lobby) { return lobby.At<ScrollView>("_tables").Content(); }

/// A user row's name after its 64-wide level badge, up to the coins; a chair's name and coins under its badge.
/// A row with a level badge: the whole name on its upper line after the badge, the coins on the lower line.
constexpr Vec2 kNameAfterLevel{78, 12};
constexpr Vec2 kNameBesideLevel{200, 30};
constexpr Vec2 kCoinUnderName{-10, -14};
constexpr Vec2 kCoinBesideLevel{200, 26};
constexpr Vec2 kChairNameUnderLevel{0, 6};
constexpr Vec2 kChairCoinUnderLevel{0, -24};
/// Where the name stands over a line with the level.
constexpr float kNameOverLevelLine = 9;

}  // namespace

Node& CardRoom::UserRows() const { return lobby_->At<ScrollView>("_usersPanel/_users").Content(); }

void CardRoom::BindLobby() {
  Node& lobby = *lobby_;
  OnTap(lobby, "_header/_btnBack", this, [this] { ShowPopup("BackToDuvEz"); });
  OnTap(lobby, "_header/_btnTopUp", this, [this] { ShowPopup("NapXu", Tr(Key("napxu"))); });
  OnTap(lobby, "_header/_btnHelp", this, [this] {
    DuvEz::Instance().Notify(KeyAction::WebView_ShowPopupSlot,
                             DuvEz::Instance().GetData<std::string>(DuvEz::HelpLinkKey(game_->Profile().game)));
  });
  const auto sound = [this] {
    Click();
    GAMES::HostBridge::SetSound(!GAMES::HostBridge::SoundOn(), game_->Profile().host);
    SoundManager::Instance().SwitchSound(GAMES::HostBridge::SoundOn());
    SetVisible(*lobby_, "_header/_btnSound/_off", !GAMES::HostBridge::SoundOn());
    SetVisible(*table_, "Menu/_btnSound/_off", !GAMES::HostBridge::SoundOn());
  };
  OnTap(lobby, "_header/_btnSound", this, sound);
  OnTap(*table_, "Menu/_btnSound", this, sound);
  SetVisible(lobby, "_header/_btnSound/_off", !GAMES::HostBridge::SoundOn());
  SetVisible(*table_, "Menu/_btnSound/_off", !GAMES::HostBridge::SoundOn());
  OnTap(lobby, "_btnQuickPlay", this, [this] { QuickPlay(); });
  OnTap(lobby, "_btnCreate", this, [this] {
    Click();
    cardPopups_.ShowCreateTable();
  });
}

void CardRoom::QuickPlay() {
  if (isMovingRoom_) return;
  Click();
  XarnRoomManager::Instance().RequestQuickPlay();
  if (game_->Profile().waiting.quickPlay) popups_->ShowWaiting();
}

void CardRoom::SelectChair(int roomId, int chair) {
  if (isMovingRoom_) return;
  XarnRoomManager::Instance().RequestJoinRoom(roomId, chair);
  popups_->ShowWaiting();
}

void CardRoom::OnLateUpdate() {
  if (std::exchange(tablesDue_, false)) MakeTables();
}

void CardRoom::MakeTables() {
  std::vector<int> rooms;
  for (const auto& [id, room] : XarnRoomManager::Instance().RoomInfos()) {
    // A table whose bet is below nothing or beyond any real figure is no table a player could join.
    const bool betReal = room.BetCoin() >= 0 && room.BetCoin() <= kMostAmount;
    if (room.IsPlayRoom && room.ReferenceCount > 0 && betReal) rooms.push_back(id);
  }
  const int seats = game_->Profile().seats;
  // A table's row stays from one making of the list to the next, and only a new table's is made from the markup:
  // twenty rows made anew took the frame of every return to the lobby.
  Node& rows = TableRows(*lobby_);
  Node& pattern = rows.Child(0);
  // The markup's row is only the pattern of the others: left on, it stood first in the list as a table without a
  // name or a stake.
  pattern.SetActive(false);
  std::set<std::string, std::less<>> listed;
  for (const int rid : rooms) listed.insert("Table" + std::to_string(rid));
  for (const Ref<Node>& child : rows.ChildList()) {
    if (child == &pattern || listed.contains(child->name())) continue;
    child->SetActive(false);
    child->Destroy();
  }
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const int rid = rooms[i];
    const std::string name = "Table" + std::to_string(rid);
    Ref<Node> kept = rows.Find(name);
    Node& row = kept && !kept->IsDoomed() ? *kept : pattern.Clone(rows);
    row.SetName(name);
    row.SetActive(true);
    row.SetSiblingIndex(static_cast<int>(i) + 1);
    const XarnRoomInfo& room = *XarnRoomManager::Instance().GetRoom(rid);
    SetText(row, "_txtName", TableName(rid));
    SetText(row, "_txtBet", GAMES::FormatMoney(room.BetCoin(), game_->Profile().moneySign));
    for (int chair = 1; chair <= seats; ++chair) {
      OnTap(row, "_chairs/Chair" + std::to_string(chair), this, [this, rid, chair] {
        const XarnRoomInfo* known = XarnRoomManager::Instance().GetRoom(rid);
        const auto taken =
            known ? std::ranges::find_if(known->Users, [chair](const auto& user) { return user.second == chair; })
                  : decltype(known->Users.end()){};
        if (known && taken != known->Users.end()) return cardPopups_.ShowUserInfo(taken->first, false);
        Click();
        SelectChair(rid, chair);
      });
    }
  }
  for (int rid : rooms) RefreshTable(rid);
}

void CardRoom::RefreshTable(int roomId) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId);
  // Rows about to be made again show the table as it then is.
  if (!room || !room->IsPlayRoom || tablesDue_) return;
  const Ref<Node> row = TableRows(*lobby_).Find("Table" + std::to_string(roomId));
  if (!row) return RefreshTables();
  for (int chair = 1; chair <= game_->Profile().seats; ++chair) {
    Node& place = row->At("_chairs/Chair" + std::to_string(chair));
    std::int64_t uid = -1;
    for (const auto& [user, seat] : room->Users) {
      if (seat == chair) uid = user;
    }
    const XarnUserInfo* user = uid >= 0 ? XarnUserManager::Instance().GetUser(uid) : nullptr;
    SetVisible(place, "_free", uid < 0);
    SetVisible(place, "_user", uid >= 0);
    const SeatLook& look = game_->Profile().seatLook;
    SetVisible(place, "_user/_owner", look.lobbyOwnerMark && uid >= 0 && uid == room->OwnerId);
    if (uid >= 0 && look.lobbyLevels && user) {
      // The badge takes the chair's top corner; the name and the coins move down under it.
      ShowLevelBadge(place.At("_user/_level"), look.levelPrefix, user->Level());
      place.At<UiRect>("_user/_mask").SetAnchoredPosition(kChairNameUnderLevel);
      place.At<UiRect>("_user/_coin").SetAnchoredPosition(kChairCoinUnderLevel);
    }
    if (uid >= 0) {
      SetScrollingText(place, "_user/_mask/_name", user ? EscapeTags(user->NickName()) : "");
      SetText(place, "_user/_coin", user ? GAMES::FormatMoney(user->Coin(), game_->Profile().moneySign) : "");
    }
  }
}

void CardRoom::RemoveTable(int roomId) {
  if (const Ref<Node> row = TableRows(*lobby_).Find("Table" + std::to_string(roomId))) row->Destroy();
}

void CardRoom::AddUserInLobby(std::int64_t uid) {
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(uid);
  if (user) AddUserInLobby(uid, user->NickName(), user->Coin(), user->Level());
}

void CardRoom::AddUserInLobby(std::int64_t uid, const std::string& nickName, std::int64_t coins,
                              std::string_view level) {
  Node& rows = UserRows();
  const std::string name = "User" + std::to_string(uid);
  Ref<Node> row = rows.Find(name);
  if (!row) {
    // The rows stop at what a lobby's list holds, however many users its updates bring one by one.
    if (static_cast<std::size_t>(rows.ChildCount()) > kMostLobbyUsers) return;
    row = rows.Child(0).Clone(rows);
    row->SetName(name);
    row->SetActive(true);
    OnTap(*row, "", this, [this, uid] {
      Click();
      cardPopups_.ShowUserInfo(uid, true);
    });
  }
  const SeatLook& look = game_->Profile().seatLook;
  if (look.lobbyLevels) {
    // The name makes room for the badge before it, and the coins go under the name, so that all of it shows.
    ShowLevelBadge(row->At("_level"), look.levelPrefix, level);
    UiRect& mask = row->At<UiRect>("_mask");
    mask.SetAnchoredPosition(kNameAfterLevel);
    mask.SetSize(kNameBesideLevel);
    UiRect& coin = row->At<UiRect>("_txtCoin");
    coin.SetAnchoredPosition(kCoinUnderName);
    coin.SetSize(kCoinBesideLevel);
  }
  if (look.lobbyLevelLine) ShowLevelLine(*row, level);
  SetScrollingText(*row, "_mask/_txtName", EscapeTags(nickName));
  SetText(*row, "_txtCoin", GAMES::FormatMoney(coins, game_->Profile().moneySign));
  // The own row stays at the top, under the hidden template.
  if (const Ref<Node> own = rows.Find("User" + std::to_string(XarnUserManager::Instance().Me().UserID()))) {
    own->SetSiblingIndex(1);
  }
}

void CardRoom::RemoveUserInLobby(std::int64_t uid) {
  if (const Ref<Node> row = UserRows().Find("User" + std::to_string(uid))) row->Destroy();
}

void CardRoom::ShowAllUserInLobby(const XarnGetAllUserLobbyContent& content) {
  for (const auto& user : content.ListUsers()) AddUserInLobby(user.USER_ID, user.NICK_NAME, user.COIN, user.LEVEL);
}

void CardRoom::UpdateCurrentUserInfo() {
  const XarnUserInfo& me = XarnUserManager::Instance().Me();
  if (game_->Profile().seatLook.lobbyLevelLine) ShowLevelLine(lobby_->At("_header/_me"), me.Level());
  SetScrollingText(*lobby_, "_header/_me/_mask/_txtName", EscapeTags(me.NickName()), false);
  SetText(*lobby_, "_header/_me/_txtCoin", GAMES::FormatMoney(me.Coin(), game_->Profile().moneySign));
}

void CardRoom::ShowLevelLine(Node& entry, std::string_view level) const {
  // The name moves up to make room for the line under it.
  UiRect& mask = entry.At<UiRect>("_mask");
  mask.SetAnchoredPosition(Vec2(mask.AnchoredPosition().x, kNameOverLevelLine));
  SetVisible(entry, "_txtLevelLine", true);
  SetText(entry, "_txtLevelLine", Tr(Key("lobby_level"), Trim(level).empty() ? std::string_view("1") : Trim(level)));
}

void CardRoom::ShowLobby(bool shown) {
  // The screen that goes is hidden first, so that the camera leaves its spot before the other screen's spot takes it.
  Node& going = shown ? *table_ : *lobby_;
  Node& coming = shown ? *lobby_ : *table_;
  going.SetActive(false);
  coming.SetActive(true);
  if (const Ref<Node> banner = node().Find("Banner")) {
    if (const Ref<BannerQueue> queue = banner->Get<BannerQueue>()) queue->PlaceFor(!shown);
  }
}

void CardRoom::LockTransition() {
  isMovingRoom_ = true;
  After(game_->Profile().transitionLock, [this] { isMovingRoom_ = false; }, "transition");
}

}  // namespace ZUVI::CARDS
