/*
 * Scores Phom hands by trying out ways to split them into melds. AllMelds lists the candidates of
 * a sorted hand, and Search tries them by backtracking, keeping the split whose leftover cards
 * cost least. Arrange and IsU reach that search through Best, which first checks the hand together
 * with the kept melds, while LayDown filters the candidates itself. The two cost functions differ
 * in whether points or the number of cards decide first. CanEat and SendTargets need no search and
 * rely on IsMeld alone.
 */
#include "cardrules/phom_score.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "cardrules/hand.h"

namespace ZUVI::CARD::PHOM {
namespace {

constexpr int kMeldSize = 3;

// Cards are numbered rank by rank, so dividing by the suit count gives the rank, and adding
// kSuitCount to a card gives the next rank of the same suit.
int RankOf(int card) { return card / kSuitCount; }

Cards SortedCopy(Cards cards) {
  std::ranges::sort(cards);
  return cards;
}

bool Has(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

/// Every meld within the sorted `hand`: each three and four of a rank, each run of three or more of a suit.
Combinations AllMelds(const Cards& hand) {
  Combinations melds;
  for (int rank = 0; rank < kRankCount; ++rank) {
    Cards ofRank;
    std::ranges::copy_if(hand, std::back_inserter(ofRank), [&](int card) { return RankOf(card) == rank; });
    if (ofRank.size() < kMeldSize) continue;
    for (std::size_t left = 0; left < ofRank.size(); ++left) {
      Cards three = ofRank;
      three.erase(three.begin() + static_cast<std::ptrdiff_t>(left));
      if (three.size() == kMeldSize) melds.push_back(three);
    }
    if (ofRank.size() == kMeldSize) melds.push_back(ofRank);
    if (ofRank.size() == 4) melds.push_back(ofRank);
  }
  // Four cards of a rank give four threes above; three give their one three once.
  std::ranges::sort(melds);
  melds.erase(std::ranges::unique(melds).begin(), melds.end());
  // Every start and every length from three up is listed, so 3-4-5-6 of a suit gives 3-4-5,
  // 3-4-5-6 and 4-5-6. The search can then cut a run short to free a card for a set. The rank test
  // stops a run at the King.
  for (const int first : hand) {
    Cards run{first};
    while (Has(hand, run.back() + kSuitCount) && RankOf(run.back()) + 1 < kRankCount) {
      run.push_back(run.back() + kSuitCount);
      if (run.size() >= kMeldSize) melds.push_back(run);
    }
  }
  return melds;
}

// Refers to the caller's hand and melds, which must outlive it. The hand must be sorted and each
// meld must be sorted and drawn from it, as Position looks up every card of a meld there.
struct Search {
  const Cards& hand;
  const Combinations& melds;
  /// Smaller is better.
  std::tuple<int, int> (*cost)(const Cards& rest);

  // One flag for each position in `hand`, so `hand` has to be declared, and thereby initialised,
  // before this.
  std::vector<bool> used = std::vector<bool>(hand.size());
  Combinations chosen;
  Cards rest;
  std::optional<std::tuple<int, int>> best;
  Combinations bestMelds;
  Cards bestRest;

  void From(std::size_t at) {
    while (at < hand.size() && used[at]) ++at;
    if (at == hand.size()) {
      const auto score = cost(rest);
      // A strict comparison, so on equal cost the split found first stays.
      if (!best || score < *best) {
        best = score;
        bestMelds = chosen;
        bestRest = rest;
      }
      return;
    }
    const int card = hand[at];
    for (const Cards& meld : melds) {
      // Melds are sorted, and every card before `at` is already placed, so a meld that can still
      // hold this card must begin with it. Trying melds by their first card therefore misses no
      // split and reaches none twice.
      if (meld.front() != card || !Free(meld)) continue;
      Take(meld, true);
      chosen.push_back(meld);
      From(at + 1);
      chosen.pop_back();
      Take(meld, false);
    }
    // The last branch leaves the card outside every meld. As cards are visited in order, `rest`
    // comes out sorted.
    used[at] = true;
    rest.push_back(card);
    From(at + 1);
    rest.pop_back();
    used[at] = false;
  }

  bool Free(const Cards& meld) const {
    return std::ranges::none_of(meld, [&](int card) { return used[Position(card)]; });
  }
  void Take(const Cards& meld, bool take) {
    for (const int card : meld) used[Position(card)] = take;
  }
  std::size_t Position(int card) const {
    return static_cast<std::size_t>(std::ranges::find(hand, card) - hand.begin());
  }
};

std::optional<Arrangement> Best(const Cards& hand, const Combinations& kept,
                                std::tuple<int, int> (*cost)(const Cards& rest)) {
  // The hand and the kept melds are read as one list, so a card that stands in both is refused
  // like any other repeat.
  Cards all = hand;
  for (const Cards& meld : kept) {
    if (!IsMeld(meld)) return std::nullopt;
    all.insert(all.end(), meld.begin(), meld.end());
  }
  if (!Hand::Read(all)) return std::nullopt;
  const Cards sorted = SortedCopy(hand);
  const Combinations melds = AllMelds(sorted);
  Search search{.hand = sorted, .melds = melds, .cost = cost};
  search.From(0);
  Arrangement arrangement;
  for (const Cards& meld : kept) arrangement.melds.push_back(SortedCopy(meld));
  arrangement.melds.insert(arrangement.melds.end(), search.bestMelds.begin(), search.bestMelds.end());
  arrangement.rest = search.bestRest;
  arrangement.points = Points(arrangement.rest);
  return arrangement;
}

// Tuples compare from the left. A rest of one King costs (13, 1) here and a rest of Ace and 2
// costs (3, 2), so the Ace and 2 win; under FewestCards they are (1, 13) and (2, 3), and the King
// wins.
std::tuple<int, int> FewestPoints(const Cards& rest) { return {Points(rest), static_cast<int>(rest.size())}; }
std::tuple<int, int> FewestCards(const Cards& rest) { return {static_cast<int>(rest.size()), Points(rest)}; }

}  // namespace

int Points(int card) { return RankOf(card) + 1; }

int Points(const Cards& cards) {
  return std::accumulate(cards.begin(), cards.end(), 0, [](int sum, int card) { return sum + Points(card); });
}

bool IsMeld(const Cards& cards) {
  if (cards.size() < kMeldSize || !Hand::Read(cards)) return false;
  const Cards sorted = SortedCopy(cards);
  // Sorting puts the lowest and highest rank at the ends, so equal ends mean one rank throughout.
  // Hand::Read has already refused repeats.
  const bool set = cards.size() <= 4 && RankOf(sorted.front()) == RankOf(sorted.back());
  const bool run =
      std::ranges::adjacent_find(sorted, [](int low, int high) { return high != low + kSuitCount; }) == sorted.end();
  return set || run;
}

std::optional<Arrangement> Arrange(const Cards& hand, const Combinations& kept) {
  return Best(hand, kept, FewestPoints);
}

std::optional<Combinations> LayDown(const Cards& cards, const Cards& eaten) {
  if (!Hand::Read(cards)) return std::nullopt;
  const Cards sorted = SortedCopy(cards);
  Combinations melds = AllMelds(sorted);
  // Dropping these melds before the search, not after, lets it find another split that keeps the
  // eaten cards apart.
  std::erase_if(melds, [&](const Cards& meld) {
    return std::ranges::count_if(meld, [&](int card) { return Has(eaten, card); }) > 1;
  });
  Search search{.hand = sorted, .melds = melds, .cost = FewestCards};
  search.From(0);
  if (!search.bestRest.empty()) return std::nullopt;
  return search.bestMelds;
}

bool IsU(const Cards& hand, const Combinations& kept, int spare) {
  const auto arrangement = Best(hand, kept, FewestCards);
  return arrangement && static_cast<int>(arrangement->rest.size()) <= spare;
}

Score ScoreOf(const Cards& hand, const Combinations& kept) {
  const auto arrangement = Arrange(hand, kept);
  if (!arrangement) return {.mom = true, .points = Points(hand)};
  // With no spare card, U means an empty rest, which is the cheapest under both costs, so a U hand
  // also scores 0 points.
  return {.u = IsU(hand, kept), .mom = arrangement->melds.empty(), .points = arrangement->points};
}

// Equal scores outrank each other in neither direction. A player with a meld and 40 points stands
// above one without a meld who has 5.
bool Outranks(const Score& a, const Score& b) {
  if (a.u != b.u) return a.u;
  if (a.mom != b.mom) return !a.mom;
  return a.points < b.points;
}

bool CanEat(const Cards& hand, const Combinations& eaten, int discard, const Cards& cards) {
  if (Has(hand, discard) || !std::ranges::all_of(cards, [&](int card) { return Has(hand, card); })) return false;
  for (const Cards& meld : eaten) {
    if (std::ranges::any_of(cards, [&](int card) { return Has(meld, card); }) || Has(meld, discard)) return false;
  }
  Cards meld = cards;
  meld.push_back(discard);
  return IsMeld(meld);
}

std::vector<Sending> SendTargets(const Cards& hand, const Combinations& laid) {
  std::vector<Sending> sendings;
  if (!Hand::Read(hand)) return sendings;
  // A card leaves this list once it is sent, so no later meld can be offered it.
  Cards left = SortedCopy(hand);
  for (std::size_t at = 0; at < laid.size(); ++at) {
    if (!IsMeld(laid[at])) continue;
    Cards meld = laid[at];
    Sending sending{.meld = at};
    // Starts again from the lowest card after each success. On a laid 5-6-7 with 3 and 4 of that
    // suit in hand, the 3 fails at first, the 4 fits, and the next round takes the 3. The break is
    // needed as well because erasing invalidates the iterator.
    for (bool grew = true; grew;) {
      grew = false;
      for (auto card = left.begin(); card != left.end(); ++card) {
        meld.push_back(*card);
        if (IsMeld(meld)) {
          sending.cards.push_back(*card);
          left.erase(card);
          grew = true;
          break;
        }
        meld.pop_back();
      }
    }
    if (!sending.cards.empty()) sendings.push_back(std::move(sending));
  }
  return sendings;
}

}  // namespace ZUVI::CARD::PHOM
