// LockItLink's symbols and what its answers must hold before the machine acts on them, the way its reels show a
// board (wilds that stand over the cells below them), the cells a symbol's wins light, the short amounts on its hearts,
// and the round as the table keeps it: the bet, the free-spin run and its total, and the hold-and-respin round.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/symbol_groups.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/lockitlink/rules/lockitlink_records.h"

namespace ZUVI::XARN::LOCKITLINK {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kSymbolCount = 14;

/// Symbols by index; the server's id is the index plus one, and 100 for the jackpot as well.
inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
inline constexpr int kRedHeart = 11;
inline constexpr int kGoldenHeart = 12;
inline constexpr int kJackpot = 13;
inline constexpr int kJackpotId = 100;
/// The plain symbols, from the lady to the spade.
inline constexpr int kFirstNormal = 2;
inline constexpr int kLastNormal = 10;

/// The stake is the bet amount times this; the amount is what goes to the server.
inline constexpr int kBetRate = 50;
/// Below this many coins nothing is spun, free spins aside.
inline constexpr std::int64_t kLeastCoins = 1000;
/// Bounds of what an answer may hold.
inline constexpr int kMostWins = 50;
inline constexpr int kMostFreeSpins = 500;
inline constexpr int kMostRespins = 20;
inline constexpr int kMostValue = 100'000;  ///< A heart's value, in stakes.

SLOTS::SymbolKind KindOf(int symbol);
bool IsHeart(int symbol);
const SLOTS::SymbolIds& LockItLinkSymbolIds();
const SLOTS::LineRules& LockItLinkLineRules();
/// What a run of a symbol pays, in stakes: the pay table's pages print it and the sandbox pays by it.
const SLOTS::PayTable& LockItLinkPayTable();

/// A spin's result that the machine can act on.
struct LockItLinkSpin {
  SLOTS::Board symbols;                    ///< A cell that the server left empty is drawn once.
  SLOTS::Board values;                     ///< Each heart's value, in stakes; 0 elsewhere.
  std::vector<SLOTS::SymbolGroup> groups;  ///< Its wins by symbol, in the order the server first names each.
  std::int64_t won = 0;
  int freeSpins = 0;
  int respins = 0;  ///< Above 0 the spin opened the bonus round.
};

/// The board of the bonus round: its locked symbols (-1 an open cell) and their values.
struct LockItLinkBonus {
  SLOTS::Board locked;
  SLOTS::Board values;
  int respins = 0;
  int most = 0;
  std::int64_t won = 0;  ///< Above 0 the round is over.
};

/// The answer, or why it was refused.
template <class T>
struct Checked {
  std::optional<T> value;
  std::string refused;
};
Checked<LockItLinkSpin> CheckSpin(const LockItLinkSpinResultContent& record, Random& random);
Checked<LockItLinkBonus> CheckBonusStart(const LockItLinkBonusStartContent& record);
Checked<LockItLinkBonus> CheckRespin(const LockItLinkRespinContent& record);

/// The last spin that the entry information restores: its bet amount and the free spins still owed.
struct FirstInfo {
  std::int64_t amount = 0;
  int freeSpins = 0;
};
/// Nothing without its spin part, or with an amount or count below nothing or past bounds.
std::optional<FirstInfo> CheckFirstInfo(const LockItLinkFirstInfoContent& record);

/// What the reels show of a board: a wild stands over the cells below it in its reel, which show plain symbols
/// instead, so that only one wild a reel is seen.
SLOTS::Board ShownBoard(const SLOTS::Board& board, Random& random);
/// When each reel stops once the result is known: one after another from `first`, `step` apart, and the reels right
/// of the first of reels 0 to 3 that shows a heart, the bonus's symbol, later still, `longer` seconds more for each
/// reel between, so that the player waits on the bonus.
std::vector<double> StopsOf(const SLOTS::Board& board, double first, double step, double longer);
/// The cells that a symbol's wins light: its own and the wilds, on the run of reels from the leftmost that touch one
/// another; a reel without one ends the run.
std::vector<SLOTS::Cell> GroupCells(const SLOTS::Board& board, int symbol);
enum class WinSize { None, Normal, Big };
/// Big from `multiple` stakes on, exactly.
WinSize SizeOfWin(std::int64_t won, std::int64_t stake, int multiple);

/// The portal's news, one line at a time: each stays `hold` seconds, those that come meanwhile wait their turn, and
/// each gets its own time on show.
class NewsQueue {
 public:
  explicit NewsQueue(double hold) : hold_(hold) {}
  /// True when the line shows at once.
  bool Add(std::string line);
  /// Time passes; the line to show next, or an empty text when the last one has gone.
  std::optional<std::string> Advance(double seconds);
  bool showing() const { return !lines_.empty(); }
  const std::string& current() const { return lines_.front(); }

 private:
  double hold_;
  double shown_ = 0;
  std::vector<std::string> lines_;
};

/// The bet list, by index, and the stake of each entry.
class LockItLinkBets {
 public:
  explicit LockItLinkBets(std::vector<std::int64_t> amounts);
  const std::vector<std::int64_t>& amounts() const { return amounts_; }
  std::int64_t Amount(int index) const;
  std::int64_t Stake(int index) const { return Amount(index) * kBetRate; }
  /// The index of `amount`; nothing when the list has no such entry.
  std::optional<int> IndexOf(std::int64_t amount) const;

 private:
  std::vector<std::int64_t> amounts_;
};

/// The table's round, kept for one visit: a new visit starts from nothing.
class LockItLinkRound {
 public:
  /// The entry information: free spins still owed resume their run.
  void Enter(int freeSpins);
  /// A spin's result. The first spin of a run counts into its total, like every other.
  void Spun(const LockItLinkSpin& spin, std::int64_t stake, int bigMultiple);
  void BonusStarted(const LockItLinkBonus& bonus);
  /// A respin: the values that grew say whether the borders are drawn again.
  void Respun(const LockItLinkBonus& bonus, std::int64_t stake, int bigMultiple);

  int freeSpins() const { return freeSpins_; }
  bool inRun() const { return inRun_; }
  /// The last spin's win, a run's total so far, or the bonus round's win.
  std::int64_t won() const { return won_; }
  bool wonFreeSpins() const { return wonFreeSpins_; }
  WinSize size() const { return size_; }
  bool bonusDue() const { return respins_ > 0 && !bonusOn_; }
  bool bonusOn() const { return bonusOn_; }
  int respins() const { return respins_; }
  int most() const { return most_; }
  bool valuesGrew() const { return valuesGrew_; }
  const SLOTS::Board& locked() const { return locked_; }
  const SLOTS::Board& values() const { return values_; }
  void EndBonus() { respins_ = 0, bonusOn_ = false; }

 private:
  int freeSpins_ = 0;
  bool inRun_ = false;
  std::int64_t won_ = 0;
  bool wonFreeSpins_ = false;
  WinSize size_ = WinSize::None;
  bool bonusOn_ = false;
  int respins_ = 0;
  int most_ = 0;
  bool valuesGrew_ = false;
  SLOTS::Board locked_{kReels, kRows, -1};
  SLOTS::Board values_{kReels, kRows, 0};
};

}  // namespace ZUVI::XARN::LOCKITLINK
