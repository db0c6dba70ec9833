/*
 * Ranks poker hands and divides the coins staked on them. ParseCards turns text into card numbers,
 * Rank classifies one hand, and Best tries every five of a larger hand through Rank. Pots cuts the
 * stakes into a main pot and side pots, and Payouts shares each one among its best hands, as
 * judged by a comparison that the caller supplies. Players are indexes into the stakes throughout,
 * so the caller must keep one order from Pots to Payouts.
 */
#include "sandbox/games/hand_rank/hand_rank.h"

#include <algorithm>
#include <bit>
#include <map>

namespace ZUVI::sandbox::hands {
namespace {

// Ranks run from 0 for the 2 to 12 for the ace, the positions in ParseCards' kRanks.
constexpr int kAce = 12;

/// The high card of a straight among five distinct ranks (highest first), or -1.
int StraightHigh(const std::vector<int>& distinct) {
  if (distinct.size() != 5) return -1;
  // Five different ranks that span exactly 4 have no gap, as with 12 down to 8 for ace to ten.
  if (distinct.front() - distinct.back() == 4) return distinct.front();
  // The ace under the 2: A-5-4-3-2.
  if (distinct.front() == kAce && distinct[1] == 3 && distinct.back() == 0) return 3;
  return -1;
}

}  // namespace

std::vector<int> ParseCards(std::string_view text) {
  constexpr std::string_view kRanks = "23456789TJQKA", kSuits = "scdh";
  std::vector<int> cards;
  // Each card takes two characters and one separator, which is not looked at; the last needs no
  // separator. "As Td" gives 12 * 4 + 0 = 48 and 8 * 4 + 2 = 34. A pair with an unknown rank or
  // suit is left out without an error.
  for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
    const auto rank = kRanks.find(text[i]);
    const auto suit = kSuits.find(text[i + 1]);
    if (rank != std::string_view::npos && suit != std::string_view::npos) {
      cards.push_back(static_cast<int>(rank * 4 + suit));
    }
  }
  return cards;
}

HandValue Rank(std::span<const int> cards) {
  HandValue value;
  // Ranks grouped by how often they come, the larger group first, then the higher rank.
  std::map<int, int> counts;
  for (const int card : cards) ++counts[RankOf(card)];
  std::vector<std::pair<int, int>> groups;  // (count, rank)
  for (const auto& [rank, count] : counts) groups.emplace_back(count, rank);
  std::ranges::sort(groups, std::greater<>());
  // K K 7 7 2 gives 11, 5, 0: the pairs by rank, then the kicker.
  for (const auto& [count, rank] : groups) value.ranks.push_back(rank);

  std::vector<int> sorted(cards.begin(), cards.end());
  // Puts the cards in the same order as the ranks. The card number settles equal ranks, so the
  // result does not depend on the input order.
  std::ranges::sort(sorted, [&](int a, int b) {
    const int ca = counts[RankOf(a)], cb = counts[RankOf(b)];
    return ca != cb ? ca > cb : RankOf(a) != RankOf(b) ? RankOf(a) > RankOf(b) : a > b;
  });
  value.cards = sorted;

  // An empty hand has no groups and ends as a high card without ranks.
  const int top = groups.empty() ? 0 : groups.front().first;
  const int second = groups.size() > 1 ? groups[1].first : 0;
  if (top == 4) {
    value.category = Category::Quads;
  } else if (top == 3 && second >= 2) {
    value.category = Category::FullHouse;
  } else if (top == 3) {
    value.category = Category::Trips;
  } else if (top == 2 && second == 2) {
    value.category = Category::TwoPairs;
  } else if (top == 2) {
    value.category = Category::Pair;
  } else {
    value.category = Category::HighCard;
  }
  // A straight or flush needs five cards of different ranks, so a hand with any group above one is
  // finished here.
  if (cards.size() != 5 || top != 1) return value;

  const bool flush = std::ranges::all_of(cards, [&](int card) { return SuitOf(card) == SuitOf(cards.front()); });
  const int high = StraightHigh(value.ranks);
  if (high >= 0) {
    // The high card alone fixes the other ranks of a straight.
    value.ranks = {high};
    // A high of 3 comes only from A-5-4-3-2, since the next straight, 6 down to 2, has a high of
    // 4. The sorted ace stands first and moves behind the 2.
    if (high == 3) std::ranges::rotate(value.cards, value.cards.begin() + 1);  // the ace goes last
    value.category = !flush ? Category::Straight : high == kAce ? Category::RoyalFlush : Category::StraightFlush;
  } else if (flush) {
    value.category = Category::Flush;
  }
  return value;
}

HandValue Best(std::span<const int> cards) {
  const int n = static_cast<int>(cards.size());
  if (n <= 5) return Rank(cards);
  HandValue best;
  bool any = false;
  // Every choice of five, as a bit mask of n bits with five set.
  for (int mask = 0; mask < (1 << n); ++mask) {
    if (std::popcount(static_cast<unsigned>(mask)) != 5) continue;
    std::vector<int> five;
    for (int i = 0; i < n; ++i) {
      if (mask & (1 << i)) five.push_back(cards[i]);
    }
    HandValue value = Rank(five);
    // The flag lets the first hand in without comparing it to the empty starting value. Among
    // equal hands the first one found stays.
    if (!any || value > best) best = std::move(value);
    any = true;
  }
  return best;
}

std::vector<Pot> Pots(std::span<const Stake> stakes) {
  std::vector<std::int64_t> levels;
  for (const Stake& stake : stakes) {
    // Only players still in the hand set a level; with none of them the result is empty.
    if (!stake.folded && stake.amount > 0) levels.push_back(stake.amount);
  }
  std::ranges::sort(levels);
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  std::vector<Pot> pots;
  std::int64_t below = 0;
  for (const std::int64_t level : levels) {
    Pot pot;
    for (int i = 0; i < static_cast<int>(stakes.size()); ++i) {
      const Stake& stake = stakes[i];
      // Takes the slice of each stake between two levels, folded ones too. Live stakes of 100, 300
      // and 300 with 50 folded make a pot of 350 for all three live players and one of 400 for the
      // last two. Clamp needs level above below, which the sorted, distinct levels ensure.
      pot.coins += std::clamp(stake.amount - below, std::int64_t{0}, level - below);
      if (!stake.folded && stake.amount >= level) pot.eligible.push_back(i);
    }
    pots.push_back(std::move(pot));
    below = level;
  }
  // Folded coins above every live player's level still belong to the pot of the highest level.
  std::int64_t rest = 0;
  for (const Stake& stake : stakes) rest += std::max<std::int64_t>(0, stake.amount - below);
  if (rest > 0 && !pots.empty()) pots.back().coins += rest;
  return pots;
}

std::vector<std::int64_t> Payouts(std::span<const Pot> pots, int players,
                                  const std::function<std::strong_ordering(int, int)>& compare) {
  std::vector<std::int64_t> paid(players, 0);
  for (const Pot& pot : pots) {
    if (pot.eligible.empty()) continue;
    std::vector<int> winners{pot.eligible.front()};
    for (std::size_t i = 1; i < pot.eligible.size(); ++i) {
      const int player = pot.eligible[i];
      // All winners so far are equal, so comparing with the first is enough. A positive order must
      // mean that the first argument has the better hand.
      const auto order = compare(player, winners.front());
      if (order > 0) {
        winners = {player};
      } else if (order == 0) {
        winners.push_back(player);
      }
    }
    const auto count = static_cast<std::int64_t>(winners.size());
    for (std::size_t i = 0; i < winners.size(); ++i) {
      // The remainder goes out one coin each to the earliest winners, so nothing is lost: 100
      // among three pays 34, 33 and 33.
      paid[winners[i]] += pot.coins / count + (static_cast<std::int64_t>(i) < pot.coins % count ? 1 : 0);
    }
  }
  return paid;
}

}  // namespace ZUVI::sandbox::hands
