// A room of the Xarn server. A game derives its table or machine from it and overrides what it needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "sandbox/xarn/player.h"

namespace ZUVI::sandbox {

struct RoomSetup {
  std::int64_t bet = 0;
  std::string rules{};
  int turnSeconds = 15;
  bool solo = false;  ///< Two seats only.
  int bots = 0;       ///< Seated when the room opens.
};

class XarnRoom {
 public:
  XarnRoom(XarnGame& game, RoomSetup setup);
  virtual ~XarnRoom() = default;

  XarnGame& game() const { return game_; }
  int id() const { return id_; }
  const RoomSetup& setup() const { return setup_; }
  std::int64_t matchId() const { return matchId_; }
  bool IsPlayRoom() const;
  int SeatCount() const;

  /// Players and spectators, in the order they came.
  const std::vector<XarnPlayer*>& members() const { return members_; }
  /// In the order of their seats.
  std::vector<XarnPlayer*> Seated() const;
  XarnPlayer* At(int seat) const;
  /// The lowest one, or 0.
  int FreeSeat() const;
  /// The seated human who came first, else a seated bot, else null.
  XarnPlayer* owner() const { return owner_; }
  bool HasHumans() const;

  // To every member.
  void SendEvent(std::uint8_t event, const json::Value& body) const;
  void Push(std::string_view key, const json::Value& parameters = json::Object()) const;
  void Answer(int cmd, const json::Value& parameters = json::Object()) const;
  /// A line of room chat on the system channel.
  void Say(const XarnPlayer& sender, std::string_view text) const;
  /// Moves on to a new match id, and publishes it with the table's bet (a slot room leaves the bet out).
  void NextMatch(bool withBet = true);

  /// Takes the player from wherever it is to a free seat, or with seat 0 among the spectators.
  void Admit(XarnPlayer& player, int seat);
  void Remove(XarnPlayer& player, bool lost = false);
  void StandUp(XarnPlayer& player);
  /// Null when that seat, or with -1 every seat, is taken.
  XarnPlayer* AddBot(int seat = -1);

  /// The positional room record, alone and with the users.
  json::Array Record() const;
  json::Value RecordWithUsers() const;

  /// The room and its first bots are in place.
  virtual void OnOpen() {}
  /// The player has been told of the room: the moment for "gd", or for a machine's first answer.
  virtual void OnJoin(XarnPlayer& player) {}
  /// After `OnJoin`, or when a spectator takes a seat.
  virtual void OnSit(XarnPlayer& player) {}
  /// The player has given up `seat`, by standing up or leaving.
  virtual void OnStand(XarnPlayer& player, int seat) {}
  virtual void OnLeave(XarnPlayer& player) {}
  /// A game's request: "g". The default complains.
  virtual void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters);
  /// The owner's "rsg". The default asks everyone to confirm.
  virtual void OnStartRequest(XarnPlayer& player);
  /// "resg".
  virtual void OnStartConfirm(XarnPlayer& player) {}
  /// "gecr": the player's client has finished showing the result.
  virtual void OnEndMatch(XarnPlayer& player) {}
  /// After a resumed session, and for "ggd". The users have been sent again; this is the moment for "recodt".
  virtual void OnRestore(XarnPlayer& player) {}
  /// The coins that the table holds apart from the wallets, such as the money brought to it and a running hand's bets.
  virtual std::int64_t HeldCoins() const { return 0; }

 protected:
  Timers timers;
  Random random;

 private:
  void SeatsChanged();
  void PublishVariables() const;
  void Announce(std::uint8_t event, const XarnPlayer& player) const;
  void CallForBot();
  json::Array Variables() const;
  std::int64_t OwnerId() const { return owner_ ? owner_->id : -1; }

  XarnGame& game_;
  RoomSetup setup_;
  int id_;
  std::int64_t matchId_ = 0;
  std::vector<XarnPlayer*> members_;
  XarnPlayer* owner_ = nullptr;
  Timers housekeeping_;
};

}  // namespace ZUVI::sandbox
