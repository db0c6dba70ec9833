/*
 * Decides what a spin shows and wins, and keeps the player's free series, beast meter and coin
 * board in the ReviRodSaved that the caller passes in. Play draws or shapes a board, values its
 * lines and then updates the series and the meter. A full meter blocks paid spins until StartBoard
 * has opened the coin board and PickCoin has filled a row, which clears the meter. No coins move
 * here: debit, wins and the jackpot flag are handed back to the caller.
 */
#include "sandbox/games/revirod/machine.h"

#include <algorithm>

#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::REVIROD;

namespace {

const XARN::XarnBaseLineConfig& Config() {
  static const XARN::XarnGamesConfig config;
  return config.ReviRod;
}

int Count(const SLOTS::Board& board, int symbol) { return static_cast<int>(std::ranges::count(board.cells(), symbol)); }

/// The prize multipliers of the coin board's five kinds, from the toad's to the phoenix's.
constexpr std::array<int, kCoinKinds> kMultipliers{2, 5, 10, 20, 50};

}  // namespace

// Built on the first call and shared by all machines. The first reel has no wild and 41 symbols in
// all; the others have 43 each.
const std::vector<std::vector<int>>& ReviRodMachine::Strips() {
  // How many of each symbol a reel carries: wild, scatter, dragon, five beasts, A K Q J, pearl.
  static const std::vector<std::vector<int>> strips = MakeStrips(
      std::vector<std::vector<int>>{
          {0, 2, 3, 2, 2, 3, 3, 3, 5, 5, 6, 6, 1},
          {1, 2, 3, 2, 3, 3, 3, 3, 5, 5, 6, 6, 1},
          {1, 2, 2, 3, 3, 3, 3, 4, 5, 5, 5, 6, 1},
          {1, 2, 2, 3, 3, 3, 4, 3, 5, 5, 5, 6, 1},
          {1, 2, 2, 3, 3, 4, 3, 3, 5, 6, 5, 5, 1},
      },
      416);
  return strips;
}

ReviRodMachine::ReviRodMachine(std::vector<SLOTS::PayLine> lines) : lines_(std::move(lines)) {}

// Bets take lines from the front of the list, and more than it holds means all of them. A negative
// count would turn into a huge one here, so Play refuses it beforehand.
std::vector<SLOTS::LineWin> ReviRodMachine::Wins(const SLOTS::Board& board, int lines) const {
  const std::size_t selected = std::min<std::size_t>(lines_.size(), lines);
  return SLOTS::EvaluateLines(board, std::span(lines_).first(selected), ReviRodLineRules(), ReviRodPayTable());
}

SLOTS::Board ReviRodMachine::Shape(ReviRodOutcome outcome, Random& random) const {
  // A quiet board first, on which the outcome is then set by hand.
  SLOTS::Board board = DrawBoard(Strips(), kRows, random);
  // Quiet is tested on all lines, not just those bet on. If 500 draws bring no quiet board, the
  // last one is used as it is.
  for (int tries = 0; tries < 500; ++tries) {
    board = DrawBoard(Strips(), kRows, random);
    if (Wins(board, static_cast<int>(lines_.size())).empty() && Count(board, kScatter) < 2 &&
        Count(board, kJackpot) < 2 && Count(board, kWild) == 0 && DragonRun(board) == 0 && !FiveBeasts(board)) {
      break;
    }
  }
  const auto top = [&](int symbol, int count) {
    for (int reel = 0; reel < count; ++reel) board.Set(reel, 0, symbol);
  };
  switch (outcome) {
    case ReviRodOutcome::Line: top(8, 3); break;
    case ReviRodOutcome::Dragons: top(kDragon, 3); break;
    case ReviRodOutcome::Big: top(kBeastFirst, 5); break;
    case ReviRodOutcome::Super: top(kWild, 5); break;
    case ReviRodOutcome::Scatter:
      for (const int reel : {0, 2, 4}) board.Set(reel, random.Int(1, kRows), kScatter);
      break;
    case ReviRodOutcome::Beasts:
      // One beast to a reel: the first on reel 0, the fifth on reel 4.
      for (int beast = kBeastFirst; beast <= kBeastLast; ++beast) board.Set(beast - kBeastFirst, 3, beast);
      break;
    case ReviRodOutcome::Jackpot:
      // Three pearls are not enough alone: Play also wants a bet that belongs to a tier.
      for (const int reel : {1, 2, 3}) board.Set(reel, 2, kJackpot);
      break;
    default: break;
  }
  return board;
}

std::optional<ReviRodMachine::Spin> ReviRodMachine::Play(ReviRodSaved& saved, std::int64_t bm, int lines,
                                                         Random& random, ReviRodOutcome outcome) {
  const XARN::XarnBaseLineConfig& config = Config();
  // All refusals come before the first change to saved, so a refused spin leaves it untouched. The
  // bet must divide evenly: 2,500 on 25 lines is 100 a line, and the lists must hold both 25 and
  // 100.
  if (lines <= 0 || bm <= 0 || bm % lines != 0) return std::nullopt;
  if (std::ranges::find(config.ListItemBet, lines) == config.ListItemBet.end()) return std::nullopt;
  if (std::ranges::find(config.ListBet, bm / lines) == config.ListBet.end()) return std::nullopt;
  const bool free = saved.fs > 0;
  if (free && (bm != saved.bm || lines != saved.lines)) return std::nullopt;
  // A full meter opens the coin board first.
  if (saved.board || (!free && saved.migp >= kMeterMax)) return std::nullopt;

  const SLOTS::Board board =
      outcome == ReviRodOutcome::Any ? DrawBoard(Strips(), kRows, random) : Shape(outcome, random);
  const std::vector<SLOTS::LineWin> wins = Wins(board, lines);
  Spin spin;
  spin.debit = free ? 0 : bm;
  ReviRodSpinSlotResultContent& result = spin.result;
  const std::int64_t betPerLine = bm / lines;
  // Line numbers are sent from 1. A multiplier of 20 at 100 a line wins 2,000.
  for (const SLOTS::LineWin& win : wins) {
    result.rd.push_back(
        {.id = win.line + 1, .sbid = SLOTS::IdOfSymbol(kSymbolIds, win.symbol), .wcoin = win.multiplier * betPerLine});
    result.c += win.multiplier * betPerLine;
  }
  const int scatters = Count(board, kScatter);
  // Only paid spins fill the meter, and each adds its whole bet to the pot: five at 1,000 leave
  // 5,000.
  if (!free && FiveBeasts(board) && saved.migp < kMeterMax) {
    ++saved.migp;
    saved.micoin += bm;
  }
  spin.jackpot = Count(board, kJackpot) >= 3 && TierOf(kTierBets, bm) >= 0;
  int awarded = 0;
  if (free) {
    // Three scatters or more on a free spin add a spin each to the series.
    awarded = scatters >= 3 ? scatters : 0;
    // With 4 spins left, three scatters make 4 - 1 + 3 = 6.
    saved.fs = saved.fs - 1 + awarded;
  } else if (scatters >= 3) {
    saved.fs = kFreeSpins;
    saved.bm = bm;
    saved.lines = lines;
    awarded = scatters;
  }
  // The end of a series also frees the bet, which was tied to the saved one.
  if (saved.fs <= 0) saved.fs = saved.bm = saved.lines = 0;

  result.bm = bm;
  result.ddc = LineList(lines);
  result.scl = awarded;
  result.fs = saved.fs;
  result.tr = ReelTexts(board, kSymbolIds);
  result.micoin = saved.micoin;
  result.migp = saved.migp;
  result.migpmx = kMeterMax;
  return spin;
}

std::optional<ReviRodStartMiniGameResultContent> ReviRodMachine::StartBoard(ReviRodSaved& saved, Random&) const {
  if (!saved.board && saved.migp < kMeterMax) return std::nullopt;
  // Asking again while the board is open returns the same prizes and keeps the coins picked.
  if (!saved.board) {
    saved.board = true;
    saved.mirg.assign(kMultipliers.begin(), kMultipliers.end());
    saved.opened.clear();
    saved.found = {};
    // A pot of 400 is raised to 1,000; one of 5,000 stays.
    saved.micoin = std::max<std::int64_t>(saved.micoin, 1'000);
  }
  return ReviRodStartMiniGameResultContent{.mirg = saved.mirg, .micoin = saved.micoin};
}

std::optional<ReviRodChooseItemMiniGameResultContent> ReviRodMachine::PickCoin(ReviRodSaved& saved, int index,
                                                                               Random& random) const {
  if (!saved.board || index < 0 || index >= kCoins || std::ranges::find(saved.opened, index) != saved.opened.end()) {
    return std::nullopt;
  }
  saved.opened.push_back(index);
  // Lesser kinds come up more often; with fifteen coins and rows of three, a row is always filled in time.
  static constexpr std::array<int, kCoinKinds> kWeights{5, 4, 3, 2, 1};
  // The weights add up to 15, so the draw must stay within 0 to 14. A 9 loses 5, then 4, and stops
  // at kind 3; a 14 reaches kind 5.
  int draw = random.Int(0, 15);
  int kind = 1;
  while (draw >= kWeights[kind - 1]) draw -= kWeights[kind++ - 1];
  ReviRodChooseItemMiniGameResultContent result{.itx = index, .iid = kind};
  // Ten coins can leave every kind at two, so the eleventh fills a row at the latest.
  if (++saved.found[kind - 1] >= kRowLength) {
    // Worked out before the reset below wipes pot and multipliers: 5,000 on kind 3 pays 5,000 * 10
    // = 50,000. Only the free series outlives the board.
    result.wcoin = saved.micoin * saved.mirg[kind - 1];
    saved = {.fs = saved.fs, .bm = saved.bm, .lines = saved.lines};
  }
  return result;
}

}  // namespace ZUVI::sandbox
