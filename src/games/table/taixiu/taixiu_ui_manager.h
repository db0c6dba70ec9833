// The dice table as the player sees it: digest and key, the countdown, the money labels, chips and pages, the seats,
// the result banner, the chat, the player card and the list of who is online.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/table/kit/betting_clock.h"
#include "games/table/kit/chat_transport.h"
#include "games/table/kit/player_card.h"
#include "games/table/kit/seating.h"
#include "games/table/kit/stake.h"
#include "games/table/kit/table_chat.h"
#include "games/table/kit/table_seat.h"
#include "games/table/kit/users_online.h"
#include "games/table/taixiu/rules/taixiu_rules.h"

namespace ZUVI::GAMES {
class GamePopupLayer;
}

namespace ZUVI::XARN::TaiXiu {

/// One seat of the table.
class TaiXiuChair : public TABLE::TableSeat {
 public:
  void GetInforUser();

 private:
  void OnCreated() override;
};

class TaiXiuUIManager : public SingletonBehaviour<TaiXiuUIManager> {
 public:
  // The round.
  void UpdateGameData(double wbt, const std::string& md5);
  void UpdateRoomInfo(int waitingTime);
  void UpdateTxtIDVan(std::int64_t idVan);
  /// The caption beside the bowl: the key of what the table is doing, or nothing.
  void ShowStatus(std::string_view key);
  void SetKey(const std::string& key);
  void StopCorouTineSoundCountDown();
  void ShowDice(const std::optional<Dice>& dice);
  void ShowResultDiceInfo();
  void ShowResultCoinWin(std::int64_t coin);

  // The money labels.
  void UpdateTextTotalCoin(std::int64_t coin);
  void UpdateTxtCoinWin(std::int64_t coin);
  void UpdateTxtCoinBet(std::int64_t coin);
  void UpdateTxtCoinPhinh(std::int64_t coin);

  // Chips and pages.
  void ChooseCoinPhinh(int index);
  void ClearCoinPhinh();
  /// Fixed requests for trying the server: the bet range 2, and the bets of the running round.
  void TestButtonRequest();
  void testRequestInfoBest();
  void ButtonClickCuocChinhPhu();
  void ChangeImageCuocChinhPhu(int page);

  // Seats and dialogs.
  void UpdateUsersOnTable();
  void ShowDialogError(const std::string& content);
  void ShowDialogErrorLocal(const std::string& content);
  void ShowDialogLoginOtherSesssion();
  void ShowPopupDisconnect();
  void ShowPopupNapXu();
  /// A short notice that goes by itself.
  void ShowNotice(const std::string& text);

  // Chat, the player card and who is online.
  void OnReceivedPublicMessage(const std::string& userName, const std::string& msg);
  void OnChatUserJoinRoom(const std::string& userName);
  void OnChatUserLeaveRoom(const std::string& userName);
  void UpdateChatPanel();
  void OnButtonShowHideChatPanelPressed();
  void ShowUserInfo(const std::string& name, std::int64_t userId, std::int64_t coin, const std::string& level,
                    const std::optional<Picture>& avatar);
  void OnButtonCopyID();
  void AddUserOnlineToDialog(std::int64_t userId, const std::string& userName, std::int64_t coin);
  void RemoveUserOnlineToDialog(std::int64_t userId);
  void ShowDialogUserOnline();

  const TABLE::BettingClock& clock() const { return clock_; }
  GAMES::GamePopupLayer& systemPopups() const;
  GAMES::GamePopupLayer& contentPopups() const;

  std::vector<int> CoinPhinhArray;
  bool keyCuocChinh = false;
  bool isShowedChatPanel = false;
  std::int64_t viaUserID() const { return card_.shown(); }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void OnLateUpdate() override;

  void Roll(std::string_view path, std::int64_t coin);
  Task ResultBanner(int sum, std::string verdict);

  Node& Hud() const;
  TABLE::BettingClock clock_;
  TABLE::AccumulatingStake stake_;
  TABLE::RichestFirst seating_;
  TABLE::RoomChat chatTransport_;
  // Every sender's name in yellow, the player's own too.
  TABLE::TableChatPanel chat_{chatTransport_,
                              {"key_taixiu_chat_joined", "key_taixiu_chat_left"},
                              {.ownColour = "yellow", .otherColour = "yellow"}};
  TABLE::PlayerCard card_;
  TABLE::UsersOnline listUserOnline;
  int lastShown_ = -1;
};

}  // namespace ZUVI::XARN::TaiXiu
