/*
 * Checks what the server sends for bounds and shape, and holds the symbol tables, the bet stakes
 * and the count of free spins. CheckSpin turns server ids into the machine's own symbols through
 * MonopolySymbolIds and gives either a whole MonopolySpin or a reason for refusing it; the other
 * checks answer with a yes or no, or an empty optional. MonopolyRound then takes the spin's
 * counts: Enter sets its modes, Spun moves it on by a result, and the modes last until
 * EndFreeMode, whatever the counts say.
 */
#include "games/slots/monopoly/rules/monopoly_rules.h"

#include <algorithm>
#include <utility>

namespace ZUVI::XARN::MONOPOLY {

using SLOTS::Board;
using SLOTS::SymbolKind;

// Any number that is not one of the three special symbols counts as Normal, even one outside the
// machine's range, so range checks belong before this call.
SymbolKind KindOf(int symbol) {
  if (symbol == kWild) return SymbolKind::Wild;
  if (symbol == kScatter) return SymbolKind::Scatter;
  if (symbol == kJackpot) return SymbolKind::Jackpot;
  return SymbolKind::Normal;
}

bool IsStacked(int symbol) { return symbol >= kFirstStacked && symbol <= kLastStacked; }

const SLOTS::SymbolIds& MonopolySymbolIds() {
  // A cell that the server left empty shows one of the six plain symbols of the running strip.
  static constexpr SLOTS::SymbolIds kIds{kSymbolCount, kJackpotId, kJackpot, -1, kFillerFirst + 1, kFillerLast + 1};
  return kIds;
}

// The kinds stand in symbol order, thirteen of them, the same order as itemOfSymbol in the pay
// table; a new symbol needs its place in both. The minimum run of 3 matches the shortest run paid
// there.
const SLOTS::LineRules& MonopolyLineRules() {
  using enum SLOTS::SymbolKind;
  // The wild, the scatter, the three tall figures and the seven plain symbols, the jackpot.
  static const SLOTS::LineRules rules{
      .kinds = {Wild, Scatter, Normal, Normal, Normal, Normal, Normal, Normal, Normal, Normal, Normal, Normal, Jackpot},
      .minimumRun = 3};
  return rules;
}

// itemOfSymbol leads from a symbol to its row, and some plain symbols share one: symbols 5 and 6
// both use row 4, so five reels of either pay 100. The wild, the scatter and the jackpot point at
// the empty row 0.
const SLOTS::PayTable& MonopolyPayTable() {
  // Runs of three, four and five reels, in bet amounts a way: the tycoon pays most, the dice least.
  static const SLOTS::PayTable table{.items = {{},
                                               {{3, 25}, {4, 100}, {5, 400}},
                                               {{3, 20}, {4, 75}, {5, 300}},
                                               {{3, 15}, {4, 50}, {5, 200}},
                                               {{3, 10}, {4, 30}, {5, 120}},
                                               {{3, 8}, {4, 25}, {5, 100}},
                                               {{3, 5}, {4, 15}, {5, 60}},
                                               {{3, 4}, {4, 10}, {5, 40}}},
                                     .itemOfSymbol = {0, 0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 0}};
  return table;
}

int MoneyValue(int kind) {
  static constexpr int kValues[] = {0, 20, 30, 50, 100, 200, 500, 1000, 0};
  return kind >= 0 && kind <= kMoneyKinds ? kValues[kind] : 0;
}

// Only five kinds have a meter, and the numbering skips kind 2: kind 3, worth 50, goes to meter 1.
// Kinds 2 and 7 have a value but no meter.
std::optional<int> MeterOf(int kind) {
  switch (kind) {
    case 1: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 6: return 4;
    default: return std::nullopt;
  }
}

namespace {

bool CountFits(int count) { return count >= 0 && count <= kMostSpins; }
bool AmountFits(std::int64_t amount) { return amount >= 0 && amount <= kMostAmount; }

}  // namespace

// Nothing is returned half filled: the first failed check refuses the whole record.
Checked<MonopolySpin> CheckSpin(const MonopolySpinResultContent& record, Random& random) {
  const std::optional<Board> ids = SLOTS::ParseReels(record.tr, kReels, kRows);
  if (!ids) return {.refused = "its reels are not five of four symbols"};
  MonopolySpin spin{.symbols = Board(kReels, kRows)};
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int id = ids->At(column, row);
      // A cell that the server left empty shows a plain symbol, drawn once.
      const std::optional<int> symbol = id < 0 ? std::optional<int>(random.Int(kFillerFirst, kFillerLast + 1))
                                               : SLOTS::SymbolOfId(MonopolySymbolIds(), id);
      if (!symbol) return {.refused = "its reels name a symbol that the machine has not"};
      spin.symbols.Set(column, row, *symbol);
    }
  }
  std::optional<Board> money =
      record.ttr.empty() ? std::optional<Board>(Board(kReels, kRows, 0)) : SLOTS::ParseReels(record.ttr, kReels, kRows);
  if (!money) return {.refused = "its money board is not five reels of four"};
  for (const int kind : money->cells()) {
    if (kind < 0 || kind > kMoneyKinds) return {.refused = "its money board names a kind the machine has not"};
  }
  spin.money = std::move(*money);
  // Nor does such a cell carry money, whatever the money board says of it.
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // The test reads the server's ids, since the symbols board already holds a drawn symbol here
      // and no longer shows which cells were empty.
      if (ids->At(column, row) < 0) spin.money.Set(column, row, 0);
    }
  }
  // The size is bounded before the loop, so an overlong list is refused without being walked.
  if (record.rd.size() > static_cast<std::size_t>(kMostWins)) return {.refused = "it names more wins than it can have"};
  std::vector<SLOTS::LineWin> wins;
  for (const SLOTS::ResultWin& win : record.rd) {
    const std::optional<int> symbol = SLOTS::SymbolOfId(MonopolySymbolIds(), win.sbid);
    if (!symbol || !AmountFits(win.wcoin))
      return {.refused = "a win names no symbol of the machine, or is out of bounds"};
    wins.push_back({.line = win.id, .symbol = *symbol, .coins = win.wcoin});
  }
  spin.groups = SLOTS::GroupBySymbol(wins);
  // Kinds start at 1 here, while the money board also allows 0 for a cell without money.
  for (const auto& [kind, amount] : record.ttc) {
    if (kind < 1 || kind > kMoneyKinds || !AmountFits(amount))
      return {.refused = "its collected money is out of bounds"};
    spin.collected[kind] = amount;
  }
  if (!AmountFits(record.c)) return {.refused = "it pays less than nothing, or past bounds"};
  if (!CountFits(record.fs) || !CountFits(record.exfs)) return {.refused = "its free spins are out of bounds"};
  spin.won = record.c;
  spin.freeSpins = record.fs;
  spin.extraSpins = record.exfs;
  // Zero and negative numbers both become 0, no feature; a positive one passes unchanged.
  spin.feature = record.bgcp > 0 ? record.bgcp : 0;
  return {.value = std::move(spin)};
}

// An absent record and one out of bounds both give an empty result, so the caller cannot tell them
// apart.
std::optional<FirstInfo> CheckFirstInfo(const MonopolyFirstInfoContent& record) {
  if (!record.ifs) return std::nullopt;
  const MonopolySpinInfo& info = *record.ifs;
  if (!CountFits(info.fs) || !CountFits(info.exfs) || !AmountFits(info.bm)) return std::nullopt;
  FirstInfo first{.stake = info.bm, .freeSpins = info.fs, .extraSpins = info.exfs};
  // The card of the running spins stands only when its value is one the cards have.
  if (info.itx >= 0 && info.itx < static_cast<int>(info.rd.size()) && info.rd[info.itx] >= 1 &&
      info.rd[info.itx] <= 7) {
    // The card counts from 0: itx 2 with rd of 1, 5, 3 gives card 2 of value 3. With itx 3 the
    // card stays unset, but the stake and the spins are still returned.
    first.card = info.itx;
    first.cardValue = info.rd[info.itx];
  }
  return first;
}

std::optional<int> StripIndexOf(int prize) {
  const auto found = std::ranges::find(kStripPrizes, prize);
  if (found == std::end(kStripPrizes)) return std::nullopt;
  return static_cast<int>(found - std::begin(kStripPrizes));
}

bool CheckPrizeStrip(const MonopolyPrizeStripContent& record) {
  return StripIndexOf(record.sbid).has_value() && CountFits(record.fs) && AmountFits(record.wcoin);
}

bool CheckUtility(const MonopolyUtilityContent& record) {
  return AmountFits(record.micoin) && record.wcoins.size() == 4 && std::ranges::all_of(record.wcoins, AmountFits);
}

// The wheel place counts from 1 and matters only when sbid is 1: sbid 2 with spii 0 passes, sbid 1
// with spii 0 does not.
bool CheckPickHand(const MonopolyPickHandContent& record) {
  if (record.sbid < 1 || record.sbid > 3 || !AmountFits(record.micoin)) return false;
  return record.sbid != 1 || (record.spii >= 1 && record.spii <= kWheelPrizes);
}

bool CheckMoneyCards(const MonopolyMoneyCardsContent& record) {
  return record.itx >= 0 && record.itx < kCards && record.rd.size() == kCards &&
         std::ranges::all_of(record.rd, [](int value) { return value >= 1 && value <= 7; });
}

// Here sbid is a number of spins, not a symbol or a prize, hence the count check.
bool CheckExtraSpins(const MonopolyExtraSpinsContent& record) { return CountFits(record.sbid); }

// Finds each unbroken run of a tall figure in a column. A column of A, A, B, A, with only A tall,
// gives a stack at row 0 of height 2 and one at row 3 of height 1.
std::vector<Stack> Stacks(const Board& board) {
  std::vector<Stack> stacks;
  for (int column = 0; column < board.columns(); ++column) {
    for (int row = 0; row < board.Height(column);) {
      const int symbol = board.At(column, row);
      int end = row + 1;
      while (end < board.Height(column) && board.At(column, end) == symbol) ++end;
      if (IsStacked(symbol)) stacks.push_back({column, row, end - row, symbol});
      // The loop header has no step; this jump past the run is what moves it on, and end is at
      // least row + 1.
      row = end;
    }
  }
  return stacks;
}

// The list is never left empty: without amounts it holds the single bet 5.
MonopolyBets::MonopolyBets(std::vector<std::int64_t> amounts) : amounts_(std::move(amounts)) {
  if (amounts_.empty()) amounts_ = {5};
}

// An index outside the list gives the stake of bet 5, whether or not the list has that bet.
std::int64_t MonopolyBets::Stake(int index) const {
  return (index >= 0 && index < size() ? amounts_[index] : 5) * kBetRate;
}

// Multiplies rather than divides, so a stake that is no exact multiple of the rate matches nothing
// instead of being rounded to a bet.
std::optional<int> MonopolyBets::IndexOfStake(std::int64_t stake) const {
  for (int index = 0; index < size(); ++index) {
    if (amounts_[index] * kBetRate == stake) return index;
  }
  return std::nullopt;
}

void MonopolyRound::Enter(int freeSpins, int extraSpins) {
  *this = MonopolyRound{};
  freeSpins_ = std::max(freeSpins, 0);
  extraSpins_ = std::max(extraSpins, 0);
  freeMode_ = freeSpins_ > 0;
  extraMode_ = extraSpins_ > 0;
}

// The modes are read, not the counts, so the last free spin, whose result leaves 0, still joins
// the total. In free mode, results of 100, 40 and 60 bring the total to 0, 40 and 100 over three
// spins.
void MonopolyRound::Spun(const MonopolySpin& spin) {
  const bool free = freeMode_ || extraMode_;
  if (!free) {
    inRun_ = false;
    won_ = spin.won;
    spinsInRun_ = 0;
  } else if (inRun_) {
    won_ += spin.won;
    ++spinsInRun_;
  } else {
    // The run's total starts at nothing: the first result of free-spin mode is not added to it.
    inRun_ = true;
    won_ = 0;
    spinsInRun_ = 1;
  }
  freeSpins_ = spin.freeSpins;
  extraSpins_ = spin.extraSpins;
}

// The won total stays, so it can still be read until the next base spin replaces it.
void MonopolyRound::EndFreeMode() {
  freeMode_ = extraMode_ = inRun_ = false;
  spinsInRun_ = 0;
}

}  // namespace ZUVI::XARN::MONOPOLY
