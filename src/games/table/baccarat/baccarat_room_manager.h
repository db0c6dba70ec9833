// The card table's controller: the countdown, the digest and the key, the chosen chip and the bets it sends, the
// seats, the table chat and emotions, the start button of the table's owner and the invitations.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "games/common/chat_log.h"
#include "games/table/baccarat/baccarat_popups.h"
#include "games/table/kit/betting_clock.h"
#include "games/table/kit/chat_transport.h"
#include "games/table/kit/seating.h"
#include "games/table/kit/table_chat.h"
#include "games/table/kit/table_seat.h"

namespace ZUVI {
class Markup;
}
namespace ZUVI::XARN::Baccarat {

struct BaccaratSoundFxManager {
  static void Play(std::string_view sound);
};

/// One seat of the table: the kit's seat, with the table owner's mark and the emotions.
class BaccaratRoomChairInfo : public TABLE::TableSeat {
 public:
  void Read(const Markup& markup);
  void ShowHostIcon(bool show);
  void PlayEmoticon(const std::string& emotion);
  /// An empty seat is not shown and takes no taps.
  void SetShown(bool shown);
  /// The seat's sit-down button, offered to a player who watches.
  void ShowButtonJoinChair(bool shown);
  /// Asks the server for this seat, and waits for its answer.
  void ButtonNgoiXuongBan();

  int indexOnTable = 0;
  int posOnRoom = 0;
  /// The position asked for by the sit-down button.
  int realPosOnRoom = 0;

 private:
  void OnCreated() override;
};

class BaccaratRoomManager : public SingletonBehaviour<BaccaratRoomManager> {
 public:
  void StartCountDownTime(float seconds);
  void StopCountDownTime();
  void UpdateMd5(const std::string& md5);
  void UpdateKey(const std::string& key);
  void OnResponseJoinRoomSuccess(int room);
  void CleanRoom();

  void ChooseBetIndex(int index);
  void Betting(int idBet);
  void UpdateMinMaxBet(std::int64_t min, std::int64_t max);

  void ShowButtonStart();
  void HideButtonStart();
  void ShowInviteUserToPlay();
  /// Another player hosts the table: the player waits for the host's start.
  void ShowWaitStartGame();
  void HideWaitStartGame();
  void ButtonStartGame();

  void CreateChair(const std::string& userName, std::int64_t coin, std::int64_t userId);
  void RemoveChair(std::int64_t userId);
  /// Seats the users of the table: the player first, everyone else in the first free seat after it. Spectators stay
  /// in the room without a seat.
  void SeatUsers();
  void StandUp(std::int64_t userId);
  void SitDown(std::int64_t userId);
  BaccaratRoomChairInfo* SeatOf(std::int64_t userId) const;
  /// The player watches the table: its own seat offers to sit down again.
  bool Watching() const;
  void UpdateCoinAllChair();
  void ShowHostIcons();
  void PlayEmoticon(std::int64_t userId, const std::string& emotion);

  void OnReceivedPublicMessage(int suc, const std::string& username, const std::string& msg);
  void OnChatJoinRoom(const std::string& userName);
  void OnChatLeaveRoom(const std::string& userName);
  void SendChat();
  void ToggleChat();

  void CreteUserInviteLobby();
  /// The emotion picker: opened and closed by its button; an emotion picked goes out and closes it.
  void ToggleEmotions();
  void SendEmotion(int index);
  /// Each seat whose user the settlement names shows what that user won or lost.
  void ShowEffectWinLose();

  int roomID = -1;
  std::int64_t currentCoinBet = 0;
  std::string msgChatBefore;
  std::vector<Ref<BaccaratRoomChairInfo>> listBaccaratRoomChairInfo;

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void OnUpdate() override;
  Node& Hud() const;

  TABLE::SelfFirst seating_;
  std::set<std::int64_t> spectators_;
  TABLE::TableChat chatTransport_;
  TABLE::TableChatPanel chat_{chatTransport_,
                              {"key_Baccarat_joinroom", "key_Baccarat_leaveroom"},
                              {.ownColour = "yellow",
                               .otherColour = "cyan",
                               .countUnread = true,
                               .rules = GAMES::ChatRules{.ownLinesUnread = false}}};
  /// Bets stay open until the count's end; the server closes the round.
  TABLE::BettingClock clock_{TABLE::BettingWindow{.closeAt = 0, .urgentAt = 5}};
  int shownFigure_ = -1;
};

}  // namespace ZUVI::XARN::Baccarat
