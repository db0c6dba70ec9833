// Super777's server side, with no network in sight: reels that land showing one, two or three symbols, the five lines
// paid by their combination, free spins, the jackpot and the ship bonus. The slot-machine base feeds it requests, pays
// the jackpots and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/super777/rules/super777_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between spins and logins.
struct Super777Saved {
  int fs = 0;  ///< Free spins owed.
  std::int64_t bm = 0;
  int lines = 0;
  int bonus = 0;  ///< 0 none, 1 won and waiting to open, 2 open.
  std::int64_t stake = 0;
  std::vector<int> ships;   ///< The gem value under each ship.
  std::vector<int> picked;  ///< 1 for each ship picked.
};
BOOST_DESCRIBE_STRUCT(Super777Saved, (), (fs, bm, lines, bonus, stake, ships, picked))

/// What the next spin must show, by order of a control command.
enum class Super777Outcome { Any, Lose, One, Two, Three, Line, Bars, Big, Free, Bonus, Jackpot, Malformed, Chance };

class Super777Machine {
 public:
  /// The least total bet of each jackpot tier: mini, minor, major, grand.
  static constexpr std::array<std::int64_t, 4> kTierBets{100, 1'000, 5'000, 20'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{50'000, 200'000, 1'000'000, 5'000'000};
  /// The gems' values, red, violet, green, pink: what a kind completed pays, in total bets.
  static constexpr std::array<int, 4> kGemValues{20, 10, 5, 3};
  static constexpr int kFreeSpins = 5;

  struct Spin {
    XARN::SUPER777::Super777SpinSlotResultContent result;
    std::string refused;
    bool complaint = false;
    std::int64_t debit = 0;
    bool paid = false;
    bool jackpot = false;
    int freeSpinsWon = 0;
  };

  Super777Machine();

  /// A spin of `bm` over the first `lines` lines: a free spin while some are owed, at the series' bet.
  Spin Play(Super777Saved& saved, std::int64_t bm, int lines, Random& random,
            Super777Outcome outcome = Super777Outcome::Any, int count = 0) const;
  /// The ships that three bonus symbols won. Nothing unless they wait.
  /// `interleaved` lays the kinds in turn, red, violet, green, pink, so that the ninth pick ends the bonus whichever
  /// it is; otherwise they are shuffled.
  std::optional<XARN::SUPER777::Super777StartMiniGameResultContent> OpenShips(Super777Saved& saved, Random& random,
                                                                              bool interleaved = false) const;
  /// A ship of the open bonus. The bonus ends with the third gem of a kind: that kind's value times the stake is won.
  /// Nothing for a ship picked before, one off the board, or no bonus open.
  std::optional<XARN::SUPER777::Super777ChooseItemMiniGameResultContent> Pick(Super777Saved& saved, int itx) const;

  const std::vector<SLOTS::PayLine>& lines() const { return lines_; }

 private:
  std::vector<std::string> Draw(Random& random, int shown) const;
  std::vector<std::string> Shape(Super777Outcome outcome, Random& random) const;

  std::vector<SLOTS::PayLine> lines_;
};

}  // namespace ZUVI::sandbox
