#include "games/slots/kit/rules/stake.h"

#include <algorithm>

#include "base/text.h"

namespace ZUVI::SLOTS {

bool Passes(CoinTest test, std::int64_t total, std::int64_t coins) {
  return test == CoinTest::AtMost ? total <= coins : total < coins;
}

bool Stake::LowerFor(std::int64_t coins) {
  while (!Passes(tests_.lower, Total(), coins)) {
    if (!StepDown()) return false;
  }
  return true;
}

BetLadder::BetLadder(std::vector<int> lineCounts, std::vector<int> bets, LadderDdc ddc)
    : lineCounts_(std::move(lineCounts)), bets_(std::move(bets)), ddc_(ddc) {
  if (lineCounts_.empty()) lineCounts_ = {1};
  if (bets_.empty()) bets_ = {1};
}

std::int64_t BetLadder::TotalAt(int lineIndex, int betIndex) const {
  return std::int64_t{lineCounts_.at(lineIndex)} * bets_.at(betIndex);
}

StakeWire BetLadder::Wire() const {
  switch (ddc_) {
    case LadderDdc::Level: return {.bm = Total(), .ddc = lineIndex_ + 1};
    case LadderDdc::SecondLevel: return {.bm = Total(), .ddc = betIndex_ + 1};
    case LadderDdc::Count: break;
  }
  return {.bm = Total(), .ddc = Lines()};
}

bool BetLadder::CanAfford(int lineIndex, int betIndex, std::int64_t coins) const {
  if (lineIndex < 0 || lineIndex >= Size(lineCounts_) || betIndex < 0 || betIndex >= Size(bets_)) return false;
  return CanChoose(TotalAt(lineIndex, betIndex), coins);
}

void BetLadder::Choose(int lineIndex, int betIndex) {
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
  if (lines <= 0 || total % lines != 0) return false;
  const auto line = std::ranges::find(lineCounts_, lines);
  const auto bet = std::ranges::find(bets_, total / lines);
  if (line == lineCounts_.end() || bet == bets_.end()) return false;
  Choose(static_cast<int>(line - lineCounts_.begin()), static_cast<int>(bet - bets_.begin()));
  return true;
}

ChipStake::ChipStake(std::vector<int> levels, std::int64_t cap, int lines)
    : levels_(levels.empty() ? std::vector<int>{1} : std::move(levels)),
      cap_(cap),
      lines_(std::max(lines, 1)),
      bet_(levels_.front()) {}

bool ChipStake::Add(int level) {
  if (level < 0 || level >= static_cast<int>(levels_.size()) || bet_ + levels_[level] > cap_) return false;
  bet_ += levels_[level];
  return true;
}

bool ChipStake::StepDown() {
  if (bet_ == levels_.front()) return false;
  Clear();
  return true;
}

ChosenLineStake::ChosenLineStake(int lines, std::vector<int> bets)
    : lines_(lines), bets_(bets.empty() ? std::vector<int>{1} : std::move(bets)) {
  lines_.ChooseFirst();
}

void ChosenLineStake::ChooseBet(int index) {
  if (index >= 0 && index < static_cast<int>(bets_.size())) betIndex_ = index;
}

StakeWire ChosenLineStake::Wire() const {
  std::vector<std::string> numbers;
  for (const int line : lines_.Chosen()) numbers.push_back(std::to_string(line + 1));
  return {.bm = Total(), .ddc = json::Value(Join(numbers, ","))};
}

bool ChosenLineStake::StepDown() {
  if (betIndex_ == 0) return false;
  --betIndex_;
  return true;
}

AddedLevelLineStake::AddedLevelLineStake(int lines, std::vector<std::int64_t> levels)
    : lines_(lines),
      levels_(levels.empty() ? std::vector<std::int64_t>{1} : std::move(levels)),
      bet_(levels_.front()) {}

std::optional<std::int64_t> AddedLevelLineStake::WithLevel(int index) const {
  if (cap_ <= 0) return std::nullopt;
  const std::int64_t level = levels_[std::clamp<std::size_t>(std::max(index, 0), 0, levels_.size() - 1)];
  return std::min(bet_ + level, cap_);
}

StakeWire AddedLevelLineStake::Wire() const {
  std::vector<std::string> numbers;
  for (const int line : lines_.Chosen()) numbers.push_back(std::to_string(line + 1));
  return {.bm = Total(), .ddc = json::Value(Join(numbers, ","))};
}

bool AddedLevelLineStake::StepDown() {
  if (bet_ > levels_.front()) {
    bet_ = std::max(bet_ - levels_.front(), levels_.front());
    return true;
  }
  const std::vector<int> chosen = lines_.Chosen();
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

bool ConfirmedLevel::Propose(int level) {
  if (pending_) return false;
  pending_ = level;
  return true;
}

void ConfirmedLevel::Confirm(int level) {
  level_ = level;
  pending_.reset();
}

}  // namespace ZUVI::SLOTS
