/*
 * Deals and scores spins of a three-reel machine and moves a player's saved record from one stage
 * to the next. Play draws or shapes a board, pays its ways and may leave the record waiting for a
 * free-spin choice, an open pick or both. Choose turns the first into a running series that later
 * Play calls count down; Pick opens coins until three match and closes the second. All of a
 * player's progress is in the record passed in, which the caller must load and store, and a
 * refused request returns nothing before the record is touched.
 */
#include "sandbox/games/zarodididudi/machine.h"

#include <algorithm>

#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::ZARODIDIDUDI;

namespace {

const XARN::XarnBaseLineConfig& Config() {
  static const XARN::XarnGamesConfig config;
  return config.ZarodIdidudi;
}

int Count(const SLOTS::Board& board, int symbol) { return static_cast<int>(std::ranges::count(board.cells(), symbol)); }

}  // namespace

// Each row is a reel and each column a symbol, so the first reel carries 31 symbols and the others
// 32.
const std::vector<std::vector<int>>& ZarodIdidudiMachine::Strips() {
  // How many of each symbol a reel carries: wild, scatter, phoenix, boat, turtle, ingot, coin, bonus, jackpot.
  static const std::vector<std::vector<int>> strips = MakeStrips(
      std::vector<std::vector<int>>{
          {1, 2, 3, 4, 5, 6, 7, 2, 1},
          {2, 2, 3, 4, 5, 6, 7, 2, 1},
          {2, 2, 3, 4, 5, 6, 7, 2, 1},
      },
      422);
  return strips;
}

SLOTS::Board ZarodIdidudiMachine::Shape(ZarodIdidudiOutcome outcome, Random& random) const {
  SLOTS::Board board = DrawBoard(Strips(), kRows, random);
  for (int tries = 0; tries < 500; ++tries) {
    board = DrawBoard(Strips(), kRows, random);
    // One stray scatter, bonus or jackpot symbol may stay, as one alone starts nothing; a scatter
    // row painted over it can therefore count 4. The limit of 500 ends the search, and the last
    // draw then stands.
    if (WaysOf(board).empty() && Count(board, kScatter) < 2 && Count(board, kBonus) < 2 && Count(board, kJackpot) < 2 &&
        Count(board, kWild) == 0) {
      break;
    }
  }
  const auto row = [&](int symbol, int at) {
    for (int reel = 0; reel < kReels; ++reel) board.Set(reel, at, symbol);
  };
  switch (outcome) {
    case ZarodIdidudiOutcome::Ways: row(6, 1); break;
    // Both tiers paint the same nine cells, 3 x 3 x 3 = 27 ways of one symbol. What sets them
    // apart is the prize that Play raises them to.
    case ZarodIdidudiOutcome::Big:
    case ZarodIdidudiOutcome::Super:
      row(kPlainFirst, 0);
      row(kPlainFirst, 1);
      row(kPlainFirst, 2);
      break;
    case ZarodIdidudiOutcome::Scatter: row(kScatter, 2); break;
    case ZarodIdidudiOutcome::Bonus: row(kBonus, 0); break;
    case ZarodIdidudiOutcome::Jackpot: row(kJackpot, 2); break;
    default: break;
  }
  return board;
}

std::optional<ZarodIdidudiMachine::Spin> ZarodIdidudiMachine::Play(ZarodIdidudiSaved& saved, std::int64_t bm, int level,
                                                                   Random& random, ZarodIdidudiOutcome outcome,
                                                                   int tenths) const {
  const XARN::XarnBaseLineConfig& config = Config();
  if (level < 1 || level > static_cast<int>(config.ListItemBet.size()) || bm <= 0) return std::nullopt;
  const int value = config.ListItemBet[level - 1];
  // With a level value of 88, a total of 880 gives 10, which ListBet must hold; 900 is refused for
  // its remainder.
  if (bm % value != 0 || std::ranges::find(config.ListBet, bm / value) == config.ListBet.end()) return std::nullopt;
  const bool free = saved.fstyp > 0 && saved.fs > 0;
  // A series is played at the bet and level that started it, so free spins won on a small bet
  // cannot be spent on a large one.
  if (free && (bm != saved.bm || level != saved.level)) return std::nullopt;
  // A spin now could overwrite the waiting state. The pick may also interrupt a running series,
  // which goes on once the pick is over.
  if (saved.fstyp == ZarodIdidudiFreeSpinType::FREE_SPIN_TYPE_CHOOSE || saved.pick) return std::nullopt;

  SLOTS::Board board =
      outcome == ZarodIdidudiOutcome::Any ? DrawBoard(Strips(), kRows, random) : Shape(outcome, random);
  // Here scatters is the member flag. The swap comes before the ways are counted, so the replacing
  // symbols pay like drawn ones; a board shaped to order keeps its scatters.
  if (!scatters && outcome == ZarodIdidudiOutcome::Any) {
    for (int column = 0; column < kReels; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (board.At(column, row) == kScatter) board.Set(column, row, kPlainLast);
      }
    }
  }
  Spin spin;
  spin.debit = free ? 0 : bm;
  ZarodIdidudiSpinSlotResultContent& result = spin.result;
  const std::int64_t bet = bm / value;
  int index = 0;
  for (const ZarodWay& way : WaysOf(board)) {
    // The level counts from 1 but PayOf takes it from 0. For example, 2 ways of a pay of 5 at a
    // bet of 10 win 100 coins.
    const std::int64_t coins = std::int64_t{way.ways} * PayOf(way.symbol, level - 1) * bet;
    result.rd.push_back({.id = ++index, .sbid = SLOTS::IdOfSymbol(kSymbolIds, way.symbol), .wcoin = coins});
    result.c += coins;
  }
  // A big or super win is raised to its prize of so many total bets, the difference paid with the board's first way.
  if ((outcome == ZarodIdidudiOutcome::Big || outcome == ZarodIdidudiOutcome::Super) && !result.rd.empty()) {
    if (tenths <= 0) tenths = outcome == ZarodIdidudiOutcome::Big ? 60 : 125;
    // Multiplying first keeps the half bets: 880 * 125 / 10 = 11,000.
    const std::int64_t prize = bm * tenths / 10;
    // The first way must be raised while result.c still holds the old sum. With ways of 2,000 and
    // a prize of 5,280 it gains 3,280, and the listed ways still add up to the total.
    result.rd.front().wcoin += std::max<std::int64_t>(prize - result.c, 0);
    result.c = std::max(result.c, prize);
  }
  const int scatters = Count(board, kScatter);
  spin.jackpot = Count(board, kJackpot) >= kFeatureCount && sandbox::TierOf(kTierBets, bm) >= 0;
  if (free) {
    // The spin is taken off before any new ones are added and before the test for the end, so
    // three scatters on the last spin prolong the series.
    --saved.fs;
    // Three scatters again add the spins of the series' type.
    if (scatters >= kFeatureCount) saved.fs += *FreeSpinsOf(saved.fstyp);
    // Copied before the reset below, so the last spin of a series still reports its type, with 0
    // spins left.
    result.fstyp = saved.fstyp;
    result.fs = std::max(saved.fs, 0);
    // The fields left out fall back to their defaults, which ends the series; those of the pick
    // are carried over.
    if (saved.fs <= 0)
      saved = {.pick = saved.pick, .micoin = saved.micoin, .board = saved.board, .opened = saved.opened};
  } else if (scatters >= kFeatureCount) {
    saved.fstyp = ZarodIdidudiFreeSpinType::FREE_SPIN_TYPE_CHOOSE;
    saved.fs = 0;
    // Kept for the check at the top of Play, which holds the coming free spins to this bet and
    // level.
    saved.bm = bm;
    saved.level = level;
    result.fstyp = saved.fstyp;
  } else {
    result.fstyp = ZarodIdidudiFreeSpinType::FREE_SPIN_TYPE_NONE;
  }
  // Three bonus symbols deal the twelve coins of the jackpot pick, which the next request opens.
  if (Count(board, kBonus) >= kFeatureCount && Config().EnableMiniGame) {
    saved.pick = true;
    // A total of 880 gives a base of 8,800, while 88 would give 880 and is lifted to 1,000.
    saved.micoin = std::max<std::int64_t>(bm * 10, 1'000);
    saved.board.clear();
    for (const int item : kJackpotItems) saved.board.insert(saved.board.end(), kKindToWin, item);
    random.Shuffle(saved.board);
    saved.opened.clear();
  }
  result.bm = bm;
  result.ddc = std::to_string(level);
  result.scl = scatters;
  result.bnl = Count(board, kBonus);
  result.tr = ReelTexts(board, kSymbolIds);
  return spin;
}

std::optional<ZarodIdidudiChooseFreeSpinTypeResultContent> ZarodIdidudiMachine::Choose(ZarodIdidudiSaved& saved,
                                                                                       int type) const {
  const std::optional<int> spins = FreeSpinsOf(type);
  if (saved.fstyp != ZarodIdidudiFreeSpinType::FREE_SPIN_TYPE_CHOOSE || !spins) return std::nullopt;
  saved.fstyp = type;
  saved.fs = *spins;
  return ZarodIdidudiChooseFreeSpinTypeResultContent{.fstyp = type, .fs = *spins};
}

std::optional<ZarodIdidudiStartMiniGameResultContent> ZarodIdidudiMachine::StartPick(
    const ZarodIdidudiSaved& saved) const {
  if (!saved.pick) return std::nullopt;
  return ZarodIdidudiStartMiniGameResultContent{.micoin = saved.micoin};
}

std::optional<ZarodIdidudiChooseItemMiniGameResultContent> ZarodIdidudiMachine::Pick(ZarodIdidudiSaved& saved,
                                                                                     int index) const {
  // A coin opened twice would count twice towards the three of a kind, so a repeated index is
  // refused.
  if (!saved.pick || index < 0 || index >= kCoins || std::ranges::find(saved.opened, index) != saved.opened.end()) {
    return std::nullopt;
  }
  saved.opened.push_back(index);
  const int item = saved.board[index];
  ZarodIdidudiChooseItemMiniGameResultContent result{.itx = index, .iid = item};
  // The coin just opened is already in the list and counts itself.
  const int found =
      static_cast<int>(std::ranges::count_if(saved.opened, [&](int opened) { return saved.board[opened] == item; }));
  if (found >= kKindToWin) {
    result.wcoin = saved.micoin * item;
    // The whole board is revealed with the winning coin, and has to be copied before it is
    // cleared.
    result.rd = saved.board;
    saved.pick = false;
    saved.board.clear();
    saved.opened.clear();
  }
  return result;
}

}  // namespace ZUVI::sandbox
