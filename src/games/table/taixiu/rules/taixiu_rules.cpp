/*
 * Works out which spots win on three dice and what each pays. Multiple holds the rule for each
 * kind of spot, and WinningSpots runs it over the whole table.
 */
#include "games/table/taixiu/rules/taixiu_rules.h"

#include <algorithm>

namespace ZUVI::XARN::TaiXiu {

const Spot* FindSpot(int id) {
  const auto found = std::find_if(kSpots.begin(), kSpots.end(), [id](const Spot& spot) { return spot.id == id; });
  // Points into the constant table, so it stays valid; null means an unknown id.
  return found == kSpots.end() ? nullptr : &*found;
}

int Sum(const Dice& dice) { return dice[0] + dice[1] + dice[2]; }
bool IsTriple(const Dice& dice) { return dice[0] == dice[1] && dice[1] == dice[2]; }
bool IsBig(const Dice& dice) { return !IsTriple(dice) && Sum(dice) >= 11; }
bool IsSmall(const Dice& dice) { return !IsTriple(dice) && Sum(dice) < 11; }

bool IsValid(const Dice& dice) {
  return std::all_of(dice.begin(), dice.end(), [](int face) { return face >= 1 && face <= 6; });
}

std::optional<Dice> ToDice(std::span<const std::int64_t> values) {
  if (values.size() != 3) return std::nullopt;
  Dice dice{};
  for (std::size_t i = 0; i < 3; ++i) {
    // Checked in 64 bits, before the cast to int could change an oversized value.
    if (values[i] < 1 || values[i] > 6) return std::nullopt;
    dice[i] = static_cast<int>(values[i]);
  }
  return dice;
}

int Multiple(const Spot& spot, const Dice& dice) {
  switch (spot.kind) {
    case SpotKind::Big: return IsBig(dice) ? spot.pays : 0;
    case SpotKind::Small: return IsSmall(dice) ? spot.pays : 0;
    // Unlike big and small, even and odd also win on a triple: 2, 2, 2 sums to 6 and pays Even.
    case SpotKind::Even: return Sum(dice) % 2 == 0 ? spot.pays : 0;
    case SpotKind::Odd: return Sum(dice) % 2 == 1 ? spot.pays : 0;
    case SpotKind::Face: return spot.pays * static_cast<int>(std::count(dice.begin(), dice.end(), spot.face));
    case SpotKind::AnyTriple: return IsTriple(dice) ? spot.pays : 0;
  }
  return 0;
}

std::vector<int> WinningSpots(const Dice& dice) {
  std::vector<int> ids;
  for (const Spot& spot : kSpots) {
    // For 5, 5, 2 the sum is 12, which gives 1, 3, 12 and 15.
    if (Multiple(spot, dice) > 0) ids.push_back(spot.id);
  }
  return ids;
}

}  // namespace ZUVI::XARN::TaiXiu
