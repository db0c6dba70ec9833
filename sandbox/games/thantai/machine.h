// ThanTai's server side, with no network in sight: the reel strips, the re-spin that follows every line win, free
// spins, the jackpot symbols and the peach tower. The slot-machine base feeds it requests, pays the jackpots and sends
// what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/thantai/rules/thantai_rules.h"

namespace ZUVI::sandbox {

// The plain symbols, boy to 9, by index.
inline constexpr int kFirstNormal = 3;
inline constexpr int kLastNormal = 12;

/// The board of a re-spin: `firstReel` (top first) as the new first reel, then the first four reels of `board`.
SLOTS::Board ShiftedRight(const SLOTS::Board& board, std::span<const int> firstReel);
/// How many times `symbol` shows on the board.
int CountOf(const SLOTS::Board& board, int symbol);

/// What the server keeps for each player between spins and logins.
struct ThanTaiSaved {
  int fs = 0;           ///< Free spins owed.
  std::int64_t bm = 0;  ///< The last spin's total bet and lines; a free series keeps them.
  int lines = 0;
  /// The last result won on a line: the next spin of the same bet is its re-spin, which costs nothing.
  bool respin = false;
  bool chainFree = false;  ///< The chain began with a free spin.
  std::vector<int> board;  ///< The last result's symbols, reel after reel.
  int chainWins = -1;      ///< Wins still to come in a chain that a journey asked for; -1 for none.
  int tower = 0;           ///< 0 none, 1 won and waiting to open, 2 open.
  std::int64_t towerBet = 0;
  int floor = 0;
  std::vector<int> peaches;  ///< What each peach of the floor holds.
  std::vector<int> opened;   ///< 1 for each peach opened.
};
BOOST_DESCRIBE_STRUCT(ThanTaiSaved, (),
                      (fs, bm, lines, respin, chainFree, board, chainWins, tower, towerBet, floor, peaches, opened))

/// What the next spin must show, by order of a control command.
enum class ThanTaiOutcome { Any, Lose, Line, Chain, Scatter, Bonus, Jackpot, JackpotLine, MalformedTr, MalformedRd };

/// How the peach tower lays out its floors.
enum class ThanTaiTower {
  Climb,   ///< Peaches 0 and 1 are the arrows on the three lower floors; on the top one they hold a pair of 5.
  Short,   ///< As Climb, but peaches 0 and 1 of the ground floor hold the pair of 5.
  Random,  ///< Two arrows and seven numbers a lower floor, nine numbers on the top one, shuffled.
};

class ThanTaiMachine {
 public:
  /// The least total bet of each jackpot tier: mini, minor, major, grand.
  static constexpr std::array<std::int64_t, 4> kTierBets{50, 5'000, 50'000, 150'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{20'000, 500'000, 5'000'000, 20'000'000};
  /// Free spins that three scatters bring when a journey names no number.
  static constexpr int kFreeSpins = 10;

  struct Spin {
    XARN::THANTAI::ThanTaiSpinSlotResultContent result;
    std::string refused;     ///< Why the spin is not played: nothing is taken or paid.
    bool complaint = false;  ///< The request was one that no client of the machine sends.
    std::int64_t debit = 0;  ///< Nothing for a re-spin or a free spin.
    bool paid = false;       ///< Neither a re-spin nor a free spin: new money, which feeds the jackpots.
    bool jackpot = false;    ///< Three jackpot symbols came, for the tier that the bet plays for.
    int freeSpinsWon = 0;
  };

  explicit ThanTaiMachine(std::vector<SLOTS::PayLine> lines);

  /// A spin of `bm` over the first `lines` lines: a re-spin when the last result won on a line and the bet is the
  /// same, a free spin while some are owed, else a paid one.
  Spin Play(ThanTaiSaved& saved, std::int64_t bm, int lines, Random& random,
            ThanTaiOutcome outcome = ThanTaiOutcome::Any, int count = 0) const;

  /// The tower that three bonus symbols won, opened on its ground floor. Nothing unless one waits.
  std::optional<XARN::THANTAI::ThanTaiStartMiniGameResultContent> OpenTower(ThanTaiSaved& saved, Random& random,
                                                                            ThanTaiTower layout) const;
  /// A peach of the open tower. A peach already open is told again, and so is any peach of the last floor until the
  /// next spin, once a pair has closed the tower. Nothing when no tower was opened or the peach is off the board.
  /// `wcoin` is what the pick wins, once it finds a pair; the tower is then closed.
  std::optional<XARN::THANTAI::ThanTaiChooseItemMiniGameResultContent> Pick(ThanTaiSaved& saved, int itx,
                                                                            Random& random, ThanTaiTower layout) const;

  /// The tower, waiting or open, played out by opening its peaches in order until a pair closes it: what the pair
  /// wins. Every floor ends in two arrows or a pair, so that a tower always ends in a reward. 0 with no tower.
  std::int64_t PlayOut(ThanTaiSaved& saved, Random& random, ThanTaiTower layout) const;

  /// The highest tier that `total` plays for, or -1.
  static int TierOf(std::int64_t total);
  const std::vector<SLOTS::PayLine>& lines() const { return lines_; }
  /// The strips, one symbol list a reel.
  static const std::vector<std::vector<int>>& Strips();

 private:
  SLOTS::Board Draw(Random& random) const;
  SLOTS::Board Shape(ThanTaiOutcome outcome, Random& random) const;
  /// A first reel for a re-spin of `board` that wins on some of the first `lines` lines, or that wins on none;
  /// `alongTheMiddle`: one whose middle symbol is that of the board's first reel, so that a run there grows.
  std::optional<std::vector<int>> FindFirstReel(const SLOTS::Board& board, int lines, bool win, Random& random,
                                                bool alongTheMiddle = false) const;
  std::vector<SLOTS::LineWin> Evaluate(const SLOTS::Board& board, int lines) const;
  static std::vector<int> Floor(int floor, ThanTaiTower layout, Random& random);

  std::vector<SLOTS::PayLine> lines_;
};

}  // namespace ZUVI::sandbox
