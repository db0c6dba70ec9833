/*
 * Sets the odds and paths of the fish by drawing on the caller's random source, and keeps no state
 * of its own. A release picks a kind by weight, draws one path and copies it for a whole school.
 * The multiple drawn for a kind is what the catch chance divides by, so dear fish are hit more
 * often before they yield.
 */
#include "sandbox/fish/fish_rules.h"

#include <algorithm>
#include <utility>

namespace ZUVI::sandbox::fish {
namespace {

/// The pay table of the rate popup, by kind: low and high multiple. Kinds 23 and 27 pay by what they take with them.
constexpr std::array<std::pair<int, int>, 32> kRates{{
    {2, 2},     {2, 2},    {3, 3},   {4, 4},     {5, 5},     {6, 6},     {7, 7},   {8, 8},
    {9, 9},     {9, 9},    {10, 10}, {12, 12},   {15, 15},   {18, 18},   {20, 20}, {25, 25},
    {30, 30},   {40, 40},  {50, 50}, {100, 100}, {200, 200}, {300, 300}, {9, 45},  {40, 280},
    {100, 250}, {80, 100}, {18, 30}, {32, 60},   {35, 35},   {45, 45},   {60, 60}, {70, 70},
}};
// The gift box is kind 35, past the end of the 32-entry table, so both lookups test for it before
// their range check.
constexpr int kGiftBoxMultiple = 30;

/// How often each kind is released: small fish often, the grand ones seldom.
int Weight(int kind) {
  // The weights add up to 551: ten kinds at 40, seven at 14, five at 4, ten at 3, and the gift box
  // at 3.
  if (kind <= 9) return 40;
  if (kind <= 16) return 14;
  if (kind <= 21) return 4;
  return 3;
}

}  // namespace

bool IsBoss(int kind) { return std::ranges::find(kBosses, kind) != kBosses.end(); }

int BossMultiplier(Random& random) { return random.Int(kBossLeast, kBossMost + 1); }

int LeastMultiplier(int kind) {
  if (kind == kGiftBox) return kGiftBoxMultiple;
  return kind >= 0 && kind < static_cast<int>(kRates.size()) ? kRates[kind].first : 0;
}

int Multiplier(int kind, Random& random) {
  if (kind == kGiftBox) return kGiftBoxMultiple;
  if (kind < 0 || kind >= static_cast<int>(kRates.size())) return 0;
  const auto [low, high] = kRates[kind];
  return random.Int(low, high + 1);
}

// A multiple of 2 is caught with chance 0.485, which returns 2 * 0.485 = 0.97 of the bet on
// average. The test for a positive multiple comes first, so the 0 of an unknown kind never reaches
// the division.
bool Catches(int multiplier, Random& random) { return multiplier > 0 && random.Chance(kReturn / multiplier); }

double SwimSeconds(int kind) {
  if (kind <= 9) return 15;
  if (kind <= 14) return 35;
  if (kind <= 18) return 55;
  if (kind == 19) return 95;
  if (kind <= 21) return 75;
  return 60;
}

CMD_S_FishTrace MakeTrace(FishKind kind, int id, Random& random) {
  const bool fromLeft = random.Chance(0.5);
  const float margin = 120;
  const float side = kWidth / 2 + margin, top = kHeight / 2;
  const float enter = fromLeft ? -side : side;
  CMD_S_FishTrace trace{.init_count = 3, .fish_kind = kind, .fish_id = id, .trace_type = TRACE_BEZIER};
  trace.init_pos[0] = {enter, random.Real(170 - top, top - 170)};
  trace.init_pos[1] = {random.Real(-260, 260), random.Real(200 - top, top - 200)};
  trace.init_pos[2] = {-enter, random.Real(170 - top, top - 170)};
  return trace;
}

std::vector<CMD_S_FishTrace> MakeRelease(int firstId, Random& random) {
  int total = 0;
  for (int kind = 0; kind < 32; ++kind) total += Weight(kind);
  total += Weight(kGiftBox);
  int draw = random.Int(0, total);
  int kind = 0;
  // Walks the kinds and takes each weight off the draw: 45 passes kind 0, leaves 5 and stops at
  // kind 1. A draw of 548 or more outlasts all 32 kinds and means the gift box.
  for (; kind < 32 && draw >= Weight(kind); ++kind) draw -= Weight(kind);
  if (kind == 32) kind = kGiftBox;
  // Small fish come in schools that share one path.
  const int count = kind <= 6 ? random.Int(2, 6) : 1;
  const CMD_S_FishTrace path = MakeTrace(static_cast<FishKind>(kind), firstId, random);
  std::vector<CMD_S_FishTrace> release(count, path);
  for (int i = 0; i < count; ++i) release[i].fish_id = firstId + i;
  return release;
}

}  // namespace ZUVI::sandbox::fish
