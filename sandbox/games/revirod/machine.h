// ReviRod's server side, with no network in sight: the reel strips, the dragons, free series that scatters extend,
// the beast meter and its coin board, and the pearls that win a jackpot. The slot-machine base feeds it requests, pays
// the jackpots and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/revirod/rules/revirod_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between logins.
struct ReviRodSaved {
  int fs = 0;  ///< Free spins owed.
  std::int64_t bm = 0;
  int lines = 0;
  int migp = 0;
  std::int64_t micoin = 0;
  bool board = false;          ///< The coin board is open.
  std::vector<int> mirg;       ///< Its prize multipliers, by kind.
  std::vector<int> opened;     ///< Its coins picked so far.
  std::array<int, 5> found{};  ///< Finds of each kind.
};
BOOST_DESCRIBE_STRUCT(ReviRodSaved, (), (fs, bm, lines, migp, micoin, board, mirg, opened, found))

/// What the next spin must show, by order of a control command.
enum class ReviRodOutcome { Any, Lose, Line, Dragons, Big, Super, Scatter, Beasts, Jackpot };

class ReviRodMachine {
 public:
  static constexpr int kMeterMax = 5;
  static constexpr int kFreeSpins = 10;
  static constexpr int kCoins = 15;
  /// Finds of one kind that end the coin board.
  static constexpr int kRowLength = 3;
  static constexpr std::array<std::int64_t, 4> kTierBets{1'000, 10'000, 50'000, 200'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{100'000, 1'000'000, 5'000'000, 20'000'000};

  struct Spin {
    XARN::REVIROD::ReviRodSpinSlotResultContent result;
    std::int64_t debit = 0;  ///< What the spin costs: nothing during free spins.
    bool jackpot = false;    ///< The pearls won the tier that the bet plays for.
  };

  explicit ReviRodMachine(std::vector<SLOTS::PayLine> lines);

  /// Nothing for a bet that the lists do not hold, or one that differs from a free series'.
  std::optional<Spin> Play(ReviRodSaved& saved, std::int64_t bm, int lines, Random& random,
                           ReviRodOutcome outcome = ReviRodOutcome::Any);
  /// The coin board's prizes, once the meter is full; the board stays open until it is won.
  std::optional<XARN::REVIROD::ReviRodStartMiniGameResultContent> StartBoard(ReviRodSaved& saved, Random& random) const;
  /// A coin of the open board: its kind, and the win when that kind's row is full.
  std::optional<XARN::REVIROD::ReviRodChooseItemMiniGameResultContent> PickCoin(ReviRodSaved& saved, int index,
                                                                                Random& random) const;

  const std::vector<SLOTS::PayLine>& lines() const { return lines_; }
  static const std::vector<std::vector<int>>& Strips();

 private:
  SLOTS::Board Shape(ReviRodOutcome outcome, Random& random) const;
  std::vector<SLOTS::LineWin> Wins(const SLOTS::Board& board, int lines) const;

  std::vector<SLOTS::PayLine> lines_;
};

}  // namespace ZUVI::sandbox
