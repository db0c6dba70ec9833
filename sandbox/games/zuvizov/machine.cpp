/*
 * Deals and scores spins of a five-reel machine paid by lines, and keeps two kinds of progress in
 * the player's record. Three scatters on a paid spin leave the record waiting until
 * ChooseFreeSpins gives it a type, whose spins Play then counts down with extra wilds on the
 * board. Paid spins also fill a counter and a pot, which PickEnvelope pays out and empties once
 * the counter is full. The caller loads and stores the record; a refused request leaves it
 * unchanged.
 */
#include "sandbox/games/zuvizov/machine.h"

#include <algorithm>

#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::ZUVIZOV;

namespace {

const XARN::XarnBaseLineConfig& Config() {
  static const XARN::XarnGamesConfig config;
  return config.ZuvIzov;
}

int Count(const SLOTS::Board& board, int symbol) { return static_cast<int>(std::ranges::count(board.cells(), symbol)); }

}  // namespace

// Each row is a reel and each column a symbol. The first reel carries no wild, so one appears
// there just through a free series or a shaped board.
const std::vector<std::vector<int>>& ZuvIzovMachine::Strips() {
  // How many of each symbol a reel carries: wild, scatter, three heroes, boat, hat, sword, A K Q J 10 9, bow.
  static const std::vector<std::vector<int>> strips = MakeStrips(
      std::vector<std::vector<int>>{
          {0, 2, 2, 2, 3, 3, 3, 4, 5, 5, 6, 6, 6, 7, 1},
          {1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 6, 6, 6, 7, 1},
          {2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 1},
          {1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 1},
          {1, 2, 3, 3, 3, 4, 4, 4, 5, 6, 6, 6, 7, 7, 1},
      },
      1009);
  return strips;
}

// The order of the lines matters: a bet on n lines plays the first n of them.
ZuvIzovMachine::ZuvIzovMachine(std::vector<SLOTS::PayLine> lines) : lines_(std::move(lines)) {}

// The qualifier is needed because this member hides the free function of the same name.
int ZuvIzovMachine::TierOf(std::int64_t total) { return sandbox::TierOf(kTierBets, total); }

SLOTS::Board ZuvIzovMachine::Draw(Random& random) const { return DrawBoard(Strips(), kRows, random); }

std::int64_t ZuvIzovMachine::Evaluate(const SLOTS::Board& board, int lines, std::int64_t betPerLine) const {
  // A span longer than the list would be undefined, so the count is capped. Play has already
  // refused counts below 1, which would turn into huge unsigned numbers here.
  const std::size_t selected = std::min<std::size_t>(lines_.size(), lines);
  const auto wins =
      SLOTS::EvaluateLines(board, std::span(lines_).first(selected), ZuvIzovLineRules(), ZuvIzovPayTable());
  return SLOTS::LinePayout(wins, betPerLine);
}

SLOTS::Board ZuvIzovMachine::Shape(ZuvIzovOutcome outcome, Random& random) const {
  // A quiet board first, on which the outcome is then set by hand.
  SLOTS::Board board = Draw(random);
  for (int tries = 0; tries < 500; ++tries) {
    board = Draw(random);
    // Tested on all lines at a bet of 1, so the board pays nothing however many lines the player
    // has chosen.
    if (Evaluate(board, static_cast<int>(lines_.size()), 1) == 0 && Count(board, kScatter) < 2 &&
        Count(board, kJackpot) < 2 && Count(board, kWild) == 0) {
      break;
    }
  }
  const auto middle = [&](int symbol, int count) {
    for (int reel = 0; reel < count; ++reel) board.Set(reel, 1, symbol);
  };
  switch (outcome) {
    case ZuvIzovOutcome::Line: middle(8, 3); break;
    case ZuvIzovOutcome::Big: middle(9, 5); break;
    case ZuvIzovOutcome::Super: middle(kWild, 5); break;
    case ZuvIzovOutcome::Scatter:
      // Scatters count wherever they land, so their rows may be random. With a stray one left from
      // the draw the board can show 4, but not fewer than 3.
      for (const int reel : {0, 2, 4}) board.Set(reel, random.Int(0, kRows), kScatter);
      break;
    case ZuvIzovOutcome::Jackpot:
      for (const int reel : {1, 2, 3}) board.Set(reel, 0, kJackpot);
      break;
    default: break;
  }
  return board;
}

std::optional<ZuvIzovMachine::Spin> ZuvIzovMachine::Play(ZuvIzovSaved& saved, std::int64_t bm, int lines,
                                                         Random& random, ZuvIzovOutcome outcome) {
  const XARN::XarnBaseLineConfig& config = Config();
  // The test for 0 lines has to come first, as the remainder would divide by it.
  if (lines <= 0 || bm <= 0 || bm % lines != 0) return std::nullopt;
  if (std::ranges::find(config.ListItemBet, lines) == config.ListItemBet.end()) return std::nullopt;
  // A total of 25,000 on 25 lines is 1,000 a line, and that figure must be in ListBet.
  if (std::ranges::find(config.ListBet, bm / lines) == config.ListBet.end()) return std::nullopt;
  const bool free = saved.fstyp > 0 && saved.fs > 0;
  // Free spins are held to the total and the line count of the spin that won them.
  if (free && (bm != saved.bm || lines != saved.lines)) return std::nullopt;
  if (saved.fstyp == 0) return std::nullopt;

  // Set one short of full, so that the paid spin's own step below brings it to 40.
  if (outcome == ZuvIzovOutcome::Envelopes) saved.migp = kCounterMax - 1;
  // The drawn board is kept apart from the final one, since a free spin's answer shows both.
  const SLOTS::Board raw =
      outcome == ZuvIzovOutcome::Any || outcome == ZuvIzovOutcome::Envelopes ? Draw(random) : Shape(outcome, random);
  SLOTS::Board final = raw;
  if (free) {
    // The free series' type turns a few plain cells wild on each spin.
    const FreeSpinType* type = FindFreeSpinType(saved.fstyp);
    // Cells are drawn independently, and those that are not plain are left alone. Two hits on one
    // cell make one wild, so a spin may show fewer than the type's number, and scatters and bows
    // are never covered.
    for (int wild = 0; type && wild < type->wilds; ++wild) {
      const int column = random.Int(0, kReels);
      const int row = random.Int(0, kRows);
      if (KindOf(final.At(column, row)) == SLOTS::SymbolKind::Normal) final.Set(column, row, kWild);
    }
  }

  Spin spin;
  spin.debit = free ? 0 : bm;
  const std::int64_t won = Evaluate(final, lines, bm / lines);
  const int scatters = Count(final, kScatter);
  // A full counter does not block spins: it and the pot just stop growing until an envelope is
  // picked.
  if (!free && saved.migp < kCounterMax) {
    ++saved.migp;
    // Whole coins are added: 25,000 / 18 gives 1,388, so 40 such spins build a pot of 55,520.
    saved.micoin += bm / 18;
  }
  // The bows alone are not enough: a total below 500 plays for no tier.
  spin.jackpot = Count(final, kJackpot) >= 3 && TierOf(bm) >= 0;
  if (free) {
    // Scatters during a series add no spins, as they are looked at on paid spins alone. The reset
    // at its end spares the counter and the pot.
    if (--saved.fs <= 0) saved = {.migp = saved.migp, .micoin = saved.micoin};
  } else if (scatters >= 3) {
    saved.fstyp = 0;
    saved.fs = 0;
    saved.bm = bm;
    saved.lines = lines;
  }

  ZuvIzovSpinSlotResultContent& result = spin.result;
  result.bm = bm;
  result.ddc = LineList(lines);
  result.c = won;
  result.scl = scatters;
  // Read after the update above, so the spin that wins a series reports 0 and the last free spin
  // reports -1.
  result.fstyp = saved.fstyp;
  result.fs = free ? std::max(saved.fs, 0) : 0;
  result.tr = ReelTexts(final, kSymbolIds);
  if (free) result.trr = ReelTexts(raw, kSymbolIds);
  result.micoin = saved.micoin;
  result.migp = saved.migp;
  result.migpmx = kCounterMax;
  return spin;
}

std::optional<int> ZuvIzovMachine::ChooseFreeSpins(ZuvIzovSaved& saved, int type) const {
  const FreeSpinType* found = FindFreeSpinType(type);
  // Once a type is set, fstyp is no longer 0, so a second choice cannot refill the series.
  if (saved.fstyp != 0 || !found) return std::nullopt;
  saved.fstyp = type;
  saved.fs = found->spins;
  return found->spins;
}

std::optional<ZuvIzovChooseItemMiniGameResultContent> ZuvIzovMachine::PickEnvelope(ZuvIzovSaved& saved, int index,
                                                                                   Random& random) const {
  if (saved.migp < kCounterMax || index < 0 || index >= kEnvelopes) return std::nullopt;
  ZuvIzovChooseItemMiniGameResultContent result{.girev = index};
  // One multiplier for each envelope, so the list must be at least kEnvelopes long. The eight add
  // up to 32, an average of 4 times the pot.
  result.rd = {1, 1, 2, 2, 3, 5, 8, 10};
  random.Shuffle(result.rd);
  // Has to be worked out before the pot is emptied: 20,000 with a multiplier of 5 pays 100,000.
  result.c = saved.micoin * result.rd[index];
  saved.migp = 0;
  saved.micoin = 0;
  return result;
}

}  // namespace ZUVI::sandbox
