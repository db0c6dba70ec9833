/*
 * Fixed tables and ladders that answer questions about a kind by its number. The functions hold no
 * state, and each one gives a fallback for a number it does not list, so callers need not check
 * the range first.
 */
#include "fish/objects/fish_kinds.h"

#include <fmt/format.h>
#include <array>

#include "net/config/game_config.h"

namespace ZUVI {
namespace {

constexpr std::array<float, 16> kCCSizes{100, 120, 125, 145, 140, 140, 155, 140,
                                         145, 145, 140, 150, 150, 155, 160, 170};

constexpr std::array<const char*, 28> kRateLabels{
    "x2",   "x2",   "x3",      "x4",        "x5",         "x6",        "x7",       "x8",      "x9",  "x9",
    "x10",  "x12",  "x15",     "x18",       "x20",        "x25",       "x30",      "x40",     "x50", "x100",
    "x200", "x300", "x(9-45)", "x(40-280)", "x(100-250)", "x(80-100)", "x(18-30)", "x(32-60)"};

constexpr bool In(int kind, std::initializer_list<int> kinds) {
  for (const int listed : kinds)
    if (listed == kind) return true;
  return false;
}

}  // namespace

// The table covers kinds 0 to 15; everything else, negative numbers too, gets the fallback.
float CCMapFishSize(int kind) {
  return kind >= 0 && kind < static_cast<int>(kCCSizes.size()) ? kCCSizes[kind] : 150.0f;
}

float CCFishSpeeds(int kind) {
  // The rungs are tested from the lowest up, so each covers just the kinds above the one before
  // and their order matters. Kind 16 falls to the third and gets 60, a crossing of 115 - 60 = 55
  // seconds; kind 19 gets 20, which makes 95. Negative kinds take this first rung.
  if (kind <= 9) return 100;
  if (kind <= 14) return 80;
  if (kind <= 18) return 60;
  if (kind == 19) return 20;
  if (kind <= 21) return 40;
  if (kind == 22) return 60;
  if (kind == 23) return 80;
  if (kind <= 25) return 40;
  if (kind <= 29) return 60;
  if (kind <= 31) return 80;
  if (kind <= 34) return 20;
  if (kind == 35) return 60;
  if (kind == 36) return 20;
  if (kind <= 39) return 75;
  return 60;
}

int FishCoinCount(int kind) {
  constexpr std::array<int, 30> kCounts{1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4,  4,  5,
                                        5, 5, 6, 6, 6, 7, 7, 8, 8, 8, 9, 9, 10, 10, 10};
  // Kind 14 gives 5 coins and kind 29 gives 10; a kind past the table still gives one.
  return kind >= 0 && kind < static_cast<int>(kCounts.size()) ? kCounts[kind] : 1;
}

// The lists share no kind, so the order of the tests does not affect the result; a kind in none of
// them is `Normal`.
CoinTier CoinTierOf(int kind) {
  if (In(kind, {19, 20, 21, 25, 26, 32, 33, 35, 51, 52, 53, 54, 101, 102})) return CoinTier::Super;
  if (In(kind, {18, 24})) return CoinTier::Big;
  if (In(kind, {15, 16, 17, 22, 27, 28, 29})) return CoinTier::Medium;
  return CoinTier::Normal;
}

float TopFishScale(int kind) {
  // clang-format off
  constexpr std::array<float, 30> kScales{1.5f, 1.5f, 1.8f, 1.8f, 2, 1.5f, 1.3f, 1.8f, 1.5f, 2, 1.6f, 1.4f, 1.7f, 1.5f,
                                          1.5f, 1.6f, 1.5f, 1.7f, 1.5f, 1.3f, 3.8f, 3.8f, 1.4f, 1, 1, 1.8f, 1.9f, 1.5f,
                                          1, 2};
  // clang-format on
  return kind >= 0 && kind < static_cast<int>(kScales.size()) ? kScales[kind] : 1.0f;
}

// Labels exist for kinds 0 to 27; kind 22, for instance, gives "x(9-45)".
std::string RateLabel(int kind) {
  return kind >= 0 && kind < static_cast<int>(kRateLabels.size()) ? kRateLabels[kind] : "";
}

std::string FishTemplateName(EnumViewMode view, int kind) {
  switch (view) {
    case EnumViewMode::ViewCC2D: return fmt::format("CCFish{}", kind);
    case EnumViewMode::View2D:
      // Kinds 20 and 21 use the same templates here as in the 3D view.
      return kind == 20 || kind == 21 ? fmt::format("fish{}", kind) : fmt::format("topfish{}", kind);
    case EnumViewMode::View3D: break;
  }
  return fmt::format("fish{}", kind);
}

}  // namespace ZUVI
