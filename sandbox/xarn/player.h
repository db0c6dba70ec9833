// Someone on the Xarn server, human or bot, and what can be sent to them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "sandbox/core/link.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/amount_faults.h"

namespace ZUVI::sandbox {

class XarnGame;
class XarnRoom;

/// A player lives as long as the sandbox, so a game may keep a pointer to one who has left.
class XarnPlayer {
 public:
  /// A bot has no wallet, and a purse of its own that is topped up when it runs out. A bot that is an account as well
  /// writes its purse to that account's wallet (`shown`), so that its profile shows what its seat does.
  XarnPlayer(UserId id, Wallet* wallet, Wallet* shown = nullptr) : id(id), wallet_(wallet), shown_(shown) {
    ShowPurse();
  }

  bool IsBot() const { return wallet_ == nullptr; }
  bool IsSeated() const { return seat > 0; }

  // Each change of coins is pushed at once to the player and the player's room.
  std::int64_t Coins() const { return wallet_ ? wallet_->Balance(id) : purse_; }
  /// Takes nothing and returns false when the amount is negative or not covered. The ledger books it under `game`,
  /// or under the game that the player is in.
  [[nodiscard]] bool Debit(std::int64_t amount, std::string_view game = {});
  /// Adds a win or takes a loss, stopping at zero. Returns the change made. The ledger books it as `Debit` does: a
  /// table that settles after its player left names itself.
  std::int64_t Settle(std::int64_t change, std::string_view game = {});
  void PushCoins() const;

  // Sending does nothing for a bot, or while the connection is down.
  void SendEvent(std::uint8_t event, const json::Value& body) const;
  /// An extension command: {"c": key, "p": parameters}.
  void Push(std::string_view key, json::Value parameters = json::Object()) const;
  /// A game's answer: "pm", with `cmd` among its parameters.
  void Answer(int cmd, json::Value parameters = json::Object()) const;
  /// A refusal, said in the player's language.
  void Error(std::string_view text) const;
  /// A sentence of the phrase book in the language of the player's login.
  std::string Say(std::string_view english) const;

  /// The positional user record.
  json::Array Record() const;

  const UserId id;
  std::string name;
  std::string avatar;
  int level = 1;
  XarnGame* game = nullptr;
  XarnRoom* room = nullptr;
  int seat = 0;          ///< From 1; 0 for a spectator.
  std::string language;  ///< What the last login named: "vi".

  std::shared_ptr<Connection> connection;
  std::string sessionToken;
  /// The server's faults of amounts, which spoil what a human is sent; none for a bot.
  AmountFaults* amountFaults = nullptr;

 private:
  static constexpr std::int64_t kBotPurse = 5'000'000;

  std::string LedgerReason() const;
  void ShowPurse() const;

  Wallet* wallet_;
  Wallet* shown_;
  std::int64_t purse_ = kBotPurse + id % 7 * 1'234'500;
};

void SendFrame(Connection& connection, std::uint8_t controller, std::uint8_t request, std::string_view body);
/// Chat goes out with one byte of its UTF-8 in each character.
std::string BytePerCharacter(std::string_view text);

}  // namespace ZUVI::sandbox
