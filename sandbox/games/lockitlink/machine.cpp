/*
 * Decides the spins and the hold-and-respin round, working on a saved record that the caller loads
 * before and stores after each call. Play checks the bet, uses up a free spin or sets a debit,
 * draws or builds a board and reckons its wins. Enough hearts make it copy them into the record
 * and set bonus to 1; OpenBonus turns that into 2, and Respin then runs until no respins or no
 * empty cells are left, when it pays and returns bonus to 0. Play refuses to spin while bonus is
 * not 0. Coins are not moved here: debit and win are only reported.
 */
#include "sandbox/games/lockitlink/machine.h"

#include <algorithm>
#include <numeric>

#include "games/slots/kit/rules/ways.h"
#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::LOCKITLINK;
using SLOTS::Board;

namespace {

// Read from the configuration once and kept. Play compares an iterator from one call with the end
// from another, which is valid only because both calls return the same vector.
const std::vector<std::int64_t>& BetList() {
  static const std::vector<std::int64_t> bets = [] {
    const XARN::XarnGamesConfig config;
    return std::vector<std::int64_t>(config.LockItLink.ListBet.begin(), config.LockItLink.ListBet.end());
  }();
  return bets;
}

int Count(const Board& board, bool (*kind)(int)) {
  return static_cast<int>(std::ranges::count_if(board.cells(), kind));
}

/// One text of three numbers a reel, as the boards of values and locked symbols are written.
std::vector<std::string> Texts(const std::vector<int>& cells) {
  // Cells run reel by reel, so a cell's index is column * kRows + row: with three rows, cell 7 is
  // the middle row of the third reel. Respin and Play index the record's values and locks the same
  // way.
  std::vector<std::string> texts;
  for (int column = 0; column < kReels; ++column) {
    std::string text;
    for (int row = 0; row < kRows; ++row) text += (row ? "," : "") + std::to_string(cells[column * kRows + row]);
    texts.push_back(text);
  }
  return texts;
}

/// A heart's value, in stakes: a golden heart is worth more.
int ValueOf(int symbol, Random& random) {
  // Repeated entries weight the draw: 1 and 2 each fill two of the six red places. The numbers
  // given to Index must follow the lengths of these arrays.
  static constexpr int kRed[] = {1, 1, 2, 2, 3, 5};
  static constexpr int kGolden[] = {5, 10, 20};
  return symbol == kGoldenHeart ? kGolden[random.Index(3)] : kRed[random.Index(6)];
}

/// A board on which nothing wins: the first two reels share no symbol, and there is no wild, heart or jackpot.
Board Quiet() {
  Board board(kReels, kRows);
  const int columns[kReels][kRows] = {{2, 3, 4}, {5, 6, 7}, {8, 9, 10}, {2, 3, 4}, {5, 6, 7}};
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, columns[column][row]);
  }
  return board;
}

}  // namespace

// All reels carry the same counts, 44 symbols each, four of them hearts. A count's place in the
// list is its symbol's number, from wild at 0.
const std::vector<std::vector<int>>& LockItLinkMachine::Strips() {
  // How many of each symbol a reel carries: wild, diamond, lady to spade, red heart, golden heart, jackpot.
  static const std::vector<std::vector<int>> strips =
      MakeStrips(std::vector<std::vector<int>>(kReels, {2, 1, 2, 3, 3, 4, 4, 5, 5, 5, 5, 3, 1, 1}), 2424);
  return strips;
}

// Only Any is left to chance. The other outcomes start from the quiet board and overwrite cells;
// Lose and Malformed keep it unchanged, and Play spoils the malformed result afterwards.
Board LockItLinkMachine::Shape(LockItLinkOutcome outcome, Random& random) const {
  using enum LockItLinkOutcome;
  if (outcome == Any) return DrawBoard(Strips(), kRows, random);
  Board board = Quiet();
  switch (outcome) {
    case Group:
      // Three watches from the left, one of them a wild that stands at the top of its reel.
      board.Set(0, 1, 4), board.Set(1, 0, kWild), board.Set(2, 2, 4), board.Set(3, 1, 4);
      break;
    case Big:
      // Watches on the top two rows of every reel: thirty-two ways of five.
      for (int column = 0; column < kReels; ++column) board.Set(column, 0, 4), board.Set(column, 1, 4);
      break;
    // Five red hearts along the bottom row and a golden one above the third reel's make six.
    case Bonus:
      for (int column = 0; column < kReels; ++column) board.Set(column, 2, kRedHeart);
      board.Set(2, 1, kGoldenHeart);
      break;
    case Scatter: board.Set(0, 0, kScatter), board.Set(2, 1, kScatter), board.Set(4, 2, kScatter); break;
    case Jackpot: board.Set(1, 0, kJackpot), board.Set(2, 0, kJackpot), board.Set(3, 0, kJackpot); break;
    default: break;
  }
  return board;
}

LockItLinkMachine::Spin LockItLinkMachine::Play(LockItLinkSaved& saved, std::int64_t bm, Random& random,
                                                LockItLinkOutcome outcome) const {
  Spin spin;
  // The requested bet must be on the list even for a free spin, which then runs at the saved bet.
  // Both refusals come before the record is touched.
  if (std::ranges::find(BetList(), bm) == BetList().end()) {
    spin.complaint = true;
    spin.refused = "That bet is not one of the machine's.";
    return spin;
  }
  if (saved.bonus != 0) {
    spin.complaint = true;
    spin.refused = "The bonus round is still open.";
    return spin;
  }
  const bool free = saved.fs > 0;
  if (free) {
    // A run goes on at the bet that won it.
    bm = saved.bm;
    --saved.fs;
  } else {
    spin.debit = bm * kBetRate;
    spin.paid = true;
  }
  // Kept for the entry information and for the free spins this spin may win.
  saved.bm = bm;
  const Board board = Shape(outcome, random);
  // Cells without a heart stay 0, so that RoundWin can simply add up the whole board.
  std::vector<int> values(kReels * kRows, 0);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int symbol = board.At(column, row);
      if (IsHeart(symbol)) values[column * kRows + row] = ValueOf(symbol, random);
    }
  }
  LockItLinkSpinResultContent& result = spin.result;
  result.bm = bm;
  result.ddc = LineList(kBetRate);
  result.tr = ReelTexts(board, LockItLinkSymbolIds());
  result.drws = Texts(values);
  const std::vector<SLOTS::WaysWin> wins = SLOTS::EvaluateWays(board, LockItLinkLineRules(), LockItLinkPayTable());
  for (std::size_t k = 0; k < wins.size(); ++k) {
    // Wins multiply the bet and not the stake of fifty times it: 2 ways at a multiplier of 5 on a
    // bet of 10 give 100.
    const std::int64_t coins = wins[k].ways * wins[k].multiplier * bm;
    result.rd.push_back({.id = static_cast<int>(k) + 1, .sbid = wins[k].symbol + 1, .wcoin = coins});
    result.c += coins;
  }
  result.scl = Count(board, [](int symbol) { return symbol == kScatter; });
  result.bnl = Count(board, [](int symbol) { return IsHeart(symbol); });
  // Scatters count wherever they stand. Won during a free run, the new spins are added to those
  // left, and the result's fs is read after this so that it includes them.
  if (result.scl >= 3) {
    spin.freeSpinsWon = kFreeSpins;
    saved.fs += kFreeSpins;
  }
  result.fs = saved.fs;
  spin.jackpot = Count(board, [](int symbol) { return symbol == kJackpot; }) >= 3;
  if (result.bnl >= kHeartsToOpen) {
    result.migp = kRespins;
    // State 1: won but not opened. The bet is copied to bonusBet, and the round is paid at that.
    saved.bonus = 1;
    saved.bonusBet = bm;
    saved.respins = kRespins;
    saved.respun = 0;
    saved.scripted = outcome == LockItLinkOutcome::Bonus;
    saved.values = values;
    saved.locked.assign(kReels * kRows, 0);
    for (int cell = 0; cell < kReels * kRows; ++cell) {
      const int symbol = board.At(cell / kRows, cell % kRows);
      // Locks hold the symbol plus one, since 0 marks an empty cell.
      if (IsHeart(symbol)) saved.locked[cell] = symbol + 1;
    }
  }
  if (outcome == LockItLinkOutcome::Malformed) result.tr.pop_back();
  return spin;
}

std::optional<LockItLinkBonusStartContent> LockItLinkMachine::OpenBonus(LockItLinkSaved& saved) const {
  if (saved.bonus != 1) return std::nullopt;
  saved.bonus = 2;
  return LockItLinkBonusStartContent{.bm = saved.bonusBet,
                                     .migp = saved.respins,
                                     .migpmx = kRespins,
                                     .btr = Texts(saved.locked),
                                     .drws = Texts(saved.values)};
}

// The values are in stakes: hearts worth 12 together at a bet of 10 pay 12 * 10 * 50 = 6000. The
// 64-bit start value keeps the sum and the product out of int.
std::int64_t LockItLinkMachine::RoundWin(const LockItLinkSaved& saved) {
  const std::int64_t sum = std::accumulate(saved.values.begin(), saved.values.end(), std::int64_t{0});
  return sum * saved.bonusBet * kBetRate;
}

std::optional<LockItLinkRespinContent> LockItLinkMachine::Respin(LockItLinkSaved& saved, Random& random) const {
  if (saved.bonus != 2) return std::nullopt;
  ++saved.respun;
  bool landed = false;
  for (int cell = 0; cell < kReels * kRows; ++cell) {
    // A heart once locked keeps its place and value to the end of the round.
    if (saved.locked[cell] != 0) continue;
    // A journey's round lands one heart in the middle row on its first respin, and none after.
    const bool lands = saved.scripted ? saved.respun == 1 && !landed && cell % kRows == 1 : random.Chance(0.08);
    if (!lands) continue;
    const int symbol = random.Chance(0.2) ? kGoldenHeart : kRedHeart;
    saved.locked[cell] = symbol + 1;
    saved.values[cell] = ValueOf(symbol, random);
    landed = true;
  }
  // Any landing resets the count, however many hearts land at once. A scripted round therefore
  // ends on its fourth respin if the board is not full: 3 after the landing, then 2, 1 and 0.
  saved.respins = landed ? kRespins : saved.respins - 1;
  const bool full = std::ranges::count(saved.locked, 0) == 0;
  LockItLinkRespinContent respin{.bm = saved.bonusBet, .migp = full ? 0 : saved.respins, .migpmx = kRespins};
  std::vector<int> symbols = saved.locked;
  // Empty cells show a random symbol in tr only, while btr carries the locks alone; the record
  // itself is not changed by these.
  for (int& id : symbols) id = id != 0 ? id : random.Int(kFirstNormal, kLastNormal + 1) + 1;
  respin.tr = Texts(symbols);
  respin.btr = Texts(saved.locked);
  respin.drws = Texts(saved.values);
  // A full board ends the round at once, even though the landing has just reset the count. The win
  // is reckoned from the saved values, and bonus at 0 lets Play spin again.
  if (full || saved.respins <= 0) {
    respin.c = RoundWin(saved);
    saved.bonus = 0;
    saved.respins = 0;
  }
  return respin;
}

}  // namespace ZUVI::sandbox
