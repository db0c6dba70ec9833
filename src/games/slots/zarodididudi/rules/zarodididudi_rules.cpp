/*
 * Turns the server's reels into a board, counts the ways on it and looks up pays and free spins in
 * fixed tables. Ways are found row by row down the first reel; the merged list is that row list
 * with its empty entries taken out. The record checks only answer yes or no, so dropping a bad
 * record is left to the caller.
 */
#include "games/slots/zarodididudi/rules/zarodididudi_rules.h"

#include <algorithm>

namespace ZUVI::XARN::ZARODIDIDUDI {

namespace {

constexpr int kNone = -1;
constexpr int kMostSpins = 1'000;

bool IsPlain(int symbol) { return symbol >= kPlainFirst && symbol <= kPlainLast; }

// With kNone only wilds count, so a result above zero doesn't yet mean that the row has a symbol
// to pay.
int Matching(const SLOTS::Board& board, int column, int symbol) {
  int count = 0;
  for (int row = 0; row < board.Height(column); ++row) {
    const int shown = board.At(column, row);
    if (shown == kWild || (symbol != kNone && shown == symbol)) ++count;
  }
  return count;
}

}  // namespace

std::optional<int> FreeSpinsOf(int type) {
  if (type < 1 || type > static_cast<int>(kFreeSpinsOfType.size())) return std::nullopt;
  return kFreeSpinsOfType[type - 1];
}

std::vector<ZarodWay> WayRowsOf(const SLOTS::Board& board) {
  std::vector<ZarodWay> rows;
  int symbol = kNone;
  for (int row = 0; row < board.Height(0); ++row) {
    rows.push_back({kNone, 0});
    const int first = board.At(0, row);
    if (first == kWild) {
      symbol = kNone;
      continue;
    }
    // A scatter, a bonus or a jackpot symbol goes on with the symbol of the row above.
    if (IsPlain(first)) symbol = first;
    const int second = Matching(board, 1, symbol);
    const int third = second > 0 ? Matching(board, 2, symbol) : 0;
    // This has to come before the search: empty entries hold kNone, and a search for kNone would
    // find one of them.
    if (second < 1 || third < 1 || symbol == kNone) continue;
    // The ways of a symbol that an earlier row counts join that row's.
    const auto same = std::ranges::find(rows, symbol, &ZarodWay::symbol);
    // With phoenix in rows 0 and 1, two matches on the second reel and one on the third, row 0
    // gets 2 ways, row 1 raises it to 4 and itself stays empty.
    if (same != rows.end()) {
      same->ways += second * third;
    } else {
      rows.back() = {symbol, second * third};
    }
  }
  return rows;
}

std::vector<ZarodWay> WaysOf(const SLOTS::Board& board) {
  std::vector<ZarodWay> merged = WayRowsOf(board);
  std::erase_if(merged, [](const ZarodWay& way) { return way.ways < 1; });
  return merged;
}

int PayOf(int symbol, int level) {
  // By bet level, lowest first: the phoenix, boat, turtle, ingot and coin.
  static constexpr std::array<std::array<int, kLevels>, 5> kPays{{
      {10, 12, 15, 20, 30},
      {8, 10, 12, 15, 20},
      {5, 6, 8, 10, 15},
      {3, 4, 5, 6, 8},
      {2, 2, 3, 4, 5},
  }};
  if (level < 0 || level >= kLevels) return 0;
  // The phoenix takes row 0 through the fallback; the others are offset by kPlainFirst, so the
  // coin, 6, reads row 4.
  const int row = symbol >= kPlainFirst + 1 && symbol <= kPlainLast ? symbol - kPlainFirst : 0;
  return kPays[row][level];
}

std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> reels, Random& random) {
  const std::optional<SLOTS::Board> ids = SLOTS::ParseReels(reels, kReels, kRows);
  if (!ids) return std::nullopt;
  return SLOTS::SymbolsOfIds(*ids, kSymbolIds, random);
}

bool IsValid(const ZarodIdidudiSpinSlotResultContent& result) {
  return result.c >= 0 && result.fs >= 0 && result.fs <= kMostSpins && result.scl >= 0 &&
         result.scl <= kReels * kRows && result.bnl >= 0 && result.bnl <= kReels * kRows;
}

bool IsValid(const ZarodIdidudiChooseItemMiniGameResultContent& pick) {
  if (pick.itx < 0 || pick.itx >= kCoins || pick.wcoin < 0) return false;
  // The answer that ends the pick lays the whole board open.
  return pick.wcoin < 1 || pick.rd.size() == kCoins;
}

bool IsValidKinds(std::span<const int> ing) {
  if (ing.size() != kJackpotItems.size()) return false;
  // Sorting a copy leaves the server's order intact for the caller. The comparison relies on
  // kJackpotItems being ascending, and a duplicate such as 2, 2, 6, 10 fails.
  std::vector<int> sorted(ing.begin(), ing.end());
  std::ranges::sort(sorted);
  return std::ranges::equal(sorted, kJackpotItems);
}

}  // namespace ZUVI::XARN::ZARODIDIDUDI
