/*
 * Puts the server's ids, reels and winning lines into the machine's own numbering and turns down
 * records that do not fit. ThanTaiSymbolIds is the shared base: CheckSpinResult reads reels and
 * lines through it, and ResultLineGroups reads the lines through it again. The symbol ids, line
 * rules and pay table are built on the first call and only read afterwards. The tower's functions
 * work on the floor they are given and keep no state.
 */
#include "games/slots/thantai/rules/thantai_rules.h"

#include <algorithm>
#include <array>

#include "games/slots/kit/rules/line_choice.h"

namespace ZUVI::XARN::THANTAI {

using SLOTS::SymbolKind;

// The count leaves the jackpot out because its id does not follow the index-plus-one rule: ids 1
// to 13 stand for indexes 0 to 12, while 100 stands for index 13.
const SLOTS::SymbolIds& ThanTaiSymbolIds() {
  // A cell the server left empty shows one of the ids from the wild to the queen.
  static const SLOTS::SymbolIds ids{.count = kSymbolCount - 1,
                                    .specialId = kJackpotId,
                                    .specialIndex = kJackpot,
                                    .chanceId = -1,
                                    .fillerFirst = 1,
                                    .fillerLast = 10};
  return ids;
}

const SLOTS::LineRules& ThanTaiLineRules() {
  static const SLOTS::LineRules rules = [] {
    SLOTS::LineRules made;
    // The list covers all symbols as normal ones first, so the four assignments below need only
    // name the exceptions.
    made.kinds.assign(kSymbolCount, SymbolKind::Normal);
    made.kinds[kWild] = SymbolKind::Wild;
    made.kinds[kScatter] = SymbolKind::Scatter;
    made.kinds[kBonus] = SymbolKind::Bonus;
    made.kinds[kJackpot] = SymbolKind::Jackpot;
    made.minimumRun = 3;
    return made;
  }();
  return rules;
}

const SLOTS::PayTable& ThanTaiPayTable() {
  // Runs of three, four and five, in bets per line: the wild's is a line of wilds alone.
  static const SLOTS::PayTable table = [] {
    // Rows follow the symbol indexes and columns the run lengths, so a new symbol needs its row at
    // its own index.
    constexpr std::array<std::array<int, 3>, kSymbolCount> kPays{{{50, 200, 1000},
                                                                  {0, 0, 0},
                                                                  {0, 0, 0},
                                                                  {20, 80, 400},
                                                                  {15, 60, 300},
                                                                  {10, 40, 200},
                                                                  {8, 30, 150},
                                                                  {5, 20, 100},
                                                                  {4, 16, 80},
                                                                  {3, 12, 60},
                                                                  {2, 10, 50},
                                                                  {2, 8, 40},
                                                                  {1, 6, 30},
                                                                  {0, 0, 0}}};
    SLOTS::PayTable made;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
      // Item and symbol share one index here, which holds only while each symbol pushes exactly
      // one item, even an empty one.
      made.itemOfSymbol.push_back(symbol);
      std::vector<SLOTS::Pay> pays;
      for (int count = 3; count <= kReels; ++count) {
        // A pay of 0 is left out instead of stored: symbol 3 gets {3, 20}, {4, 80} and {5, 400},
        // while the scatter, bonus and jackpot get empty lists.
        if (kPays[symbol][count - 3] > 0) pays.push_back({count, kPays[symbol][count - 3]});
      }
      made.items.push_back(std::move(pays));
    }
    return made;
  }();
  return table;
}

std::optional<std::vector<SLOTS::PayLine>> ThanTaiPayLines(std::span<const std::vector<int>> configured) {
  auto lines = SLOTS::PayLinesOf(configured, kReels, kRows);
  if (!lines || static_cast<int>(lines->size()) != kLines) return std::nullopt;
  return lines;
}

// Takes an index and not a server id: the jackpot is 14 here, and its id 100 gives "NOT FOUND".
std::string ConvertItemIdToStringText(int index) {
  static constexpr std::array<const char*, kSymbolCount> kNames{
      "imgWild", "imgScatter", "imgBonus", "imgBoy", "imgGirl", "imgLotus", "imgFan",
      "imgA",    "imgK",       "imgQ",     "imgJ",   "img10",   "img9",     "imgNoHu"};
  return index >= 1 && index <= kSymbolCount ? kNames[index - 1] : "NOT FOUND";
}

// Stops at the first failure and names it in refused, leaving spin empty. The reels are translated
// before the lines are checked, so a result refused for a line may already have drawn from random.
SpinCheck CheckSpinResult(const ThanTaiSpinSlotResultContent& record, Random& random) {
  const std::optional<SLOTS::Board> ids = SLOTS::ParseReels(record.tr, kReels, kRows);
  if (!ids) return {.refused = "its reels are not five texts of three symbols"};
  std::optional<SLOTS::Board> board = SLOTS::SymbolsOfIds(*ids, ThanTaiSymbolIds(), random);
  if (!board) return {.refused = "its reels name a symbol that the machine has not"};
  for (const SLOTS::ResultWin& win : record.rd) {
    if (win.id < 1 || win.id > kLines) return {.refused = "a winning line is no line of the machine"};
    const std::optional<int> symbol = SLOTS::SymbolOfId(ThanTaiSymbolIds(), win.sbid);
    if (!symbol) return {.refused = "a winning line names a symbol that the machine has not"};
    if (win.wcoin < 0) return {.refused = "a winning line pays less than nothing"};
  }
  if (record.c < 0) return {.refused = "it pays less than nothing"};
  if (record.fs < 0) return {.refused = "it owes fewer than no free spins"};
  return {.spin =
              ThanTaiSpin{.board = std::move(*board), .wins = record.rd, .coinWin = record.c, .freeSpins = record.fs}};
}

std::optional<FirstInfo> CheckFirstInfo(const ThanTaiApplyFirstSlotInfoContent& record) {
  if (!record.ifs) return std::nullopt;
  const ThanTaiInfoFreeSpin& last = *record.ifs;
  if (last.fs < 0 || last.bm < 0) return std::nullopt;
  FirstInfo info{.total = last.bm, .freeSpins = last.fs};
  // An empty list is no failure: lines stays 0, and the total and the free spins owed are still
  // handed on.
  if (!last.ddc.empty()) {
    const std::optional<std::vector<int>> lines = SLOTS::ParseLineList(last.ddc, kLines);
    if (!lines) return std::nullopt;
    info.lines = static_cast<int>(lines->size());
  }
  return info;
}

// Lines (id 3, symbol id 5), (7, 2) and (9, 5) give {4, "3,9"} and then {1, "7"}. The two vectors
// grow together, so the place of an id in ids is the place of its group.
std::vector<ResultLineGroup> ResultLineGroups(std::span<const SLOTS::ResultWin> wins) {
  std::vector<ResultLineGroup> groups;
  std::vector<int> ids;
  for (const SLOTS::ResultWin& win : wins) {
    auto found = std::ranges::find(ids, win.sbid);
    if (found == ids.end()) {
      ids.push_back(win.sbid);
      groups.push_back({.symbol = SLOTS::SymbolOfId(ThanTaiSymbolIds(), win.sbid).value_or(-1)});
      // The push may have moved the vector's storage, so the iterator is taken anew.
      found = ids.end() - 1;
    }
    std::string& lines = groups[found - ids.begin()].lines;
    lines += (lines.empty() ? "" : ",") + std::to_string(win.id);
  }
  return groups;
}

std::string ResultLinesText(std::span<const SLOTS::ResultWin> wins) {
  std::string text;
  for (const ResultLineGroup& group : ResultLineGroups(wins)) {
    // Groups count symbols from 0 and the names from 1; an unknown symbol, -1, becomes 0 and reads
    // "NOT FOUND".
    text += ConvertItemIdToStringText(group.symbol + 1) + " LINE: " + group.lines + "\n";
  }
  return text;
}

int ArrowsOpen(const Floor& floor) {
  return static_cast<int>(
      std::ranges::count_if(floor, [](const Peach& peach) { return peach.open && peach.number == kArrow; }));
}

bool CanGoNextFloor(const Floor& floor) { return ArrowsOpen(floor) > 1; }

// The number whose second copy comes first wins: open peaches 4, 7, 7, 4 give 7, not 4.
std::optional<int> MatchOf(const Floor& floor) {
  std::vector<int> seen;
  for (const Peach& peach : floor) {
    if (!peach.open || peach.number == kArrow) continue;
    if (std::ranges::find(seen, peach.number) != seen.end()) return peach.number;
    seen.push_back(peach.number);
  }
  return std::nullopt;
}

int NextFloor(int current) { return std::min(current + 1, kFloors - 1); }

// Peaches count from 0 to 8. An empty floor list passes, since an answer need not name the whole
// floor.
bool FitsBoard(const ThanTaiChooseItemMiniGameResultContent& record) {
  if (record.itx < 0 || record.itx >= kPeaches) return false;
  return record.rd.empty() || static_cast<int>(record.rd.size()) == kPeaches;
}

}  // namespace ZUVI::XARN::THANTAI
