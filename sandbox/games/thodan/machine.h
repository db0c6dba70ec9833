// ThoDan's server side, with no network in sight: wins by ways under the column rule, the star meter that the star
// symbols fill, free spins from three scatters, and the statue board that a full meter opens. The slot-machine base
// feeds it requests, pays the jackpots and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/thodan/rules/thodan_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between logins.
struct ThoDanSaved {
  int fs = 0;               ///< Free spins left.
  std::int64_t bm = 0;      ///< The series' total bet...
  int level = 1;            ///< ...at this column level, from 1.
  int migp = 0;             ///< Stars on the meter.
  std::int64_t micoin = 0;  ///< Coins the meter has gathered.
  std::int64_t stake = 0;   ///< The bet that filled the meter: a series won on the board plays it.
  int stakeLevel = 1;
  bool board = false;  ///< The statue board is open.
  std::vector<std::string> cells;
  int column = XARN::THODAN::kStatueColumn, row = XARN::THODAN::kStatueRow;
  int picks = 0;
  std::int64_t boardCoins = 0;
  int boardSpins = 0;
};
BOOST_DESCRIBE_STRUCT(ThoDanSaved, (),
                      (fs, bm, level, migp, micoin, stake, stakeLevel, board, cells, column, row, picks, boardCoins,
                       boardSpins))

enum class ThoDanOutcome { Any, Lose, Ways, Big, Scatter, Stars, Jackpot };

class ThoDanMachine {
 public:
  static constexpr std::array<std::int64_t, 4> kTierBets{500, 5'000, 25'000, 100'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{50'000, 250'000, 1'200'000, 6'000'000};
  static constexpr int kMeterMax = 10;
  static constexpr int kMovingPicks = 3;  ///< The statue walks this many times; the next pick ends the board.
  static constexpr int kSpinsPerCatcher = 3;

  struct Spin {
    XARN::THODAN::ThoDanSpinSlotResultContent result;
    std::int64_t debit = 0;
    std::int64_t total = 0;
    bool jackpot = false;
    int freeSpinsWon = 0;
    std::string refused;
  };
  Spin Play(ThoDanSaved& saved, std::int64_t bm, int level, Random& random, ThoDanOutcome outcome) const;

  /// The statue board, when the meter is full: nothing otherwise.
  /// `layout` 0 mixes coins and dream catchers; 1 lays coins, 2 dream catchers on every cell.
  std::optional<XARN::THODAN::ThoDanStartMiniGameResultContent> OpenBoard(ThoDanSaved& saved, Random& random,
                                                                          int layout = 0) const;
  /// One pick: the statue steps where the board lets it and takes what lies there. Nothing with no board open or a
  /// button that is not one of the three.
  std::optional<XARN::THODAN::ThoDanChooseItemMiniGameResultContent> Pick(ThoDanSaved& saved, int button,
                                                                          Random& random) const;

 private:
  SLOTS::Board Shape(ThoDanOutcome outcome, Random& random) const;
};

}  // namespace ZUVI::sandbox
