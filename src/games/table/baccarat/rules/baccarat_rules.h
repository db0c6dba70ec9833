// The cards of the baccarat table, their points, when a side draws a third card, which areas a round makes win and
// what they pay. The server decides every round; the client reads card ids and areas by these values, and the
// sandbox deals by these rules.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ZUVI::XARN::Baccarat {

/// The bet areas, the same in every record and on every view.
enum Area : int { kPlayer = 1, kBanker = 2, kTie = 3, kPlayerPair = 4, kBankerPair = 5 };
inline constexpr int kAreas = 5;
bool IsArea(int id);

/// Card ids run from 0 to 51: four of each rank, aces to nines first (0..35), then tens, jacks, queens and kings.
inline constexpr int kCards = 52;
bool IsCard(int id);
/// 0 ace, 1 two .. 8 nine, 9 ten, 10 jack, 11 queen, 12 king.
int RankOf(int id);
/// 0 to 3, in the order of the four ids of a rank.
int SuitOf(int id);
/// Aces to nines count their face, every other card (and any id outside the deck) nothing.
int CardPoint(int id);
/// A total counts only its last digit.
int Score(int total);
/// The score of a hand; ids below 0 stand for a card that was not drawn.
int HandScore(std::span<const int> cards);

/// A two-card total of 8 or 9 ends the deal for both sides.
bool IsNatural(int twoCardScore);
/// The player draws on a two-card score of 0 to 5.
bool PlayerDraws(int playerScore);
/// Whether the banker draws on `bankerScore`, knowing the player's third card's point (none when the player stood).
bool BankerDraws(int bankerScore, std::optional<int> playersThirdPoint);

/// One dealt round: two or three cards a side, in dealing order.
struct Round {
  std::vector<int> player;
  std::vector<int> banker;
};

/// Deals a round by the ordinary rules, drawing each card with `draw` (which returns a card id).
template <typename Draw>
Round Deal(Draw&& draw) {
  Round round;
  round.player = {draw(), draw()};
  round.banker = {draw(), draw()};
  const int player = HandScore(round.player);
  const int banker = HandScore(round.banker);
  if (IsNatural(player) || IsNatural(banker)) return round;
  std::optional<int> third;
  if (PlayerDraws(player)) {
    round.player.push_back(draw());
    third = CardPoint(round.player.back());
  }
  if (BankerDraws(banker, third)) round.banker.push_back(draw());
  return round;
}

/// The areas that `round` makes win, in area order: one of player, banker or tie, then the pairs of the first two
/// cards.
std::vector<int> WinningAreas(const Round& round);

/// What a stake on an area brings back after the round: `net` is what the player gains (negative: the stake lost),
/// `returned` the stake given back, `credit` what the wallet receives (the stake was taken when the bet was placed).
struct Payout {
  std::int64_t net = 0;
  std::int64_t returned = 0;
  std::int64_t credit = 0;
};
/// Player 1:1, banker 1:1 less 5 %, tie 1:8, each pair 1:11; a tie gives the player's and the banker's stakes back.
Payout Pay(int area, std::int64_t stake, std::span<const int> winners);

}  // namespace ZUVI::XARN::Baccarat
