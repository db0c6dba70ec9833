/*
 * Classifies card lists as BigTwo hands, decides which of two hands is bigger and lists the
 * combinations that a hand holds. Lists of cards are checked for repeated or unknown cards before
 * their ranks and suits count for anything, and the searches from the pair up work on a sorted
 * copy. GetBeating ties the parts together: DetectType names the table's type, GetContain lists
 * the candidates of that type and of the stronger ones, and IsRightHandBigerLeftHand filters them.
 * Nothing is kept between calls.
 */
#include "cardrules/big_two.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>

#include "cardrules/hand.h"

namespace ZUVI::CARD::BIGTWO {
namespace {

using enum CardType;

constexpr int kFive = 5;

// The rank is the high part of the index: card 47 has rank 11 and suit 3. Comparing plain indices
// therefore compares ranks first and suits second, which the sorting and Highest count on.
int RankOf(int card) { return card / kSuitCount; }
int SuitOf(int card) { return card % kSuitCount; }

/// A sorted copy, or nothing for a list that is no hand.
std::optional<Cards> Sorted(const Cards& lc) {
  // An empty list passes this check and comes back as an empty copy, so callers must keep their
  // index arithmetic valid for size zero.
  if (!Hand::Read(lc)) return std::nullopt;
  Cards sorted = lc;
  std::ranges::sort(sorted);
  return sorted;
}

/// The ranks of five cards, or the five ranks themselves, from the lowest up.
std::optional<Cards> FiveRanks(const Cards& lc, bool isValue) {
  if (lc.size() != kFive) return std::nullopt;
  Cards ranks = lc;
  // Given ranks may repeat, as several cards share one, so only their range is checked. Cards must
  // be distinct before they are turned into ranks.
  if (isValue) {
    if (!std::ranges::all_of(ranks, [](int rank) { return rank >= 0 && rank < kRankCount; })) return std::nullopt;
  } else {
    if (!Hand::Read(lc)) return std::nullopt;
    std::ranges::transform(ranks, ranks.begin(), RankOf);
  }
  std::ranges::sort(ranks);
  return ranks;
}

/// How many of the five ranks there are of each rank present, the largest group first.
Cards GroupSizes(const Cards& ranks) {
  Cards sizes;
  // Equal ranks must stand together, so the input has to be sorted. Ranks 0, 0, 4, 4, 4 form
  // groups of 2 and 3, which the final sort turns into 3, 2.
  for (auto at = ranks.begin(); at != ranks.end();) {
    const auto end = std::ranges::find_if(at, ranks.end(), [&](int rank) { return rank != *at; });
    sizes.push_back(static_cast<int>(end - at));
    at = end;
  }
  std::ranges::sort(sizes, std::greater{});
  return sizes;
}

// Reading the list as a hand rules out the same card given twice, which would otherwise pass as a
// pair.
bool AllOneRank(const Cards& lc, std::size_t size) {
  return lc.size() == size && Hand::Read(lc) &&
         std::ranges::all_of(lc, [&](int card) { return RankOf(card) == RankOf(lc.front()); });
}

/// The rank of which the five cards hold `size`.
int GroupRank(const Cards& lc, int size) {
  // The group must have exactly this size; -1 means that there is none. The comparison below asks
  // only after both hands have the matching type, so it gets a real rank there.
  for (const int card : lc) {
    if (std::ranges::count(lc, RankOf(card), RankOf) == size) return RankOf(card);
  }
  return -1;
}

// The list must not be empty, since the maximum of an empty range is undefined.
int Highest(const Cards& lc) { return std::ranges::max(lc); }

/// The cards of `hand` (sorted) of `rank`, in hand order.
Cards OfRank(const Cards& hand, int rank) {
  Cards cards;
  std::ranges::copy_if(hand, std::back_inserter(cards), [&](int card) { return RankOf(card) == rank; });
  return cards;
}

/// Every `size` cards of `cards`, keeping their order; subsets in lexicographic order of their positions.
void Subsets(const Cards& cards, std::size_t size, Combinations& into) {
  // With too few cards the starting positions would already point past the end, and the unsigned
  // subtraction below would wrap.
  if (cards.size() < size) return;
  std::vector<std::size_t> at(size);
  std::iota(at.begin(), at.end(), 0);
  while (true) {
    Cards& subset = into.emplace_back();
    for (const std::size_t position : at) subset.push_back(cards[position]);
    // Finds the rightmost position that can still move up, then packs the later ones right behind
    // it. For five of six cards, 0 1 2 3 4 is followed by 0 1 2 3 5 and then 0 1 2 4 5; the
    // listing ends after 1 2 3 4 5.
    std::size_t moving = size;
    while (moving > 0 && at[moving - 1] == cards.size() - size + moving - 1) --moving;
    if (moving == 0) return;
    ++at[moving - 1];
    for (std::size_t next = moving; next < size; ++next) at[next] = at[next - 1] + 1;
  }
}

/// The straights that start with `start`, taking each card of every later rank in turn, the lowest first.
void StraightsFrom(const Cards& hand, Cards straight, Combinations& into) {
  if (straight.size() == kFive) {
    into.push_back(std::move(straight));
    return;
  }
  // The straight must already hold a card. When the hand lacks the next rank the loop has nothing
  // to do and the branch ends without a result, and the range check keeps a 2 from being followed
  // by a 3.
  const int rank = RankOf(straight.back()) + 1;
  if (rank >= kRankCount) return;
  for (const int card : OfRank(hand, rank)) {
    // Each branch extends its own copy, so that the other cards of this rank start from the same
    // prefix. With two 4s and two 6s, one 3 leads to four straights if there is a single 5 and a
    // single 7.
    Cards longer = straight;
    longer.push_back(card);
    StraightsFrom(hand, std::move(longer), into);
  }
}

}  // namespace

bool IsSingle(const Cards& lc) { return lc.size() == 1 && IsCard(lc.front()); }
bool IsPair(const Cards& lc) { return AllOneRank(lc, 2); }
bool IsThreeOfAKind(const Cards& lc) { return AllOneRank(lc, 3); }

bool IsFlush(const Cards& lc) {
  return lc.size() == kFive && Hand::Read(lc) &&
         std::ranges::all_of(lc, [&](int card) { return SuitOf(card) == SuitOf(lc.front()); });
}

bool IsStraight(const Cards& lc, bool isValue) {
  const auto ranks = FiveRanks(lc, isValue);
  // The search looks for neighbours that are not exactly one step apart. A repeated rank is such a
  // break too.
  return ranks && std::ranges::adjacent_find(*ranks, [](int low, int high) { return high != low + 1; }) == ranks->end();
}

bool IsStraightFlush(const Cards& lc) { return IsStraight(lc) && IsFlush(lc); }

bool IsFullhouse(const Cards& lc, bool isValue) {
  const auto ranks = FiveRanks(lc, isValue);
  return ranks && GroupSizes(*ranks) == Cards{3, 2};
}

bool IsFourOfAKind(const Cards& lc, bool isValue) {
  const auto ranks = FiveRanks(lc, isValue);
  // Five equal ranks, possible only with isValue, form one group of 5 and are no four of a kind.
  return ranks && GroupSizes(*ranks).front() == 4;
}

CardType DetectType(const Cards& lc) {
  if (lc.empty() || lc.size() > kFive) return CARD_UNKNOWN;
  // This test must precede those for the flush and the straight, because a straight flush passes
  // both of them.
  if (IsStraightFlush(lc)) return CARD_STRAIGHTFLUSH;
  if (IsFourOfAKind(lc)) return CARD_FOURKIND;
  if (IsFullhouse(lc)) return CARD_FULLHOUSE;
  if (IsFlush(lc)) return CARD_FLUSH;
  if (IsStraight(lc)) return CARD_STRAIGHT;
  if (IsThreeOfAKind(lc)) return CARD_THREEKIND;
  if (IsPair(lc)) return CARD_PAIR;
  if (IsSingle(lc)) return CARD_SINGLE;
  return CARD_UNKNOWN;
}

bool IsRightHandBigerLeftHand(const Cards& rightHand, const Cards& leftHand) {
  const CardType right = DetectType(rightHand);
  const CardType left = DetectType(leftHand);
  if (right == CARD_UNKNOWN || left == CARD_UNKNOWN) return false;
  if (right == CARD_SINGLE && left == CARD_SINGLE) return rightHand.front() > leftHand.front();
  if (right == CARD_PAIR && left == CARD_PAIR) {
    // The sum puts the rank first: two 3s reach at most 2 + 3 = 5, while two 4s start at 4 + 5 =
    // 9. Within a rank, suits 0 and 3 tie with suits 1 and 2, and then neither pair is bigger.
    return std::reduce(rightHand.begin(), rightHand.end()) > std::reduce(leftHand.begin(), leftHand.end());
  }
  // Two threes of one rank would be the same cards, so the rank alone decides.
  if (right == CARD_THREEKIND && left == CARD_THREEKIND) return RankOf(rightHand.front()) > RankOf(leftHand.front());
  // Equal smaller types have returned above, so a smaller hand that gets here faces another type
  // and cannot be compared.
  if (rightHand.size() != kFive || leftHand.size() != kFive) return false;
  // Relies on the order of the CardType values; reordering them would change which hand wins.
  if (right != left) return right > left;
  switch (left) {
    case CARD_STRAIGHT:
    case CARD_FLUSH: return Highest(rightHand) > Highest(leftHand);
    case CARD_FULLHOUSE: return GroupRank(rightHand, 3) > GroupRank(leftHand, 3);
    case CARD_FOURKIND: return GroupRank(rightHand, 4) > GroupRank(leftHand, 4);
    // Equal top ranks in different suits give false both ways round.
    case CARD_STRAIGHTFLUSH: return RankOf(Highest(rightHand)) > RankOf(Highest(leftHand));
    default: return false;
  }
}

Combinations GetContainPair(const Cards& lc) {
  const auto hand = Sorted(lc);
  Combinations pairs;
  // Adding to the position instead of subtracting from the size keeps an empty hand from wrapping
  // around. Cards 0, 1, 2 give the pairs 0 1 and 1 2.
  for (std::size_t at = 0; hand && at + 1 < hand->size(); ++at) {
    if (RankOf((*hand)[at]) == RankOf((*hand)[at + 1])) pairs.push_back({(*hand)[at], (*hand)[at + 1]});
  }
  return pairs;
}

Combinations GetContainThreeOfaKind(const Cards& lc) {
  const auto hand = Sorted(lc);
  if (!hand) return {};
  const Cards& h = *hand;
  const auto sameRank = [&](std::size_t a, std::size_t b) { return RankOf(h[a]) == RankOf(h[b]); };
  Combinations threes;
  // Four cards of one rank, 0 to 3, give 0 1 2, then 0 2 3, then 1 2 3.
  for (std::size_t first = 0; first + 2 < h.size(); ++first) {
    // The second card is never the last of the hand, and the third is the next card of the rank after it.
    for (std::size_t second = first + 1; second + 1 < h.size() && sameRank(first, second); ++second) {
      if (sameRank(second, second + 1)) threes.push_back({h[first], h[second], h[second + 1]});
    }
  }
  return threes;
}

Combinations GetContainStraight(const Cards& lc) {
  const auto hand = Sorted(lc);
  Combinations straights;
  // Every card with at least four others after it is tried as the lowest. Cards of one rank each
  // start their own straights.
  for (std::size_t at = 0; hand && at + kFive <= hand->size(); ++at) StraightsFrom(*hand, {(*hand)[at]}, straights);
  return straights;
}

Combinations GetContainFlush(const Cards& lc) {
  const auto hand = Sorted(lc);
  Combinations flushes;
  for (int suit = 0; hand && suit < kSuitCount; ++suit) {
    Cards ofSuit;
    // The copy keeps the sorted order, so each flush ascends. A suit with fewer than five cards
    // adds nothing, and one with six adds six flushes.
    std::ranges::copy_if(*hand, std::back_inserter(ofSuit), [&](int card) { return SuitOf(card) == suit; });
    Subsets(ofSuit, kFive, flushes);
  }
  return flushes;
}

Combinations GetContainFullHouse(const Cards& lc) {
  const auto hand = Sorted(lc);
  Combinations fullHouses;
  for (const Cards& three : hand ? GetContainThreeOfaKind(*hand) : Combinations{}) {
    Cards rest = *hand;
    // Only the three's own cards go. If the hand has a fourth of that rank it stays behind alone,
    // so a pair always comes from another rank.
    std::erase_if(rest, [&](int card) { return std::ranges::count(three, card) > 0; });
    for (const Cards& pair : GetContainPair(rest)) {
      // The three leads even when the pair is lower: cards 0, 1, 16, 17, 18 become 16 17 18 0 1.
      Cards& fullHouse = fullHouses.emplace_back(three);
      fullHouse.insert(fullHouse.end(), pair.begin(), pair.end());
    }
  }
  return fullHouses;
}

Combinations GetcontainFourOfaKind(const Cards& lc) {
  const auto hand = Sorted(lc);
  Combinations fours;
  for (int rank = 0; hand && rank < kRankCount; ++rank) {
    const Cards four = OfRank(*hand, rank);
    // A valid hand has at most four cards of a rank, so each four yields one result for every
    // remaining card, with that card last.
    if (four.size() != 4) continue;
    for (const int kicker : *hand) {
      if (RankOf(kicker) == rank) continue;
      Cards& five = fours.emplace_back(four);
      five.push_back(kicker);
    }
  }
  return fours;
}

Combinations GetcontainStraightFlush(const Cards& lc) {
  Combinations straights = GetContainStraight(lc);
  // Filtering keeps the order in which the straights were listed.
  std::erase_if(straights, [](const Cards& straight) { return !IsFlush(straight); });
  return straights;
}

Combinations GetContain(CardType type, const Cards& lc) {
  switch (type) {
    case CARD_SINGLE: {
      Combinations singles;
      if (Hand::Read(lc)) {
        for (const int card : lc) singles.push_back({card});
      }
      return singles;
    }
    case CARD_PAIR: return GetContainPair(lc);
    case CARD_THREEKIND: return GetContainThreeOfaKind(lc);
    case CARD_STRAIGHT: return GetContainStraight(lc);
    case CARD_FLUSH: return GetContainFlush(lc);
    case CARD_FULLHOUSE: return GetContainFullHouse(lc);
    case CARD_FOURKIND: return GetcontainFourOfaKind(lc);
    case CARD_STRAIGHTFLUSH: return GetcontainStraightFlush(lc);
    default: return {};
  }
}

bool IsContain(CardType type, const Cards& lc) { return type != CARD_SINGLE && !GetContain(type, lc).empty(); }
bool IsContainPair(const Cards& lc) { return IsContain(CARD_PAIR, lc); }
bool IsContainThreeOfAKind(const Cards& lc) { return IsContain(CARD_THREEKIND, lc); }
bool IsContainStraight(const Cards& lc) { return IsContain(CARD_STRAIGHT, lc); }
bool IsContainFlush(const Cards& lc) { return IsContain(CARD_FLUSH, lc); }
bool IsContainFullHouse(const Cards& lc) { return IsContain(CARD_FULLHOUSE, lc); }
bool IsContainFourOfAKind(const Cards& lc) { return IsContain(CARD_FOURKIND, lc); }
bool IsContainStraightFlush(const Cards& lc) { return IsContain(CARD_STRAIGHTFLUSH, lc); }

bool IsLeftHandBiggerRightHandSameCardType(const Cards& rHand, const Cards& lHand) {
  // The combination goes in first because the comparison asks whether its first argument is the
  // bigger one. An rHand without a type lists nothing and gives false.
  return std::ranges::any_of(GetContain(DetectType(rHand), lHand),
                             [&](const Cards& combination) { return IsRightHandBigerLeftHand(combination, rHand); });
}

Combinations GetBeating(const Cards& hand, const Cards& table) {
  // An empty table has no type of its own, so the listing starts at the singles. A table that is
  // not empty but has no type ends it at once.
  const CardType last = table.empty() ? CARD_SINGLE : DetectType(table);
  if (last == CARD_UNKNOWN) return {};
  // Only the five-card types are stronger than one another.
  const int strongest = last >= CARD_STRAIGHT || table.empty() ? kHandTypeCount - 1 : static_cast<int>(last);
  Combinations beating;
  // Over a pair only type 2 is searched; over a straight, types 4 to 8.
  for (int type = static_cast<int>(last); type <= strongest; ++type) {
    for (Cards& combination : GetContain(static_cast<CardType>(type), hand)) {
      // The empty table must be let through first, since the comparison is false for a hand
      // without a type.
      if (table.empty() || IsRightHandBigerLeftHand(combination, table)) beating.push_back(std::move(combination));
    }
  }
  return beating;
}

}  // namespace ZUVI::CARD::BIGTWO
