/*
 * Computes spins and wheel stops for a six-reel slot machine, with no coins or messages of its
 * own. Play checks the bet, draws a board, bends it to a requested outcome, values the lines and
 * then advances the player's VazizuzSaved in place. That state carries the free series and the
 * sword meter from one spin to the next. A full meter sets the wheel flag, which makes Play refuse
 * further spins until StopWheel pays out and empties the meter. The caller must store the changed
 * state after either call.
 */
#include "sandbox/games/vazizuz/machine.h"

#include <algorithm>
#include <utility>

#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::SAMURAI;

namespace {

// The configuration is built on the first call and kept for the life of the program, so references
// into it stay valid.
const XARN::XarnBaseLineConfig& Config() {
  static const XARN::XarnGamesConfig config;
  return config.Vazizuz;
}

int Count(const SLOTS::Board& board, int symbol) { return static_cast<int>(std::ranges::count(board.cells(), symbol)); }

/// What the wheel lands on, and how often: the small multipliers most.
constexpr std::array<std::pair<int, int>, 8> kWheelOdds{
    {{2, 30}, {4, 25}, {6, 18}, {8, 12}, {10, 8}, {20, 4}, {50, 2}, {100, 1}}};

}  // namespace

// Built once and shared by all machines. The counts in each row add up to 48 symbols a reel, so a
// symbol counted once is one stop in 48.
const std::vector<std::vector<int>>& VazizuzMachine::Strips() {
  // How many of each symbol a reel carries: wild, scatter, blue and red warriors, painting, hat, A K Q J 10, sword,
  // jackpot.
  static const std::vector<std::vector<int>> strips = MakeStrips(
      std::vector<std::vector<int>>{
          {1, 1, 4, 4, 4, 4, 5, 5, 6, 6, 6, 1, 1},
          {1, 1, 4, 4, 4, 4, 5, 5, 6, 6, 6, 1, 1},
          {1, 1, 4, 4, 4, 4, 5, 5, 6, 6, 6, 1, 1},
          {1, 1, 4, 4, 4, 4, 5, 5, 6, 6, 6, 1, 1},
          {1, 1, 4, 4, 4, 4, 5, 5, 6, 6, 6, 1, 1},
          {1, 1, 4, 4, 4, 4, 5, 5, 6, 6, 6, 1, 1},
      },
      420);
  return strips;
}

VazizuzMachine::VazizuzMachine(std::vector<SLOTS::PayLine> lines) : lines_(std::move(lines)) {}

// The reels differ in height, so each one is drawn and filled to its own entry in kHeights.
SLOTS::Board VazizuzMachine::Draw(Random& random) const {
  SLOTS::Board board(std::vector<int>(kHeights.begin(), kHeights.end()));
  for (int reel = 0; reel < kReels; ++reel) {
    const std::vector<int> cells = DrawReel(Strips()[reel], kHeights[reel], random);
    for (int row = 0; row < kHeights[reel]; ++row) board.Set(reel, row, cells[row]);
  }
  return board;
}

// Every refusal returns before the saved state is touched, so a refused spin costs the player
// nothing of a series or the meter.
std::optional<VazizuzMachine::Spin> VazizuzMachine::Play(VazizuzSaved& saved, std::int64_t bm, int lines,
                                                         Random& random, VazizuzOutcome outcome, int count) const {
  const XARN::XarnBaseLineConfig& config = Config();
  // bm is the bet for all lines together and must split evenly: 2,000 on 20 lines is 100 a line.
  // Testing lines first also keeps the remainder from dividing by zero.
  if (lines <= 0 || bm <= 0 || bm % lines != 0) return std::nullopt;
  if (std::ranges::find(config.ListItemBet, lines) == config.ListItemBet.end()) return std::nullopt;
  if (std::ranges::find(config.ListBet, bm / lines) == config.ListBet.end()) return std::nullopt;
  const bool free = saved.fs > 0;
  // A free series is played at the bet and line count that won it, so it cannot be won cheaply and
  // then played at a higher stake.
  if (free && (bm != saved.bm || lines != saved.lines)) return std::nullopt;
  if (saved.wheel) return std::nullopt;

  SLOTS::Board board = Draw(random);
  const auto place = [&](int symbol, std::initializer_list<int> reels, int row) {
    for (const int reel : reels) board.Set(reel, row, symbol);
  };
  switch (outcome) {
    case VazizuzOutcome::Lose:
      for (int reel = 0; reel < kReels; ++reel) {
        // The formula yields symbols 4 to 10 only; reel 2, row 3 gets 4 + (2 + 6) % 7 = 5.
        for (int row = 0; row < kHeights[reel]; ++row) board.Set(reel, row, 4 + (reel + row * 2) % 7);
      }
      break;
    case VazizuzOutcome::Line: place(6, {0, 1, 2}, 0); break;
    case VazizuzOutcome::Big: place(kWild, {0, 1, 2, 3, 4, 5}, 1); break;
    case VazizuzOutcome::Scatter: place(kScatter, {0, 2, 4}, 2); break;
    case VazizuzOutcome::Swords: place(kSword, {1, 3, 5}, 0); break;
    case VazizuzOutcome::Warriors:
      for (int row = 0; row < 3; ++row) board.Set(3, row, kBlue);
      for (int row = 0; row < 2; ++row) board.Set(5, row, kRed);
      break;
    case VazizuzOutcome::Jackpot:
      place(kJackpot, {1, 2, 3}, 1);
      // The wilds go on row 2 because row 1 holds the jackpot symbols just placed, and overwriting
      // those would lose the jackpot.
      if (count == 1) place(kWild, {0, 1, 2, 3, 4, 5}, 2);
      break;
    default: break;
  }
  Spin spin;
  spin.debit = free ? 0 : bm;
  SamuraiSpinSlotResultContent& result = spin.result;
  // The mirrored machine reads its lines from the last data reel: the same board turned round, the lines too.
  const std::size_t selected = std::min<std::size_t>(lines_.size(), lines);
  const std::vector<SLOTS::PayLine> mirrored = Mirrored(lines_);
  const std::vector<SLOTS::LineWin> wins =
      free ? SLOTS::EvaluateLines(board.ReversedColumns(), std::span(mirrored).first(selected), VazizuzLineRules(),
                                  VazizuzPayTable())
           : SLOTS::EvaluateLines(board, std::span(lines_).first(selected), VazizuzLineRules(), VazizuzPayTable());
  const std::int64_t betPerLine = bm / lines;
  for (const SLOTS::LineWin& win : wins) {
    result.rd.push_back(
        {.id = win.line + 1, .sbid = SLOTS::IdOfSymbol(kSymbolIds, win.symbol), .wcoin = win.multiplier * betPerLine});
    result.c += win.multiplier * betPerLine;
  }
  // A few cells are covered; a cover hides its symbol until the cycle breaks it.
  const int covers = outcome == VazizuzOutcome::Covers ? 3 : random.Int(0, 3);
  for (int cover = 0; cover < covers; ++cover) {
    const int reel = random.Int(0, kReels);
    const std::string cell = std::to_string(random.Int(0, kHeights[reel])) + "," + std::to_string(reel);
    if (std::ranges::find(result.cdl, cell) == result.cdl.end()) result.cdl.push_back(cell);
  }
  const int swords = Count(board, kSword);
  // The meter grows by the number of swords and stops at the top: 8 and 3 more make 10, not 11.
  // The pot grows by one whole bet however many swords fell, on free spins too.
  if (swords > 0 && saved.migp < kMeterMax) {
    saved.migp = std::min(saved.migp + swords, kMeterMax);
    saved.micoin += bm;
  }
  if (saved.migp >= kMeterMax) saved.wheel = true;
  const int scatters = Count(board, kScatter);
  // Three symbols are not enough alone: the total bet must also reach one of the jackpot tiers.
  spin.jackpot = Count(board, kJackpot) >= 3 && TierOf(kTierBets, bm) >= 0;
  if (free) {
    // Three blossoms again add a few spins to the series.
    saved.fs = saved.fs - 1 + (scatters >= 3 ? 3 : 0);
  } else if (scatters >= 3) {
    saved.fs = kFreeSpins;
    saved.bm = bm;
    saved.lines = lines;
  }
  // When the series is over its bet and lines are cleared as well; the meter and its pot stay for
  // later spins.
  if (saved.fs <= 0) saved.fs = saved.bm = saved.lines = 0;
  result.bm = bm;
  result.ddc = LineList(lines);
  result.scl = scatters;
  result.fs = saved.fs;
  result.tr = ReelTexts(board, kSymbolIds);
  result.micoin = saved.micoin;
  result.migp = saved.migp;
  result.migpmx = kMeterMax;
  return spin;
}

// Returns nothing unless a wheel is waiting, so one full meter pays one prize.
std::optional<SamuraiChooseItemMiniGameResultContent> VazizuzMachine::StopWheel(VazizuzSaved& saved,
                                                                                Random& random) const {
  if (!saved.wheel) return std::nullopt;
  int draw = random.Int(0, 100);
  int multiplier = kWheelOdds.back().first;
  for (const auto& [times, weight] : kWheelOdds) {
    // Each weight passed is taken off the draw. A draw of 60 becomes 30 after the first entry and
    // 5 after the second, which is below 18, so the wheel lands on 6. The weights add up to 100,
    // the same as the range of the draw.
    if (draw < weight) {
      multiplier = times;
      break;
    }
    draw -= weight;
  }
  // A multiplier set by a control command replaces the draw once and is then reset to 0.
  if (saved.nextMultiplier > 0) multiplier = std::exchange(saved.nextMultiplier, 0);
  // The pot counts as at least 1,000, so even an empty one pays something: at a multiplier of 4,
  // 4,000 coins.
  const std::int64_t base = std::max<std::int64_t>(saved.micoin, 1'000);
  saved.wheel = false;
  saved.migp = 0;
  saved.micoin = 0;
  return SamuraiChooseItemMiniGameResultContent{.iid = multiplier, .wcoin = base * multiplier};
}

}  // namespace ZUVI::sandbox
