/*
 * Keeps the symbols of all reels in one flat array and turns reel texts into such a grid and back.
 * The constructor works out where each reel begins, and every read or write of a single cell goes
 * through one bounds check that relies on those offsets. The mirrored boards are fresh copies
 * filled cell by cell, so the source stays as it was.
 */
#include "games/slots/kit/rules/board.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"

namespace ZUVI::SLOTS {

Board::Board(int columns, int rows, int fill) : Board(std::vector<int>(std::max(columns, 0), rows), fill) {}

Board::Board(std::vector<int> heights, int fill) : heights_(std::move(heights)) {
  int size = 0;
  // Negative heights count as empty reels, and the clamped value is written back so that offsets
  // and heights agree. Heights 3, 4, 3 give starts 0, 3, 7 and ten cells; row 2 of reel 1 is then
  // cell 5.
  for (int& height : heights_) {
    height = std::max(height, 0);
    starts_.push_back(size);
    size += height;
    rows_ = std::max(rows_, height);
  }
  cells_.assign(size, fill);
}

std::size_t Board::Index(int column, int row) const {
  if (!Contains(column, row)) throw std::out_of_range("no such cell on the reels");
  return starts_[column] + row;
}

int Board::At(int column, int row) const { return cells_[Index(column, row)]; }
void Board::Set(int column, int row, int symbol) { cells_[Index(column, row)] = symbol; }

std::span<const int> Board::Column(int column) const {
  if (column < 0 || column >= columns()) throw std::out_of_range("no such reel");
  return std::span(cells_).subspan(starts_[column], heights_[column]);
}

Board Board::ReversedColumns() const {
  // The heights must be mirrored along with the symbols: with heights 3, 4, 5 the last reel's row
  // 4 moves to reel 0, which has room for it only because the new heights are 5, 4, 3.
  std::vector<int> heights(heights_.rbegin(), heights_.rend());
  Board reversed(heights);
  for (int column = 0; column < columns(); ++column) {
    for (int row = 0; row < Height(column); ++row) reversed.Set(columns() - 1 - column, row, At(column, row));
  }
  return reversed;
}

Board Board::ReversedRows() const {
  Board reversed(heights_);
  for (int column = 0; column < columns(); ++column) {
    for (int row = 0; row < Height(column); ++row) reversed.Set(column, Height(column) - 1 - row, At(column, row));
  }
  return reversed;
}

std::optional<Board> ParseReels(std::span<const std::string> reels, int columns, int rows) {
  const std::vector<int> heights(std::max(columns, 0), rows);
  return ParseReels(reels, heights);
}

std::optional<Board> ParseReels(std::span<const std::string> reels, std::span<const int> heights) {
  if (reels.size() != heights.size()) return std::nullopt;
  Board board(std::vector<int>(heights.begin(), heights.end()));
  for (int column = 0; column < board.columns(); ++column) {
    const std::vector<std::string> ids = Split(reels[column], ',');
    // A count that differs from the reel's height rejects the whole text, so a caller gets a
    // complete board or none.
    if (static_cast<int>(ids.size()) != board.Height(column)) return std::nullopt;
    for (int row = 0; row < board.Height(column); ++row) {
      const std::optional<int> id = ParseNumber<int>(Trim(ids[row]));
      if (!id) return std::nullopt;
      board.Set(column, row, *id);
    }
  }
  return board;
}

std::vector<std::string> FormatReels(const Board& board) {
  std::vector<std::string> reels;
  for (int column = 0; column < board.columns(); ++column) {
    std::string reel;
    for (int row = 0; row < board.Height(column); ++row) {
      reel += (row ? "," : "") + std::to_string(board.At(column, row));
    }
    reels.push_back(std::move(reel));
  }
  return reels;
}

}  // namespace ZUVI::SLOTS
