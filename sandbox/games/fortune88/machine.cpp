/*
 * Computes spins and coin-board picks on a Fortune88Saved that the caller passes in; the machine
 * itself keeps no state between calls. Play checks the bet, draws or shapes a board, pays it and
 * updates the free series, and may open the coin board. While that board is open Play refuses
 * every spin, until PickCoin fills a row or Settle plays the rest out. Refusals leave the saved
 * state as it was, and changes are made in place, so the caller has to store them.
 */
#include "sandbox/games/fortune88/machine.h"

#include <algorithm>

#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::FORTUNE88;

namespace {

const XARN::XarnBaseConfig& Config() {
  static const XARN::XarnGamesConfig config;
  return config.F88;
}

int Count(const SLOTS::Board& board, int symbol) { return static_cast<int>(std::ranges::count(board.cells(), symbol)); }

/// The plain treasures play at the low levels; from the third, the golden ones join them.
std::vector<std::vector<int>> Counts(bool golden) {
  std::vector<std::vector<int>> reels;
  for (int reel = 0; reel < kReels; ++reel) {
    std::vector<int> counts(kSymbolCount, 0);
    counts[kWild] = reel == 0 ? 1 : 2;
    counts[kScatter] = 2;
    for (int symbol = 5; symbol <= 10; ++symbol) counts[symbol] = 6;
    for (int symbol = 11; symbol <= 15; ++symbol) counts[symbol] = 3;
    if (golden) {
      for (int symbol = 16; symbol <= 20; ++symbol) counts[symbol] = 2;
    }
    counts[kBow] = 1;
    reels.push_back(counts);
  }
  return reels;
}

// Both sets of strips are built on the first call and kept, so later draws only pick one.
const std::vector<std::vector<int>>& Strips(bool golden) {
  static const std::vector<std::vector<int>> plain = MakeStrips(Counts(false), 1406);
  static const std::vector<std::vector<int>> gold = MakeStrips(Counts(true), 2406);
  return golden ? gold : plain;
}

std::int64_t Pay(const SLOTS::Board& board, std::int64_t bm, int level) {
  std::int64_t coins = 0;
  for (const WinNote& note : WinNotes(board, true)) {
    // The level counts from 1 and the pay table from 0. A symbol that pays 10 with 2 ways at a
    // unit of 100 adds 2000.
    coins += PayWinning(note.symbol, note.columns, level - 1) * note.ways * bm;
  }
  return coins;
}

}  // namespace

SLOTS::Board Fortune88Machine::Draw(int level, Random& random) const {
  return DrawBoard(Strips(level >= 3), kRows, random);
}

SLOTS::Board Fortune88Machine::Shape(Fortune88Outcome outcome, int level, Random& random) const {
  // A quiet board first, on which the outcome is then set by hand.
  SLOTS::Board board = Draw(level, random);
  // Redraws until nothing wins and no feature is close, which is already the board that Lose
  // needs. After 500 failures the last draw is used as it is.
  for (int tries = 0; tries < 500; ++tries) {
    board = Draw(level, random);
    if (WinNotes(board, false).empty() && Count(board, kScatter) < 2 && Count(board, kBow) < 2 &&
        Count(board, kWild) == 0) {
      break;
    }
  }
  switch (outcome) {
    case Fortune88Outcome::Ways:
      // Two ways of the 10 over three reels.
      for (int reel = 0; reel < 3; ++reel) board.Set(reel, 1, 9);
      board.Set(2, 0, 9);
      break;
    case Fortune88Outcome::Big:
      // Two cells of the symbol on every reel double the ways with each reel.
      for (int reel = 0; reel < kReels; ++reel) board.Set(reel, 1, 15);
      for (int reel = 0; reel < kReels; ++reel) board.Set(reel, 0, 15);
      break;
    case Fortune88Outcome::Scatter:
      for (const int reel : {1, 2, 3}) board.Set(reel, random.Int(0, kRows), kScatter);
      break;
    case Fortune88Outcome::Coins:
      for (const int reel : {1, 2, 3}) board.Set(reel, 2, kWild);
      break;
    case Fortune88Outcome::Jackpot:
      // Three bows are what Play counts as a jackpot.
      for (const int reel : {1, 2, 3}) board.Set(reel, 0, kBow);
      break;
    default: break;
  }
  return board;
}

std::optional<Fortune88Machine::Spin> Fortune88Machine::Play(Fortune88Saved& saved, std::int64_t bm, int level,
                                                             Random& random, Fortune88Outcome outcome) const {
  const XARN::XarnBaseConfig& config = Config();
  if (saved.board) return std::nullopt;
  // The level indexes ListItemBet below, so it is held to the length of that list as well as to
  // kCredits.
  if (level < 1 || level > std::min<int>(kCredits, static_cast<int>(config.ListItemBet.size()))) return std::nullopt;
  if (std::ranges::find(config.ListBet, bm) == config.ListBet.end()) return std::nullopt;
  const bool free = saved.fs > 0;
  // A free series is bound to the unit and level that won it, so it cannot be played at a higher
  // bet.
  if (free && (bm != saved.bm || level != saved.level)) return std::nullopt;

  Spin spin;
  spin.total = bm * config.ListItemBet[level - 1];
  spin.result.bm = bm;
  spin.result.ddc = level;
  const SLOTS::Board board = outcome == Fortune88Outcome::Any ? Draw(level, random) : Shape(outcome, level, random);
  spin.result.tr = ReelTexts(board, kSymbolIds);
  spin.result.c = Pay(board, bm, level);
  if (spin.result.c > 0) {
    spin.result.rd.push_back({.sbid = SLOTS::IdOfSymbol(kSymbolIds, board.At(0, 1)), .wcoin = spin.result.c});
  }
  // Only the debit drops to 0 on a free spin; the total remains the full bet.
  spin.debit = free ? 0 : spin.total;
  spin.jackpot = Count(board, kBow) >= 3;
  // Scatters count by reel, so two on one reel count once, whereas bows and wilds count by cell.
  int scatterReels = 0;
  for (int reel = 0; reel < kReels; ++reel) {
    if (std::ranges::count(board.Column(reel), kScatter) > 0) ++scatterReels;
  }
  spin.result.scl = scatterReels;
  // The spin is used up before new ones are added: three scatter reels on the last free spin leave
  // 1 - 1 + 10 = 10.
  if (free) --saved.fs;
  if (scatterReels >= 3) {
    saved.fs += kFreeSpins;
    saved.bm = bm;
    saved.level = level;
  }
  spin.result.fs = std::max(saved.fs, 0);
  if (!free && Count(board, kWild) >= 3) {
    // Three wilds open the coin board; each face's full row pays its multiple of the spin's total bet.
    saved.board = true;
    // The saved state keeps the bet and the multiples, while the pushed board carries coins: a bet
    // of 800 shows 4000, 8000, 16000, 40000 and 80000.
    saved.micoin = spin.total;
    saved.mirg = {5, 10, 20, 50, 100};
    saved.opened.clear();
    saved.found = {};
    spin.board = F88StartMiniGameResultContent{.micoin = saved.micoin, .mirg = {}};
    for (const std::int64_t times : saved.mirg) spin.board->mirg.push_back(times * saved.micoin);
  }
  return spin;
}

std::optional<Fortune88Machine::Pick> Fortune88Machine::PickCoin(Fortune88Saved& saved, int index,
                                                                 Random& random) const {
  // A coin already turned is refused, which keeps a repeated request from counting twice and lets
  // Settle run over every index.
  if (!saved.board || index < 0 || index >= kCoins || std::ranges::find(saved.opened, index) != saved.opened.end())
    return std::nullopt;
  saved.opened.push_back(index);
  // Faces come at random, the cheap ones more often. Fifteen coins always fill a row of three.
  static constexpr std::array<int, kFaces> kWeights{5, 4, 3, 2, 1};
  // The weights add up to 15, and the draw must stay below that or the loop would run off the
  // array. A draw of 10 loses 5, then 4, and stops at face 2 with 1 left, sent as iid 3.
  int draw = random.Int(0, 15);
  int face = 0;
  while (draw >= kWeights[face]) draw -= kWeights[face++];
  const int found = ++saved.found[face];
  Pick pick{.face = {.itx = index, .iid = face + 1, .wcoin = 0}};
  // Five faces can hold two finds each without a full row, so the eleventh coin at the latest ends
  // the board.
  if (found >= kRowLength) {
    pick.won = saved.micoin * saved.mirg.at(face);
    // Every field not named returns to its default, which closes the board and keeps the free
    // series. The win has to be worked out before this.
    saved = {.fs = saved.fs, .bm = saved.bm, .level = saved.level};
  }
  return pick;
}

std::int64_t Fortune88Machine::Settle(Fortune88Saved& saved, Random& random) const {
  // Coins turned earlier yield nothing and are passed over. PickCoin closes the board with the
  // full row, so at most one row is paid.
  for (int index = 0; index < kCoins && saved.board; ++index) {
    if (const std::optional<Pick> pick = PickCoin(saved, index, random); pick && pick->won > 0) return pick->won;
  }
  // Fifteen coins always fill a row; a saved board that cannot be read so is given up.
  saved = {.fs = saved.fs, .bm = saved.bm, .level = saved.level};
  return 0;
}

}  // namespace ZUVI::sandbox
