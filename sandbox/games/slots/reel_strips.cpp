/*
 * Builds reel strips from symbol counts, draws boards from them and writes boards, lines and bet
 * tiers in the forms the machines need. Strips depend only on counts and seed, while each draw
 * takes its stops from the caller's generator.
 */
#include "sandbox/games/slots/reel_strips.h"

namespace ZUVI::sandbox {

std::vector<std::vector<int>> MakeStrips(std::span<const std::vector<int>> counts, int seed) {
  std::vector<std::vector<int>> strips(counts.size());
  for (std::size_t reel = 0; reel < counts.size(); ++reel) {
    for (std::size_t symbol = 0; symbol < counts[reel].size(); ++symbol) {
      // Counts {2, 0, 1} give 0, 0, 2 before the shuffle.
      strips[reel].insert(strips[reel].end(), counts[reel][symbol], static_cast<int>(symbol));
    }
    Random shuffle(seed + static_cast<int>(reel));
    shuffle.Shuffle(strips[reel]);
  }
  return strips;
}

std::vector<int> DrawReel(const std::vector<int>& strip, int rows, Random& random) {
  const std::size_t stop = random.Index(strip.size());
  std::vector<int> cells;
  // The strip is a ring: from stop 4 on a strip of 5, three rows read places 4, 0 and 1. It must
  // not be empty.
  for (int row = 0; row < rows; ++row) cells.push_back(strip[(stop + row) % strip.size()]);
  return cells;
}

SLOTS::Board DrawBoard(std::span<const std::vector<int>> strips, int rows, Random& random) {
  SLOTS::Board board(static_cast<int>(strips.size()), rows);
  for (int reel = 0; reel < board.columns(); ++reel) {
    const std::vector<int> cells = DrawReel(strips[reel], rows, random);
    for (int row = 0; row < rows; ++row) board.Set(reel, row, cells[row]);
  }
  return board;
}

std::vector<std::string> ReelTexts(const SLOTS::Board& symbols, const SLOTS::SymbolIds& ids) {
  SLOTS::Board made(symbols.heights());
  for (int column = 0; column < symbols.columns(); ++column) {
    for (int row = 0; row < symbols.Height(column); ++row) {
      made.Set(column, row, SLOTS::IdOfSymbol(ids, symbols.At(column, row)));
    }
  }
  return SLOTS::FormatReels(made);
}

std::string LineList(int lines) {
  std::string list;
  for (int line = 1; line <= lines; ++line) list += (line > 1 ? "," : "") + std::to_string(line);
  return list;
}

int TierOf(std::span<const std::int64_t> tierBets, std::int64_t total) {
  // Searched from the top, so the bets must ascend: with {100, 1000} a total of 500 gives tier 0
  // and 50 gives -1.
  for (int tier = static_cast<int>(tierBets.size()) - 1; tier >= 0; --tier) {
    if (total >= tierBets[tier]) return tier;
  }
  return -1;
}

}  // namespace ZUVI::sandbox
