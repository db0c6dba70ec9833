/*
 * Plays Super777's rounds for a caller that owns the player's state: the methods are const, the
 * machine holds only its pay lines, and a player's progress lives in the `Super777Saved` passed
 * in. `Play` has `Shape` write the reels as text, then lands that text on a board and scores the
 * board, so drawn and scripted reels are paid by the same steps; only a malformed result skips
 * them. Three bonus symbols set `saved.bonus` to 1, `OpenShips` moves it to 2 and the winning
 * `Pick` back to 0, so the ship calls answer only in that order.
 */
#include "sandbox/games/super777/machine.h"

#include <algorithm>

#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::SUPER777;

namespace {

/// How often each id comes on a reel.
constexpr std::array<std::pair<int, int>, 10> kWeights{{{kCherry, 14},
                                                        {kBell, 16},
                                                        {kRedSeven, 10},
                                                        {kBlueSeven, 8},
                                                        {kBar, 14},
                                                        {kDoubleBar, 10},
                                                        {kTripleBar, 8},
                                                        {kScatter, 4},
                                                        {kBonus, 4},
                                                        {kJackpotId, 1}}};

// A weighted draw: the number falls into one of the consecutive spans that the weights lay out.
// The weights add up to 89, so 20 passes cherry's 14, leaves 6, and lands within bell's 16.
int DrawId(Random& random) {
  int total = 0;
  for (const auto& [id, weight] : kWeights) total += weight;
  int drawn = random.Int(0, total);
  for (const auto& [id, weight] : kWeights) {
    if (drawn < weight) return id;
    drawn -= weight;
  }
  return kCherry;
}

/// A reel showing `ids` as the client lands them: one in the middle, two at the ends, three in their rows.
std::string ReelText(std::span<const int> ids) {
  // Any other count of ids would leave zeros in the places, so callers pass one to three.
  std::array<int, kRows> places{};
  if (ids.size() == 1) places = {kEmpty, ids[0], kEmpty};
  if (ids.size() == 2) places = {ids[0], kEmpty, ids[1]};
  if (ids.size() == 3) places = {ids[0], ids[1], ids[2]};
  return std::to_string(places[0]) + "," + std::to_string(places[1]) + "," + std::to_string(places[2]);
}

std::string Single(int id) { return ReelText(std::array{id}); }

}  // namespace

// `Play` indexes these lines up to `kLines`, so the configuration has to parse and hold at least
// that many.
Super777Machine::Super777Machine() : lines_(*Super777PayLines(XARN::XarnGamesConfig().Slot777.Lines)) {}

std::vector<std::string> Super777Machine::Draw(Random& random, int shown) const {
  std::vector<std::string> reels;
  for (int column = 0; column < kReels; ++column) {
    // With `shown` at 0 each reel draws its own count, one to three, so a board can mix all three
    // layouts.
    const int count = shown > 0 ? shown : 1 + random.Index(3);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(DrawId(random));
    reels.push_back(ReelText(ids));
  }
  return reels;
}

// One, Two and Three fix only how many symbols a reel shows; the symbols stay random and may win.
// The others are fixed reels.
std::vector<std::string> Super777Machine::Shape(Super777Outcome outcome, Random& random) const {
  using enum Super777Outcome;
  switch (outcome) {
    case Lose: return {Single(kBar), Single(kRedSeven), Single(kBonus)};
    case One: return Draw(random, 1);
    case Two: return Draw(random, 2);
    case Three: return Draw(random, 3);
    case Line: return {Single(kBell), Single(kRedSeven), Single(kBlueSeven)};
    case Bars: return {Single(kBar), Single(kTripleBar), Single(kDoubleBar)};
    case Big: return {Single(kBlueSeven), Single(kBlueSeven), Single(kBlueSeven)};
    case Free: return {Single(kScatter), Single(kScatter), Single(kScatter)};
    case Bonus: return {Single(kBonus), ReelText(std::array{kBonus, kBell}), Single(kBonus)};
    case Jackpot: return {Single(kJackpotId), Single(kJackpotId), Single(kJackpotId)};
    case Malformed: return {Single(kBell), "0,12,0", Single(kBell)};
    // The line's blue seven stands in the middle of three, above it a place left to chance.
    case Chance: return {Single(kBell), Single(kRedSeven), "-1,5,3"};
    case Any: break;
  }
  return Draw(random, 0);
}

Super777Machine::Spin Super777Machine::Play(Super777Saved& saved, std::int64_t bm, int lines, Random& random,
                                            Super777Outcome outcome, int count) const {
  Spin spin;
  // Read once, before the count changes: free spins won further down must not make a paid spin
  // count as free.
  const bool free = saved.fs > 0;
  if (!free) {
    const auto& bets = XARN::XarnGamesConfig().Slot777.ListBet;
    // `lines < 1` is tested before the modulo, which would otherwise divide by zero. A refusal
    // returns before anything in `saved` changes.
    if (lines < 1 || lines > kLines || bm <= 0 || bm % lines != 0 ||
        std::ranges::find(bets, bm / lines) == bets.end()) {
      return {.refused = "That bet is not one of the machine's.", .complaint = true};
    }
    if (saved.bonus != 0) saved.bonus = 0;  // Ships left behind cannot be played again.
    // Kept for the free series: while spins are owed, the request's own bet and lines are ignored
    // and these are played.
    saved.bm = bm;
    saved.lines = lines;
    spin.debit = bm;
    spin.paid = true;
  }
  // A total of 600 over 3 lines plays 200 a line. The `max` keeps a saved state without lines from
  // dividing by zero.
  const std::int64_t perLine = saved.bm / std::max(saved.lines, 1);
  spin.result.tr = Shape(outcome, random);
  spin.result.bm = saved.bm;
  spin.result.ddc = LineList(saved.lines);
  // Has to return before the loop below, which dereferences `LandReel`'s answer unchecked. The
  // stake or the free spin is still used up, and nothing is won.
  if (outcome == Super777Outcome::Malformed) {
    if (free) --saved.fs;
    spin.result.fs = saved.fs;
    return spin;
  }
  std::array<LandedReel, kReels> reels;
  for (int column = 0; column < kReels; ++column) reels[column] = *LandReel(spin.result.tr[column]);
  const SLOTS::Board board = ShownBoard(reels);
  for (int line = 0; line < saved.lines; ++line) {
    std::vector<int> ids;
    for (int column = 0; column < kReels; ++column) {
      const int index = board.At(column, lines_[line].rows[column]);
      // The board marks the jackpot with `kJackpot`, while `Combination` is given ids, so this one
      // symbol is translated back.
      ids.push_back(index == kJackpot ? kJackpotId : index);
    }
    const int pays = PayOf(Combination(ids));
    // Line ids sent to the client start at 1. A combination paying 10 at 200 a line wins 2,000.
    if (pays > 0) spin.result.rd.push_back({.id = line + 1, .wcoin = pays * perLine});
  }
  for (const SLOTS::ResultWin& win : spin.result.rd) spin.result.c += win.wcoin;
  const auto cells = board.cells();
  // Scatters, bonuses and jackpots count anywhere on the board, whatever lines were bet.
  spin.result.scl = static_cast<int>(std::ranges::count(cells, kScatter));
  spin.result.bnl = static_cast<int>(std::ranges::count(cells, kBonus));
  spin.jackpot = std::ranges::count(cells, kJackpot) >= kFeatureCount;
  // The spin just played comes off before new ones are added: the last free spin winning five goes
  // from 1 to 0 to 5.
  if (free) --saved.fs;
  if (spin.result.scl >= kFeatureCount) {
    spin.freeSpinsWon = count > 0 ? count : kFreeSpins;
    saved.fs += spin.freeSpinsWon;
  }
  if (spin.result.bnl >= kFeatureCount) {
    saved.bonus = 1;
    // The ships pay by this copy of the bet, not by `bm`.
    saved.stake = saved.bm;
  }
  spin.result.fs = saved.fs;
  return spin;
}

std::optional<Super777StartMiniGameResultContent> Super777Machine::OpenShips(Super777Saved& saved, Random& random,
                                                                             bool interleaved) const {
  if (saved.bonus != 1) return std::nullopt;
  saved.bonus = 2;
  saved.ships.clear();
  // The values repeat in turn, 20, 10, 5, 3, 20 and so on, which gives the kinds equal shares
  // before any shuffle.
  for (int ship = 0; ship < kShips; ++ship) saved.ships.push_back(kGemValues[ship % kGemKinds]);
  if (!interleaved) random.Shuffle(saved.ships);
  saved.picked.assign(kShips, 0);
  return Super777StartMiniGameResultContent{.micoin = saved.stake};
}

std::optional<Super777ChooseItemMiniGameResultContent> Super777Machine::Pick(Super777Saved& saved, int itx) const {
  // The size of `picked` is tested before it is indexed, since a saved state may hold no ships
  // yet.
  if (saved.bonus != 2 || itx < 0 || itx >= kShips || saved.picked.size() != kShips || saved.picked[itx] != 0) {
    return std::nullopt;
  }
  // Marked before the count below, so that `found` includes this ship.
  saved.picked[itx] = 1;
  const int value = saved.ships[itx];
  int found = 0;
  for (int ship = 0; ship < kShips; ++ship) found += saved.picked[ship] != 0 && saved.ships[ship] == value;
  Super777ChooseItemMiniGameResultContent result{.itx = itx, .iid = value};
  if (found < kGemsOfAKind) return result;
  // A third gem of value 10 on a stake of 600 wins 6,000. Earlier picks return above, without a
  // win or the list of ships.
  result.wcoin = value * saved.stake;
  result.rd = saved.ships;
  saved.bonus = 0;
  return result;
}

}  // namespace ZUVI::sandbox
