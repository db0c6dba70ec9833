// The symbols that a spin left on the reels, and the reel texts in which the server writes them. A board is the
// logical grid alone: how its reels are drawn, and in which order, is the views' business.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZUVI::SLOTS {

/// Symbols by reel and row, the top row first. Reels may differ in height.
class Board {
 public:
  Board() = default;
  Board(int columns, int rows, int fill = 0);
  /// One height a reel, left to right.
  explicit Board(std::vector<int> heights, int fill = 0);

  int columns() const { return static_cast<int>(heights_.size()); }
  /// The tallest reel's rows.
  int rows() const { return rows_; }
  int Height(int column) const { return column >= 0 && column < columns() ? heights_[column] : 0; }
  const std::vector<int>& heights() const { return heights_; }
  bool Contains(int column, int row) const { return row >= 0 && row < Height(column); }
  /// Throws `std::out_of_range` outside the board.
  int At(int column, int row) const;
  void Set(int column, int row, int symbol);
  std::span<const int> cells() const { return cells_; }
  /// One reel, top first.
  std::span<const int> Column(int column) const;
  bool operator==(const Board&) const = default;

  /// The reels in the opposite order, each keeping its own rows: for machines whose reels turn round.
  Board ReversedColumns() const;
  /// Each reel read bottom first.
  Board ReversedRows() const;

 private:
  std::size_t Index(int column, int row) const;

  std::vector<int> heights_;
  std::vector<int> starts_;  ///< Where each reel begins in `cells_`.
  int rows_ = 0;
  std::vector<int> cells_;  ///< Reel after reel.
};

/// One text a reel, its ids joined by commas, top first: {"5,-1,100", ...}. Nothing unless there are `columns` texts of
/// exactly `rows` whole numbers each.
std::optional<Board> ParseReels(std::span<const std::string> reels, int columns, int rows);
/// The same for reels of the given heights.
std::optional<Board> ParseReels(std::span<const std::string> reels, std::span<const int> heights);
std::vector<std::string> FormatReels(const Board& board);

}  // namespace ZUVI::SLOTS
