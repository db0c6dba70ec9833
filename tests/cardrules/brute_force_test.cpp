// The library against rules written the plain way and tried on every subset of a hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <random>
#include <string>

#include "cardrules/big_two.h"
#include "cardrules/big_two_hand_types.h"
#include "cardrules/phom.h"
#include "cardrules/raz_ovur.h"
#include "cardrules/tien_len.h"
#include "cardrules/var_ozi.h"

namespace ZUVI::CARD {
namespace {

/// Dealt from a window of few ranks or of many, so that both bombs and long straights turn up.
Cards Deal(unsigned seed, std::size_t size) {
  // The window is 4 to 13 ranks wide, so the deck has at least 16 cards and resize only cuts it
  // for the hands of 10 and 13 dealt here. A window that runs past card 51 goes on from card 0.
  std::mt19937 random(seed);
  const unsigned first = random() % 13;
  const unsigned ranks = 4 + random() % 10;
  Cards deck;
  for (unsigned card = 0; card < ranks * 4; ++card) deck.push_back(static_cast<int>((first * 4 + card) % 52));
  std::ranges::shuffle(deck, random);
  deck.resize(size);
  return deck;
}

/// Each subset is sorted.
Combinations Subsets(Cards hand) {
  std::ranges::sort(hand);
  // There is one slot for each non-empty subset, 8191 for 13 cards. The bits of a number pick the
  // cards: 5 is binary 101, so it takes hand[0] and hand[2] and fills index 4.
  Combinations subsets((1u << hand.size()) - 1);
  for (std::size_t bits = 1; bits <= subsets.size(); ++bits) {
    for (std::size_t i = 0; i < hand.size(); ++i) {
      if (bits >> i & 1) subsets[bits - 1].push_back(hand[i]);
    }
  }
  return subsets;
}

// Puts both sides of a comparison in one order, so that a search is judged by what it finds and
// not by the order it finds it in.
Combinations Sorted(Combinations combinations) {
  for (Cards& cards : combinations) std::ranges::sort(cards);
  std::ranges::sort(combinations);
  return combinations;
}

// Drops the suits and keeps the order of the cards: 0, 1 and 48 give "332".
std::string Faces(const Cards& cards) {
  std::string faces;
  for (const int card : cards) faces += "3456789TJQKA2"[card / 4];
  return faces;
}

bool Within(std::string_view whole, std::string_view part) { return whole.find(part) != std::string_view::npos; }

// Needs sorted, non-empty faces. Equal ends then mean a single rank, and distinct cards of one
// rank number at most four, which keeps the index inside the arrays: "222" gives BaHeo.
template <class Type>
Type PlainSet(const std::string& faces) {
  if (faces.front() != faces.back()) return Type::Unknown;
  constexpr Type kPlain[] = {Type::Coc, Type::Doi, Type::BaCay, Type::TuQuy};
  constexpr Type kTwos[] = {Type::CocHeo, Type::DoiHeo, Type::BaHeo, Type::TuQuyHeo};
  return (faces[0] == '2' ? kTwos : kPlain)[faces.size() - 1];
}

TYPE::TienLen PlainTienLen(const std::string& faces) {
  using enum TYPE::TienLen;
  const int size = static_cast<int>(faces.size());
  // The string ends at the ace, so no straight holds a two. The enumerator of a straight has its
  // number of cards as its value.
  if (size >= 3 && Within("3456789TJQKA", faces)) return TYPE::TienLen{size};
  // Comparing the first two faces keeps out a window that starts in the middle of a pair, such as
  // "344556". Six cards then give index 0 and twelve give index 3.
  if (size >= 6 && size % 2 == 0 && faces[0] == faces[1] && Within("33445566778899TTJJQQKKAA", faces)) {
    return std::array{BaDoiThong, BonDoiThong, NamDoiThong, SauDoiThong}[size / 2 - 3];
  }
  return PlainSet<TYPE::TienLen>(faces);
}

TYPE::VarOzi PlainVarOzi(const std::string& faces) {
  const int size = static_cast<int>(faces.size());
  if (size == 8 && faces[0] == faces[3] && faces[4] == faces[7]) return TYPE::VarOzi::DoiTuQuy;
  // Sorted faces have the ace and the two at the end, so up to two cards are moved to the front:
  // "34A2" becomes "A234" at turn 2. "KA2" fits at no turn, so a straight does not run on past the
  // ace.
  for (int turn = 0; size >= 3 && turn < 3; ++turn) {
    if (Within("A23456789TJQKA", faces.substr(size - turn) + faces.substr(0, size - turn))) return TYPE::VarOzi{size};
  }
  return PlainSet<TYPE::VarOzi>(faces);
}

template <class Utils, class Type = Utils::Type>
void CheckShedding(Type (*plainType)(const std::string&), Type last, const Combinations& hands) {
  // DetectType gives twos their own type, while a search for the plain type finds them as well, so
  // such a subset is expected under both.
  const std::map<Type, Type> alsoFoundAs{
      {Type::CocHeo, Type::Coc}, {Type::DoiHeo, Type::Doi}, {Type::BaHeo, Type::BaCay}, {Type::TuQuyHeo, Type::TuQuy}};
  std::map<Type, std::size_t> seen;
  for (const Cards& hand : hands) {
    SCOPED_TRACE(Faces(hand));
    std::map<Type, Combinations> expected;
    for (const Cards& subset : Subsets(hand)) {
      const Type type = plainType(Faces(subset));
      ASSERT_EQ(Utils::DetectType(subset), type) << Faces(subset);
      if (type != Type::Unknown) expected[type].push_back(subset);
      if (alsoFoundAs.contains(type)) expected[alsoFoundAs.at(type)].push_back(subset);
    }
    // Types that no subset has are checked too: expected[type] is then an empty list, and the
    // search must find nothing.
    for (Type type{}; type <= last; type = Type{static_cast<int>(type) + 1}) {
      ASSERT_EQ(Sorted(Utils::GetContain(type, hand)), Sorted(expected[type])) << static_cast<int>(type);
      ASSERT_EQ(Utils::IsContain(type, hand), !expected[type].empty());
      if (!expected[type].empty()) ++seen[type];
    }
  }
  // The values from 0 to last number one more than last, and Unknown is never expected, so this
  // count leaves room for just one type that did not turn up.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(last)) << "a type never turned up";
}

TEST(BruteForce, TienLenTypesAndSearchesAgree) {
  // Fixed hands supply types that a random deal seldom holds: a straight of twelve from the three
  // to the ace, six pairs in a row from the nine to the ace, and four twos.
  Combinations hands{{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48},
                     {24, 25, 28, 29, 32, 33, 36, 37, 40, 41, 44, 45, 46},
                     {48, 49, 50, 51}};
  for (unsigned seed = 0; seed < 20; ++seed) hands.push_back(Deal(seed, 13));
  CheckShedding<TIENLEN::TienLenUtils>(PlainTienLen, TYPE::TienLen::SauDoiThong, hands);
}

TEST(BruteForce, VarOziTypesAndSearchesAgree) {
  // The first hand is a straight of ten from the ace up to the ten; the second holds four twos and
  // four fives, which together are also a DoiTuQuy.
  Combinations hands{{44, 48, 0, 4, 8, 12, 16, 20, 24, 28}, {48, 49, 50, 51, 8, 9, 10, 11, 0, 4}};
  for (unsigned seed = 0; seed < 100; ++seed) hands.push_back(Deal(seed, 10));
  CheckShedding<VAROZI::VarOziUtils>(PlainVarOzi, TYPE::VarOzi::TuQuyHeo, hands);
}

TEST(BruteForce, BigTwoOffersAButtonExactlyWhenSomeCombinationBeatsTheTable) {
  using BIGTWO::CardType;
  std::map<CardType, std::size_t> seen;
  for (unsigned seed = 0; seed < 40; ++seed) {
    const Cards hand = Deal(seed, 13);
    SCOPED_TRACE(Faces(hand));
    std::map<CardType, Combinations> held;
    for (const Cards& subset : Subsets(hand)) held[BIGTWO::DetectType(subset)].push_back(subset);
    const auto both = [&](CardType a, CardType b) {
      Combinations all = held[a];
      all.insert(all.end(), held[b].begin(), held[b].end());
      return Sorted(all);
    };
    // The straights and the flushes that a button steps through include the straight flushes.
    held[CardType::CARD_STRAIGHT] = both(CardType::CARD_STRAIGHT, CardType::CARD_STRAIGHTFLUSH);
    // The straight flushes keep their own entry in held, so they can be joined to the straights
    // and to the flushes alike.
    held[CardType::CARD_FLUSH] = both(CardType::CARD_FLUSH, CardType::CARD_STRAIGHTFLUSH);
    ASSERT_EQ(Sorted(BIGTWO::GetContainStraight(hand)), held[CardType::CARD_STRAIGHT]);
    ASSERT_EQ(Sorted(BIGTWO::GetContainFlush(hand)), held[CardType::CARD_FLUSH]);

    for (const Cards& table : Subsets(Deal(seed + 1000, 10))) {
      const CardType last = BIGTWO::DetectType(table);
      // A table that is a single card or no combination is passed over.
      if (last <= CardType::CARD_SINGLE) continue;
      std::vector<CardType> expected;
      for (int type = 2; type < BIGTWO::kHandTypeCount; ++type) {
        const Combinations& ofType = held[CardType{type}];
        if (std::ranges::any_of(ofType,
                                [&](const Cards& cards) { return BIGTWO::IsRightHandBigerLeftHand(cards, table); })) {
          // Types are added in rising order, and FollowButtonTypes must return them in that same
          // order.
          expected.push_back(CardType{type});
          ++seen[CardType{type}];
        }
      }
      ASSERT_EQ(BIGTWO::FollowButtonTypes(hand, table), expected) << Faces(table);
    }
  }
  EXPECT_EQ(seen.size(), 7u) << "a type never turned up";
}

// Needs sorted cards. A step of 4 is the next rank in the same suit, so 8, 12, 16 is a run, while
// 8, 9, 11 share rank 2 and are a set.
bool IsMeld(const Cards& cards) {
  const bool run = std::ranges::adjacent_find(cards, [](int a, int b) { return b != a + 4; }) == cards.end();
  return cards.size() >= 3 && (run || cards.front() / 4 == cards.back() / 4);
}

TEST(BruteForce, PhomMeldsAgree) {
  for (unsigned seed = 0; seed < 100; ++seed) {
    const Cards hand = Deal(seed, 10);
    Combinations melds = Subsets(hand);
    std::erase_if(melds, [](const Cards& cards) { return !IsMeld(cards); });
    Combinations longest, withLastCard;
    for (const Cards& meld : melds) {
      const auto covers = [&](const Cards& other) { return std::ranges::includes(other, meld); };
      // Each meld covers itself, so a count of 1 means that no longer meld contains it. A run of
      // three inside a run of four counts 2 and is left out.
      if (std::ranges::count_if(melds, covers) == 1) longest.push_back(meld);
      if (meld.size() == 3 && std::ranges::count(meld, hand.back())) withLastCard.push_back(meld);
    }
    ASSERT_EQ(Sorted(*PHOM::PhomUtils::GetContainHaPhom(hand)), Sorted(longest)) << seed;
    // GetContain adds the card to the hand it is given, so it gets a copy that does not hold the
    // card yet.
    Cards rest(hand.begin(), hand.end() - 1);
    ASSERT_EQ(Sorted(*PHOM::PhomUtils::GetContain(hand.back(), rest)), Sorted(withLastCard)) << seed;
  }
}

TEST(BruteForce, AllFiveCardRowsGiveTheKnownCountsOfPokerHands) {
  std::array<int, 10> counts{};
  Cards row(5);
  // Each index stays below the one before it, so every set of five cards comes up once, in falling
  // order.
  for (row[0] = 0; row[0] < 52; ++row[0])
    for (row[1] = 0; row[1] < row[0]; ++row[1])
      for (row[2] = 0; row[2] < row[1]; ++row[2])
        for (row[3] = 0; row[3] < row[2]; ++row[3])
          for (row[4] = 0; row[4] < row[3]; ++row[4])
            ++counts[static_cast<int>(RAZOVUR::RazOvurUtils::DetectType(row))];
  // The counts add up to 2598960, the number of ways to choose 5 cards from 52. The last, 40, is
  // ten straights in four suits, with the ace both low and high; the straights and flushes before
  // it leave those 40 out.
  EXPECT_EQ(counts, (std::array{0, 1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40}));
}

}  // namespace
}  // namespace ZUVI::CARD
