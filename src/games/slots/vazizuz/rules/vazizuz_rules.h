// Vazizuz's symbols, its six reels of three to seven rows, its lines read backwards on the mirrored machine, its
// covered cells, its joined warriors and its prize wheel: the machine's rules as plain values.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/vazizuz/rules/records.h"

namespace ZUVI::XARN::SAMURAI {

inline constexpr int kReels = 6;
inline constexpr int kSymbolCount = 13;
/// The reels' heights as the data reads them, left to right; the mirrored machine shows them the other way.
inline constexpr std::array<int, kReels> kHeights{3, 4, 5, 6, 7, 7};

inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
inline constexpr int kBlue = 2;  ///< The blue and the red warrior, who join when stacked.
inline constexpr int kRed = 3;
inline constexpr int kSword = 11;
inline constexpr int kJackpot = 12;
inline constexpr int kFillerFirst = 0;
inline constexpr int kFillerLast = 11;

inline constexpr SLOTS::SymbolIds kSymbolIds{
    .count = kJackpot, .specialId = 100, .specialIndex = kJackpot, .chanceId = -1, .fillerFirst = 1, .fillerLast = 12};

/// The wheel's sixteen sectors, counter-clockwise from the one under the pointer at rest: their multipliers, some
/// standing more than once. Sector k comes under the pointer once the wheel has turned clockwise to `kWheelAngles[k]`
/// degrees (negative: clockwise), about 22.5 degrees a sector.
inline constexpr std::array<int, 16> kWheelSectors{100, 4, 20, 2, 4, 8, 6, 4, 10, 8, 2, 6, 10, 2, 50, 2};
inline constexpr std::array<float, 16> kWheelAngles{0,    -22,  -44,  -66,  -88,  -110, -133, -155,
                                                    -178, -201, -224, -247, -270, -293, -315, -338};

/// A reel is told to stop this long after the one before it (the first after the answer)...
inline constexpr double kStopStep = 0.7;
/// ...or this long, with its anticipation shown, once this many blossoms stand in the data's reels before it. Only the
/// fourth reel on can wait so.
inline constexpr double kScatterWait = 1.5;
inline constexpr int kScattersToWait = 9;
inline constexpr int kFirstWaitingReel = 3;

/// When each reel of the machine as it stands is told to stop, in seconds from the answer, and which of them wait on
/// the blossoms. The blossoms are counted on the data's reels, whichever way the machine stands.
struct ReelStops {
  std::vector<double> times;
  std::vector<bool> waits;
};
ReelStops StopsOf(const SLOTS::Board& data);

std::vector<int> Heights(bool mirrored);
const SLOTS::LineRules& VazizuzLineRules();
const SLOTS::PayTable& VazizuzPayTable();
/// The pay lines of the configuration; nothing when one leaves the reels' heights.
std::optional<std::vector<SLOTS::PayLine>> PayLinesOf(std::span<const std::vector<int>> configured);
/// The lines of the mirrored machine: each line's rows taken from the last reel first.
std::vector<SLOTS::PayLine> Mirrored(std::span<const SLOTS::PayLine> lines);

/// The reels of a spin result in the data's order, checked and made symbols.
std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> reels, Random& random);
/// The covered cells of "row,reel" texts, on the machine as it shows: a mirrored one turns the reel round. Nothing
/// when a text names no cell of the reels.
std::optional<std::vector<SLOTS::Cell>> ReadCovers(std::span<const std::string> cdl, bool mirrored);

/// Warriors stacked in a reel join, two or three to a picture, from the top: a covered cell breaks a run.
struct Joined {
  int column = 0;
  int row = 0;  ///< The top cell of the group.
  int rows = 2;
  int symbol = kBlue;
  bool operator==(const Joined&) const = default;
};
std::vector<Joined> JoinWarriors(const SLOTS::Board& board, std::span<const SLOTS::Cell> covered);

/// A sector of the wheel that shows `multiplier`, drawn among those that do, each as likely; nothing for one it lacks.
std::optional<int> SectorOf(int multiplier, Random& random);

bool IsValid(const SamuraiSpinSlotResultContent& result, int lines);

}  // namespace ZUVI::XARN::SAMURAI
