/*
 * Checks what the server sends for a three-reel, five-line machine and works out what its lines
 * combine to and pay. CheckSpinResult reads each reel with LandReel, replaces the places left to
 * chance, and only then has ShownBoard set the symbols where they are seen. Values stay server ids
 * until ShownBoard turns them into board indexes. Combination expects ids again, and its result,
 * in reel order, is what PayOf prices. The gem functions all read their values in the order of
 * CounterOf.
 */
#include "games/slots/super777/rules/super777_rules.h"

#include <algorithm>

#include "base/text.h"

namespace ZUVI::XARN::SUPER777 {
namespace {

// The ids from 0 to 9 run without a gap. The jackpot's board index, 10, is not an id and is
// refused.
bool KnownId(int id) { return (id >= kEmpty && id <= kBonus) || id == kJackpotId || id == kChanceId; }
// A chance id of -1 passes through unchanged, so it must be replaced before a board is built.
int IndexOfId(int id) { return id == kJackpotId ? kJackpot : id; }
bool IsBar(int id) { return id == kBar || id == kDoubleBar || id == kTripleBar; }
bool IsSmall(int id) { return id == kCherry || id == kBell; }

}  // namespace

std::optional<LandedReel> LandReel(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != kRows) return std::nullopt;
  LandedReel reel;
  for (int row = 0; row < kRows; ++row) {
    const std::optional<int> id = ParseNumber<int>(parts[row]);
    if (!id || !KnownId(*id)) return std::nullopt;
    reel.ids[row] = *id;
    if (*id != kEmpty) ++reel.shown;
  }
  return reel;
}

// The reel's symbols are gathered from the top down and set out again by their number, so {4, 5,
// 0} becomes {4, 0, 5}.
std::array<int, kRows> ShownRows(const LandedReel& reel) {
  std::vector<int> symbols;
  for (const int id : reel.ids) {
    if (id != kEmpty) symbols.push_back(id);
  }
  switch (symbols.size()) {
    case 1: return {kEmpty, symbols[0], kEmpty};
    case 2: return {symbols[0], kEmpty, symbols[1]};
    // This takes a full reel and also an empty one, whose three zeros stand as they are.
    default: return reel.ids;
  }
}

SLOTS::Board ShownBoard(std::span<const LandedReel> reels) {
  SLOTS::Board board(static_cast<int>(reels.size()), kRows);
  for (int column = 0; column < static_cast<int>(reels.size()); ++column) {
    const std::array<int, kRows> rows = ShownRows(reels[column]);
    for (int row = 0; row < kRows; ++row) board.Set(column, row, IndexOfId(rows[row]));
  }
  return board;
}

std::optional<std::vector<SLOTS::PayLine>> Super777PayLines(std::span<const std::vector<int>> configured) {
  auto lines = SLOTS::PayLinesOf(configured, kReels, kRows);
  // The count must be exact: CheckSpinResult accepts win ids from 1 to kLines, and the machine
  // looks up its line at id - 1.
  if (!lines || static_cast<int>(lines->size()) != kLines) return std::nullopt;
  return lines;
}

std::vector<int> Combination(std::span<const int> lineIds) {
  // The fixed positions read below need all three reels.
  if (lineIds.size() != kReels) return {};
  std::vector<int> collected;
  for (const int id : lineIds) {
    if (id != kJackpotId) collected.push_back(id);
  }
  // The whole line is tested, not the collected ids: two bars beside a jackpot are no bar
  // combination.
  if (std::ranges::all_of(lineIds, IsBar)) return collected;
  if (lineIds[1] == kRedSeven && lineIds[2] == kBlueSeven) {
    // The pair is the combination, a cherry or a bell on the left reel before it.
    std::vector<int> pair;
    // Another symbol on the left is left out: 6, 4, 5 gives 4, 5, while 1, 4, 5 stays whole.
    if (IsSmall(lineIds[0])) pair.push_back(lineIds[0]);
    pair.push_back(kRedSeven);
    pair.push_back(kBlueSeven);
    return pair;
  }
  // Without the test for kEmpty, a line of three empty places would count as three of a kind.
  if (!IsSmall(lineIds[0]) && lineIds[0] != kJackpotId && lineIds[0] != kEmpty &&
      std::ranges::all_of(lineIds, [&](int id) { return id == lineIds[0]; })) {
    return collected;
  }
  std::vector<int> small;
  // What is left pays by single symbols, wherever they stand: 1, 0, 3 gives 1, 3.
  std::ranges::copy_if(collected, std::back_inserter(small), IsSmall);
  return small;
}

int PayOf(std::span<const int> combination) {
  if (combination.empty()) return 0;
  if (combination.size() == kReels && std::ranges::all_of(combination, IsBar)) {
    if (std::ranges::all_of(combination, [&](int id) { return id == combination[0]; })) {
      return combination[0] == kTripleBar ? 80 : combination[0] == kDoubleBar ? 40 : 20;
    }
    return 10;
  }
  const auto sevens = std::ranges::search(combination, std::array{kRedSeven, kBlueSeven});
  // The pair must close the combination: 4, 5 pays 25, and 1, 4, 5 or 3, 4, 5 pays 50.
  if (!sevens.empty() && sevens.end() == combination.end()) return combination.size() == kReels ? 50 : 25;
  // Cherries and bells are kept out of this branch, so that three of them reach the sum below.
  if (combination.size() == kReels && !IsSmall(combination[0]) &&
      std::ranges::all_of(combination, [&](int id) { return id == combination[0]; })) {
    switch (combination[0]) {
      case kRedSeven: return 100;
      case kBlueSeven: return 200;
      default: return 0;  // The scatters and the bonus symbols pay by their features.
    }
  }
  int pays = 0;
  // Each cherry adds 2 and each bell 1, so 1, 1, 3 pays 5.
  for (const int id : combination) pays += id == kCherry ? 2 : id == kBell ? 1 : 0;
  return pays;
}

// These amounts are written out beside those in PayOf, so a change to one must be made in the
// other. Inside this function kRows is the table and hides the row count of that name.
std::span<const PayRow> PayRows() {
  static const std::vector<PayRow> kRows{{{kBlueSeven, kBlueSeven, kBlueSeven}, 200},
                                         {{kRedSeven, kRedSeven, kRedSeven}, 100},
                                         {{kTripleBar, kTripleBar, kTripleBar}, 80},
                                         {{kCherry, kRedSeven, kBlueSeven}, 50},
                                         {{kDoubleBar, kDoubleBar, kDoubleBar}, 40},
                                         {{kRedSeven, kBlueSeven}, 25},
                                         {{kBar, kBar, kBar}, 20},
                                         {{kBar, kDoubleBar, kTripleBar}, 10},
                                         {{kCherry}, 2},
                                         {{kBell}, 1}};
  return kRows;
}

// The enum's own numbers follow another order (Red is 2 there but counter 0), so a cast cannot
// replace this switch.
int CounterOf(GemKind kind) {
  switch (kind) {
    case GemKind::Red: return 0;
    case GemKind::Violet: return 1;
    case GemKind::Green: return 2;
    case GemKind::Pink: return 3;
  }
  return 0;
}

std::optional<GemKind> KindOfValue(std::span<const int> values, int value) {
  if (values.size() != kGemKinds) return std::nullopt;
  for (const GemKind kind : {GemKind::Green, GemKind::Pink, GemKind::Red, GemKind::Violet}) {
    // With values 2, 5, 10, 20, a value of 10 sits at counter 2 and is Green.
    if (values[CounterOf(kind)] == value) return kind;
  }
  return std::nullopt;
}

bool ValidGemValues(std::span<const int> values) {
  if (values.size() != kGemKinds) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < 1) return false;
    // Only later entries are searched, so each pair is compared once and a value never meets
    // itself.
    if (std::find(values.begin() + i + 1, values.end(), values[i]) != values.end()) return false;
  }
  return true;
}

SpinCheck CheckSpinResult(const Super777SpinSlotResultContent& record, Random& random) {
  if (record.tr.size() != kReels) return {.refused = "its reels are not three texts"};
  Super777Spin spin;
  for (int column = 0; column < kReels; ++column) {
    std::optional<LandedReel> reel = LandReel(record.tr[column]);
    if (!reel) return {.refused = "a reel is not three ids of the machine's symbols"};
    for (int& id : reel->ids) {
      // The drawn id is never kEmpty, so the count that LandReel made still holds.
      if (id == kChanceId) id = random.Int(kCherry, kBonus + 1);
    }
    spin.reels[column] = *reel;
  }
  for (const SLOTS::ResultWin& win : record.rd) {
    if (win.id < 1 || win.id > kLines) return {.refused = "a winning line is no line of the machine"};
    if (win.wcoin < 0) return {.refused = "a winning line pays less than nothing"};
  }
  if (record.c < 0) return {.refused = "it pays less than nothing"};
  if (record.fs < 0 || record.fs > kMostFreeSpins) return {.refused = "its free spins are out of bounds"};
  // The bound is the number of places on the reels, nine.
  if (record.bnl < 0 || record.bnl > kReels * kRows) return {.refused = "its bonus count is out of bounds"};
  spin.board = ShownBoard(spin.reels);
  spin.wins = record.rd;
  spin.coinWin = record.c;
  spin.freeSpins = record.fs;
  spin.bonus = record.bnl;
  spin.scatters = record.scl;
  return {.spin = std::move(spin)};
}

// The series and the gems are judged apart, so one can be dropped while the other stands. A
// dropped series leaves freeSpins at 0, which the machine takes as nothing to resume.
FirstInfo CheckFirstInfo(const Super777ApplyFirstSlotInfoContent& record) {
  FirstInfo info;
  if (record.ifs && record.ifs->fs > 0 && record.ifs->fs <= kMostFreeSpins && record.ifs->bm > 0) {
    // Only the number of entries tells: "0,1,2" plays three lines as "1,2,3" does. The lines run from one to five.
    const std::size_t entries = Split(record.ifs->ddc, ',').size();
    info.freeSpins = record.ifs->fs;
    info.lines = static_cast<int>(std::clamp<std::size_t>(entries, 1, kLines));
    info.total = record.ifs->bm;
  }
  // The check also ensures exactly four values, without which the copy could run past the fixed
  // array.
  if (record.ing && ValidGemValues(*record.ing)) {
    std::array<int, kGemKinds> gems{};
    std::ranges::copy(*record.ing, gems.begin());
    info.gems = gems;
  }
  return info;
}

bool FitsBoard(const Super777ChooseItemMiniGameResultContent& record) {
  if (record.itx < 0 || record.itx >= kShips || record.wcoin < 0) return false;
  // A missing or empty list passes, as before the last pick; a filled one must name all twelve
  // ships.
  return !record.rd || record.rd->empty() || static_cast<int>(record.rd->size()) == kShips;
}

}  // namespace ZUVI::XARN::SUPER777
