// What a spin stakes, in each of the shapes the machines use, behind one interface: lines times a bet per line, a
// level times a bet, a unit times a credit level, levels added to a bet on lines chosen one by one, and an amount at
// a fixed rate. Each says how it goes on the wire as `bm` and `ddc`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/line_choice.h"

namespace ZUVI::SLOTS {

/// How a total is held against the coins: `AtMost` lets a total equal to them pass, `Below` does not.
enum class CoinTest { AtMost, Below };
bool Passes(CoinTest test, std::int64_t total, std::int64_t coins);

/// The three questions a machine asks of the coins, each with its own test: may the player choose this stake, may it
/// be spun, and how far must it come down before a spin.
struct StakeTests {
  CoinTest choose = CoinTest::AtMost;
  CoinTest spin = CoinTest::Below;
  CoinTest lower = CoinTest::Below;
  std::int64_t minimum = 0;  ///< Below this many coins nothing is spun.
};

/// A stake as the request carries it.
struct StakeWire {
  std::int64_t bm = 0;
  json::Value ddc;  ///< A count, a value or a list text, as the machine's server reads it.
  bool operator==(const StakeWire&) const = default;
};

class Stake {
 public:
  virtual ~Stake() = default;
  virtual std::int64_t Total() const = 0;
  virtual StakeWire Wire() const = 0;
  /// One step down; false, with nothing changed, at the floor.
  virtual bool StepDown() = 0;
  virtual void Floor() = 0;

  const StakeTests& tests() const { return tests_; }
  void SetTests(const StakeTests& tests) { tests_ = tests; }
  bool CanChoose(std::int64_t total, std::int64_t coins) const { return Passes(tests_.choose, total, coins); }
  bool CanSpin(std::int64_t coins) const { return coins >= tests_.minimum && Passes(tests_.spin, Total(), coins); }
  /// Steps down until the lowering test passes or the floor is reached; true when it passes.
  bool LowerFor(std::int64_t coins);

 private:
  StakeTests tests_;
};

/// What a ladder's `ddc` carries.
enum class LadderDdc {
  Count,       ///< The first list's value: the number of lines.
  Level,       ///< The first list's index plus one: a credit or bet level.
  SecondLevel  ///< The second list's index plus one.
};

/// What a ladder's `bm` carries: the product of the two lists, or the second list's value alone (the bet of one unit,
/// which the server multiplies by the level that `ddc` names).
enum class LadderBm { Total, Unit };

/// Whether a list's plus and minus go round from one end to the other, or stop at the ends.
enum class LadderEnds { Wrap, Stop };

struct LadderShape {
  LadderDdc ddc = LadderDdc::Count;
  LadderBm bm = LadderBm::Total;
  LadderEnds ends = LadderEnds::Wrap;
};

/// Two lists chosen from, their product the total: lines times a bet per line, a bet times a level, a unit times a
/// credit level, a coin times a column level. The second is lowered first, then the first.
class BetLadder : public Stake {
 public:
  /// Neither list may be empty; an empty one is taken as {1}.
  BetLadder(std::vector<int> lineCounts, std::vector<int> bets, LadderShape shape = {});
  BetLadder(std::vector<int> lineCounts, std::vector<int> bets, LadderDdc ddc)
      : BetLadder(std::move(lineCounts), std::move(bets), LadderShape{.ddc = ddc}) {}

  const std::vector<int>& lineCounts() const { return lineCounts_; }
  const std::vector<int>& bets() const { return bets_; }
  int lineIndex() const { return lineIndex_; }
  int betIndex() const { return betIndex_; }
  const LadderShape& shape() const { return shape_; }

  int Lines() const { return lineCounts_[lineIndex_]; }
  int BetPerLine() const { return bets_[betIndex_]; }
  std::int64_t Total() const override { return TotalAt(lineIndex_, betIndex_); }
  std::int64_t TotalAt(int lineIndex, int betIndex) const;
  StakeWire Wire() const override;

  /// A choice that the coins cover by the choosing test. Outside the lists, false.
  bool CanAfford(int lineIndex, int betIndex, std::int64_t coins) const;
  /// A spin needs more coins than its total (by the spinning test), and at least `minimum`.
  bool CanSpin(std::int64_t coins, std::int64_t minimum) const {
    return coins >= minimum && Passes(tests().spin, Total(), coins);
  }
  using Stake::CanSpin;

  // The neighbours of the current choice: round the ends, or the end itself when the ladder stops there.
  int NextLineIndex() const { return Neighbour(lineIndex_, 1, Size(lineCounts_)); }
  int PreviousLineIndex() const { return Neighbour(lineIndex_, -1, Size(lineCounts_)); }
  int NextBetIndex() const { return Neighbour(betIndex_, 1, Size(bets_)); }
  int PreviousBetIndex() const { return Neighbour(betIndex_, -1, Size(bets_)); }
  int LastLineIndex() const { return Size(lineCounts_) - 1; }
  int LastBetIndex() const { return Size(bets_) - 1; }

  /// Ignores an index outside its list.
  void Choose(int lineIndex, int betIndex);
  /// One step down: the bet per line while it can fall, then the lines. False, with nothing changed, at the floor.
  bool StepDown() override;
  void Floor() override { Choose(0, 0); }
  /// The choice that gives `lines` at `total`, as the server reports a pending series. False, with nothing changed,
  /// when the lists hold no such choice.
  bool Restore(int lines, std::int64_t total);
  /// The choice that this ladder would send as `bm` and `ddc`, as the server reports a pending series in the
  /// ladder's own shape: the level is taken by its index, whatever the coins. False, with nothing changed, when the
  /// lists hold no such choice.
  bool RestoreWire(std::int64_t bm, int ddc);

 private:
  static int Size(const std::vector<int>& list) { return static_cast<int>(list.size()); }
  int Neighbour(int index, int step, int size) const;
  std::optional<int> IndexOfBet(std::int64_t bet) const;

  std::vector<int> lineCounts_;
  std::vector<int> bets_;
  LadderShape shape_;
  int lineIndex_ = 0;
  int betIndex_ = 0;
};

/// Whether the levels added to a bet stop at a cap that the server names, or have none.
enum class LevelCap { FromServer, None };

/// Lines chosen one by one and a bet per line that grows by levels, up to the server's cap or without one: each level
/// tapped adds itself to the bet. Coming down takes the first level off the bet, then the highest line. `ddc` is the
/// chosen lines' numbers from 1 as a list text ("1,3,5").
class AddedLevelLineStake : public Stake {
 public:
  AddedLevelLineStake(int lines, std::vector<std::int64_t> levels, LevelCap capped = LevelCap::FromServer);

  LineChoice& lines() { return lines_; }
  const LineChoice& lines() const { return lines_; }
  const std::vector<std::int64_t>& levels() const { return levels_; }
  std::int64_t BetPerLine() const { return bet_; }
  /// The largest bet per line; 0 until the server has said, and then no level may be added to a capped stake.
  void SetCap(std::int64_t cap) { cap_ = cap; }
  std::int64_t cap() const { return cap_; }
  /// The bet per line with level `index` added, held to the cap; nothing when a capped stake knows no cap yet.
  std::optional<std::int64_t> WithLevel(int index) const;
  void SetBetPerLine(std::int64_t bet) { bet_ = bet; }
  void ResetBet() { bet_ = levels_.front(); }
  std::int64_t Total() const override { return bet_ * lines_.Count(); }
  StakeWire Wire() const override;
  bool StepDown() override;
  void Floor() override { ResetBet(); }

 private:
  LineChoice lines_;
  std::vector<std::int64_t> levels_;
  LevelCap capped_;
  std::int64_t bet_ = 0;
  std::int64_t cap_ = 0;
};

/// An amount of a list at a fixed rate: the coins staked are the amount times the rate, while the request carries the
/// amount alone as `bm`, and no `ddc`.
class RateStake : public Stake {
 public:
  RateStake(std::vector<std::int64_t> amounts, int rate);
  int index() const { return index_; }
  std::int64_t Amount() const { return amounts_[index_]; }
  void Choose(int index);
  std::int64_t Total() const override { return amounts_[index_] * rate_; }
  StakeWire Wire() const override { return {.bm = Amount()}; }
  bool StepDown() override;
  void Floor() override { index_ = 0; }

 private:
  std::vector<std::int64_t> amounts_;
  int rate_;
  int index_ = 0;
};

}  // namespace ZUVI::SLOTS
