// LockItLink's server side, with no network in sight: the reel strips, wins by ways, free spins from scatters, the
// jackpot symbols, and the hold-and-respin round that six hearts open. The slot-machine base feeds it requests, pays
// the jackpots and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/random.h"
#include "games/slots/lockitlink/rules/lockitlink_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between spins and logins.
struct LockItLinkSaved {
  int fs = 0;           ///< Free spins owed.
  std::int64_t bm = 0;  ///< The last spin's bet amount; a free run keeps it.
  int bonus = 0;        ///< 0 none, 1 won and waiting to open, 2 open.
  std::int64_t bonusBet = 0;
  std::vector<int> locked;  ///< The round's ids, reel after reel; 0 an open cell.
  std::vector<int> values;  ///< Their values, in stakes.
  int respins = 0;
  int respun = 0;         ///< Respins played so far.
  bool scripted = false;  ///< The round that a journey asked for: one heart on its first respin, none after.
};
BOOST_DESCRIBE_STRUCT(LockItLinkSaved, (), (fs, bm, bonus, bonusBet, locked, values, respins, respun, scripted))

enum class LockItLinkOutcome { Any, Lose, Group, Big, Bonus, Scatter, Jackpot, Malformed };

class LockItLinkMachine {
 public:
  static constexpr std::array<std::int64_t, 4> kTierBets{250, 2'500, 5'000, 25'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{50'000, 500'000, 2'000'000, 10'000'000};
  static constexpr int kFreeSpins = 8;
  static constexpr int kRespins = 3;
  static constexpr int kHeartsToOpen = 6;

  struct Spin {
    XARN::LOCKITLINK::LockItLinkSpinResultContent result;
    std::string refused;     ///< Why it is not played: nothing is taken or paid.
    bool complaint = false;  ///< A request that no client of the machine sends.
    std::int64_t debit = 0;  ///< Nothing for a free spin.
    bool paid = false;       ///< New money, which feeds the jackpots.
    bool jackpot = false;
    int freeSpinsWon = 0;
  };

  /// A spin of bet amount `bm`, which must be one of the list: free while some are owed.
  Spin Play(LockItLinkSaved& saved, std::int64_t bm, Random& random,
            LockItLinkOutcome outcome = LockItLinkOutcome::Any) const;
  /// The round that six hearts won, opened with them. Nothing unless one waits.
  std::optional<XARN::LOCKITLINK::LockItLinkBonusStartContent> OpenBonus(LockItLinkSaved& saved) const;
  /// One respin of the open round; the last one pays what its hearts hold. Nothing when no round is open.
  std::optional<XARN::LOCKITLINK::LockItLinkRespinContent> Respin(LockItLinkSaved& saved, Random& random) const;
  /// What an open round pays now: its values times the stake.
  static std::int64_t RoundWin(const LockItLinkSaved& saved);
  static const std::vector<std::vector<int>>& Strips();

 private:
  SLOTS::Board Shape(LockItLinkOutcome outcome, Random& random) const;
};

}  // namespace ZUVI::sandbox
