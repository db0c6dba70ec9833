// The spots of the dice table, which dice make them win and what they pay. The server decides; the client shows the
// spots by these ids, and the sandbox deals by these rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ZUVI::XARN::TaiXiu {

using Dice = std::array<int, 3>;

enum class SpotKind { Big, Small, Even, Odd, Face, AnyTriple };

struct Spot {
  int id = 0;  ///< The `cid` on the wire.
  SpotKind kind = SpotKind::Big;
  int face = 0;  ///< For `Face`: the face bet on.
  int page = 0;  ///< 0 the main bets, 1 the extra bets.
  int pays = 1;  ///< To one; a face pays this for each die that shows it.
  std::string_view name;
};

/// Big and small lose on a triple; a face pays 1:1, 1:2 or 1:3 for one, two or three dice.
inline constexpr std::array<Spot, 11> kSpots{{
    {1, SpotKind::Big, 0, 0, 1, "Tai"},
    {2, SpotKind::Small, 0, 0, 1, "Xiu"},
    {3, SpotKind::Even, 0, 0, 1, "Chan"},
    {4, SpotKind::Odd, 0, 0, 1, "Le"},
    {11, SpotKind::Face, 1, 1, 1, "Mat1"},
    {12, SpotKind::Face, 2, 1, 1, "Mat2"},
    {13, SpotKind::Face, 3, 1, 1, "Mat3"},
    {14, SpotKind::Face, 4, 1, 1, "Mat4"},
    {15, SpotKind::Face, 5, 1, 1, "Mat5"},
    {16, SpotKind::Face, 6, 1, 1, "Mat6"},
    {20, SpotKind::AnyTriple, 0, 1, 24, "Bao"},
}};

const Spot* FindSpot(int id);

int Sum(const Dice& dice);
bool IsTriple(const Dice& dice);
/// Eleven or more; a triple is neither big nor small.
bool IsBig(const Dice& dice);
bool IsSmall(const Dice& dice);
/// Values 1 to 6 each.
bool IsValid(const Dice& dice);
/// Three values of 1 to 6, or nothing.
std::optional<Dice> ToDice(std::span<const std::int64_t> values);

/// How many to one `spot` pays on `dice`: 0 when it loses.
int Multiple(const Spot& spot, const Dice& dice);
/// The ids of the spots that win, in table order.
std::vector<int> WinningSpots(const Dice& dice);

}  // namespace ZUVI::XARN::TaiXiu
