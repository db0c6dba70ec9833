/*
 * Each stake shape keeps its choice as list indexes or as an amount, derives the total from it and
 * comes down one notch at a time. LowerFor drives that descent through the virtual Total and
 * StepDown, so a shape has to report false at its floor or the loop would not end. On a ladder,
 * Wire and RestoreWire switch on the same shape, and a new meaning of ddc has to be handled in
 * both. The restoring methods look up everything first and call Choose last, which is why a failed
 * restore leaves the old choice standing.
 */
#include "games/slots/kit/rules/stake.h"

#include <algorithm>

#include "base/text.h"

namespace ZUVI::SLOTS {

bool Passes(CoinTest test, std::int64_t total, std::int64_t coins) {
  return test == CoinTest::AtMost ? total <= coins : total < coins;
}

bool Stake::LowerFor(std::int64_t coins) {
  // The test comes before the first step, so a stake that already passes is left alone. With
  // Below, a total of 100 against 100 coins still steps down; with AtMost it stays. On false the
  // stake remains at its floor.
  while (!Passes(tests_.lower, Total(), coins)) {
    if (!StepDown()) return false;
  }
  return true;
}

BetLadder::BetLadder(std::vector<int> lineCounts, std::vector<int> bets, LadderShape shape)
    : lineCounts_(std::move(lineCounts)), bets_(std::move(bets)), shape_(shape) {
  // Lines and BetPerLine index without a check, so both lists need an element at index 0 from the
  // start.
  if (lineCounts_.empty()) lineCounts_ = {1};
  if (bets_.empty()) bets_ = {1};
}

std::int64_t BetLadder::TotalAt(int lineIndex, int betIndex) const {
  // One factor is widened before multiplying, so the product is formed in 64 bits. An index
  // outside its list throws here, so callers check the range first.
  return std::int64_t{lineCounts_.at(lineIndex)} * bets_.at(betIndex);
}

StakeWire BetLadder::Wire() const {
  // With lists {1, 5, 9} and {10, 20} at indexes 2 and 1, bm is 180 as Total or 20 as Unit, and
  // ddc is 9 as Count, 3 as Level or 2 as SecondLevel.
  const std::int64_t bm = shape_.bm == LadderBm::Unit ? std::int64_t{BetPerLine()} : Total();
  switch (shape_.ddc) {
    case LadderDdc::Level: return {.bm = bm, .ddc = lineIndex_ + 1};
    case LadderDdc::SecondLevel: return {.bm = bm, .ddc = betIndex_ + 1};
    case LadderDdc::Count: break;
  }
  return {.bm = bm, .ddc = Lines()};
}

int BetLadder::Neighbour(int index, int step, int size) const {
  if (shape_.ends == LadderEnds::Stop) return std::clamp(index + step, 0, size - 1);
  // Adding size keeps the left side of % from going negative: from index 0 of 3, a step of -1
  // gives (0 - 1 + 3) % 3 = 2.
  return (index + step + size) % size;
}

std::optional<int> BetLadder::IndexOfBet(std::int64_t bet) const {
  const auto found = std::ranges::find(bets_, bet);
  if (found == bets_.end()) return std::nullopt;
  return static_cast<int>(found - bets_.begin());
}

bool BetLadder::CanAfford(int lineIndex, int betIndex, std::int64_t coins) const {
  if (lineIndex < 0 || lineIndex >= Size(lineCounts_) || betIndex < 0 || betIndex >= Size(bets_)) return false;
  return CanChoose(TotalAt(lineIndex, betIndex), coins);
}

void BetLadder::Choose(int lineIndex, int betIndex) {
  // Each index is judged on its own, so a bad line index does not stop a good bet index from being
  // taken.
  if (lineIndex >= 0 && lineIndex < Size(lineCounts_)) lineIndex_ = lineIndex;
  if (betIndex >= 0 && betIndex < Size(bets_)) betIndex_ = betIndex;
}

bool BetLadder::StepDown() {
  if (betIndex_ > 0) {
    --betIndex_;
  } else if (lineIndex_ > 0) {
    --lineIndex_;
  } else {
    return false;
  }
  return true;
}

bool BetLadder::Restore(int lines, std::int64_t total) {
  // The zero test has to come before the remainder. A total that does not divide evenly has no
  // whole bet per line: 100 on 9 lines is refused.
  if (lines <= 0 || total % lines != 0) return false;
  const auto line = std::ranges::find(lineCounts_, lines);
  const auto bet = std::ranges::find(bets_, total / lines);
  if (line == lineCounts_.end() || bet == bets_.end()) return false;
  Choose(static_cast<int>(line - lineCounts_.begin()), static_cast<int>(bet - bets_.begin()));
  return true;
}

bool BetLadder::RestoreWire(std::int64_t bm, int ddc) {
  if (bm <= 0) return false;
  int line = -1;
  std::optional<int> bet;
  switch (shape_.ddc) {
    case LadderDdc::Count: {
      const auto found = std::ranges::find(lineCounts_, ddc);
      if (found != lineCounts_.end()) line = static_cast<int>(found - lineCounts_.begin());
      break;
    }
    case LadderDdc::Level:
      if (ddc >= 1 && ddc <= Size(lineCounts_)) line = ddc - 1;
      break;
    case LadderDdc::SecondLevel:
      if (ddc < 1 || ddc > Size(bets_)) return false;
      bet = ddc - 1;
      // The unit and its level both describe the second list only, so the current line index is
      // kept.
      if (shape_.bm == LadderBm::Unit) {
        if (bets_[*bet] != bm) return false;
        Choose(lineIndex_, *bet);
        return true;
      }
      // The total and the bet are known here, so the line is found by trying each count. If a
      // count stood in the list twice, the later index would win.
      for (int i = 0; i < Size(lineCounts_); ++i) {
        if (TotalAt(i, *bet) == bm) line = i;
      }
      if (line < 0) return false;
      Choose(line, *bet);
      return true;
  }
  // This must come before lineCounts_ is indexed with line, which is still -1 when ddc matched
  // nothing.
  if (line < 0) return false;
  if (shape_.bm == LadderBm::Unit) {
    bet = IndexOfBet(bm);
  } else if (bm % lineCounts_[line] == 0) {
    bet = IndexOfBet(bm / lineCounts_[line]);
  }
  if (!bet) return false;
  Choose(line, *bet);
  return true;
}

AddedLevelLineStake::AddedLevelLineStake(int lines, std::vector<std::int64_t> levels, LevelCap capped)
    : lines_(lines),
      levels_(levels.empty() ? std::vector<std::int64_t>{1} : std::move(levels)),
      capped_(capped),
      bet_(levels_.front()) {}

std::optional<std::int64_t> AddedLevelLineStake::WithLevel(int index) const {
  // A negative index is raised to 0 before it becomes unsigned, where it would turn into a huge
  // number. One past the end takes the last level.
  const std::int64_t level = levels_[std::clamp<std::size_t>(std::max(index, 0), 0, levels_.size() - 1)];
  if (capped_ == LevelCap::None) return bet_ + level;
  if (cap_ <= 0) return std::nullopt;
  // A bet of 90 with a level of 50 under a cap of 100 gives 100, not 140.
  return std::min(bet_ + level, cap_);
}

StakeWire AddedLevelLineStake::Wire() const {
  std::vector<std::string> numbers;
  for (const int line : lines_.Chosen()) numbers.push_back(std::to_string(line + 1));
  return {.bm = Total(), .ddc = json::Value(Join(numbers, ","))};
}

bool AddedLevelLineStake::StepDown() {
  if (bet_ > levels_.front()) {
    // The last step is shortened to land on the first level: with a first level of 10, a bet of 25
    // goes to 15 and then to 10.
    bet_ = std::max(bet_ - levels_.front(), levels_.front());
    return true;
  }
  const std::vector<int> chosen = lines_.Chosen();
  // The last chosen line is never taken off, so this is the floor.
  if (chosen.size() < 2) return false;
  lines_.Toggle(chosen.back(), 0, 0);
  return true;
}

RateStake::RateStake(std::vector<std::int64_t> amounts, int rate)
    : amounts_(amounts.empty() ? std::vector<std::int64_t>{1} : std::move(amounts)), rate_(std::max(rate, 1)) {}

void RateStake::Choose(int index) {
  if (index >= 0 && index < static_cast<int>(amounts_.size())) index_ = index;
}

bool RateStake::StepDown() {
  if (index_ == 0) return false;
  --index_;
  return true;
}

}  // namespace ZUVI::SLOTS
