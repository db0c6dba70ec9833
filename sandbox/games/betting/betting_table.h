// A betting table of the Xarn server. Every round: the start with the digest that commits its result (2), each bet
// echoed to the whole table (0), the key (3), the end result ("em"), and a pause for the clients to stage it. A game
// derives its table and says what is drawn, what a bet pays and what its records carry.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/xarn/game.h"

namespace ZUVI::sandbox {

struct TableBet {
  int cid = 0;
  std::int64_t bco = 0;
};
BOOST_DESCRIBE_STRUCT(TableBet, (), (cid, bco))

struct BetRange {
  int brid = 0;
  std::int64_t brmc = 0;  ///< The smallest stake.
  std::int64_t brxc = 0;  ///< The most that one player may bet in a round.
  std::string brn;
};

/// What command 21 carries: the chip tapped, a range by its id, or a range by its place in the list, from 1.
enum class RangeChoice { Chip, RangeId, RangePosition };

struct BettingRules {
  std::vector<int> chips;  ///< What the bots stake, and what command 21 may name as a chip.
  std::vector<BetRange> ranges{};
  RangeChoice choice = RangeChoice::Chip;
  int bettingSeconds = 20;
  double closeBefore = 2;        ///< Bets that come later are refused.
  double overtime = 0;           ///< The round takes bets this long past the seconds it announces.
  double keyBefore = 0;          ///< Command 3 goes this long before "em"; 0 sends both at once.
  double pauseAfterResult = 12;  ///< The clients' staging, from "em" to the next start.
  bool lossAsZero = false;       ///< A loser's result is sent as 0 rather than as the coins lost.
  std::int64_t maxStake = 2'147'483'647;
};

/// The room's options that control commands change while it runs.
struct BettingSettings {
  int bettingSeconds = 0;  ///< 0 keeps the rules' time.
  int closedBets = 0;      ///< Bets that came while betting was closed, refused.
  bool botsBet = true;
  /// Rounds settled, and the players of them, present or gone, whose coins did not end as the round's bets pay.
  int audited = 0;
  int wrong = 0;
};

class BettingTable : public XarnRoom {
 public:
  BettingTable(XarnGame& game, RoomSetup setup, BettingRules rules, BettingSettings& settings);

  void OnOpen() override;
  void OnJoin(XarnPlayer& player) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;

  /// Settles the round that takes bets, if any, and starts the next at once.
  void StartNow();
  /// Closes the bets of this round and settles it now.
  void CloseNow();
  /// The first bot at the table bets `coins` on `spot`, as a player would.
  void BotBet(int spot, std::int64_t coins);
  /// A bot that has bet in this round, else any bot, leaves the table; its bets stay and are settled.
  void BotLeaves();
  std::int64_t Staked(std::int64_t user) const;
  bool betting() const { return betting_; }
  const BettingRules& rules() const { return rules_; }

 protected:
  struct Placed {
    XarnPlayer* player;  ///< Players outlive the room, so one who left is still paid.
    TableBet bet;
  };

  /// The round's outcome, scripted or drawn; before the digest is made.
  virtual void Draw() = 0;
  /// What the digest commits to, beside the key.
  virtual std::string Committed() const = 0;
  virtual bool IsSpot(int cid) const = 0;
  /// The spots a bot may bet on.
  virtual std::vector<int> Spots() const = 0;
  /// What comes back to the bettor for `bet`: 0 when it loses, its stake when it is returned, more when it wins.
  virtual std::int64_t Credit(const TableBet& bet) const = 0;
  /// Command 3, with the key.
  virtual json::Object KeyRecord() const = 0;
  /// What follows the players in the end result: the parts after the first "#".
  virtual std::string ResultParts() const = 0;
  /// The amount that a settled bet shows in the end result; the stake unless the game says otherwise.
  virtual std::int64_t ShownBet(const TableBet& bet, std::int64_t credit) const { return bet.bco; }
  /// The round has been settled and its end result sent.
  virtual void OnSettled() {}
  /// Further keys of the table data that a joining player receives.
  virtual void AddGameData(json::Object& data) const {}

  const std::vector<Placed>& bets() const { return bets_; }
  const std::string& key() const { return key_; }
  const std::string& digest() const { return digest_; }
  double Remaining() const;

 private:
  void GiveBotsFaces();
  void Start();
  void BotsBet(int seconds);
  void TakeBet(XarnPlayer& player, const TableBet& bet);
  void Choose(XarnPlayer& player, int value);
  const BetRange* RangeOf(const XarnPlayer& player) const;
  json::Value BetList() const;
  json::Array RangeList() const;
  /// `staged` false sends the end result at once, also where the key goes ahead of it.
  void Settle(bool staged = true);
  void EndResult();

  BettingRules rules_;
  BettingSettings& settings_;
  std::vector<Placed> bets_;
  std::map<std::int64_t, int> chosen_;  ///< Each player's range, by its index in the rules.
  /// Each bettor's coins before the round's first bet, to check the settlement against.
  std::map<XarnPlayer*, std::int64_t> before_;
  std::string key_;
  std::string digest_;
  bool betting_ = false;
  double closesAt_ = 0;
};

/// A betting game, with the controls that every one has: "NAME seconds", "NAME bots", "NAME start" and "NAME close",
/// and the bots' faces.
class BettingGame : public XarnGame {
 public:
  BettingGame(Sandbox& sandbox, XarnGameInfo info, std::string_view name);

  BettingSettings settings;
};

/// The separators of the end result cannot be part of a name there.
std::string ResultName(std::string name);

}  // namespace ZUVI::sandbox
