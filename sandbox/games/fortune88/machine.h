// Fortune88's server side, with no network in sight: reels paid by ways at a unit times a credit level, summed free
// series that three reels of scatters start, and the coin board that three wilds grant, whose faces fill rows of three
// until one row is full. The slot-machine base feeds it requests, pays the jackpots and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/random.h"
#include "games/slots/fortune88/rules/fortune88_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between logins.
struct Fortune88Saved {
  int fs = 0;  ///< Free spins left.
  std::int64_t bm = 0;
  int level = 0;
  bool board = false;  ///< The coin board is open.
  std::int64_t micoin = 0;
  std::vector<std::int64_t> mirg;  ///< What each face's full row pays, in units of `micoin`.
  std::vector<int> opened;         ///< Coins turned so far.
  std::array<int, 5> found{};      ///< Finds of each face.
};
BOOST_DESCRIBE_STRUCT(Fortune88Saved, (), (fs, bm, level, board, micoin, mirg, opened, found))

/// What the next spin must show, by order of a control command.
enum class Fortune88Outcome { Any, Lose, Ways, Big, Scatter, Coins, Jackpot };

class Fortune88Machine {
 public:
  static constexpr int kFreeSpins = 10;
  static constexpr int kCoins = 15;
  static constexpr int kFaces = 5;
  static constexpr int kRowLength = 3;
  static constexpr std::array<std::int64_t, 4> kTierBets{800, 5'000, 40'000, 200'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{50'000, 250'000, 1'500'000, 8'000'000};

  struct Spin {
    XARN::FORTUNE88::F88SpinSlotResultContent result;
    std::optional<XARN::FORTUNE88::F88StartMiniGameResultContent> board;  ///< Pushed before the result.
    std::int64_t debit = 0;
    std::int64_t total = 0;
    bool jackpot = false;
  };

  /// Nothing for a unit or a level that the lists do not hold, one that differs from a free series', or while the
  /// coin board waits.
  std::optional<Spin> Play(Fortune88Saved& saved, std::int64_t bm, int level, Random& random,
                           Fortune88Outcome outcome = Fortune88Outcome::Any) const;
  /// A coin of the open board: its face, then, when the face's row is full, the board's win.
  struct Pick {
    XARN::FORTUNE88::F88ChooseItemMiniGameResultContent face;
    std::int64_t won = 0;
  };
  std::optional<Pick> PickCoin(Fortune88Saved& saved, int index, Random& random) const;
  /// A board left open when the player went: its coins left are picked in their order until a row is full, and that
  /// row's win is what the board pays. 0, and nothing changed, when no board is open.
  std::int64_t Settle(Fortune88Saved& saved, Random& random) const;

 private:
  SLOTS::Board Draw(int level, Random& random) const;
  SLOTS::Board Shape(Fortune88Outcome outcome, int level, Random& random) const;
};

}  // namespace ZUVI::sandbox
