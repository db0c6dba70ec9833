// The short leaderboard that the offline games keep on the device: the best scores first, one stored number a row,
// 0 for an empty row.
#pragma once

#include <string>
#include <vector>

namespace ZUVI {

class LocalLeaderboard {
 public:
  LocalLeaderboard(std::string prefix, int rows) : prefix_(std::move(prefix)), rows_(rows) {}

  /// Gives every row that has never been stored a 0.
  void Ensure() const;
  /// Enters a score: before the first smaller one, unless an equal one is there first. Returns the rows, best first,
  /// 0 for an empty row.
  std::vector<int> Update(int score) const;
  /// What each row shows: its score, or "-".
  static std::string RowText(int score) { return score > 0 ? std::to_string(score) : "-"; }

 private:
  std::string Key(int row) const { return prefix_ + std::to_string(row); }

  std::string prefix_;
  int rows_;
};

}  // namespace ZUVI
