#include "sandbox/games/rongvang/machine.h"

#include <algorithm>

#include "games/slots/kit/rules/ways.h"
#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::RONGVANG;

namespace {

const XARN::XarnBaseConfig& Config() {
  static const XARN::XarnGamesConfig config;
  return config.RongVang;
}

int Count(const SLOTS::Board& board, int symbol) { return static_cast<int>(std::ranges::count(board.cells(), symbol)); }

/// How many of each symbol a reel carries, in symbol order; the animals of the level that is not played stay off.
std::vector<std::vector<int>> Counts(bool golden) {
  std::vector<std::vector<int>> reels;
  for (int reel = 0; reel < kReels; ++reel) {
    std::vector<int> counts(kSymbolCount, 0);
    counts[kWild] = reel == 0 ? 0 : 2;
    counts[kScatter] = 2;
    for (int symbol = kA; symbol <= kNine; ++symbol) counts[symbol] = 6;
    const int first = golden ? kPhoenix2 : kPhoenix1;
    for (int symbol = first; symbol < first + 5; ++symbol) counts[symbol] = 3;
    counts[kBowl] = 1;
    reels.push_back(counts);
  }
  return reels;
}

const std::vector<std::vector<int>>& Strips(bool golden) {
  static const std::vector<std::vector<int>> plain = MakeStrips(Counts(false), 1410);
  static const std::vector<std::vector<int>> gold = MakeStrips(Counts(true), 2410);
  return golden ? gold : plain;
}

}  // namespace

int RongVangMachine::FreeSpinsFor(int blessings) {
  if (blessings < 3) return 0;
  return blessings == 3 ? 8 : blessings == 4 ? 10 : 12;
}

SLOTS::Board RongVangMachine::Draw(int level, Random& random) const {
  return DrawBoard(Strips(level > 1), kRows, random);
}

SLOTS::Board RongVangMachine::Shape(RongVangOutcome outcome, int level, Random& random) const {
  // A quiet board first, on which the outcome is then set by hand.
  SLOTS::Board board = Draw(level, random);
  for (int tries = 0; tries < 500; ++tries) {
    board = Draw(level, random);
    if (SLOTS::EvaluateWays(board, RongVangLineRules(), RongVangPayTable()).empty() && Count(board, kScatter) < 2 &&
        Count(board, kBowl) < 2 && Count(board, kWild) == 0) {
      break;
    }
  }
  const int golden = level > 1 ? kPhoenix2 : kPhoenix1;
  switch (outcome) {
    case RongVangOutcome::Ways:
      for (int reel = 0; reel < 3; ++reel) board.Set(reel, 1, 6);
      board.Set(0, 0, 6);
      break;
    case RongVangOutcome::Big:
      // The highest animal across the middle row: over thirteen total bets.
      for (int reel = 0; reel < kReels; ++reel) board.Set(reel, 1, golden);
      break;
    case RongVangOutcome::Tease:
      for (const int reel : {1, 3}) board.Set(reel, 2, kScatter);
      break;
    case RongVangOutcome::Scatter:
      for (const int reel : {1, 2, 4}) board.Set(reel, random.Int(0, kRows), kScatter);
      break;
    case RongVangOutcome::Jackpot:
      // The bowls along the top, and a K across the middle beside them.
      for (const int reel : {1, 2, 3}) board.Set(reel, 0, kBowl);
      for (int reel = 0; reel < 3; ++reel) board.Set(reel, 1, 6);
      break;
    case RongVangOutcome::Dragons:
      for (const int reel : {1, 3}) board.Set(reel, 1, kWild);
      break;
    default: break;
  }
  return board;
}

void RongVangMachine::Pay(Spin& spin, const SLOTS::Board& board) const {
  RongVangSpinSlotResultContent& result = spin.result;
  result.c = 0;
  for (const SLOTS::WaysWin& win : SLOTS::EvaluateWays(board, RongVangLineRules(), RongVangPayTable())) {
    const std::int64_t coins = win.ways * win.multiplier * spin.total / 100;
    if (coins <= 0) continue;
    result.rd.push_back({.sbid = SLOTS::IdOfSymbol(kSymbolIds, win.symbol), .wcoin = coins});
    result.c += coins;
  }
  result.tr = ReelTexts(board, kSymbolIds);
}

std::optional<RongVangMachine::Spin> RongVangMachine::Play(RongVangSaved& saved, std::int64_t bm, int level,
                                                           Random& random, RongVangOutcome outcome) const {
  const XARN::XarnBaseConfig& config = Config();
  if (level < 1 || level > std::min<int>(kCredits, static_cast<int>(config.ListItemBet.size()))) return std::nullopt;
  if (std::ranges::find(config.ListBet, bm) == config.ListBet.end()) return std::nullopt;
  if (saved.series && (bm != saved.bm || level != saved.level)) return std::nullopt;

  Spin spin;
  spin.total = bm * config.ListItemBet[level - 1];
  spin.result.bm = bm;
  spin.result.ddc = level;
  // The machine's first spin for a player is the tutorial's: a big win, so that the way back is shown after it.
  if (saved.spins++ == 0 && outcome == RongVangOutcome::Any) outcome = RongVangOutcome::Big;

  if ((saved.series && saved.fs <= 0) || outcome == RongVangOutcome::DragonRound) {
    // The dragon round: the dragons of the series land on the reels as wilds, and the series is over. Asked for
    // outside a series, it comes after a paid spin, as a server may send one.
    SLOTS::Board board = Draw(level, random);
    std::vector<SLOTS::Cell> cells;
    const int dragons = std::clamp(saved.dragons, 1, kMostDragons);
    while (static_cast<int>(cells.size()) < dragons) {
      const SLOTS::Cell cell{random.Int(1, kReels), random.Int(0, kRows)};
      if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
    }
    for (const SLOTS::Cell& cell : cells) {
      board.Set(cell.column, cell.row, kWild);
      spin.result.drp.push_back({cell.column, cell.row});
    }
    Pay(spin, board);
    spin.result.idg = true;
    spin.result.tdg = dragons;
    spin.debit = saved.series ? 0 : spin.total;
    saved = {.spins = saved.spins};
    return spin;
  }

  const bool free = saved.series;
  const SLOTS::Board board = outcome == RongVangOutcome::Any ? Draw(level, random) : Shape(outcome, level, random);
  Pay(spin, board);
  spin.debit = free ? 0 : spin.total;
  const int blessings = Count(board, kScatter);
  spin.result.scl = blessings;
  spin.jackpot = Count(board, kBowl) >= 3;
  if (free) {
    --saved.fs;
    saved.dragons += Count(board, kWild);
    if (blessings >= 3) saved.fs += 5;
  } else if (blessings >= 3) {
    saved.series = true;
    saved.fs = FreeSpinsFor(blessings);
    saved.bm = bm;
    saved.level = level;
    saved.dragons = 0;
  }
  spin.result.fs = std::max(saved.fs, 0);
  return spin;
}

}  // namespace ZUVI::sandbox
