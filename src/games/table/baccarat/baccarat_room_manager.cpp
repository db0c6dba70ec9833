/*
 * Runs the card table's seats and controls: chips, bets, countdown, start button, chat, emotions
 * and invitations. Taps become requests to the server, and the seats are drawn from what the
 * adapter and the table's data know. Seating has one path: CreateChair, RemoveChair, StandUp and
 * SitDown end in SeatUsers, which lays out the table's user list without the spectators, so that
 * list must be up to date before the call. Requests about the room go by roomID, which is -1 after
 * CleanRoom. The seats are sorted once at creation, and the first is the player's own.
 */
#include "games/table/baccarat/baccarat_room_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/render/text_block.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/common/counting_label.h"
#include "games/common/host_bridge.h"
#include "games/common/popup_layer.h"
#include "games/table/baccarat/baccarat_chips.h"
#include "games/table/baccarat/baccarat_data.h"
#include "games/table/baccarat/baccarat_game_play.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/seat_row.h"
#include "platform/key_value_store.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Baccarat {
namespace {

constexpr float kChipRaise = 15;
constexpr float kChipMove = 0.5f;
constexpr double kEmotionSeconds = 3;
constexpr float kCountTick = 0.05f;
// Emotions are numbered from 1 to 12. The picker's buttons and the check in PlayEmoticon share
// this limit, so the pictures emo_1 to emo_12 have to exist.
constexpr int kEmotions = 12;

std::int64_t Me() { return XarnUserManager::Instance().Me().UserID(); }
std::string Amount(std::int64_t coin) { return TABLE::FormatNumber(coin); }

}  // namespace

void BaccaratSoundFxManager::Play(std::string_view sound) {
  // A sound's name is its path below the game's folder: "click" plays
  // "games/table/baccarat/click".
  Service<Audio>().Play("games/table/baccarat/" + std::string(sound));
}

// Seats

void BaccaratRoomChairInfo::Read(const Markup& markup) {
  indexOnTable = markup.Int("index");
  // Without a seat number in the markup, the position follows the index, which starts at 0 while
  // positions start at 1: index 2 becomes position 3.
  posOnRoom = markup.Int("seat", indexOnTable + 1);
  // posOnRoom stays the seat's own number, while realPosOnRoom is the one asked for at the server.
  // They differ once ButtonNgoiXuongBan has to choose another position.
  realPosOnRoom = posOnRoom;
}

void BaccaratRoomChairInfo::OnCreated() {
  // The base class sets up its part first; the tap signal and the seat's own state build on it.
  TableSeat::OnCreated();
  // The handler reads userID when the tap comes, so it opens the card of whoever sits there then.
  // The card comes without an invitation, as that user is already at the table.
  onTapped.Connect(this, [this](TableSeat&) {
    BaccaratSoundFxManager::Play("click");
    BaccaratPopupManager::instance()->ShowPopupUserInfo(userID, false);
  });
  OnTap(node(), "SitDown", this, [this] { ButtonNgoiXuongBan(); });
  SetShown(false);
  ShowButtonJoinChair(false);
}

void BaccaratRoomChairInfo::ShowButtonJoinChair(bool shown) { SetVisible(node(), "SitDown", shown); }

// Asks the server for a place at the table for a player who is watching. Nothing is seated here:
// the waiting panel stays up, and the seat fills when SeatUsers next runs with the player no
// longer a spectator.
void BaccaratRoomChairInfo::ButtonNgoiXuongBan() {
  BaccaratSoundFxManager::Play("click");
  const int room = BaccaratRoomManager::instance()->roomID;
  // The player is drawn on the first seat whatever position the server gave, so the seat's own number may be
  // taken at the server: the lowest free position is asked for then.
  int position = posOnRoom;
  if (const XarnRoomInfo* info = XarnRoomManager::Instance().GetRoom(room)) {
    const auto taken = [info](int pos) {
      return std::any_of(info->Users.begin(), info->Users.end(),
                         [pos](const auto& user) { return user.second == pos; });
    };
    // With N users, one of the positions 1 to N + 1 must be free, so the search can stop there. If
    // 1, 2 and 4 are held and this seat is number 1, the loop passes 1 and 2, takes 3 and ends, as
    // position is then no longer taken. If the room is unknown, the seat's own number is sent.
    for (int pos = 1; taken(position) && pos <= static_cast<int>(info->Users.size()) + 1; ++pos) {
      if (!taken(pos)) position = pos;
    }
  }
  realPosOnRoom = position;
  XarnRoomManager::Instance().RequestJoinRoom(room, realPosOnRoom);
  BaccaratPopupManager::instance()->ShowPanelWaiting();
}

// A hidden seat is made transparent but stays active, so its avatar has to be switched off as well
// or it would still take taps.
void BaccaratRoomChairInfo::SetShown(bool shown) {
  node().SetOpacity(shown ? 1 : 0);
  SetInteractable(node(), "Avatar", shown);
}

void BaccaratRoomChairInfo::ShowHostIcon(bool show) { SetVisible(node(), "Host", show); }

void BaccaratRoomChairInfo::PlayEmoticon(const std::string& emotion) {
  // "3.swf" is emotion 3.
  const std::string number = emotion.substr(0, emotion.find('.'));
  // Text that is not all digits is dropped without a word. This keeps std::stoi from throwing on a
  // name sent by another player.
  if (number.empty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  // The length is tested before the conversion, so a long run of digits cannot overflow. "12.swf"
  // passes; "0.swf", "13.swf" and "123.swf" are ignored.
  if (number.size() > 2 || std::stoi(number) < 1 || std::stoi(number) > kEmotions) return;
  SetPicture(node(), "Emotion", "emo_" + number);
  SetVisible(node(), "Emotion", true);
  // The timer of an earlier emotion is stopped first, or it would hide the new one too soon. A
  // second emotion two seconds after the first thus stays its full three seconds.
  Stop("emotion");
  Start(
      [this]() -> Task {
        co_await Seconds(kEmotionSeconds);
        SetVisible(node(), "Emotion", false);
      },
      "emotion");
}

// The table

void BaccaratRoomManager::OnInstanceCreated() {
  for (const Ref<BaccaratRoomChairInfo>& seat : node().GetAllBelow<BaccaratRoomChairInfo>())
    listBaccaratRoomChairInfo.push_back(seat);
  // The order in which the tree yields the seats is not relied on. SeatUsers treats the first
  // entry as the player's own seat, so the list is sorted by the index from the markup.
  std::sort(listBaccaratRoomChairInfo.begin(), listBaccaratRoomChairInfo.end(),
            [](const auto& a, const auto& b) { return a->indexOnTable < b->indexOnTable; });
  currentCoinBet = kChipValues[0];
}

Node& BaccaratRoomManager::Hud() const { return node().At("Canvas/Room/Hud"); }

void BaccaratRoomManager::OnStarted() {
  Node& room = node().At("Canvas/Room");
  // The chip's place in the bar is also its index in kChipValues, so the bar needs one node, Chip0
  // onwards, for each value.
  for (int i = 0; i < static_cast<int>(kChipValues.size()); ++i) {
    const std::string chip = "ChipBar/Chips/Chip" + std::to_string(i);
    SetText(room, chip + "/Face/Label", std::to_string(ChipLabel(i)));
    OnTap(room, chip, this, [this, i] {
      BaccaratSoundFxManager::Play("click");
      ChooseBetIndex(i);
    });
  }
  // The number in the area's name is what Betting sends to the server as the id of the bet, so the
  // nodes cannot be renumbered freely.
  for (int area = 1; area <= 5; ++area) {
    OnTap(room, "Table/Areas/Area" + std::to_string(area), this, [this, area] { Betting(area); });
  }
  BindTap(node(), "StartGame", this, [this] { ButtonStartGame(); });
  BindTap(node(), "ToggleChat", this, [this] { ToggleChat(); });
  BindTap(node(), "SendChat", this, [this] { SendChat(); });
  BindTap(node(), "ToggleEmotions", this, [this] { ToggleEmotions(); });
  for (int i = 1; i <= kEmotions; ++i) {
    BindTap(node(), "Emotion" + std::to_string(i), this, [this, i] { SendEmotion(i); });
  }
  BindTap(node(), "Invite", this, [] {
    BaccaratSoundFxManager::Play("click");
    BaccaratPopupManager::instance()->ShowPopupInvite();
    // The dialog opens before the request and says that there is nobody yet. When the lobby's
    // users have arrived, CreteUserInviteLobby fills the same list.
    XarnLobbyManager::Instance().RequestGetAllUsersInLobby();
  });
  // Choosing the first chip here brings the label and the raised chip in line with the amount set
  // at creation.
  ChooseBetIndex(0);
  HideButtonStart();
  StopCountDownTime();
  chat_.Attach(node().At("Canvas/Room/Chat"), Hud().At("Buttons/ChatToggle"));
}

// Advances the countdown by the frame's time and rewrites the text when the figure changes, not on
// each frame. The second test is separate from the first because the clock may run out during this
// very advance; the timer then disappears in the same frame.
void BaccaratRoomManager::OnUpdate() {
  if (clock_.Running()) {
    clock_.Advance(World::Current().clock().delta());
    // The figure is the seconds left: a betting time of 45 s shows 45, not its remainder of a shorter period.
    if (clock_.Shown() != shownFigure_) {
      shownFigure_ = clock_.Shown();
      SetText(Hud(), "Timer/Count", std::to_string(shownFigure_));
    }
  }
  if (!clock_.Running()) SetVisible(Hud(), "Timer", false);
}

void BaccaratRoomManager::StartCountDownTime(float seconds) {
  clock_.Start(seconds);
  // The figure is set before the timer becomes visible, so the last number of the previous
  // countdown does not flash up.
  shownFigure_ = clock_.Shown();
  SetText(Hud(), "Timer/Count", std::to_string(shownFigure_));
  SetVisible(Hud(), "Timer", true);
}

void BaccaratRoomManager::StopCountDownTime() {
  clock_.Stop();
  SetVisible(Hud(), "Timer", false);
}

void BaccaratRoomManager::UpdateMd5(const std::string& md5) { SetText(Hud(), "Digest/Md5/Value", md5); }
void BaccaratRoomManager::UpdateKey(const std::string& key) { SetText(Hud(), "Digest/Key/Value", key); }

void BaccaratRoomManager::OnResponseJoinRoomSuccess(int room) {
  roomID = room;
  // The users of the previous table are dropped here, before those of the new room are reported,
  // so the two do not mix in the seating.
  BaccaratDataGame::instance()->ClearUsers();
}

void BaccaratRoomManager::CleanRoom() {
  HideButtonStart();
  StopCountDownTime();
  // No room is known under -1, so the host icons go out and the start button sends nothing until
  // another room is joined.
  roomID = -1;
}

void BaccaratRoomManager::ChooseBetIndex(int index) {
  // An index outside the chip values is ignored, and the chip chosen before stays in use.
  if (index < 0 || index >= static_cast<int>(kChipValues.size())) return;
  currentCoinBet = kChipValues[static_cast<std::size_t>(index)];
  GAMES::CountingLabel::On(node().At("Canvas/Room/ChipBar/Current/Value"))
      .CountTo(currentCoinBet, kChipMove, 0, {.tick = kCountTick});
  for (int i = 0; i < static_cast<int>(kChipValues.size()); ++i) {
    Node& chip = node().At("Canvas/Room/ChipBar/Chips/Chip" + std::to_string(i) + "/Face");
    // Each chip gets a target height, not just the two that change: the chosen one rises to 15 and
    // the rest go to 0, whichever was up before.
    MoveYTo(chip, i == index ? kChipRaise : 0, kChipMove).Eased(Ease::OutQuad);
  }
}

// Sends a bet of the current chip on an area. Nothing is drawn or deducted here; that waits for
// the server's answer. Outside the betting phase, or without a valid area or amount, a tap does
// nothing and makes no sound.
void BaccaratRoomManager::Betting(int idBet) {
  BaccaratGamePlay* play = BaccaratGamePlay::instance();
  if (!play || !play->isBetting() || idBet <= 0 || currentCoinBet <= 0) return;
  BaccaratSoundFxManager::Play("click");
  SendGameRequest(BaccaratCmdIndex::UserBetting, BaccaratUserBettingContent{.cid = idBet, .bco = currentCoinBet});
}

void BaccaratRoomManager::UpdateMinMaxBet(std::int64_t min, std::int64_t max) {
  SetText(Hud(), "Range/Value", Amount(min) + " - " + Amount(max));
}

// The start button and the "wait for the start" text exclude each other: this hides the text, and
// ShowWaitStartGame does not show it while the button is active.
void BaccaratRoomManager::ShowButtonStart() {
  SetVisible(Hud(), "StartGame", true);
  SetVisible(Hud(), "WaitStart", false);
  ShowInviteUserToPlay();
}

void BaccaratRoomManager::HideButtonStart() {
  SetVisible(Hud(), "StartGame", false);
  SetVisible(Hud(), "InviteToPlay", false);
}

void BaccaratRoomManager::ShowInviteUserToPlay() { SetVisible(Hud(), "InviteToPlay", true); }

void BaccaratRoomManager::ShowWaitStartGame() {
  if (!Hud().At("StartGame").IsActive()) SetVisible(Hud(), "WaitStart", true);
}

void BaccaratRoomManager::HideWaitStartGame() { SetVisible(Hud(), "WaitStart", false); }

void BaccaratRoomManager::ButtonStartGame() {
  BaccaratSoundFxManager::Play("click");
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomID);
  if (!room) return;
  // The round starts with the room's own settings, passed back unchanged.
  XarnRoomManager::Instance().RequestStartGameFromDealer({.bc = static_cast<int>(room->BetCoin()),
                                                          .rules = room->Rules(),
                                                          .to = room->TimeOut(),
                                                          .isolo = room->IsSolo(),
                                                          .isGopGa = room->IsGopGa()});
}

// Seats

BaccaratRoomChairInfo* BaccaratRoomManager::SeatOf(std::int64_t userId) const {
  return TABLE::SeatOf(listBaccaratRoomChairInfo, userId);
}

bool BaccaratRoomManager::Watching() const {
  // Both conditions count: the player must be marked as a spectator and still be among the users
  // of this table. A mark alone does not bring up the sit-down button.
  return spectators_.contains(Me()) && BaccaratDataGame::instance()->listUsersInRoom.Contains(Me());
}

void BaccaratRoomManager::CreateChair(const std::string&, std::int64_t, std::int64_t userId) {
  // The user must already be in the table's list, because SeatUsers reads that list and not the
  // arguments. A user who has a seat causes no new layout.
  if (!SeatOf(userId)) SeatUsers();
}

void BaccaratRoomManager::RemoveChair(std::int64_t userId) {
  // The user has to be off the list, or marked as a spectator, before this call; otherwise
  // SeatUsers would seat the same user again.
  if (SeatOf(userId)) SeatUsers();
}

void BaccaratRoomManager::StandUp(std::int64_t userId) {
  // Standing up leaves the user in the table's list. The mark in spectators_ is what keeps the
  // seat empty, and SitDown takes it away.
  spectators_.insert(userId);
  SeatUsers();
}

void BaccaratRoomManager::SitDown(std::int64_t userId) {
  spectators_.erase(userId);
  SeatUsers();
}

// Lays out the whole table: filters out the spectators, lets the shared seating assign the seats
// with the player's own id as the reference, then sets what is visible. Running it again with
// unchanged data is harmless, which is why the callers can all use it.
void BaccaratRoomManager::SeatUsers() {
  std::vector<TABLE::UserInRoom> users;
  for (const TABLE::UserInRoom& user : BaccaratDataGame::instance()->listUsersInRoom.users()) {
    if (!spectators_.contains(user.userID)) users.push_back(user);
  }
  TABLE::SeatUsers(listBaccaratRoomChairInfo, seating_, users, Me(),
                   [](BaccaratRoomChairInfo& seat, std::int64_t user) {
                     // User 0 stands for a seat that has become empty. The position to ask for
                     // goes back to the seat's own number, so a free position picked for an
                     // earlier request is not reused.
                     if (user == 0) {
                       seat.ResetChair();
                       seat.ShowHostIcon(false);
                       seat.realPosOnRoom = seat.posOnRoom;
                       return;
                     }
                     if (const XarnUserInfo* info = XarnUserManager::Instance().GetUser(user)) {
                       seat.Seat(user, info->Coin(), info->NickName(), info->Avatar());
                     }
                   });
  // An empty seat is hidden, but a player who watches finds the own seat empty, with its sit-down button.
  for (std::size_t i = 0; i < listBaccaratRoomChairInfo.size(); ++i) {
    BaccaratRoomChairInfo& seat = *listBaccaratRoomChairInfo[i];
    // The sit-down button belongs to the first seat alone, and to a player who is watching. Other
    // empty seats stay hidden, so with two seated users out of a larger table just those two seats
    // show.
    const bool offer = i == 0 && seat.Empty() && Watching();
    seat.ShowButtonJoinChair(offer);
    seat.SetShown(!seat.Empty() || offer);
  }
  // The icons come last because they compare the user now on each seat with the room's owner.
  ShowHostIcons();
}

void BaccaratRoomManager::UpdateCoinAllChair() {
  // The win or loss is shown on the seats before their coins start to count to the new amount.
  ShowEffectWinLose();
  for (const Ref<BaccaratRoomChairInfo>& seat : listBaccaratRoomChairInfo) {
    if (!seat->Empty()) seat->CountToKnownCoin();
  }
}

void BaccaratRoomManager::ShowHostIcons() {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomID);
  for (const Ref<BaccaratRoomChairInfo>& seat : listBaccaratRoomChairInfo) {
    // Without a known room the icon goes off on each seat, so no old host stays marked.
    seat->ShowHostIcon(room && !seat->Empty() && seat->userID == room->OwnerId);
  }
}

void BaccaratRoomManager::PlayEmoticon(std::int64_t userId, const std::string& emotion) {
  if (BaccaratRoomChairInfo* seat = SeatOf(userId)) seat->PlayEmoticon(emotion);
}

// Chat

void BaccaratRoomManager::OnReceivedPublicMessage(int, const std::string& username, const std::string& msg) {
  // The last message is kept whoever wrote it. SendChat compares against it, so repeating another
  // player's line directly after it is refused too.
  msgChatBefore = msg;
  chat_.OnMessage(username, msg, username == XarnUserManager::Instance().Me().NickName());
}

void BaccaratRoomManager::OnChatJoinRoom(const std::string& userName) { chat_.OnJoined(userName); }
void BaccaratRoomManager::OnChatLeaveRoom(const std::string& userName) { chat_.OnLeft(userName); }

void BaccaratRoomManager::SendChat() {
  InputField& input = node().At<InputField>("Canvas/Room/Chat/Compose/Input");
  // An empty field is not treated as a repetition; it goes on to chat_.Send, whose result decides.
  // A repeated text is cleared and answered with a system line that this player alone sees.
  if (!input.GetText().empty() && input.GetText() == msgChatBefore) {
    input.SetText("");
    chat_.AddSystem("<color=red>System: </color>" + EscapeTags(Tr("key_Baccarat_dontspam")));
    return;
  }
  if (!chat_.Send(roomID)) return;
  // The timer is set after a message has really gone out. If it runs out, the player gets the
  // disconnect dialog.
  GAMES::HostBridge::SetTimerCallDisConnect([] { BaccaratPopupManager::instance()->ShowPopupDisconnect(); });
}

void BaccaratRoomManager::ToggleChat() {
  BaccaratSoundFxManager::Play("click");
  chat_.Toggle();
}

// Emotions

void BaccaratRoomManager::ToggleEmotions() {
  BaccaratSoundFxManager::Play("click");
  Node& picker = node().At("Canvas/Room/Emotions");
  picker.SetActive(!picker.active());
}

void BaccaratRoomManager::SendEmotion(int index) {
  // The picker closes with the choice, so each opening sends one emotion.
  SetVisible(node(), "Canvas/Room/Emotions", false);
  // The server knows an emotion by its number and ".swf", and shows it to the whole table, the sender included.
  chatTransport_.SendEmotion(Me(), std::to_string(index) + ".swf");
}

void BaccaratRoomManager::ShowEffectWinLose() {
  const auto& result = BaccaratDataGame::instance()->resultEndMatchPared;
  // Without a result, or before the player's id is known, there is no effect to show. Entries for
  // users without a seat, such as spectators, are skipped below.
  if (!result || BaccaratDataGame::instance()->UserID <= 0) return;
  for (const TABLE::ResultUserInfo& entry : result->listContent) {
    if (BaccaratRoomChairInfo* seat = SeatOf(entry.userID)) seat->ShowCoinResult(entry.winCoin);
  }
}

// Invitations

void BaccaratRoomManager::CreteUserInviteLobby() {
  const auto& answer = BaccaratDataGame::instance()->dataGetAlluserLobby;
  // No answer yet counts as an empty list, so the popup shows its "nobody" text instead of
  // failing.
  const std::vector<XarnLobbyUser> users = answer ? answer->ListUsers() : std::vector<XarnLobbyUser>();
  Node& popup = BaccaratPopupManager::instance()->layer().node().At("Invite");
  SetVisible(popup, "_box/None", users.empty());
  // The list is captured by reference, which holds because the rows are filled before this method
  // returns.
  FillList(popup.At<ScrollView>("_box/List").Content(), users.size(), [this, &users](Node& row, std::size_t i) {
    const XarnLobbyUser& user = users[i];
    SetScrollingText(row, "Name/Text", EscapeTags(user.NICK_NAME));
    SetText(row, "Coin", Tr("key_Baccarat_coin") + " " + Amount(user.COIN));
    // The tap comes long after the list is gone, so the handler keeps its own copy of the id.
    const std::int64_t id = user.USER_ID;
    OnTap(row, "Button", this, [this, id] {
      BaccaratSoundFxManager::Play("click");
      // The room is looked up at the moment of the tap, so the invitation carries its present
      // stake and time limit. If it is no longer known, zeros and false are sent.
      const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomID);
      XarnSendInvitationContent invite{.rules = "",
                                       .bc = room ? static_cast<int>(room->BetCoin()) : 0,
                                       .to = room ? room->TimeOut() : 0,
                                       .isolo = room && room->IsSolo(),
                                       .cmp = 4,
                                       .pos = 0,
                                       .uid = id,
                                       .emn = "",
                                       .ln = 1};
      XarnUserManager::Instance().RequestSendInvitation(invite);
      BaccaratPopupManager::instance()->ShowPopupInfo(Tr("key_Baccarat_invitedtouser"));
    });
  });
}

ZUVI_SCRIPT(BaccaratRoomChairInfo)
ZUVI_SCRIPT(BaccaratRoomManager)

}  // namespace ZUVI::XARN::Baccarat
