// Monopoly's symbols and money and what its answers must hold before the machine acts on them, the stacks its tall
// symbols make, the meters of the money collected, the prizes of its strip and wheel, and the round as the table keeps
// it: the stake, the free spins with their money card, the extra free spins and their total.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/symbol_groups.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/monopoly/rules/monopoly_records.h"

namespace ZUVI::XARN::MONOPOLY {

inline constexpr int kReels = 5;
inline constexpr int kRows = 4;
inline constexpr int kSymbolCount = 13;

/// Symbols by index; the server's id is the index plus one, and 100 for the jackpot as well.
inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
inline constexpr int kFirstStacked = 2;  ///< The three tall figures, which stack on their reel.
inline constexpr int kLastStacked = 4;
inline constexpr int kFirstNormal = 5;
inline constexpr int kLastNormal = 11;
inline constexpr int kJackpot = 12;
inline constexpr int kJackpotId = 100;
/// What the running strip shows.
inline constexpr int kFillerFirst = 5;
inline constexpr int kFillerLast = 10;

/// The stake is the bet amount times this, and it is what a spin sends.
inline constexpr int kBetRate = 40;
/// Money kinds: 1 to 7 the notes of 20 to 1000, 8 the total.
inline constexpr int kMoneyKinds = 8;
inline constexpr int kTotalMoney = 8;
inline constexpr int kMeters = 5;
inline constexpr int kCards = 5;
/// Bounds of what an answer may hold.
inline constexpr int kMostWins = 60;
inline constexpr int kMostSpins = 500;
inline constexpr std::int64_t kMostAmount = 1'000'000'000'000;

SLOTS::SymbolKind KindOf(int symbol);
bool IsStacked(int symbol);
const SLOTS::SymbolIds& MonopolySymbolIds();
const SLOTS::LineRules& MonopolyLineRules();
/// What a run of a symbol pays by ways, in bet amounts a way: the pay table's pages print it and the sandbox pays by
/// it.
const SLOTS::PayTable& MonopolyPayTable();
/// The face value of a money kind, 20 to 1000; 0 for the total and for none.
int MoneyValue(int kind);
/// The meter of a money kind: 20, 50, 100, 200 and 500 each have one.
std::optional<int> MeterOf(int kind);

/// A spin's result that the machine can act on.
struct MonopolySpin {
  SLOTS::Board symbols;                    ///< A cell that the server left empty is drawn once.
  SLOTS::Board money;                      ///< The money kind on each cell, 0 for none.
  std::vector<SLOTS::SymbolGroup> groups;  ///< Its wins by symbol, in the order the server first names each.
  std::map<int, std::int64_t> collected;   ///< By money kind, at this bet.
  std::int64_t won = 0;
  int freeSpins = 0;
  int extraSpins = 0;
  int feature = 0;  ///< Feature::…, or 0 for none.
};

template <class T>
struct Checked {
  std::optional<T> value;
  std::string refused;
};
Checked<MonopolySpin> CheckSpin(const MonopolySpinResultContent& record, Random& random);

/// The free spins that the entry information restores, at their stake.
struct FirstInfo {
  std::int64_t stake = 0;
  int freeSpins = 0;
  int extraSpins = 0;
  std::optional<int> card;  ///< The money card of the running spins, with its value.
  int cardValue = 0;
};
std::optional<FirstInfo> CheckFirstInfo(const MonopolyFirstInfoContent& record);

/// The prizes of the strip, in its order: five notes, the total, the utility bonus and free spins.
inline constexpr int kStripPrizes[] = {1, 3, 4, 5, 6, 8, 10, 11};
std::optional<int> StripIndexOf(int prize);
bool CheckPrizeStrip(const MonopolyPrizeStripContent& record);
/// The utility wheel holds four amounts, then x2 and x3: ids 1 to 6.
inline constexpr int kWheelPrizes = 6;
bool CheckUtility(const MonopolyUtilityContent& record);
bool CheckPickHand(const MonopolyPickHandContent& record);
/// The five cards' money values, 1 to 7, and the card taken.
bool CheckMoneyCards(const MonopolyMoneyCardsContent& record);
bool CheckExtraSpins(const MonopolyExtraSpinsContent& record);

/// A tall figure that stands over the cells of its reel that it fills: from `row`, `rows` tall.
struct Stack {
  int column = 0;
  int row = 0;
  int rows = 1;
  int symbol = 0;
  bool operator==(const Stack&) const = default;
};
/// The tall figures of a board, reel by reel, top first: each run of one figure down a reel is one stack.
std::vector<Stack> Stacks(const SLOTS::Board& board);

/// The bet list, by index, and the stake of each entry.
class MonopolyBets {
 public:
  explicit MonopolyBets(std::vector<std::int64_t> amounts);
  std::int64_t Stake(int index) const;
  /// The index of the entry with this stake; nothing when the list has none.
  std::optional<int> IndexOfStake(std::int64_t stake) const;
  int size() const { return static_cast<int>(amounts_.size()); }

 private:
  std::vector<std::int64_t> amounts_;
};

/// The table's round, kept for one visit: a new visit starts from nothing.
class MonopolyRound {
 public:
  /// The entry information: free spins owed put the table in their mode, extra ones in theirs.
  void Enter(int freeSpins, int extraSpins);
  /// A spin's result. In free-spin mode the total starts at 0 with the first result, whose win it leaves out.
  void Spun(const MonopolySpin& spin);
  /// The feature a spin or the strip names comes: free-spin mode from the money cards on.
  void EnterFreeMode() { freeMode_ = true; }
  void EnterExtraMode() { extraMode_ = true; }
  void LeaveExtraMode() { extraMode_ = false; }
  /// The draw adds to the extra spins; it never sets them.
  void AddExtraSpins(int spins) { extraSpins_ += std::max(spins, 0); }
  void SetFreeSpins(int spins) { freeSpins_ = std::max(spins, 0); }
  /// The free-spin total is paid: the table is back to its base game.
  void EndFreeMode();

  int freeSpins() const { return freeSpins_; }
  int extraSpins() const { return extraSpins_; }
  bool freeMode() const { return freeMode_; }
  bool extraMode() const { return extraMode_; }
  /// A spin owed by free or extra spins: it goes whatever the coins, at the stake that won it.
  bool SpinOwed() const { return (freeMode_ && freeSpins_ > 0) || (extraMode_ && extraSpins_ > 0); }
  std::int64_t won() const { return won_; }
  int spinsInRun() const { return spinsInRun_; }

 private:
  int freeSpins_ = 0;
  int extraSpins_ = 0;
  bool freeMode_ = false;
  bool extraMode_ = false;
  bool inRun_ = false;
  std::int64_t won_ = 0;
  int spinsInRun_ = 0;
};

}  // namespace ZUVI::XARN::MONOPOLY
