// What a card game tells the room shell, and what the shell tells the game. Everything that is not the game's own
// (lobby, tables, seats, chat, emoticons, popups, resume) is the shell's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/cards/kit/card_room_profile.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::CARDS {

class CardRoom;

class CardGame {
 public:
  virtual ~CardGame() = default;

  virtual const CardRoomProfile& Profile() const = 0;
  /// Once, when the scene is made: the game's command handlers. The shell has cleared the table of commands.
  virtual void RegisterCommands(CardRoom& room) = 0;

  virtual void OnTableEntered() {}
  virtual void OnTableLeft() {}
  /// The seats were turned so that the own one is at the bottom; cards and boards follow them.
  virtual void OnSeatsPlaced() {}
  /// The room's variables gave the own user a seat; the seats turn to it now or, where the profile says so, later.
  virtual void OnOwnSeatedByRoom() {}
  /// The own user went from watching to a seat while a match runs.
  virtual void OnOwnSeatTaken() {}
  /// A match runs in which the own player takes part: the back key asks before leaving.
  virtual bool InMatch() const = 0;
  /// While the room is enabled: the game's own hub events, such as its mid-game data. The room ends them.
  virtual void Subscribe(CardRoom& room) {}
  /// The adapter's match result, for a profile that takes `ResultEvent::MatchResult`. Once it is shown the game
  /// calls `CardRoom::ResultFinished`.
  virtual void OnResult(const XARN::XarnMathResultInfoContent& result) {}
  /// The match ended with a result that was dropped at the door: the game ends its match without showing anything
  /// or settling any coins, and the room then goes on as after a result shown.
  virtual void OnResultDropped() {}
  /// The whole "recodt" text after a resumed session.
  virtual void OnReconnectData(const std::string& body) = 0;
  virtual void OnConnectionLost() {}
  /// A user stood up or left during a match.
  virtual void OnPlayerGone(std::int64_t uid) {}
  /// A user stood up to watch; by default the same as leaving.
  virtual void OnPlayerStoodUp(std::int64_t uid) { OnPlayerGone(uid); }
  /// The countdown of the player with number `pn` ran out; the room has played the time-up sound.
  virtual void OnTurnTimeUp(int pn) {}
  /// The countdown of `pn` reached the profile's `turn.warnAt`; the room has played the warning.
  virtual void OnTurnWarning(int pn) {}
  /// A tapped free seat is asked for only once this holds (say, no cards are being dealt); the room asks again every
  /// half second until then.
  virtual bool MaySitDown() const { return true; }
  /// The server's announcements; a game that shows them its own way returns true, else they run in the ticker.
  virtual bool OnBroadcast(const std::vector<XARN::XarnBroadCastDataDetails>& lines) { return false; }
  /// The own player reached a new level; the room's popup, when the profile has one, is already open.
  virtual void OnLevelUp(const XARN::XarnNotifyUserLevelUpContent& level) {}
};

}  // namespace ZUVI::CARDS
