// The symbols that a spin left on the reels, and the reel texts in which the server writes them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZUVI::SLOTS {

/// Symbols by reel and row, the top row first.
class Board {
 public:
  Board() = default;
  Board(int columns, int rows, int fill = 0) : columns_(columns), rows_(rows), cells_(columns * rows, fill) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool Contains(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
  /// Throws `std::out_of_range` outside the board.
  int At(int column, int row) const;
  void Set(int column, int row, int symbol);
  std::span<const int> cells() const { return cells_; }
  bool operator==(const Board&) const = default;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<int> cells_;  ///< Reel after reel.
};

/// One text a reel, its ids joined by commas, top first: {"5,-1,100", ...}. Nothing unless there are `columns` texts of
/// exactly `rows` whole numbers each.
std::optional<Board> ParseReels(std::span<const std::string> reels, int columns, int rows);
std::vector<std::string> FormatReels(const Board& board);

}  // namespace ZUVI::SLOTS
