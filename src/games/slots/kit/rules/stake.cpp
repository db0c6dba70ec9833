#include "games/slots/kit/rules/stake.h"

#include <algorithm>

namespace ZUVI::SLOTS {

BetLadder::BetLadder(std::vector<int> lineCounts, std::vector<int> bets)
    : lineCounts_(std::move(lineCounts)), bets_(std::move(bets)) {
  if (lineCounts_.empty()) lineCounts_ = {1};
  if (bets_.empty()) bets_ = {1};
}

std::int64_t BetLadder::TotalAt(int lineIndex, int betIndex) const {
  return std::int64_t{lineCounts_.at(lineIndex)} * bets_.at(betIndex);
}

bool BetLadder::CanAfford(int lineIndex, int betIndex, std::int64_t coins) const {
  if (lineIndex < 0 || lineIndex >= Size(lineCounts_) || betIndex < 0 || betIndex >= Size(bets_)) return false;
  return coins >= TotalAt(lineIndex, betIndex);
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

}  // namespace ZUVI::SLOTS
