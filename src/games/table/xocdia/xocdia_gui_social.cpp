// The coin bowl's table, its social side: the seats, the player card, the chat, the strip of past results, the menu
// and the round's texts.
#include "engine/content/script.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/rules_page.h"
#include "games/table/kit/seat_row.h"
#include "games/table/xocdia/xocdia_gui_manager.h"
#include "games/table/xocdia/xocdia_login.h"
#include "games/table/xocdia/xocdia_popups.h"
#include "games/table/xocdia/xocdia_slot_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::XOCDIA {
namespace {

XocDiaSlotManager& State() { return *XocDiaSlotManager::instance(); }

}  // namespace

// A seat

void XocDiaUserInfo::OnCreated() {
  TableSeat::OnCreated();
  // The handler looks for its own address in arrUserInfo when the tap comes, so a seat stores no
  // index that could go out of date. A seat that is not in that list finds no match, and its tap
  // does nothing.
  onTapped.Connect(this, [this](TableSeat&) {
    XocDiaGUIManager& view = *XocDiaGUIManager::instance();
    for (std::size_t i = 0; i < view.arrUserInfo.size(); ++i) {
      if (view.arrUserInfo[i].get() == this) view.onButtonUserInfoClicked(static_cast<int>(i));
    }
  });
}

// A user the manager does not know yet leaves only the id on the seat; name, coins and face stay
// as they were until a later call finds the user.
void XocDiaUserInfo::InitUserData(std::int64_t id) {
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(id);
  if (!user) {
    userID = id;
    return;
  }
  // The user's own avatar wins. If it is empty, the face that the bet info command stored in
  // userAvatar is used, and if there is none either, an empty string is passed on.
  const auto face = State().userAvatar.find(id);
  Seat(id, user->Coin(), user->NickName(),
       !user->Avatar().empty() ? user->Avatar() : (face != State().userAvatar.end() ? face->second : std::string()));
}

void XocDiaUserInfo::RemoveUser() { ResetChair(); }

void XocDiaUserInfo::UpdateUserCoin() { CountToKnownCoin(); }

// Seats

void XocDiaGUIManager::AddUserToTable(std::int64_t userID) {
  // The same person can be announced more than once, by joining and by entering the room. Without
  // this check the id would go into the list below twice.
  if (ReturnUserIndex(userID) >= 0) return;
  // The newcomer takes the first free seat; everyone seated keeps theirs.
  std::vector<TABLE::UserInRoom> users;
  // The list holds those already seated in seat order, then the newcomer: with 7 and 9 seated and
  // 12 arriving it is 7, 9, 12.
  for (const std::int64_t seated : SeatedUsers()) users.push_back({.userID = seated});
  users.push_back({.userID = userID});
  TABLE::SeatUsers(arrUserInfo, TABLE::FirstFree(), users, 0,
                   [](XocDiaUserInfo& seat, std::int64_t user) { seat.InitUserData(user); });
}

void XocDiaGUIManager::RemoveUseFromTable(std::int64_t userID) {
  const int seat = ReturnUserIndex(userID);
  if (seat >= 0) arrUserInfo[static_cast<std::size_t>(seat)]->RemoveUser();
}

// Turns a missing seat into -1, so callers must test for 0 or above before they use the result as
// an index.
int XocDiaGUIManager::ReturnUserIndex(std::int64_t userId) const {
  const std::optional<std::size_t> seat = TABLE::SeatIndexOf(arrUserInfo, userId);
  return seat ? static_cast<int>(*seat) : -1;
}

// Missing and empty seats are skipped, so a position in the result is not a seat index: seats 7,
// empty, 9 give the list 7, 9, where 9 stands at 1 but sits at 2.
std::vector<std::int64_t> XocDiaGUIManager::SeatedUsers() const {
  std::vector<std::int64_t> users;
  for (const Ref<XocDiaUserInfo>& seat : arrUserInfo) {
    if (seat && !seat->Empty()) users.push_back(seat->userID);
  }
  return users;
}

// The player card

void XocDiaGUIManager::onButtonUserInfoClicked(int index) {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  // The index can come from outside the seat list's own loop, so its range is checked before the
  // cast, and the seat reference before it is followed.
  if (index < 0 || static_cast<std::size_t>(index) >= arrUserInfo.size() ||
      !arrUserInfo[static_cast<std::size_t>(index)])
    return;
  const XocDiaUserInfo& seat = *arrUserInfo[static_cast<std::size_t>(index)];
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(seat.userID);
  // A seat whose id has no user record opens no card, and isShowUserInfo stays as it was.
  if (!user) return;
  // An empty level is shown as 1, both in the card's data and in its caption.
  const std::string level = user->Level().empty() ? "1" : user->Level();
  card_.Show(XocDiaPopupManagerSpecial::instance()->layer(), "UserInfo",
             {seat.userID, user->NickName(), user->Coin(), level, seat.face()}, Tr("key_xocdia_user_id", seat.userID),
             Tr("key_xocdia_user_level") + ": " + level, bet_rate);
  // Closing the card depends on this flag. Opening the history, the bet range or the users online
  // clears it, since those panels take the card's place.
  isShowUserInfo = true;
}

void XocDiaGUIManager::onButtonCopyUserIdClicked() {
  const std::int64_t copied = card_.CopyShownId();
  // An id of 0 ends the handler before the click and the message, so neither is given when there
  // was nothing to copy.
  if (copied == 0) return;
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  XocDiaPopupManager::instance()->ShowPopupError(Tr("key_xocdia_copied_id", copied));
}

void XocDiaGUIManager::onClosePopupUserInfoClicked() {
  // The card shares its layer with the other panels. Without this check a late close request would
  // shut whichever panel had replaced it.
  if (!isShowUserInfo) return;
  XocDiaPopupManagerSpecial::instance()->EffectShow(false);
  isShowUserInfo = false;
  card_.Closed();
}

// Chat

void XocDiaGUIManager::OnUpdateChatPanel() { chat_.Send(State().roomId); }

void XocDiaGUIManager::OnReceivedPublicMessage(const std::string& username, const std::string& msg) {
  chat_.OnMessage(username, msg);
}

void XocDiaGUIManager::onButtonShowHideChatClicked() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  // The flag is taken from what the toggle returns instead of being flipped here, so the two
  // cannot drift apart.
  isShowedChatPanel = chat_.Toggle();
}

// The strip of past results

void XocDiaGUIManager::UpdateEvenAndOdd(int redCount) {
  (IsOdd(redCount) ? oddCount : evenCount) += 1;
  // One of the two totals has already gone up: 3 red coins raise oddCount, 4 raise evenCount. The
  // strip needs the result before ShowStrip, which draws from its stored rounds.
  strip_.OnResult(redCount);
  ShowStrip();
}

// Redraws from the stored totals and rounds alone, so it can be called at any time without
// counting a result again.
void XocDiaGUIManager::ShowStrip() {
  Node& strip = Canvas().At("Strip/Panel");
  SetText(strip, "Even/Count", std::to_string(evenCount));
  SetText(strip, "Odd/Count", std::to_string(oddCount));
  const std::vector<int>& rounds = strip_.Rounds();
  // Each marker takes its picture from the parity and its text from the count: rounds 3 and 4 give
  // an odd marker reading 3 and an even one reading 4.
  FillList(strip.At("Markers"), rounds.size(), [&](Node& marker, std::size_t i) {
    const int red = rounds[i];
    SetPicture(marker, "", IsOdd(red) ? "xocdia_marker_odd" : "xocdia_marker_even");
    SetText(marker, "Text", std::to_string(red));
  });
}

void XocDiaGUIManager::onButtonShowHideEvenAndOddClicked() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  isShowedEvenAndOddPanel = !isShowedEvenAndOddPanel;
  SetVisible(Canvas(), "Strip/Panel", isShowedEvenAndOddPanel);
  SetPicture(Canvas(), "Strip/Toggle/Icon", isShowedEvenAndOddPanel ? "glyph_close" : "glyph_chart");
}

// The menu

void XocDiaGUIManager::onButtonMenuClicked() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  // This is a toggle, and other menu buttons call it to shut the menu they were pressed in. Called
  // while the menu is hidden, it would open it.
  isShowMenu = !isShowMenu;
  SetVisible(Canvas(), "Menu", isShowMenu);
}

void XocDiaGUIManager::onButtonSoundClicked() {
  // The switch flips before the menu toggle plays its click, so that click comes after the new
  // setting. No click is played here, as the toggle brings its own.
  sound_.Flip();
  onButtonMenuClicked();
}

void XocDiaGUIManager::onButtonGuide() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  // Set to false rather than toggled, so the menu ends up hidden whatever its state was, and no
  // second click is played.
  isShowMenu = false;
  SetVisible(Canvas(), "Menu", false);
  TABLE::OpenRulesPage(XarnGameType::XocDia);
}

void XocDiaGUIManager::onButtonBackToDuvEzClicked() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  XocDiaPopupManager::instance()->ShowPopupBackToDuvEz();
  onButtonMenuClicked();
}

void XocDiaGUIManager::onShowPopupUserOnlineClicked() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  // A tap while the panel is already open gives the click sound but does not show the panel again.
  if (isShowUserOnline) return;
  isShowMenu = false;
  SetVisible(Canvas(), "Menu", false);
  XocDiaPopupManagerSpecial::instance()->ShowPopupUserOnline();
  // The call above clears the flags of the other panels but not this one; its own flag is set
  // here, and the close handler needs it.
  isShowUserOnline = true;
}

void XocDiaGUIManager::onShowPopupHistoryClicked() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  if (isShowHistory) return;
  isShowMenu = false;
  SetVisible(Canvas(), "Menu", false);
  XocDiaPopupManagerSpecial::instance()->ShowPopupHistory();
  isShowHistory = true;
}

void XocDiaGUIManager::onHidePopupUserOnlineClicked() {
  if (!isShowUserOnline) return;
  XocDiaPopupManagerSpecial::instance()->EffectShow(false);
  isShowUserOnline = false;
}

void XocDiaGUIManager::onHidePopupHistoryClicked() {
  // As with the player card, only a history that is still marked open may close the shared layer.
  if (!isShowHistory) return;
  XocDiaPopupManagerSpecial::instance()->EffectShow(false);
  isShowHistory = false;
}

// The round's texts

void XocDiaGUIManager::UpdateMd5Text(const std::string& content) {
  // Empty content blanks the digest and hides the plate. The key text lies under the same
  // Hud/Digest node, so it is hidden and shown along with it.
  SetText(Canvas(), "Hud/Digest/Md5", content.empty() ? "" : "Md5: " + content);
  // The plate shows while a round has its digest.
  SetVisible(Canvas(), "Hud/Digest", !content.empty());
}

void XocDiaGUIManager::UpdateKeyText(const std::string& content) {
  SetText(Canvas(), "Hud/Digest/Key", Tr("key_xocdia_result_key") + " " + content);
}

void XocDiaGUIManager::UpdateRoomValue(float time) {
  // Nothing is written until the room has a name, so callers may pass a time before the room is
  // known.
  if (roomName.empty()) return;
  // The cast drops the fraction, so 14.9 seconds are shown as 14. The match id is read at each
  // call and follows the state holder.
  SetText(Canvas(), "Hud/RoomValue",
          Tr("key_xocdia_room_value", roomName, XocDiaSlotManager::instance()->matchID, static_cast<int>(time)));
}

ZUVI_SCRIPT(XocDiaUserInfo)

}  // namespace ZUVI::XARN::XOCDIA
