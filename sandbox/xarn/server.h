// The Xarn server: its games, its players and their sessions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sandbox/core/sandbox.h"
#include "sandbox/xarn/game.h"
#include "xarn/protocol/frame.h"

namespace ZUVI::sandbox {

class XarnServer : public Feature {
 public:
  /// How long a dropped player keeps the seat.
  static constexpr double kResumeSeconds = 60;

  explicit XarnServer(Sandbox& sandbox);

  /// By id. Complete once the sandbox has started, so read it when a request comes and not in a constructor.
  std::vector<XarnGameInfo> Games() const;
  bool HasGame(int id) const { return games_.contains(id); }
  /// What the hosted game `id` pays as its own jackpots, if it keeps any.
  std::optional<std::array<std::int64_t, 4>> JackpotsOf(int id) const {
    return games_.contains(id) ? games_.at(id)->Jackpots() : std::nullopt;
  }
  std::uint16_t port() const { return link_.port(); }
  /// What a login must show as its flash variables. The portal hands it out.
  std::string IssueTicket(UserId user);

  /// The player whom control commands act on: the last to log in. Throws `CommandError` when there is none.
  XarnPlayer& Current() const;
  /// Null unless the player is in a game.
  XarnPlayer* FindPlayer(std::int64_t id) const;
  /// Any player the server has seen, in a game or gone back to the portal: whom a match settles with.
  XarnPlayer* KnownPlayer(std::int64_t id) const;
  /// It is in no room yet.
  XarnPlayer& NewBot();
  bool botsJoin() const { return botsJoin_; }

  void Register(XarnGame& game) { games_[game.info().id] = &game; }
  int NextRoomId() { return ++lastRoomId_; }

 private:
  void Receive(Connection& connection, std::span<const std::uint8_t> bytes);
  void OnSystem(Connection& connection, std::uint8_t request, const json::Value& body);
  void Login(Connection& connection, const json::Value& body);
  void Resume(Connection& connection, const json::Value& body);
  void OnClose(const Connection& connection);
  void Bind(XarnPlayer& player, Connection& connection);
  void EndSession(XarnPlayer& player);
  XarnPlayer* PlayerOn(const Connection& connection) const;
  void AddFaultCommands();
  void AddRoomCommands();
  void AddFloodCommands();
  void AddLedgerCommands();
  /// Of humans' wallets and bots' purses, and of what the tables hold apart from them.
  std::int64_t CoinsDrift() const;
  std::int64_t HeldAtTables() const;

  Link& link_;
  std::map<int, XarnGame*> games_;
  std::map<std::int64_t, std::unique_ptr<XarnPlayer>> players_;
  AmountFaults amountFaults_;
  std::map<UserId, TimerId> expiries_;
  XarnPlayer* current_ = nullptr;
  int lastRoomId_ = 0;
  int botCount_ = 0;
  std::map<std::int64_t, std::int64_t> coinsMark_;
  /// What the tables held at the mark.
  std::int64_t heldMark_ = 0;
  /// What each player had when the server first saw him.
  std::map<std::int64_t, std::int64_t> firstCoins_;
  bool botsJoin_ = true;
  std::optional<std::string> loginRefusal_;
  bool refuseResume_ = false;
};

}  // namespace ZUVI::sandbox
