// The card room's own popups on its second layer: a new table's settings, the list of lobby users to invite to the
// table, a received invitation, and another player's profile.
#pragma once

#include <cstdint>
#include <optional>

#include "games/cards/kit/card_room_profile.h"
#include "games/common/popup_layer.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::CARDS {

class CardRoom;

class CardRoomPopups {
 public:
  /// `layer` holds the popups CreateTable, RoomInvite, ConfirmInvite and UserInfo.
  void Bind(CardRoom& room, GAMES::GamePopupLayer& layer);

  /// In invite mode the popup invites `uid` to a new table with its settings instead of creating one.
  void ShowCreateTable(std::optional<std::int64_t> uid = std::nullopt);
  void SetInvitePosition(int seat) { invitePos_ = seat; }
  void ShowRoomInvite(const XARN::XarnGetAllUserLobbyContent& content);
  void ShowInvitation(const XARN::XarnInviteContent& invitation);
  /// `fromLobbyList` offers the invitation to a new table.
  void ShowUserInfo(std::int64_t uid, bool fromLobbyList);
  void Close() { layer_->Close(); }

 private:
  std::string RuleText() const;
  std::int64_t Bet() const;
  void CreateTable();
  void InviteToNewTable();
  void Accept();
  /// Closes the invitation, answering the inviter when the profile says so.
  void Decline();
  void Answer(bool accept);
  /// The message that an invitation went to `uid`, when the profile says so.
  void TellSent(std::int64_t uid);
  /// What the profile shows for an invitation or an answer that went out while the adapter was offline.
  void SentOffline() const;
  /// The host's profile of `uid`: friendship, flag and VIP badge on the open profile popup.
  void LoadProfile(std::int64_t uid);

  CardRoom* room_ = nullptr;
  GAMES::GamePopupLayer* layer_ = nullptr;
  int bet_ = 0;
  int time_ = 0;
  int rule_ = 1;
  bool solo_ = false;  ///< The check beside the bet: one against one, or the profile's checked rule.
  std::int64_t userIdToInvite_ = -1;
  int invitePos_ = -1;
  std::int64_t shownUser_ = -1;
  std::int64_t friendId_ = 0;
  XARN::XarnInviteContent invitation_{};
};

}  // namespace ZUVI::CARDS
