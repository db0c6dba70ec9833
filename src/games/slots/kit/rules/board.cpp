#include "games/slots/kit/rules/board.h"

#include <stdexcept>

#include "base/text.h"

namespace ZUVI::SLOTS {

int Board::At(int column, int row) const {
  if (!Contains(column, row)) throw std::out_of_range("no such cell on the reels");
  return cells_[column * rows_ + row];
}

void Board::Set(int column, int row, int symbol) {
  if (!Contains(column, row)) throw std::out_of_range("no such cell on the reels");
  cells_[column * rows_ + row] = symbol;
}

std::optional<Board> ParseReels(std::span<const std::string> reels, int columns, int rows) {
  if (static_cast<int>(reels.size()) != columns) return std::nullopt;
  Board board(columns, rows);
  for (int column = 0; column < columns; ++column) {
    const std::vector<std::string> ids = Split(reels[column], ',');
    if (static_cast<int>(ids.size()) != rows) return std::nullopt;
    for (int row = 0; row < rows; ++row) {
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
    for (int row = 0; row < board.rows(); ++row) reel += (row ? "," : "") + std::to_string(board.At(column, row));
    reels.push_back(std::move(reel));
  }
  return reels;
}

}  // namespace ZUVI::SLOTS
