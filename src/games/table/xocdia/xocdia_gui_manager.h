// The coin bowl's table as the player sees it. Its betting side: the bet range, the stake and chips, bets on the six
// gates, every accepted bet as sums and flying chips, the player's coins, the round's reset and the payout. Its
// social side (xocdia_gui_social.cpp): the seats, the player card, the chat, the strip of past results, the menu and
// the round's texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/table/kit/bet_gate.h"
#include "games/table/kit/chat_transport.h"
#include "games/table/kit/chip_layer.h"
#include "games/table/kit/player_card.h"
#include "games/table/kit/round_statistics.h"
#include "games/table/kit/sound_switch.h"
#include "games/table/kit/table_chat.h"
#include "games/table/kit/table_seat.h"
#include "games/table/xocdia/rules/xocdia_rules.h"

namespace ZUVI::XARN::XOCDIA {

/// The panel of one seat at the table.
class XocDiaUserInfo : public TABLE::TableSeat {
 public:
  void InitUserData(std::int64_t userID);
  void RemoveUser();
  /// Counts to the coins that the adapter knows of the user now.
  void UpdateUserCoin();

 private:
  void OnCreated() override;
};

class XocDiaGUIManager : public SingletonBehaviour<XocDiaGUIManager> {
 public:
  static constexpr std::size_t kMostChatLines = 51;
  static constexpr std::size_t kStripMarkers = 25;

  // The bet range.
  void ShowPopupSelectMaxBet();
  void UpdateMaxBetValue();
  void onToggleChangeValue(int index);
  void onButtonOkSelectMaxBetClicked();

  // The stake and bets.
  void onInCreaseCoinBetClicked(int index);
  void onDeleteBetClicked();
  void UpdateBetCoin();
  void onBetButtonClicked(int itemType);
  void UserBetCoin(int itemType);
  void UpdateUserCoinBet(int cid, std::int64_t coin, std::int64_t uid);
  void UpdateUserBetWithUserId(std::int64_t userID);

  // Coins.
  void UpdateTotalBetCoin();
  void UpdateUserCoin();
  void ShowNottifi(const std::string& msg);
  void Notify(const std::string& text, int repeat);

  // The round.
  void ResetAllBetButton();
  void ResetAllBetValue();
  void ResetAllValueToStartNewRound();
  void GetAllCoinInTable();
  void RemoveAllCoin();
  void PayCoin(int item, std::int64_t coin, std::int64_t userID);
  void ShowResultCoin(std::int64_t coin, std::int64_t userID);

  // Seats and the player card.
  void AddUserToTable(std::int64_t userID);
  void RemoveUseFromTable(std::int64_t userID);
  int ReturnUserIndex(std::int64_t userId) const;
  std::vector<std::int64_t> SeatedUsers() const;
  void onButtonUserInfoClicked(int index);
  void onButtonCopyUserIdClicked();
  void onClosePopupUserInfoClicked();

  // Chat, the strip, the menu.
  void OnUpdateChatPanel();
  void OnReceivedPublicMessage(const std::string& username, const std::string& msg);
  void onButtonShowHideChatClicked();
  void UpdateEvenAndOdd(int redCount);
  void onButtonShowHideEvenAndOddClicked();
  void onButtonMenuClicked();
  void onButtonSoundClicked();
  void onButtonGuide();
  void onButtonBackToDuvEzClicked();
  void onShowPopupUserOnlineClicked();
  void onShowPopupHistoryClicked();
  void onHidePopupUserOnlineClicked();
  void onHidePopupHistoryClicked();

  // The round's texts.
  void UpdateMd5Text(const std::string& content);
  void UpdateKeyText(const std::string& content);
  void UpdateRoomValue(float time);

  std::string Amount(std::int64_t coin) const;

  std::vector<int> betCoinArray;
  std::int64_t betCoin = 0;
  std::int64_t totalBetCoin = 0;
  std::int64_t maxBet = 0;
  std::int64_t minBet = 0;
  int currentBetRange = 0;
  bool isShowSelectBetRange = false;
  std::string roomName;
  std::array<std::int64_t, kItems> currentUserBetCoinArr{};
  std::array<std::int64_t, kItems> AllUserBetCoinArr{};
  int bet_rate = 1;
  std::int64_t currentBetCoin = 0;
  std::vector<Ref<XocDiaUserInfo>> arrUserInfo;
  bool isShowedChatPanel = false;
  bool isShowMenu = false;
  bool isShowUserOnline = false;
  bool isShowHistory = false;
  bool isShowUserInfo = false;
  bool isShowedEvenAndOddPanel = false;
  int evenCount = 0;
  int oddCount = 0;

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  Task StartUp();
  void BindControls();

  Node& Canvas() const;
  Node& Gate(int g) const;
  Node& Chip(const TABLE::ChipPiece& piece, Node& from);
  Node& SeatOrBank(std::int64_t userID) const;
  void PlayBetSound(std::int64_t coin);
  void CountText(std::string_view path, std::int64_t to, double duration, double delay = 0);
  void ShowStrip();

  TABLE::TickChecked gate_;
  TABLE::GreedyUnits chips_;
  TABLE::RoomChat chatTransport_;
  TABLE::TableChatPanel chat_{chatTransport_, {}};
  TABLE::PlayerCard card_;
  /// The table keeps its own switch in the store; none stored means sound on.
  TABLE::SoundSwitch sound_{{.owner = GAMES::SoundOwner::Store, .unset = true}};
  /// The red counts of the rounds seen, newest last.
  TABLE::LocalRecord<int> strip_{kStripMarkers};
};

}  // namespace ZUVI::XARN::XOCDIA
