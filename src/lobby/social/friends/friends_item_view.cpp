/*
 * Fills one row from a friend record and keeps a popup's set of rows in step with a list. Init
 * copies the record into the row and wires its taps to actions that carry the user id. Update
 * compares the rows by user id, so that only the differences are destroyed or cloned.
 */
#include "lobby/social/friends/friends_item_view.h"

#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "framework/widgets/scroll_text_view.h"
#include "lobby/lobby_user.h"

namespace ZUVI {

void FriendsItemView::Init(const DataOneFriends& entry, KindFriendItemView rowKind) {
  data = entry;
  kind = rowKind;
  Node& row = node();
  OnTap(row, "", this, [user = entry.IDUser] {
    if (user != 0) Notify(KeyAction::Friends_OnTapAvatarMyFriends, user);
  });
  // Only templates with these two buttons get them wired; false refuses the request and true
  // accepts it.
  if (row.Find("_X")) NotifyOnTap(row, "_X", KeyAction::FriendsPopupRequested_AcceptFriends, entry.IDUser, false);
  if (row.Find("_V")) NotifyOnTap(row, "_V", KeyAction::FriendsPopupRequested_AcceptFriends, entry.IDUser, true);
  if (row.Find("_imgBgName/_mask/_txtName"))
    SetScrollingText(row, "_imgBgName/_mask/_txtName", ShownName(entry.NameDisplay));
  if (row.Find("_imgLevel/_txtLevel")) SetText(row, "_imgLevel/_txtLevel", std::to_string(entry.Level));
  if (Ref<Node> avatar = row.Find("_imgMaskAvatar/_imgAvatar"); avatar && !entry.Avatar.empty())
    ShowWebPicture(*avatar, entry.Avatar, entry.CheckSumAvata);
  ServerConfig(row);
}

void FriendRows::Update(const FriendList& list, Node* container, Node* rowTemplate, Node* emptyText,
                        KindFriendItemView kind, std::string_view emptyKey) {
  // A row kept by key may have lost its node or be about to, and both cases count as no row.
  const auto alive = [](const Ref<Node>& row) { return row && !row->IsDoomed(); };
  if (list.empty()) {
    for (auto& [user, row] : mapItem) {
      if (alive(row)) row->Destroy();
    }
    mapItem.clear();
    if (emptyText) SetText(*emptyText, "", Tr(emptyKey));
    return;
  }
  if (emptyText) SetText(*emptyText, "", "");
  // With rows 1, 2, 3 and a list of 2 and 4, this destroys 1 and 3; the loop below keeps 2 and
  // clones 4.
  std::erase_if(mapItem, [&](auto& item) {
    if (list.Contains(item.first)) return false;
    if (alive(item.second)) item.second->Destroy();
    return true;
  });
  if (!rowTemplate || !container) return;
  for (const DataOneFriends& entry : list.entries) {
    // A new user gets an empty reference here, which fails the check below and so is filled.
    Ref<Node>& row = mapItem[entry.IDUser];
    if (alive(row)) continue;
    Node& copy = rowTemplate->Clone(*container);
    copy.SetName("_item" + std::to_string(entry.IDUser));
    copy.SetActive(true);
    copy.Add<FriendsItemView>().Init(entry, kind);
    row = copy;
  }
}

}  // namespace ZUVI
