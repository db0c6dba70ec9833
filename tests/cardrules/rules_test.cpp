/*
 * Checks the rules of the card games on hand-picked cases: which play beats which, in what order
 * searches return their finds, when a row arrangement is fouled, and how bad input is turned away.
 * Shed, Row and Meld turn the text into indices with each game's own order of ranks, so the same
 * text gives different numbers in different games. Most tests walk a table of cases and print the
 * failing one. Search results are compared without sorting, so a change of order alone makes a
 * test fail.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "cardrules/phom.h"
#include "cardrules/raz_ovur.h"
#include "cardrules/tien_len.h"
#include "cardrules/var_ozi.h"
#include "tests/cardrules/card_text.h"

namespace ZUVI::CARD {
namespace {

using PHOM::PhomUtils;
using RAZOVUR::RazOvurUtils;
using TIENLEN::TienLenUtils;
using VAROZI::VarOziUtils;

// Pairs of neighbouring ranks, which count as bombs in Tien Len.
constexpr auto kThreePairs = "3s 3c 4s 4c 5s 5c";
constexpr auto kFivePairs = "3s 3c 4s 4c 5s 5c 6s 6c 7s 7c";

TEST(TienLen, TheHighestCardWinsAndBombsCutTwos) {
  // Suits rise from s through c and d to h, so 3h decides between two pairs of threes. A straight
  // needs the length of the one on the table and cannot hold a two. Three pairs in a row cut one
  // two but not a pair of them, and "4s 5h" is no combination, so it beats nothing.
  const std::tuple<const char*, const char*, bool> cases[] = {{"3s 3h", "3c 3d", true},
                                                              {"3s 4s 5h", "3h 4h 5d", true},
                                                              {"3s 4s 5s 6s", "3h 4h 5h", false},
                                                              {"2s", "Ah", true},
                                                              {"3s", "3s", false},
                                                              {"3s 3c 3d 3h", "2s 2h", true},
                                                              {"3s 3c 3d 3h", "As", false},
                                                              {kThreePairs, "2h", true},
                                                              {kThreePairs, "2s 2h", false},
                                                              {"2s 2c 2d 2h", "As Ac Ad Ah", false},
                                                              {"Ks As 2s", "3s 4s 5s", false},
                                                              {"4s 5h", "3s 4h", false}};
  for (const auto& [play, table, beats] : cases) {
    EXPECT_EQ(TienLenUtils::IsRhsBiggerLhs(Shed(play), Shed(table)), beats) << play << " over " << table;
    // The same question with the arguments the other way round: the table comes first here and the
    // play first above.
    EXPECT_EQ(TienLenUtils::IsRhsSmallerLhs(Shed(table), Shed(play)), beats) << play << " over " << table;
  }
  // The two functions part ways for five pairs in a row against three twos: this one lets the
  // pairs win, the next does not. Swapping one call for the other would change the result.
  EXPECT_TRUE(TienLenUtils::IsRhsSmallerLhs(Shed("2s 2c 2d"), Shed(kFivePairs)));
  EXPECT_FALSE(TienLenUtils::IsRhsBiggerLhs(Shed(kFivePairs), Shed("2s 2c 2d")));
}

TEST(TienLen, SearchesKeepTheOrderThatTheDeskPicksFrom) {
  using enum TYPE::TienLen;
  // The straight with the highest top card comes first; among those with the same top card, the
  // higher three (3) comes before the lower (0).
  EXPECT_EQ(TienLenUtils::GetContain(Sanh3, {0, 3, 4, 8, 10}),
            (Combinations{{3, 4, 10}, {0, 4, 10}, {3, 4, 8}, {0, 4, 8}}));
  EXPECT_EQ(TienLenUtils::GetContain(BaDoiThong, {0, 1, 2, 4, 5, 8, 9}),
            (Combinations{{2, 1, 5, 4, 9, 8}, {2, 0, 5, 4, 9, 8}, {1, 0, 5, 4, 9, 8}}));
  // The hand is not sorted, yet the pairs come from the highest down, with the pair of twos among
  // the plain ones.
  EXPECT_EQ(TienLenUtils::GetContain(Doi, {48, 0, 1, 2, 3, 50}),
            (Combinations{{50, 48}, {3, 2}, {3, 1}, {3, 0}, {2, 1}, {2, 0}, {1, 0}}));
  EXPECT_EQ(TienLenUtils::GetContain(CocHeo, {48, 0, 50}), (Combinations{{48}, {50}}));
}

TEST(VarOzi, RanksDecideAndStraightsMayStartBelowTheThree) {
  // Suits do not count here, so 2h does not beat 2s. A straight is ranked by its top card: 2 3 4
  // beats A 2 3. Four of a kind beats a single two but not a pair, which takes two fours of a
  // kind, and those do not beat a single four of a kind.
  const std::tuple<const char*, const char*, bool> cases[] = {{"2s 3s 4s", "As 2h 3h", true},
                                                              {"3s 4s 5s", "2h 3h 4h", true},
                                                              {"2h", "2s", false},
                                                              {"2s", "Ah", true},
                                                              {"3s 3c 3d 3h", "2s", true},
                                                              {"3s 3c 3d 3h", "2s 2h", false},
                                                              {"2s 2c 2d", "As Ac Ad", true},
                                                              {"2s 2c 2d 2h", "3s 3c 3d 3h", false},
                                                              {"5s 5c 5d 5h 9s 9c 9d 9h", "2s 2h", true},
                                                              {"5s 5c 5d 5h 9s 9c 9d 9h", "Ks Kc Kd Kh", false}};
  for (const auto& [play, table, beats] : cases) {
    EXPECT_EQ(VarOziUtils::IsRhsBiggerLhs(Shed(play), Shed(table)), beats) << play << " over " << table;
  }
  // Straights come from the lowest up, each in the order of its run and not of its indices: As 2s
  // 3s is 44, 48, 0.
  EXPECT_EQ(VarOziUtils::GetContain(TYPE::VarOzi::Sanh3, Shed("5s 4s 3s 2s As")),
            (Combinations{Shed("As 2s 3s"), Shed("2s 3s 4s"), Shed("3s 4s 5s")}));
}

TEST(RazOvur, ARowMayNotBeatTheRowBelowIt) {
  // Equal pairs of aces are decided by the next card, so a king on top fouls over a queen in the
  // middle. The straight from the ace to the five beats one up to the king and loses only to one
  // up to the ace. The second pair counts before the odd card, and equal rows are no foul. A top
  // row that is too short or repeats a card is fouled whatever the others hold.
  const std::tuple<const char*, const char*, const char*, bool> cases[] = {
      {"2s 5c 9d", "3s 3c 5d 9h Ks", "4s 4c 4d 9s Kh", false}, {"2s 5c 9d", "4s 4c 4d 9s Kh", "3s 3c 5d 9h Ks", true},
      {"As Ac Kd", "Ad Ah Qs Js 9c", "4s 4c 4d 9s Kh", true},  {"As Ac 2d", "Ad Ah Qs Js 9c", "4s 4c 4d 9s Kh", false},
      {"2h 3h 4h", "As 2c 3s 4s 5s", "9s Tc Js Qs Ks", true},  {"2h 3h 4h", "As 2c 3s 4s 5s", "Tc Js Qs Ks Ah", false},
      {"2h 3h 4h", "9s 9c 3s 3c 4s", "9d 9h 2s 2c Ks", true},  {"2h 3h 4h", "9s 9c 3s 3c 4s", "9d 9h 3d 3h 4d", false},
      {"2h 3h", "9s 9c 3s 3c 4s", "9d 9h 3d 3h 4d", true},     {"2h 2h 4h", "9s 9c 3s 3c 4s", "9d 9h 3d 3h 4d", true}};
  for (const auto& [top, middle, bottom, fouled] : cases) {
    EXPECT_EQ(RazOvurUtils::IsBinhLung(Row(top), Row(middle), Row(bottom)), fouled) << top << " / " << middle;
  }
}

TEST(Phom, ACardJoinsTheHandAndCompletesMeldsOfThree) {
  Cards hand = Meld("5s 5c 3h 4h 6h 7h Ks");
  const int five = Meld("5h").front();
  // Only melds of three that contain the new card are listed, so the run from 3h to 7h shows up as
  // three overlapping ones.
  EXPECT_EQ(PhomUtils::GetContain(five, hand),
            (Combinations{Meld("5h 5c 5s"), Meld("3h 4h 5h"), Meld("4h 5h 6h"), Meld("5h 6h 7h")}));
  // The call has put the card at the end of the hand, so asking again with the same card finds it
  // there already and returns nothing.
  EXPECT_EQ(hand.back(), five);
  EXPECT_FALSE(PhomUtils::GetContain(five, hand));
  // Here a run is given at its full length, and 6s appears both in the set and in a run, so the
  // melds found may overlap.
  EXPECT_EQ(PhomUtils::GetContainHaPhom(Meld("9h Th Jh 3s 4s 5s 6s 6c 6d 3h 4h 5h")),
            (Combinations{Meld("6d 6c 6s"), Meld("3h 4h 5h"), Meld("3s 4s 5s 6s"), Meld("9h Th Jh")}));
}

TEST(CardRules, EachGameReadsTheSameIndexWithItsOwnOrderOfRanks) {
  // The first card is the lowest spade of each game, the last the highest heart.
  EXPECT_EQ(TIENLEN::Card(0).GetRank(), SheddingRank::_3);
  EXPECT_EQ(VAROZI::Card(51).GetRank(), SheddingRank::_2);
  EXPECT_EQ(RAZOVUR::Card(0).GetRank(), RAZOVUR::Rank::_2);
  EXPECT_EQ(RAZOVUR::Card(51).GetRank(), RAZOVUR::Rank::_Ace);
  EXPECT_EQ(PHOM::Card(0).GetRank(), PHOM::Rank::_Ace);
  EXPECT_EQ(PHOM::Card(51).GetRank(), PHOM::Rank::_King);
  // An index is the rank times 4 plus the suit: 22 is rank 5, the sixth from the ace, and suit 2,
  // which is Ro.
  EXPECT_EQ(std::tuple(RAZOVUR::Card(0).GetSuit(), PHOM::Card(51).GetSuit(), PHOM::Card(22).GetSuit()),
            std::tuple(Suit::Bich, Suit::Co, Suit::Ro));
  EXPECT_EQ(PHOM::Card(22).GetRank(), PHOM::Rank::_6);
  EXPECT_EQ(PHOM::Card(PHOM::Rank::_6, Suit::Ro).GetIndex(), 22);
}

TEST(CardRules, RepeatedAndUnknownCardsAreNoHand) {
  // A repeated card, the first index past the deck, a negative one and one far outside it.
  for (const Cards& bad : {Cards{0, 0, 1}, Cards{0, 1, 52}, Cards{-1, 0, 1}, Cards{0, 1, 1 << 30}}) {
    EXPECT_EQ(TienLenUtils::DetectType(bad), TYPE::TienLen::Unknown);
    EXPECT_EQ(TienLenUtils::Value(TYPE::TienLen::BaCay, bad), 0u);
    EXPECT_TRUE(TienLenUtils::GetContain(TYPE::TienLen::Coc, bad).empty());
    EXPECT_FALSE(VarOziUtils::IsContain(TYPE::VarOzi::Coc, bad));
    // Even three twos do not beat a table that is no hand.
    EXPECT_FALSE(VarOziUtils::IsRhsBiggerLhs(Shed("2s 2c 2d"), bad));
    EXPECT_EQ(RazOvurUtils::DetectType(bad), TYPE::RazOvur::Unknown);
    EXPECT_FALSE(PhomUtils::GetContainHaPhom(bad));
    EXPECT_FALSE(PhomUtils::CheckThung(bad));
  }
  // The cards are good here and the type is not: a value outside the enum finds nothing and beats
  // nothing.
  EXPECT_TRUE(TienLenUtils::GetContain(TYPE::TienLen{99}, {0, 1}).empty());
  EXPECT_FALSE(TIENLEN::RuleTienLen.IsRhsBiggerLhs(TYPE::TienLen{-1}, TYPE::TienLen::Coc));
}

// A deal is a hand of the game's size, of cards each named once; a hostile server may send any other list.
TEST(Deal, AHandHoldsItsSizeOfCardsEachOnce) {
  // Order does not matter, and an empty list is a proper deal of size 0. In the last case the two
  // sevens are not neighbours, so comparing adjacent cards in the order given would miss them.
  const std::tuple<std::vector<int>, std::size_t, bool> cases[] = {
      {{0, 1, 2}, 3, true},     {{51, 0, 25}, 3, true}, {{0, 1}, 3, false},
      {{0, 1, 2, 3}, 3, false}, {{0, 1, 1}, 3, false},  {{0, 52, 2}, 3, false},
      {{-1, 1, 2}, 3, false},   {{}, 0, true},          {{7, 8, 7, 9}, 4, false},
  };
  for (const auto& [cards, size, dealt] : cases) {
    EXPECT_EQ(IsDealtHand(cards, size), dealt) << testing::PrintToString(cards) << " for " << size;
  }
}

}  // namespace
}  // namespace ZUVI::CARD
