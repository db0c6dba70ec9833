/*
 * Turns the server's records into checked values and keeps the state of a visit's spins. The check
 * functions read texts into boards, change the server's ids into symbol indices and refuse a
 * record whole when one part is wrong. LockItLinkRound takes only such checked values: Enter
 * first, then Spun for each result, and BonusStarted before the Respun calls of a round. The
 * board, bet and news helpers beside them need no scene.
 */
#include "games/slots/lockitlink/rules/lockitlink_rules.h"

#include <algorithm>
#include <utility>

#include "games/slots/kit/rules/stops.h"

namespace ZUVI::XARN::LOCKITLINK {

using SLOTS::Board;
using SLOTS::SymbolKind;

// Numbers outside the list count as Normal, so IsHeart is false for the -1 of an open cell.
SymbolKind KindOf(int symbol) {
  switch (symbol) {
    case kWild: return SymbolKind::Wild;
    case kScatter: return SymbolKind::Scatter;
    case kRedHeart:
    case kGoldenHeart: return SymbolKind::Bonus;
    case kJackpot: return SymbolKind::Jackpot;
    default: return SymbolKind::Normal;
  }
}

bool IsHeart(int symbol) { return KindOf(symbol) == SymbolKind::Bonus; }

const SLOTS::SymbolIds& LockItLinkSymbolIds() {
  // The server's ids are one above the machine's indices, hence the + 1 on the fillers; the
  // jackpot has an id of its own for its index.
  static const SLOTS::SymbolIds ids{.count = kSymbolCount,
                                    .specialId = kJackpotId,
                                    .specialIndex = kJackpot,
                                    .chanceId = -1,
                                    .fillerFirst = kFirstNormal + 1,
                                    .fillerLast = kLastNormal + 1};
  return ids;
}

const SLOTS::LineRules& LockItLinkLineRules() {
  static const SLOTS::LineRules rules = [] {
    SLOTS::LineRules made;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) made.kinds.push_back(KindOf(symbol));
    made.minimumRun = 3;
    return made;
  }();
  return rules;
}

// itemOfSymbol leads from a symbol to its row of items, and row 0 is the empty one. Symbols 7 and
// 8 share row 6, so a run of four pays 20 bet amounts a way for either.
const SLOTS::PayTable& LockItLinkPayTable() {
  // Runs of three, four and five reels, in bet amounts a way: the lady pays most, the card suits least. The wild, the
  // diamond, the hearts and the jackpot pay nothing by ways.
  static const SLOTS::PayTable table{.items = {{},
                                               {{3, 30}, {4, 120}, {5, 500}},
                                               {{3, 20}, {4, 80}, {5, 300}},
                                               {{3, 15}, {4, 60}, {5, 250}},
                                               {{3, 12}, {4, 50}, {5, 200}},
                                               {{3, 10}, {4, 40}, {5, 150}},
                                               {{3, 5}, {4, 20}, {5, 80}},
                                               {{3, 4}, {4, 15}, {5, 60}}},
                                     .itemOfSymbol = {0, 0, 1, 2, 3, 4, 5, 6, 6, 7, 7, 0, 0, 0}};
  return table;
}

namespace {

/// Values of hearts, one text of three numbers a reel; none given is none anywhere.
std::optional<Board> Values(std::span<const std::string> texts) {
  if (texts.empty()) return Board(kReels, kRows, 0);
  std::optional<Board> values = SLOTS::ParseReels(texts, kReels, kRows);
  if (!values) return std::nullopt;
  for (const int value : values->cells()) {
    if (value < 0 || value > kMostValue) return std::nullopt;
  }
  return values;
}

/// The locked board of the round: 1 or more a symbol's id, the rest open.
std::optional<Board> Locked(std::span<const std::string> texts) {
  const std::optional<Board> ids = SLOTS::ParseReels(texts, kReels, kRows);
  if (!ids) return std::nullopt;
  Board locked(kReels, kRows, -1);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int id = ids->At(column, row);
      if (id > kSymbolCount) return std::nullopt;
      // Ids start at 1 and symbols at 0: id 5 locks symbol 4, while 0 or less leaves the cell at
      // -1, open.
      if (id >= 1) locked.Set(column, row, id - 1);
    }
  }
  return locked;
}

bool CountsFit(int respins, int most) {
  return respins >= 0 && respins <= kMostRespins && most >= 0 && most <= kMostRespins;
}

}  // namespace

// Stops at the first refusal, so a caller gets a whole spin or a reason, and nothing in between.
// OnSpinResult passes the reason on to the log.
Checked<LockItLinkSpin> CheckSpin(const LockItLinkSpinResultContent& record, Random& random) {
  const std::optional<Board> ids = SLOTS::ParseReels(record.tr, kReels, kRows);
  if (!ids) return {.refused = "its reels are not five of three symbols"};
  LockItLinkSpin spin{.symbols = Board(kReels, kRows)};
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int id = ids->At(column, row);
      // A cell that the server left empty shows a plain symbol, drawn once.
      const std::optional<int> symbol = id < 0 ? std::optional<int>(random.Int(kFirstNormal, kLastNormal + 1))
                                               : SLOTS::SymbolOfId(LockItLinkSymbolIds(), id);
      if (!symbol) return {.refused = "its reels name a symbol that the machine has not"};
      spin.symbols.Set(column, row, *symbol);
    }
  }
  std::optional<Board> values = Values(record.drws);
  if (!values) return {.refused = "its values are not five reels of three amounts"};
  spin.values = std::move(*values);
  if (record.rd.size() > static_cast<std::size_t>(kMostWins)) return {.refused = "it names more wins than it can have"};
  std::vector<SLOTS::LineWin> wins;
  for (const SLOTS::ResultWin& win : record.rd) {
    const std::optional<int> symbol = SLOTS::SymbolOfId(LockItLinkSymbolIds(), win.sbid);
    if (!symbol || win.wcoin < 0) return {.refused = "a win names no symbol of the machine, or pays less than nothing"};
    wins.push_back({.line = win.id, .symbol = *symbol, .coins = win.wcoin});
  }
  spin.groups = SLOTS::GroupBySymbol(wins);
  if (record.c < 0) return {.refused = "it pays less than nothing"};
  if (record.fs < 0 || record.fs > kMostFreeSpins) return {.refused = "its free spins are out of bounds"};
  if (record.migp < 0 || record.migp > kMostRespins) return {.refused = "its respins are out of bounds"};
  // The win is taken from c as the server gives it; it is not added up from the groups.
  spin.won = record.c;
  spin.freeSpins = record.fs;
  spin.respins = record.migp;
  return {.value = std::move(spin)};
}

Checked<LockItLinkBonus> CheckBonusStart(const LockItLinkBonusStartContent& record) {
  std::optional<Board> locked = Locked(record.btr);
  if (!locked) return {.refused = "its locked board is not five reels of three symbols"};
  std::optional<Board> values = Values(record.drws);
  if (!values) return {.refused = "its values are not five reels of three amounts"};
  if (!CountsFit(record.migp, record.migpmx)) return {.refused = "its respins are out of bounds"};
  return {
      .value = LockItLinkBonus{
          .locked = std::move(*locked), .values = std::move(*values), .respins = record.migp, .most = record.migpmx}};
}

Checked<LockItLinkBonus> CheckRespin(const LockItLinkRespinContent& record) {
  std::optional<Board> locked = Locked(record.btr);
  if (!locked) return {.refused = "its locked board is not five reels of three symbols"};
  std::optional<Board> values = Values(record.drws);
  if (!values) return {.refused = "its values are not five reels of three amounts"};
  if (!CountsFit(record.migp, record.migpmx)) return {.refused = "its respins are out of bounds"};
  if (record.c < 0) return {.refused = "it pays less than nothing"};
  return {.value = LockItLinkBonus{.locked = std::move(*locked),
                                   .values = std::move(*values),
                                   .respins = record.migp,
                                   .most = record.migpmx,
                                   .won = record.c}};
}

// No value comes back both when there was no last spin and when its numbers are out of range; a
// caller cannot tell the two apart.
std::optional<FirstInfo> CheckFirstInfo(const LockItLinkFirstInfoContent& record) {
  if (!record.ifs) return std::nullopt;
  const LockItLinkSpinInfo& info = *record.ifs;
  if (info.bm < 0 || info.fs < 0 || info.fs > kMostFreeSpins) return std::nullopt;
  return FirstInfo{.amount = info.bm, .freeSpins = info.fs};
}

// Keeps one wild at most in a reel, the topmost, and draws plain symbols for later wilds and for
// the cell right below a wild. Wild, wild, A becomes a wild and two drawn symbols; A, wild, B
// keeps A and the wild and loses B. The tests read board, not shown, so a wild already replaced
// still counts for the cell under it.
Board ShownBoard(const Board& board, Random& random) {
  Board shown = board;
  for (int column = 0; column < board.columns(); ++column) {
    bool wildAbove = false;
    for (int row = 0; row < board.Height(column); ++row) {
      const int symbol = board.At(column, row);
      const bool belowWild = row > 0 && board.At(column, row - 1) == kWild;
      if ((symbol == kWild && wildAbove) || (symbol != kWild && belowWild)) {
        shown.Set(column, row, random.Int(kFirstNormal, kLastNormal + 1));
      }
      wildAbove = wildAbove || symbol == kWild;
    }
  }
  return shown;
}

std::vector<SLOTS::Cell> GroupCells(const Board& board, int symbol) {
  std::vector<SLOTS::Cell> cells;
  int last = 0;
  // last is the furthest reel with a match, so the walk ends at the first gap: with matches in
  // reels 0, 1 and 3 it stops after reel 2, and the one in 3 is left out.
  for (int column = 0; column < board.columns() && column <= last + 1; ++column) {
    for (int row = 0; row < board.Height(column); ++row) {
      const int shown = board.At(column, row);
      if (shown != symbol && shown != kWild) continue;
      cells.push_back({column, row});
      last = column;
    }
    // last starts at 0, so without this an empty first reel would still let reel 1 in.
    if (column == 0 && cells.empty()) break;
  }
  return cells;
}

WinSize SizeOfWin(std::int64_t won, std::int64_t stake, int multiple) {
  if (won <= 0) return WinSize::None;
  // With a stake of 200 and a multiple of 5, 1000 is Big and 999 is Normal. A multiple of 0 or
  // less makes any win Big.
  return won >= stake * std::max(multiple, 0) ? WinSize::Big : WinSize::Normal;
}

// True tells the caller that no other line stands and that it has to show this one itself.
bool NewsQueue::Add(std::string line) {
  lines_.push_back(std::move(line));
  if (lines_.size() > 1) return false;
  shown_ = 0;
  return true;
}

std::optional<std::string> NewsQueue::Advance(double seconds) {
  if (lines_.empty()) return std::nullopt;
  shown_ += seconds;
  if (shown_ < hold_) return std::nullopt;
  // At most one line goes in a call, however long the step. A line added when the one before has
  // stood 60 of 65 seconds waits 5 and then gets its own 65.
  lines_.erase(lines_.begin());
  // The next line has a clock of its own: it is not dropped for the time the one before it stood.
  shown_ = 0;
  return lines_.empty() ? std::string() : lines_.front();
}

LockItLinkBets::LockItLinkBets(std::vector<std::int64_t> amounts) : amounts_(std::move(amounts)) {
  // A list without amounts becomes the single bet of 10, the amount that Amount also falls back
  // to.
  if (amounts_.empty()) amounts_ = {10};
}

std::int64_t LockItLinkBets::Amount(int index) const {
  return index >= 0 && index < static_cast<int>(amounts_.size()) ? amounts_[index] : 10;
}

std::optional<int> LockItLinkBets::IndexOf(std::int64_t amount) const {
  const auto found = std::ranges::find(amounts_, amount);
  if (found == amounts_.end()) return std::nullopt;
  return static_cast<int>(found - amounts_.begin());
}

std::vector<double> StopsOf(const SLOTS::Board& board, double first, double step, double longer) {
  std::vector<double> stops = SLOTS::EvenStops(board.columns(), first, step);
  for (int column = 0; column + 1 < board.columns(); ++column) {
    bool heart = false;
    for (int row = 0; row < board.rows(); ++row) {
      const int symbol = board.At(column, row);
      heart = heart || symbol == kRedHeart || symbol == kGoldenHeart;
    }
    if (!heart) continue;
    // With longer at 0.5 and the first heart in reel 2, reel 3 stops 0.5 later and reel 4 stops
    // 1.0 later. The break then keeps hearts further right from adding more.
    for (int later = column + 1; later < board.columns(); ++later) stops[later] += (later - column) * longer;
    break;
  }
  return stops;
}

void LockItLinkRound::Enter(int freeSpins) {
  *this = LockItLinkRound{};
  freeSpins_ = std::max(freeSpins, 0);
  // A run taken up on entry counts its first spin's win too, since Spun then adds to the total
  // instead of starting it at 0.
  inRun_ = freeSpins_ > 0;
}

// A paid spin that wins 3 free spins leaves inRun_ false and 3 owed. The first free spin sets
// inRun_ with won_ at 0, the second and third add their wins, and the third brings the count to 0.
// inRun_ stays set until the next paid spin's result, which starts won_ afresh.
void LockItLinkRound::Spun(const LockItLinkSpin& spin, std::int64_t stake, int bigMultiple) {
  // Judged by the free spins owed before this result: with none, this is a spin of its own.
  if (freeSpins_ == 0) {
    inRun_ = false;
    won_ = spin.won;
  } else if (inRun_) {
    won_ += spin.won;
  } else {
    // The run's total starts with the second free spin: the first one's win is left out of it.
    inRun_ = true;
    won_ = 0;
  }
  // Needs the old count, so it stands before the next line: 5 owed and 9 reported means spins were
  // won, 5 and 4 does not.
  wonFreeSpins_ = spin.freeSpins > freeSpins_;
  freeSpins_ = spin.freeSpins;
  respins_ = spin.respins;
  bonusOn_ = false;
  valuesGrew_ = false;
  // In a run this measures the total so far, not the one spin.
  size_ = SizeOfWin(won_, stake, bigMultiple);
}

void LockItLinkRound::BonusStarted(const LockItLinkBonus& bonus) {
  bonusOn_ = true;
  // There are no earlier values of this round to compare with, so its start counts as growth.
  valuesGrew_ = true;
  respins_ = bonus.respins;
  most_ = bonus.most;
  locked_ = bonus.locked;
  values_ = bonus.values;
}

void LockItLinkRound::Respun(const LockItLinkBonus& bonus, std::int64_t stake, int bigMultiple) {
  respins_ = bonus.respins;
  most_ = bonus.most;
  // Replaced, not added to: a respin without a win sets it to 0.
  won_ = bonus.won;
  // The server has credited the round's win already: the coins shown are the ones it reports.
  if (won_ > 0) bonusOn_ = false, respins_ = 0;
  size_ = SizeOfWin(won_, stake, bigMultiple);
  locked_ = bonus.locked;
  valuesGrew_ = false;
  // The comparison has to come before values_ is overwritten. A cell that goes from 0 to 2 counts,
  // as does one from 3 to 5.
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row)
      valuesGrew_ = valuesGrew_ || bonus.values.At(column, row) > values_.At(column, row);
  }
  values_ = bonus.values;
}

}  // namespace ZUVI::XARN::LOCKITLINK
