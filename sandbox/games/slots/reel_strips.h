// What the sandbox's slot machines draw their reels from, and how they write them for the client.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/symbols.h"

namespace ZUVI::sandbox {

/// One strip a reel, from how many of each symbol it carries, shuffled by `seed` plus the reel's number.
std::vector<std::vector<int>> MakeStrips(std::span<const std::vector<int>> counts, int seed);
/// `rows` symbols of a strip, from a drawn place on, top first.
std::vector<int> DrawReel(const std::vector<int>& strip, int rows, Random& random);
/// Every reel of `strips` stopped at a drawn place.
SLOTS::Board DrawBoard(std::span<const std::vector<int>> strips, int rows, Random& random);
/// The board's symbols as reel texts of the machine's ids.
std::vector<std::string> ReelTexts(const SLOTS::Board& symbols, const SLOTS::SymbolIds& ids);
/// The first `lines` lines as a comma list: "1,2,3".
std::string LineList(int lines);
/// The highest tier whose least total bet `total` reaches, or -1.
int TierOf(std::span<const std::int64_t> tierBets, std::int64_t total);

}  // namespace ZUVI::sandbox
