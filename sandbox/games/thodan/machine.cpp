/*
 * Plays a slot machine whose wins are counted in ways, with free spins, a star meter and a board
 * that a statue walks across. Play checks the bet, gets its symbols from Shape, adds up the wins
 * and updates the meter and the free spins. Once the meter is full, OpenBoard lays out the board,
 * and Pick is then called until a pick ends the walk. All state between calls lives in the
 * caller's ThoDanSaved, which the methods change in place. While a board is open Play refuses to
 * spin, so the walk must be finished first.
 */
#include "sandbox/games/thodan/machine.h"

#include <algorithm>

#include "base/text.h"
#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::THODAN;

namespace {

const XARN::XarnBaseConfig& Config() {
  // Built on the first call and kept for the life of the program, so the reference returned stays
  // valid.
  static const XARN::XarnGamesConfig config;
  return config.ThoDan;
}

const std::vector<std::vector<int>>& Strips() {
  static const std::vector<std::vector<int>> strips = [] {
    std::vector<std::vector<int>> counts;
    for (int reel = 0; reel < kReels; ++reel) {
      std::vector<int> reelCounts(kSymbolCount, 4);
      // The first reel carries no wilds, and each later reel carries one of each kind. The scatter
      // and bowl counts likewise replace the default of 4 set above.
      for (int wild = kWildFirst; wild <= kWildLast; ++wild) reelCounts[wild] = reel == 0 ? 0 : 1;
      reelCounts[kScatter] = 2;
      reelCounts[kBowl] = 1;
      counts.push_back(std::move(reelCounts));
    }
    return MakeStrips(counts, 4190);
  }();
  return strips;
}

int Count(const SLOTS::Board& board, int symbol) { return static_cast<int>(std::ranges::count(board.cells(), symbol)); }

}  // namespace

SLOTS::Board ThoDanMachine::Shape(ThoDanOutcome outcome, Random& random) const {
  SLOTS::Board board = DrawBoard(Strips(), kRows, random);
  if (outcome == ThoDanOutcome::Any) return board;
  // A quiet board first, on which the outcome is set by hand: the even reels hold three plain symbols and the odd
  // reels three others, so that nothing wins, fills the meter or starts a series.
  for (int reel = 0; reel < kReels; ++reel) {
    // Neighbouring reels share no symbol: even reels hold 8 to 10 and odd ones 11 to 13. The
    // random turn only changes the order within a reel.
    const int first = reel % 2 == 0 ? 8 : 11;
    const int turn = random.Int(0, kRows);
    for (int row = 0; row < kRows; ++row) board.Set(reel, row, first + (row + turn) % kRows);
  }
  switch (outcome) {
    case ThoDanOutcome::Ways:
      // Reel 1 has no 10 of its own, so this joins the first three reels. Reel 3 holds only 11 to
      // 13, which ends the run there.
      for (int reel = 0; reel < 3; ++reel) board.Set(reel, kMiddleRow, 10);
      break;
    case ThoDanOutcome::Big:
      for (int reel = 0; reel < kReels; ++reel) board.Set(reel, kMiddleRow, kStarFirst);
      break;
    case ThoDanOutcome::Scatter:
      for (const int reel : {0, 2, 4}) board.Set(reel, kMiddleRow, kScatter);
      break;
    case ThoDanOutcome::Stars:
      for (const int reel : {1, 3}) board.Set(reel, kMiddleRow, kStarFirst + reel % 4);
      board.Set(0, 2, kStarLast);
      break;
    case ThoDanOutcome::Jackpot:
      // The bowls along the top, and a 10 across the middle beside them.
      for (const int reel : {1, 2, 3}) board.Set(reel, 0, kBowl);
      for (int reel = 0; reel < 3; ++reel) board.Set(reel, kMiddleRow, 10);
      break;
    default: break;
  }
  return board;
}

ThoDanMachine::Spin ThoDanMachine::Play(ThoDanSaved& saved, std::int64_t bm, int level, Random& random,
                                        ThoDanOutcome outcome) const {
  const XARN::XarnBaseConfig& config = Config();
  Spin spin;
  // The level is tested first, because the lambda indexes ListItemBet with level - 1. The product
  // is taken in 64 bits so that a large coin cannot overflow an int. A free spin's request must
  // pass this test too, although its bet is then replaced.
  if (level < 1 || level > std::min<int>(kColumnLevels, static_cast<int>(config.ListItemBet.size())) ||
      std::ranges::none_of(config.ListBet,
                           [&](int coin) { return std::int64_t{coin} * config.ListItemBet[level - 1] == bm; })) {
    spin.refused = "That bet is not one of this machine's.";
    return spin;
  }
  if (saved.board) {
    spin.refused = "Finish the statue's walk first.";
    return spin;
  }
  const bool free = saved.fs > 0;
  // Free spins play at the bet that won them, whatever the request says.
  if (free && saved.bm > 0) {
    bm = saved.bm;
    level = std::clamp(saved.level, 1, kColumnLevels);
  }
  spin.total = bm;
  spin.debit = free ? 0 : bm;
  const SLOTS::Board board = Shape(outcome, random);
  ThoDanSpinSlotResultContent& result = spin.result;
  result.bm = bm;
  result.ddc = level;
  for (const WaysPay& pay : EvaluateWays(board, level - 1)) {
    // Pays are in hundredths of the bet and round down: a bet of 50 at 250 hundredths wins 125. A
    // win that rounds to 0 is left out of the result.
    const std::int64_t coins = bm * pay.hundredths / 100;
    if (coins <= 0) continue;
    result.rd.push_back({.sbid = SLOTS::IdOfSymbol(kSymbolIds, pay.symbol), .wcoin = coins});
    result.c += coins;
  }
  result.tr = XARN::THODAN::ReelTexts(board);
  // A spin whose star symbols count adds a star to the meter, up to its top, and a tenth of the bet for each of them.
  const int stars = static_cast<int>(CellsOf(board, IsStar, level - 1).size());
  // The meter rises by one however many stars count, but the pot grows with each: three stars at a
  // bet of 500 add 150. At a full meter both stand still. The stake remembered is that of the last
  // spin that raised it, and becomes the bet of any free spins won on the board.
  if (stars > 0 && saved.migp < kMeterMax) {
    saved.migp = std::min(saved.migp + 1, kMeterMax);
    saved.micoin += std::max<std::int64_t>(bm / 10, 1) * stars;
    saved.stake = bm;
    saved.stakeLevel = level;
  }
  result.migp = saved.migp;
  result.migpmx = kMeterMax;
  result.micoin = saved.micoin;
  const int scatters = static_cast<int>(CellsOf(board, IsScatter, level - 1, !free).size());
  result.scl = scatters;
  spin.jackpot = Count(board, kBowl) >= 3 && !free;
  if (free) {
    --saved.fs;
    // Two scatters or more that count add a spin each.
    if (scatters > 1) {
      // The spin just played has already been taken off, so two scatters leave the player one spin
      // better off. The entry of 0 coins reports them without changing the win.
      saved.fs += scatters;
      result.rd.push_back({.sbid = kScatterId, .wcoin = 0});
    }
  } else if (scatters > 2) {
    // Three scatters bring 5 spins, four bring 7 and five bring 9. Plain assignment loses nothing,
    // since this branch runs only when no spins are owed.
    saved.fs = spin.freeSpinsWon = 5 + 2 * (scatters - 3);
    saved.bm = bm;
    saved.level = level;
  }
  result.fs = std::max(saved.fs, 0);
  return spin;
}

std::optional<ThoDanStartMiniGameResultContent> ThoDanMachine::OpenBoard(ThoDanSaved& saved, Random& random,
                                                                         int layout) const {
  // With a board already open this block is skipped and the same cells are sent again, so asking
  // twice neither redraws the board nor moves the statue.
  if (!saved.board) {
    if (!MeterFull(saved.migp, kMeterMax)) return std::nullopt;
    // Coins and dream catchers on every cell but the statue's; one cell in five is empty.
    saved.cells.clear();
    for (int column = 0; column < kBoardColumns; ++column) {
      std::string codes;
      for (int row = 0; row < kBoardRows; ++row) {
        const bool statue = column == kStatueColumn && row == kStatueRow;
        const int roll = random.Int(0, 10);
        // A layout other than 0 puts that code on every cell but the statue's. Otherwise rolls 0
        // and 1 leave the cell empty, 2 to 6 give code 1 and 7 to 9 give code 2. Each column
        // becomes one comma-separated string, which Pick splits again.
        const int code = statue ? 0 : layout != 0 ? layout : roll < 2 ? 0 : roll < 7 ? 1 : 2;
        codes += (row > 0 ? "," : "") + std::to_string(code);
      }
      saved.cells.push_back(std::move(codes));
    }
    // Members not named here return to their defaults, which clears the position, the pick count
    // and the winnings of an earlier walk. The new value is complete before it is assigned, so it
    // can still read the old one.
    saved = {.fs = saved.fs,
             .bm = saved.bm,
             .level = saved.level,
             .migp = saved.migp,
             .micoin = saved.micoin,
             .stake = saved.stake,
             .stakeLevel = saved.stakeLevel,
             .board = true,
             .cells = saved.cells};
  }
  return ThoDanStartMiniGameResultContent{.rd = saved.cells, .micoin = saved.micoin};
}

std::optional<ThoDanChooseItemMiniGameResultContent> ThoDanMachine::Pick(ThoDanSaved& saved, int button,
                                                                         Random& random) const {
  if (!saved.board || button < 0 || button >= kButtons) return std::nullopt;
  // The faces the statue may take: those that keep it on the board.
  std::vector<int> faces;
  for (const int face : {1, 2, 3, 4}) {
    const BoardCell to = Move({saved.column, saved.row}, StepOf(face));
    if (to.column >= 0 && to.column < kBoardColumns && to.row >= 0 && to.row < kBoardRows) faces.push_back(face);
  }
  ThoDanChooseItemMiniGameResultContent pick{.itx = button};
  for (int index = 0; index < kButtons; ++index)
    pick.rd.push_back(faces[random.Int(0, static_cast<int>(faces.size()))]);
  pick.iid = pick.rd[button];
  // The first kMovingPicks picks move the statue; the next one shows a face but ends the walk
  // without a move or a prize.
  if (++saved.picks > kMovingPicks) {
    pick.ied = true;
    pick.iid = pick.rd[button];
  } else {
    const BoardCell to = Move({saved.column, saved.row}, StepOf(pick.iid));
    saved.column = to.column;
    saved.row = to.row;
    std::vector<std::string> codes = Split(saved.cells[to.column], ',');
    const std::optional<int> code =
        to.row < static_cast<int>(codes.size()) ? ParseNumber<int>(codes[to.row]) : std::nullopt;
    // A coin cell pays half the pot, at least 1: a pot of 300 gives 150. The pot itself is not
    // reduced, so each coin cell of a walk pays the same.
    if (code == 1) pick.wcoin = std::max<std::int64_t>(saved.micoin / 2, 1);
    if (code == 2) pick.fs = kSpinsPerCatcher;
    // Emptying the cell keeps a second visit from paying again.
    if (to.row < static_cast<int>(codes.size())) codes[to.row] = "0";
    saved.cells[to.column] = Join(codes, ",");
    saved.boardCoins += pick.wcoin;
    saved.boardSpins += pick.fs;
  }
  if (pick.ied) {
    // Spins won on the board join those still owed, and all of them then play at the meter's
    // stake. This must come before the reset below, which drops the stake along with the meter,
    // the pot and the board.
    if (saved.boardSpins > 0) {
      saved.fs += saved.boardSpins;
      saved.bm = saved.stake;
      saved.level = saved.stakeLevel;
    }
    saved = {.fs = saved.fs, .bm = saved.bm, .level = saved.level};
  }
  return pick;
}

}  // namespace ZUVI::sandbox
