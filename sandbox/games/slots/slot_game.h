// A slot machine on the sandbox's Xarn server: what every machine does around its own rules. Each player keeps a saved
// state between logins; a spin is debited before it is played and its win credited after, with the coins pushed; the
// jackpots grow with the stakes, the player's and other players', are pushed after every spin and as they grow, and are
// paid when a machine says so; big wins go to everyone's winners' feed; and a journey can script the next outcome, add
// a line to the feed or leave spins unanswered. A machine is a profile (`SlotGameProfile`) and the few answers of its
// own (`SlotMachine`).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/random.h"
#include "games/slots/kit/rules/records.h"
#include "sandbox/xarn/game.h"

namespace ZUVI::sandbox {

struct SlotGameProfile {
  int id = 0;  ///< The game's `XarnGameType`.
  std::string title;
  std::string key;  ///< The folder name: saved state, control commands and the random stream go by it.
  int spinCmd = SLOTS::LineSlotCmd::kSpin;  ///< 0 for a game without spins, which answers all its commands itself.
  int resultCmd = SLOTS::LineSlotCmd::kSpinResult;
  int honourCmd = SLOTS::LineSlotCmd::kHonour;  ///< 0: the machine has no winners' feed.
  /// The least total bet of each jackpot tier (mini, minor, major, grand); empty for a machine without jackpots.
  std::vector<std::int64_t> tierBets;
  std::array<std::int64_t, 4> jackpotSeeds{};
  std::array<int, 4> jackpotShares{};  ///< What each stake adds to each tier, in ten thousandths.
  /// The tier at each place of the jackpots pushed to the client; a machine may read them in an order of its own.
  std::array<int, 4> jackpotOrder{0, 1, 2, 3};
  /// The outcomes that `KEY next` may force; the first is "any".
  std::vector<std::string> outcomes{"any"};
  /// Wins of this many total bets go to the feed as medium, and of `largeWin` as large.
  int mediumWin = 10;
  int largeWin = 50;
};

/// One spin as the machine played it, or refused it.
struct SlotSpin {
  std::string refused;        ///< The player's text when the spin is refused: nothing is taken or paid.
  json::Value answer;         ///< The result record.
  std::int64_t debit = 0;     ///< Taken before the answer: nothing during free spins.
  std::int64_t won = 0;       ///< Credited after it.
  int jackpotTier = -1;       ///< The tier that this spin won, paid on top.
  std::int64_t stake = 0;     ///< The total bet, for the winners' feed and the jackpots.
  bool feedsJackpots = true;  ///< A free spin's stake is no new money.
};

class SlotGame : public XarnGame {
 public:
  SlotGame(Sandbox& sandbox, SlotGameProfile profile);

  const SlotGameProfile& profile() const { return profile_; }
  std::optional<std::array<std::int64_t, 4>> Jackpots() const override;
  /// The highest tier that `total` plays for, or -1.
  int TierOf(std::int64_t total) const;
  Random& random() { return random_; }

  /// The player's saved state under the machine's key; a default one when none is kept or it cannot be read.
  template <class Saved>
  Saved Load(UserId player) const {
    const std::optional<std::string> text = LoadText(player);
    return text ? json::Parse<Saved>(*text).value_or(Saved{}) : Saved{};
  }
  template <class Saved>
  void Store(UserId player, const Saved& saved) const {
    StoreText(player, json::Serialize(saved));
  }
  /// The player whom control commands act on.
  UserId Current() const;

  /// A line of everyone's winners' feed.
  void Honour(const SLOTS::HonourContent& line) const;
  /// A bonus round's win: credited, the coins pushed, and the feed told.
  void PayBonus(XarnPlayer& player, std::int64_t coins) const;
  /// A free series won by a spin, in the winners' feed with what that spin won.
  void HonourFreeSpins(const XarnPlayer& player, std::int64_t won, int spins) const;
  /// The outcome that a journey forced for the next spin, taken: "any" once taken.
  std::string TakeOutcome();
  /// The count that came with the outcome last taken, or 0.
  int TakenCount() const { return takenCount_; }

  // What the machine itself answers.
  /// Called once the player is in its room: the first info, and what else the machine tells on entry.
  virtual void OnEnter(XarnPlayer& player) = 0;
  /// Plays the spin, or refuses it. The coins have not been touched yet.
  virtual SlotSpin Play(XarnPlayer& player, const json::Value& request, const std::string& outcome) = 0;
  /// The player has left the machine: logged out, signed in again, or gone with a link that never came back. What the
  /// machine cannot tell at the next entry is settled here.
  virtual void OnLeave(XarnPlayer& /*player*/) {}
  /// A feature that the first info cannot carry, left open, played out as the player's picks would have ended it and
  /// closed in the saved state: what it wins, or 0 when none is open. Paid at the leave, and at the next entry for
  /// one left when the sandbox stopped under the player.
  virtual std::int64_t PlayOut(UserId /*player*/) { return 0; }
  /// Any other command of the machine. The default refuses it.
  virtual void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters);
  /// The jackpot a spin has won, told in its own result where the machine's records carry it; paid all the same.
  virtual void TellJackpot(json::Value& /*answer*/, std::int64_t /*jackpot*/) const {}

  /// Everything around a spin: silence, the outcome, the wallet, jackpots, the answer, the feed.
  void Spin(XarnPlayer& player, const json::Value& request);
  void PushJackpots(const XarnPlayer& player) const;
  void PushTiers(const XarnPlayer& player) const;

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override;
  std::optional<std::string> LoadText(UserId player) const;
  void StoreText(UserId player, const std::string& text) const;

  /// Other players' stakes: each tier takes its share of its own draws, so that no two tiers move alike.
  void FeedJackpots();
  /// The jackpots in the order that the machine reads them.
  json::Object JackpotList() const;

  SlotGameProfile profile_;
  Random random_;
  Random feed_;
  std::array<std::int64_t, 4> jackpots_{};
  std::string next_ = "any";
  int nextCount_ = 0;
  int takenCount_ = 0;
  bool silent_ = false;
  double late_ = 0;  ///< The next spin's answer waits this long.
  std::int64_t lastWon_ = 0;
};

}  // namespace ZUVI::sandbox
