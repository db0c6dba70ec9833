// RongVang's server side, with no network in sight: reels of plain or golden animals by the credit level, wins by
// ways, free spins that collect the dragons landed, and the dragon round that places them and closes the series. The
// slot-machine base feeds it requests, pays the jackpots and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/random.h"
#include "games/slots/rongvang/rules/rongvang_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between logins.
struct RongVangSaved {
  int fs = 0;              ///< Free spins left.
  bool series = false;     ///< A free series runs; it ends only with the dragon round.
  std::int64_t bm = 0;     ///< The series' unit.
  int level = 0;           ///< Its credit level, from 1.
  int dragons = 0;         ///< Dragons landed during the series.
  std::int64_t spins = 0;  ///< Spins ever played here: the first one is the tutorial's.
};
BOOST_DESCRIBE_STRUCT(RongVangSaved, (), (fs, series, bm, level, dragons, spins))

/// What the next spin must show, by order of a control command.
enum class RongVangOutcome { Any, Lose, Ways, Big, Tease, Scatter, Jackpot, Dragons, DragonRound };

class RongVangMachine {
 public:
  /// The least total bet of each jackpot tier: mini, minor, major, grand.
  static constexpr std::array<std::int64_t, 4> kTierBets{800, 3'800, 17'600, 44'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{40'000, 200'000, 1'000'000, 5'000'000};
  /// The most dragons a round places.
  static constexpr int kMostDragons = 5;

  struct Spin {
    XARN::RONGVANG::RongVangSpinSlotResultContent result;
    std::int64_t debit = 0;  ///< Nothing during free spins and the dragon round.
    std::int64_t total = 0;  ///< The credits times the unit.
    bool jackpot = false;    ///< Three bowls or more.
  };

  /// Nothing for a unit or a level that the lists do not hold, or one that differs from a free series'.
  std::optional<Spin> Play(RongVangSaved& saved, std::int64_t bm, int level, Random& random,
                           RongVangOutcome outcome = RongVangOutcome::Any) const;

  /// The free spins that a count of blessings awards.
  static int FreeSpinsFor(int blessings);

 private:
  SLOTS::Board Draw(int level, Random& random) const;
  SLOTS::Board Shape(RongVangOutcome outcome, int level, Random& random) const;
  void Pay(Spin& spin, const SLOTS::Board& board) const;
};

}  // namespace ZUVI::sandbox
