/*
 * Stateless rules that turn card ids into points, points into drawing decisions, and finished
 * hands into winning areas and payouts. HandScore feeds WinningAreas, whose list has the form Pay
 * takes as its winners.
 */
#include "games/table/baccarat/rules/baccarat_rules.h"

#include <algorithm>

namespace ZUVI::XARN::Baccarat {

bool IsArea(int id) { return id >= kPlayer && id <= kBankerPair; }
bool IsCard(int id) { return id >= 0 && id < kCards; }
int RankOf(int id) { return IsCard(id) ? id / 4 : -1; }
int SuitOf(int id) { return IsCard(id) ? id % 4 : -1; }
int CardPoint(int id) { return id >= 0 && id < 36 ? id / 4 + 1 : 0; }
int Score(int total) { return total % 10; }

int HandScore(std::span<const int> cards) {
  int total = 0;
  for (const int id : cards) total += id >= 0 ? CardPoint(id) : 0;
  // A seven and an eight total 15 and score 5.
  return Score(total);
}

bool IsNatural(int twoCardScore) { return twoCardScore >= 8; }
bool PlayerDraws(int playerScore) { return playerScore <= 5; }

bool BankerDraws(int bankerScore, std::optional<int> third) {
  if (bankerScore <= 2) return true;
  if (bankerScore >= 7) return false;
  // Scores 3 to 6 remain here; without a third card the banker follows the player's own limit of
  // 5.
  if (!third) return bankerScore <= 5;
  const int t = *third;
  switch (bankerScore) {
    case 3: return t != 8;
    case 4: return t >= 2 && t <= 7;
    case 5: return t >= 4 && t <= 7;
    default: return t == 6 || t == 7;  // 6
  }
}

std::vector<int> WinningAreas(const Round& round) {
  const int player = HandScore(round.player);
  const int banker = HandScore(round.banker);
  std::vector<int> areas{player > banker ? kPlayer : banker > player ? kBanker : kTie};
  const auto pair = [](const std::vector<int>& cards) {
    // Two ids outside the deck would both rank -1 and match, hence IsCard. A ten and a king both
    // count 0 but make no pair.
    return cards.size() >= 2 && IsCard(cards[0]) && RankOf(cards[0]) == RankOf(cards[1]);
  };
  if (pair(round.player)) areas.push_back(kPlayerPair);
  if (pair(round.banker)) areas.push_back(kBankerPair);
  return areas;
}

Payout Pay(int area, std::int64_t stake, std::span<const int> winners) {
  const bool won = std::find(winners.begin(), winners.end(), area) != winners.end();
  const bool tie = std::find(winners.begin(), winners.end(), kTie) != winners.end();
  if (won) {
    std::int64_t net = stake;
    // Integer division drops the fraction: a stake of 100 nets 95, and one below 20 loses nothing
    // to the deduction.
    if (area == kBanker) net = stake - stake / 20;
    if (area == kTie) net = stake * 8;
    if (area == kPlayerPair || area == kBankerPair) net = stake * 11;
    return {net, stake, stake + net};
  }
  // Pair stakes get no refund on a tie.
  if (tie && (area == kPlayer || area == kBanker)) return {0, stake, stake};
  return {-stake, 0, 0};
}

}  // namespace ZUVI::XARN::Baccarat
