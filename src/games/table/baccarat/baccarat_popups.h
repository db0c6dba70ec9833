// The card table's dialogs, notice banner, waiting panel and two screens, and the statistics board of the rounds seen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/singleton.h"
#include "games/table/baccarat/roads/road_board.h"
#include "games/table/kit/player_card.h"
#include "games/table/kit/sound_switch.h"

namespace ZUVI::GAMES {
class GamePopupLayer;
}

namespace ZUVI::XARN::Baccarat {

/// What the end-of-match panel shows of a paid round.
struct EndOfMatch {
  int playerPoints = 0;
  int bankerPoints = 0;
  std::vector<int> winners;
  /// The player's net result, nothing when the player had no bet in it.
  std::optional<std::int64_t> net;
};

/// The dialogs of the scene, the notice banner, the waiting panel, the two screens and the statistics board.
class BaccaratPopupManager : public SingletonBehaviour<BaccaratPopupManager> {
 public:
  void ShowPopupMessageError(const std::string& msg);
  void ShowPopupInfo(const std::string& text);
  void ShowPopupDisconnect();
  void ShowPopupLoginOtherDevices();
  void ShowPopupBackDuvEz();
  void ShowPopupNapXu();
  void ShowPopupRoomInfo(int roomID);
  void ShowPopupUserInfo(std::int64_t userID, bool canInvite);
  void ShowPopupUserOnline();
  void ShowPopupBetRange();
  void ShowPopupInvite();
  void HideAllPopupFunction();
  void UpdatePopupThongKe(const std::vector<int>& winners, const RoundCards& cards);
  void ShowNotice();

  /// The menu under its button; it hides the settings it opens.
  void ToggleMenu();
  /// Leave the table for the lobby now, or once the round running is paid.
  void ShowPopupBackLobby();
  void OnButtonBackLobby();
  /// A round was paid: the end-of-match panel keeps it, and a player who chose to leave then goes back to the lobby.
  void RoundOver(const EndOfMatch& match);
  /// A round has ended, with or without a deal to show: a leave asked for at its end goes now.
  void RoundEnded();
  /// The last paid round: the hands' points, the winning areas and what the player won or lost in it.
  void ShowPanelEndMatch();
  /// The portal's rules page of the game, over the scene.
  void ShowGuide();
  void ShowPanelWaiting();
  void HidePanelWaiting();
  /// The lobby screen's tile shows the player as the adapter knows it now.
  void UpdateLobbyUser();
  void MoveToScreenRoom();
  void BackScreenLobby();

  GAMES::GamePopupLayer& layer() const;
  RoadBoard& board() { return board_; }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void OnUpdate() override;
  void OnDestroyed() override;
  void ChooseRange(int slot);
  void DrawBoard();
  void DrawHistory();
  Task Notices();

  RoadBoard board_{60};
  TABLE::PlayerCard card_;
  void LeaveForLobby();
  bool leaveAfterRound_ = false;
  std::optional<EndOfMatch> lastMatch_;
  /// The host keeps the switch; until it has, the table plays.
  TABLE::SoundSwitch sound_{{.owner = GAMES::SoundOwner::Host, .unset = std::nullopt}};
};

}  // namespace ZUVI::XARN::Baccarat
