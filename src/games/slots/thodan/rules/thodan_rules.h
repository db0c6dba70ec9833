// ThoDan's rules as plain values, shared by the client and the sandbox: its symbols, the column rule that decides
// which cells count at a column level, its ways, the star meter, and the statue's board and steps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/thodan/rules/thodan_records.h"

namespace ZUVI::XARN::THODAN {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kMiddleRow = 1;
inline constexpr int kColumnLevels = 5;

// Symbols by index: a server id is the index plus one, and 100 is the golden bowl.
inline constexpr int kSymbolCount = 15;
inline constexpr int kWildFirst = 0, kWildLast = 2;  ///< Ids 1 to 3 stand in for every symbol.
inline constexpr int kScatter = 3;                   ///< Id 4: free spins.
inline constexpr int kStarFirst = 4, kStarLast = 7;  ///< Ids 5 to 8 send a star to the meter.
inline constexpr int kPlainLast = 13;
inline constexpr int kBowl = 14;
inline constexpr int kScatterId = 4;
inline constexpr int kBowlId = 100;
inline constexpr SLOTS::SymbolIds kSymbolIds{
    .count = kSymbolCount, .specialId = kBowlId, .specialIndex = kBowl, .fillerFirst = 1, .fillerLast = 14};

bool IsWild(int symbol);
bool IsStar(int symbol);

/// Whether a cell takes part in what is lit at a column level (0 to 4): the columns up to the level count with all
/// their rows, the others with their middle row alone.
bool Counts(int column, int row, int columnLevel);

/// The server's reels as symbols: five reels of three known ids, or nothing. A cell left at -1 lands on a symbol drawn
/// from ids 1 to 14.
std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> tr, Random& random);
std::vector<std::string> ReelTexts(const SLOTS::Board& board);

/// The cells that a winning symbol lights, walking from the left reel while each reel holds it (or a wild) in a cell
/// that counts; and how many reels it reached.
struct LitWin {
  std::vector<SLOTS::Cell> cells;
  int columns = 0;
  std::int64_t ways = 0;
};
LitWin LightWin(const SLOTS::Board& board, int symbol, int columnLevel);

/// What each symbol pays for one way of 3, 4 or 5 reels, in hundredths of the total bet.
int PaysPerWay(int symbol, int columns);
/// The symbols that win at a column level, each with its ways, in symbol order; the scatter and the bowl win none.
struct WaysPay {
  int symbol = 0;
  LitWin win;
  int hundredths = 0;  ///< Of the total bet, over all its ways.
};
std::vector<WaysPay> EvaluateWays(const SLOTS::Board& board, int columnLevel);

/// The cells of a kind that count at a column level; `anyRow` ignores the rule.
std::vector<SLOTS::Cell> CellsOf(const SLOTS::Board& board, bool (*kind)(int), int columnLevel, bool anyRow = false);
bool IsScatter(int symbol);
bool IsBowl(int symbol);

/// The winning symbols that the win display shows in turn: neither the scatter nor the bowl.
int CountItemWin(std::span<const ThoDanResultWin> rd);
/// The wins the display shows at its step `step`, in the order they came. Every win of `rd` but the scatter's, the
/// bowl's among them, has its first step by its place and comes back every `CountItemWin` steps; the bowl's only
/// tells its amount. Nothing when no symbol is to be shown.
std::vector<ThoDanResultWin> WinsShownAt(std::span<const ThoDanResultWin> rd, int step);

/// A full meter opens the statue board; one of no maximum never does.
bool MeterFull(int points, int maximum);

/// The column level (0 to 4) that a held series' decimal text names, or nothing when it names none.
std::optional<int> ColumnOfText(std::string_view ddc);

// The statue board.
inline constexpr int kButtons = 3;
inline constexpr int kBoardColumns = 5;
inline constexpr int kBoardRows = 6;
inline constexpr int kStatueColumn = 2;
inline constexpr int kStatueRow = 4;
inline constexpr int kItemKinds = 2;  ///< Codes 1 (coins) and 2 (a dream catcher); 0 is an empty cell.

enum class Step { Left = 1, Right = 2, Up = 3, Down = 4 };
/// The step a face shows: 1 left, 3 up, 4 down, every other one right.
Step StepOf(int face);
struct BoardCell {
  int column = 0, row = 0;
  bool operator==(const BoardCell&) const = default;
};
BoardCell Move(BoardCell at, Step step);

/// The board from the server's columns: item codes by [column][row], codes past the known kinds left empty; at most
/// `kBoardColumns` columns of `kBoardRows` rows. Nothing when a column is not a list of numbers.
std::optional<std::vector<std::vector<int>>> ReadStatueBoard(std::span<const std::string> rd);

/// A pick's answer that the board can show: three faces, a face for the pick, amounts that are not negative.
bool FitsBoard(const ThoDanChooseItemMiniGameResultContent& pick);

}  // namespace ZUVI::XARN::THODAN
