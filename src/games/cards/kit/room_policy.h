// The profile's choices as the room applies them, with no scene in sight: who gets the start button, which chat line
// the guard holds back, what a new table sends, and what takes the player back to the lobby.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "games/cards/kit/card_room_profile.h"
#include "games/common/chat_log.h"

namespace ZUVI::CARDS {

/// The table as the start button sees it.
struct StartState {
  bool playing = false;
  bool ownsTable = false;  ///< The own user is the table's owner.
  bool isDealer = false;   ///< The server named the own user its dealer.
  int seated = 0;          ///< Users seated at the table.
  /// A result has named who starts the next match (`du`), and whether that is the own user.
  bool resultNamed = false;
  bool namedByResult = false;
};

class RoomPolicy {
 public:
  /// Keeps a copy of the profile; its lists stay the game's own.
  explicit RoomPolicy(const CardRoomProfile& profile) : profile_(profile), guard_(profile.chat.spamRepeat) {}

  const CardRoomProfile& profile() const { return profile_; }

  bool ShowsStartButton(const StartState& table) const;

  /// A line the own player typed: false when the guard holds it back, and the room shows its notice instead. Before
  /// sending, a line the same as the last one typed is held back however often it comes.
  bool MaySend(std::int64_t ownUid, std::string_view text);
  /// A line that arrived: true when it shows as the guard's notice instead.
  bool IsSpamOnReceipt(std::int64_t sender, bool own, std::string_view text);
  /// Any line that arrived, from anyone, for the guard against the last line received.
  void Heard(std::string_view text) { lastReceived_ = text; }
  /// Before sending, a line is held back for what was typed last, or for what arrived last.
  bool GuardsBeforeSending() const {
    return profile_.chatGuard == ChatGuard::BeforeSending || profile_.chatGuard == ChatGuard::LastReceived;
  }
  /// The sender left: his run of lines starts again.
  void Forget(std::int64_t sender) { guard_.Forget(sender); }

  /// The rule text that rule choice `choice` sends; "" when the game has no rules.
  std::string RuleText(int choice) const;
  /// The bet at `index` of the list, the last one for an index beyond it; 0 for no list.
  std::int64_t Bet(int index) const;
  /// One against one only where the game offers it.
  bool Solo(bool chosen) const { return profile_.table.solo && profile_.table.checkedRule.empty() && chosen; }

  /// A resumed session's room data lists the own user without a place: whether he goes back to the lobby. He does
  /// when the table still shows him seated, and where the profile says so also when it shows him nowhere.
  bool LeavesUnseated(bool seatShown, bool inLobby) const {
    return !inLobby && (seatShown || profile_.lobbyReturn.onResumeUnseated);
  }

  /// The seat's place at the table: the own seat at the bottom, the others round in turn.
  int Place(int seat, int ownSeat) const;

 private:
  CardRoomProfile profile_;
  GAMES::RepeatGuard guard_;
  std::string lastTyped_;
  std::string lastReceived_;
};

}  // namespace ZUVI::CARDS
