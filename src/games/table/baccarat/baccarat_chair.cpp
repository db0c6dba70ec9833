/*
 * Fills and empties one player tile and answers its three buttons. A UserID of 0 marks a tile
 * without a user, and filling, resetting and the avatar's tap all go by it. The user's details,
 * the sit-down button and the invite button take each other's place: each method that shows one
 * hides the other two.
 */
#include "games/table/baccarat/baccarat_chair.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/ui/ui.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/table/baccarat/baccarat_popups.h"
#include "games/table/baccarat/baccarat_room_manager.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/end_result.h"
#include "games/table/kit/table_seat.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Baccarat {

// Zero, negative levels and those from 56 up share tier 4, so a level text that can't be read,
// which LevelOf turns into 0, gets that badge too.
int LevelTier(int level) {
  if (level >= 1 && level <= 5) return 0;
  if (level >= 6 && level <= 15) return 1;
  if (level >= 16 && level <= 25) return 2;
  if (level >= 26 && level <= 55) return 3;
  return 4;
}

int LevelOf(std::string_view text) {
  const std::optional<std::int64_t> level = TABLE::ParseInteger(text);
  if (!level) return 0;
  // Clamped before the cast, which would otherwise change a number too large for an int:
  // 5000000000 becomes 2147483647.
  return static_cast<int>(
      std::clamp<std::int64_t>(*level, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Without a seat in the markup the tile keeps -1, the same value as the field's default.
void BaccaratChair::Read(const Markup& markup) { realPosInRoom = markup.Int("seat", -1); }

void BaccaratChair::OnCreated() {
  OnTap(node(), "Avatar", this, [this] { OnButtonAvatarPressed(); });
  OnTap(node(), "SitDown", this, [this] { OnButtonSitDownPressed(); });
  OnTap(node(), "InviteFriend", this, [] {
    BaccaratSoundFxManager::Play("click");
    BaccaratPopupManager::instance()->ShowPopupInvite();
    XarnLobbyManager::Instance().RequestGetAllUsersInLobby();
  });
  // A tile filled before it was first shown keeps its user.
  if (UserID == 0) ResetChair();
}

void BaccaratChair::UpdateUserInfo(std::int64_t userID) {
  if (const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userID)) UpdateUserInfo(*user);
}

void BaccaratChair::UpdateUserInfo(const XarnUserInfo& user) {
  const std::int64_t userID = user.UserID();
  // An id of 0 would read as an empty tile, so such a user changes nothing here.
  if (userID <= 0) return;
  UserID = userID;
  UserName = user.NickName();
  UserCoin = user.Coin();
  UserLevel = LevelOf(user.Level());
  // The name is the player's own text; escaping keeps tags in it from being read as markup.
  SetScrollingText(node(), "Info/Name/Text", EscapeTags(UserName));
  SetText(node(), "Info/Coin", TABLE::FormatNumber(UserCoin));
  SetText(node(), "Info/Level/Text", "lv." + std::to_string(UserLevel));
  SetPicture(node(), "Info/Level/Badge", "level_tier_" + std::to_string(LevelTier(UserLevel)));
  SetPicture(node(), "Avatar/Face", TABLE::DefaultAvatarOf(userID));
  SetVisible(node(), "Avatar/Face", true);
  SetVisible(node(), "Info", true);
  node().SetActive(true);
  keyHasInfo = true;
  SetVisible(node(), "SitDown", false);
  SetVisible(node(), "InviteFriend", false);
}

// Clears the user but keeps realPosInRoom and canInvite, which belong to the tile: the sit-down
// button still needs its seat.
void BaccaratChair::ResetChair() {
  UserID = 0;
  UserName.clear();
  UserCoin = 0;
  UserLevel = 0;
  SetVisible(node(), "Avatar/Face", false);
  UpdateStatusSitDown();
  keyHasInfo = false;
  ShowOwner(false);
}

void BaccaratChair::UpdateStatusSitDown() {
  SetVisible(node(), "Info", false);
  SetVisible(node(), "InviteFriend", false);
  SetVisible(node(), "SitDown", true);
}

// Changes only what is shown. The user's fields and the face stay, so a tile that held a user
// needs ResetChair first.
void BaccaratChair::UpdateStatusInviteFriend() {
  SetVisible(node(), "Info", false);
  SetVisible(node(), "SitDown", false);
  SetVisible(node(), "InviteFriend", true);
}

void BaccaratChair::ShowOwner(bool shown) { SetVisible(node(), "Owner", shown); }

void BaccaratChair::OnButtonSitDownPressed() {
  BaccaratSoundFxManager::Play("click");
  XarnRoomManager::Instance().RequestJoinRoom(BaccaratRoomManager::instance()->roomID, realPosInRoom);
  BaccaratPopupManager::instance()->ShowPanelWaiting();
}

void BaccaratChair::OnButtonAvatarPressed() {
  // An empty tile has no user to show, so the tap passes without even the click sound.
  if (UserID == 0) return;
  BaccaratSoundFxManager::Play("click");
  BaccaratPopupManager::instance()->ShowPopupUserInfo(UserID, canInvite);
}

ZUVI_SCRIPT(BaccaratChair)

}  // namespace ZUVI::XARN::Baccarat
