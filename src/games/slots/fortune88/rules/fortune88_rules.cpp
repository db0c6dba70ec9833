/*
 * Turns the server's reels into a board, finds its wins by ways, prices them, and draws the
 * running strip's symbols and the machine's player counts. ReadBoard gives the kind of board that
 * WinNotes walks, and a note's symbol and columns fit PayWinning's arguments. Nothing is kept
 * between calls: randomness comes from the caller's Random.
 */
#include "games/slots/fortune88/rules/fortune88_rules.h"

#include <algorithm>

#include "games/slots/kit/rules/ways.h"

namespace ZUVI::XARN::FORTUNE88 {
namespace {

// Five, four and three reels, in this order.
using Triple = std::array<int, 3>;
constexpr Triple kBird{1000, 200, 100};
constexpr Triple kBoat{500, 100, 50};
constexpr Triple kTurtle{400, 80, 40};
constexpr Triple kGold{250, 50, 25};
constexpr Triple kCoin{100, 20, 10};
constexpr Triple kDefault{50, 10, 5};

}  // namespace

std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> tr, Random& random) {
  constexpr int kChanceId = -1, kFirstDrawn = 1, kLastDrawn = 10;
  const std::optional<SLOTS::Board> ids = SLOTS::ParseReels(tr, kReels, kRows);
  if (!ids) return std::nullopt;
  SLOTS::Board board(kReels, kRows);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      int id = ids->At(column, row);
      // The upper end of Int is exclusive, hence the one added to reach id 10.
      if (id == kChanceId) id = random.Int(kFirstDrawn, kLastDrawn + 1);
      const std::optional<int> symbol = SLOTS::SymbolOfId(kSymbolIds, id);
      // The symbol must map back to the same id, so an id that merely lands on some symbol is
      // refused, and the whole board with it.
      if (!symbol || SLOTS::IdOfSymbol(kSymbolIds, *symbol) != id) return std::nullopt;
      board.Set(column, row, *symbol);
    }
  }
  return board;
}

std::vector<WinNote> WinNotes(const SLOTS::Board& board, bool merged) {
  std::vector<WinNote> notes;
  for (int row = 0; row < kRows; ++row) {
    const int symbol = board.At(0, row);
    if (symbol == kScatter || symbol == kBow) continue;
    WinNote note{.symbol = symbol, .ways = 1, .columns = 1};
    for (int column = 1; column < kReels; ++column) {
      const auto matches =
          std::ranges::count_if(board.Column(column), [&](int cell) { return cell == symbol || cell == kWild; });
      if (matches == 0) break;
      // Matches multiply from reel to reel: 2, 1 and 3 matching cells on reels two to four make 6
      // ways over four columns.
      note.ways *= matches;
      ++note.columns;
    }
    if (note.columns >= 3) notes.push_back(note);
  }
  if (!merged) return notes;
  std::vector<WinNote> joined;
  for (const WinNote& note : notes) {
    const auto same = std::ranges::find(joined, note.symbol, &WinNote::symbol);
    if (same == joined.end()) {
      joined.push_back(note);
    } else {
      // The ways alone are added. A run depends on the symbol and the other reels, so notes of one
      // symbol already have equal columns.
      same->ways += note.ways;
    }
  }
  return joined;
}

int PayWinning(int symbol, int count, int creditIndex) {
  if (count < 3 || count > kReels) return 0;
  // The card symbols from 9 up to K pay more as the credit level opens them, one a level; 9 always pays its most.
  static constexpr std::array<Triple, 5> kOpened{kCoin, kGold, kTurtle, kBoat, kBird};
  Triple triple = kDefault;
  if (symbol >= 6 && symbol <= 10) {
    const int rank = 10 - symbol;
    // Symbol 8 has rank 2, so from credit index 2 it takes kTurtle, and four reels of it pay 80;
    // below that index they pay the default 10.
    if (rank == 0 || rank <= creditIndex) triple = kOpened[rank];
  }
  // Five reels read entry 0 and three read entry 2; the check on count above keeps the index in
  // range.
  return triple[kReels - count];
}

std::vector<int> RunningSymbols(int creditIndex) {
  // The clamp gives 12 to 16, so the last treasure is at most 20, just below the bow.
  const int first = 12 + std::clamp(creditIndex, 0, kCredits - 1);
  std::vector<int> symbols;
  // Eleven plain symbols five times over, and five treasures eleven times over: an even split.
  for (int copy = 0; copy < 5; ++copy) {
    for (int symbol = 0; symbol <= 10; ++symbol) symbols.push_back(symbol);
  }
  for (int copy = 0; copy < 11; ++copy) {
    for (int symbol = first; symbol < first + 5; ++symbol) symbols.push_back(symbol);
  }
  return symbols;
}

int FirstOnline(const OnlineBand& band, Random& random) {
  // An equal or inverted band leaves nothing to draw from, so the minimum stands.
  return band.maximum > band.minimum ? random.Int(band.minimum, band.maximum) : band.minimum;
}

int NextOnline(int count, const OnlineBand& band, Random& random) {
  // With a band of 100 to 200 and a step of 10, 110 goes to 120, 210 goes to 200, and 150 lands on
  // 140 to 159. In a very narrow band this test wins over the next.
  if (count <= band.minimum + band.step) return count + band.step;
  if (count >= band.maximum + band.step) return count - band.step;
  return band.step > 0 ? random.Int(count - band.step, count + band.step) : count;
}

}  // namespace ZUVI::XARN::FORTUNE88
