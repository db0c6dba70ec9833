// The room shell of a card game: the lobby of tables and users, quick play, the table's seats, chat and emoticons,
// the message popups and the waiting panel, the way back to the host, and the resumed session. It serves whichever
// game sits on the same node (`CardGame`), reading what differs from the game's profile.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/notify/element.h"
#include "games/cards/kit/card_game.h"
#include "games/cards/kit/card_room_popups.h"
#include "games/cards/kit/card_seat.h"
#include "games/cards/kit/room_policy.h"
#include "games/common/chat_log.h"
#include "games/common/popup_layer.h"
#include "xarn/xarn.h"

namespace ZUVI::CARDS {

class CardRoom : public Element {
 public:
  /// The shell's role, as a language key of this game.
  std::string Key(std::string_view role) const;

  // What the game reads and asks for.
  CardGame& game() const { return *game_; }
  RoomPolicy& policy() { return *policy_; }
  GAMES::GamePopupLayer& popups() const { return *popups_; }
  int roomId() const { return roomId_; }
  /// The lobby's name of table `roomId`.
  std::string TableName(int roomId) const;
  bool userInLobby() const { return userInLobby_; }
  bool isDisconnect() const { return isDisconnect_; }
  /// The player asked to leave once the match is over.
  bool leavesAfterMatch() const { return backToLobbyWhenFinish_; }
  bool ownUserSeated() const;
  int timeOut() const { return timeOut_; }
  std::vector<CardSeat*> Seats() const;
  CardSeat* SeatOf(std::int64_t uid) const;
  CardSeat* SeatWithNumber(int seat) const;
  CardSeat* SeatWithPlayerNo(int pn) const;
  /// Where the table draws a seat number; -1 for none.
  int PlaceOfSeat(int seat) const;
  Node& table() const { return *table_; }

  void SetPlaying(bool playing);
  bool isPlaying() const { return isPlaying_; }
  /// A match that begins forgets the last result, which a copy of could otherwise be taken for.
  void SetEndGame(bool ended) {
    endGame_ = ended;
    if (!ended) lastResult_.reset();
  }
  bool endGame() const { return endGame_; }

  /// The countdown of the seat with player number `pn`, with `remainingMs` left (0: a whole turn).
  void StartCountDownPlayerTurn(int pn, int remainingMs);
  void StopAllCountDown();
  /// A notice over the table for `seconds`; the empty text takes it away.
  void ShowNotice(std::string_view text, float seconds);
  void ShowStartButton(bool shown);
  /// The help panel.
  void ShowTutorial(bool shown);

  /// The result has been shown: the start button comes back, the server hears that the match is done when the
  /// profile says so, and the player leaves if he asked to leave after the match.
  void ResultFinished();
  /// The resumed session holds no match, as when one ended while the link was down: the table is ready to deal,
  /// its owner's start comes back, and a player who asked to leave once the match was over leaves now.
  void ResumedBetweenMatches();
  void ShowPopupError(std::string_view text);
  void ShowPopupDisconnect();
  /// The disconnect popup, with the profile's text for a refused resume.
  void ShowPopupReconnectFail();
  void JoinLobby();
  /// The game's own tap sound, which its shell's buttons play.
  void Click() const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;
  void OnUpdate() override;
  /// Makes the tables' rows again, once, in a frame that asked for it.
  void OnLateUpdate() override;

  void BindLobby();
  void BindTable();
  void BindPopups();
  void Subscribe();

  // Lobby
  /// The list of the users online, below the hidden template of a row.
  Node& UserRows() const;
  /// The tables' rows are made again at the end of the frame: a return to the lobby brings the room list and the
  /// leaving in one frame, and each made every row anew.
  void RefreshTables() { tablesDue_ = true; }
  void MakeTables();
  void RefreshTable(int roomId);
  void RemoveTable(int roomId);
  void AddUserInLobby(std::int64_t uid);
  void AddUserInLobby(std::int64_t uid, const std::string& nickName, std::int64_t coins, std::string_view level);
  void RemoveUserInLobby(std::int64_t uid);
  void ShowAllUserInLobby(const XARN::XarnGetAllUserLobbyContent& content);
  void UpdateCurrentUserInfo();
  /// A lobby entry's level as a line under its name.
  void ShowLevelLine(Node& entry, std::string_view level) const;
  void SelectChair(int roomId, int chair);
  void QuickPlay();
  void ShowLobby(bool shown);
  void LockTransition();

  // Table
  void OnJoinRoomMe(int roomId, std::int64_t uid);
  void OnJoinRoomUser(int roomId, std::int64_t uid);
  void UserJoinRoom();
  void FromRoomJoinLobby();
  void UpdateRoomVariables(int roomId);
  void SeatUser(std::int64_t uid, int seat);
  void PlaceSeats(int ownSeat);
  /// The seats turn to `ownSeat` `after` seconds from now, in place of a turn still waiting; at once for 0.
  void TurnSeats(int ownSeat, float after);
  void UserLeaveRoom(std::int64_t uid);
  void PlayerToSpectator(int roomId, std::int64_t uid);
  void SpectatorToPlayer(int roomId, std::int64_t uid);
  void UpdateUserInRoom(const std::vector<XARN::XarnUserStruct>& users);
  void UpdateCoins(std::int64_t uid);
  void ReturnToLobby();
  /// Asks for a free seat of the table, once the game lets it.
  void SitDown(int seat);
  void ConfirmAutoStart();
  /// The start button as the profile's start policy and the table's state have it.
  void UpdateStartButton();
  void SeatFromRoom(std::int64_t uid);
  std::string RuleText(const XARN::XarnRoomInfo& room, bool emptyIsRuleZero) const;
  /// The info box's first line: the table and its match.
  std::string RoomLine(int roomId, std::int64_t matchId) const;
  std::string TurnLine(int seconds) const;

  // Chat and emoticons
  void SendChat();
  /// False when the chat guard holds the line back, which it then says in the chat.
  bool MaySend(const std::string& text);
  void OnChat(const XARN::XarnReceiveChatMessageContent& line);
  void AddChatLine(GAMES::ChatLine line);
  /// The chat's line for a user's arrival or leave, once for each change.
  void AddComingLine(std::int64_t uid, GAMES::ChatLineKind kind, const XARN::XarnUserInfo* user);
  void ToggleChat();
  void ShowEmoticons(bool shown);
  /// Shows or hides a panel of the table, sliding it from `away` where the profile says so.
  void SlidePanel(std::string_view path, bool shown, Vec3 away);
  void SendEmoticon(int index);

  // Popups
  void ShowPopup(std::string_view name, std::optional<std::string> text = std::nullopt);
  void AcceptBackToLobby();
  void OnConnectionLost();
  void OnConnectionBack();
  /// The lost connection's way out, and the login elsewhere's: both lead out of the game.
  void LeaveDisconnected();
  void LeaveForOtherSession();
  /// The reconnect notice's way out, offered once the server has stayed out of reach for a while.
  void ShowReconnectWayOut(bool shown);

  CardGame* game_ = nullptr;
  Ref<GAMES::GamePopupLayer> popups_;
  CardRoomPopups cardPopups_;
  Ref<Node> lobby_;
  Ref<Node> table_;
  GAMES::ChatLog chat_;
  std::optional<RoomPolicy> policy_;
  int roomId_ = 0;
  std::string groupId_;
  int timeOut_ = 0;
  bool userInLobby_ = true;
  bool isDisconnect_ = false;
  /// The reconnect notice offers its way out.
  bool reconnectWayOut_ = false;
  /// The server refused to resume the session, for a profile after which a lost link shows nothing more.
  bool resumeRefused_ = false;
  /// The disconnect popup's own key, while the refused resume's text stands in for it.
  std::string disconnectKey_;
  bool isMovingRoom_ = false;
  bool isPlaying_ = false;
  /// Whether the host has been told that the player sits at this table, until he leaves it.
  bool heldCoinsTold_ = false;
  bool endGame_ = true;
  bool backToLobbyWhenFinish_ = false;
  bool requestedLobby_ = false;
  bool canConfirmStart_ = false;
  /// The owner's start is on its way, for a profile whose button waits for the answer.
  bool startAsked_ = false;
  /// A result's start button waits its moment.
  bool startButtonHeld_ = false;
  bool menuShown_ = false;
  bool emoticonsShown_ = false;
  /// Where the menu, the chat and the emoticon picker stand while shown.
  std::map<std::string, Vec3, std::less<>> panelRest_;
  bool started_ = false;
  bool tablesDue_ = false;
  bool inviteAsked_ = false;
  std::int64_t dealer_ = -1;
  /// Who the last result named to start the next match, for a profile whose results name him.
  std::optional<std::int64_t> resultStarter_;
  /// The result that ended the last match, as it came: a link that delivers it again changes nothing.
  std::optional<std::string> lastResult_;
  std::set<std::int64_t> spectators_;
  /// Whether each user was last told of as arriving or as leaving, at this table.
  std::map<std::int64_t, GAMES::ChatLineKind> comings_;
  std::vector<int> places_;  ///< For each seat element, its place on the table.
};

}  // namespace ZUVI::CARDS
