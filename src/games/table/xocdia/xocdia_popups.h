// The coin bowl's dialogs: the modal popups that interrupt play, the panels the player opens (history, player card,
// bet range, who is online), the round history, the list of users online, and the pools of chips and labels.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/common/popup_layer.h"
#include "games/table/kit/capped_list.h"
#include "games/table/kit/users_online.h"

namespace ZUVI::XARN::XOCDIA {

/// Leave the table, connection lost, top-up, logged in elsewhere, and messages. One at a time.
class XocDiaPopupManager : public SingletonBehaviour<XocDiaPopupManager> {
 public:
  void ShowPopupBackToDuvEz();
  void ShowPopupDisconnect();
  void ShowPopupNapXu(const std::string& content);
  void ShowPopupLoginOtherSession();
  void ShowPopupError(const std::string& msg);
  void EffectShow(bool isShow);
  void HideAllPopup();
  GAMES::GamePopupLayer& layer() const;

 private:
  void OnInstanceCreated() override;
  /// Logs out when connected, so that the answer leads back to the host; otherwise leaves at once as disconnected.
  void Leave();
};

/// The panels that the table opens: history, player card, bet range, users online. Independent of the popups.
class XocDiaPopupManagerSpecial : public SingletonBehaviour<XocDiaPopupManagerSpecial> {
 public:
  void ShowPopupHistory();
  void ShowPopupuserInfo();
  void ShowPopupSelectBetRange();
  void ShowPopupUserOnline();
  void EffectShow(bool isShow);
  void HideAllPopup();
  GAMES::GamePopupLayer& layer() const;

 private:
  void OnInstanceCreated() override;
};

/// The rounds of the visit, the newest last, with the player's own result and bets and the running total.
class XocDiaPopupHistoryManager : public SingletonBehaviour<XocDiaPopupHistoryManager> {
 public:
  static constexpr std::size_t kLines = 30;

  struct Line {
    std::string matchId;
    int red = 0;
    std::int64_t result = 0;
    std::vector<std::pair<int, std::int64_t>> bets;
  };

  /// The line of the round that just ended, from the state holder's result string and red count; the player's own
  /// record is found by id. A round without one lists no bets and adds nothing to the total.
  void AddHistoryChild();
  void UpdateTotalHistoryCoin(std::int64_t coin);
  const std::vector<Line>& lines() const { return lines_.items(); }
  std::int64_t currentTotalCoin = 0;

 private:
  /// The list shows the rounds as they are now from the end of the frame on, made once a frame at most and not at all
  /// while it is closed: thirty rows of coins and bets take longer than a frame has. Opened before any round ended, it
  /// shows no line, only that there is none yet.
  void Show() { stale_ = true; }
  void OnLateUpdate() override;
  /// A round that brings the list to `kLines` pushes the oldest out, so 29 rounds stay.
  TABLE::CappedList<Line> lines_{kLines - 1};
  bool stale_ = true;
};

/// Who has been at the table, a row each, found by id.
class XocDiaPopupUserOnlineManager : public SingletonBehaviour<XocDiaPopupUserOnlineManager> {
 public:
  void AddUserOnline(std::int64_t userID);
  void UpdateUserValue(std::int64_t uid);
  void RemoveUser(std::int64_t userID);
  int currentUser() const { return static_cast<int>(users_.size()); }

 private:
  /// The list shows the users as they are now from the end of the frame on: the bets of a busy round, each of which
  /// refreshes a row, make its rows and pictures once a frame at most, and not at all while it is closed.
  void Show() { stale_ = true; }
  void OnLateUpdate() override;
  TABLE::UsersOnline users_;
  bool stale_ = true;
};

}  // namespace ZUVI::XARN::XOCDIA
