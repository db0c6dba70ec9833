#include <gtest/gtest.h>

#include <vector>

#include "cardrules/card.h"
#include "games/cards/kit/shedding_match.h"
#include "games/cards/tienlen/tien_len_play_rules.h"

namespace ZUVI::XARN::TienLen {
namespace {

using CARD::Cards;
using CARDS::SheddingMatch;
using CARDS::SheddingPlayer;

// Card index = 4 * rank + suit, rank 0 the 3 and 12 the 2.
constexpr int C(int rank, int suit) { return rank * 4 + suit; }

constexpr std::int64_t kMe = 100;
const TienLenPlayRules kRules;

SheddingMatch Dealt(Cards hand, int firstPn = 1) {
  SheddingMatch match(kRules, kMe);
  match.Deal({{.pn = 1, .uid = kMe, .seat = 1}, {.pn = 2, .uid = 200, .seat = 2}}, std::move(hand), firstPn);
  return match;
}

TEST(TienLenDesk, LeadingWithTwoCardsOfAStraightSelectsTheLongestOne) {
  // 3-4-5-6-7 in hand, with other cards: touching 3 and 4 raises all five.
  SheddingMatch match = Dealt({C(0, 0), C(1, 0), C(2, 1), C(3, 2), C(4, 3), C(9, 0), C(9, 1), C(12, 3)});
  ASSERT_TRUE(match.leads());
  match.Toggle(C(0, 0));
  match.Toggle(C(1, 0));
  EXPECT_EQ(match.selection().size(), 5u);
  EXPECT_TRUE(match.CanPlay());
  EXPECT_FALSE(match.CanPass());
  // Only once a turn: putting one back and touching again leaves the choice to the player.
  match.Toggle(C(4, 3));
  match.Toggle(C(4, 3));
  EXPECT_EQ(match.selection().size(), 5u);
}

TEST(TienLenDesk, ASearchThatFindsNothingStillEndsTheTurnsAutoSelection) {
  SheddingMatch match = Dealt({C(0, 0), C(1, 0), C(2, 1), C(3, 2), C(4, 3), C(9, 0), C(12, 3)});
  match.Toggle(C(0, 0));
  match.Toggle(C(12, 3));  // a 3 and a 2 lie in no combination
  EXPECT_EQ(match.selection().size(), 2u);
  match.ClearSelection();
  match.Toggle(C(0, 0));
  match.Toggle(C(1, 0));
  EXPECT_EQ(match.selection().size(), 2u) << "the turn's search has run";
  match.ClearSelection();
  match.Played(1, {C(9, 0)});
  match.Played(2, {C(10, 0)});
  match.StartTurn(1, true);
  match.Toggle(C(0, 0));
  match.Toggle(C(1, 0));
  EXPECT_EQ(match.selection().size(), 5u) << "a new turn searches again";
}

TEST(TienLenDesk, WhatMayLead) {
  struct Case {
    Cards selection;
    bool leads;
  } cases[] = {
      {{C(5, 0)}, true},
      {{C(5, 0), C(5, 1)}, true},
      {{C(5, 0), C(6, 1), C(7, 2)}, true},
      {{C(12, 0), C(12, 1), C(12, 2), C(12, 3)}, false},  // four 2s
      {{C(0, 0), C(0, 1), C(1, 0), C(1, 1), C(2, 0), C(2, 1), C(3, 0), C(3, 1), C(4, 0), C(4, 1)}, false},
      {{C(0, 0), C(0, 1), C(1, 0), C(1, 1), C(2, 0), C(2, 1), C(3, 0), C(3, 1)}, true},
      {{C(5, 0), C(7, 1)}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(kRules.CanLead(c.selection), c.leads) << c.selection.size();
}

TEST(TienLenDesk, WhatMayFollow) {
  const Cards quad = {C(4, 0), C(4, 1), C(4, 2), C(4, 3)};
  const Cards fivePairs = {C(0, 0), C(0, 1), C(1, 0), C(1, 1), C(2, 0), C(2, 1), C(3, 0), C(3, 1), C(4, 0), C(4, 1)};
  struct Case {
    Cards last, selection;
    bool follows;
  } cases[] = {
      {{C(3, 0), C(3, 1)}, {C(5, 0), C(5, 1)}, true},
      {{C(12, 0)}, quad, true},
      {{C(12, 0), C(12, 1), C(12, 2)}, fivePairs, true},
      {{C(4, 0)}, {C(8, 0), C(8, 1), C(8, 2), C(8, 3)}, false},
      {{C(6, 0)}, {C(5, 0)}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(kRules.CanBeat(c.last, c.selection), c.follows);
}

TEST(TienLenDesk, FollowingASingleTwoTakesTheFirstKindTheHandHolds) {
  // A 2 was played; the hand holds four 6s and a higher 2. Touching that 2 selects nothing: only four of a kind is
  // searched, and it does not hold the 2.
  SheddingMatch match = Dealt({C(3, 0), C(3, 1), C(3, 2), C(3, 3), C(12, 3), C(7, 0)}, 2);
  match.Played(2, {C(12, 0)});
  match.StartTurn(1, false);
  match.Toggle(C(12, 3));
  EXPECT_EQ(match.selection(), Cards{C(12, 3)});
  match.ClearSelection();
  match.StartTurn(1, false);
  match.Toggle(C(3, 1));
  EXPECT_EQ(match.selection().size(), 4u);
  EXPECT_TRUE(match.CanPlay());
}

TEST(TienLenDesk, TurnsLeadsAndPasses) {
  SheddingMatch match = Dealt({C(0, 0), C(5, 0), C(9, 2)}, 2);
  EXPECT_TRUE(match.isPlaying());
  EXPECT_FALSE(match.isPlayerTurn());
  match.Played(2, {C(4, 0)});
  match.StartTurn(1, false);
  EXPECT_TRUE(match.CanPass());
  EXPECT_FALSE(match.leads());
  match.Toggle(C(5, 0));
  ASSERT_TRUE(match.CanPlay());
  const Cards sent = match.TakeSelection();
  EXPECT_FALSE(match.CanPass());  // nothing more goes out until the answer

  match.Refused();  // the cards stay, and the turn's controls come back
  EXPECT_EQ(match.hand().size(), 3u);
  EXPECT_TRUE(match.CanPass());

  match.Played(1, sent);
  EXPECT_EQ(match.hand().size(), 2u);
  EXPECT_EQ(match.Player(1)->cardsLeft, 2);
  match.StartTurn(1, true);  // the round is over: the own player leads, with no pass
  EXPECT_TRUE(match.leads());
  EXPECT_FALSE(match.CanPass());
  EXPECT_TRUE(match.lastPlay().empty());
}

TEST(TienLenDesk, APlayToldTwiceIsTakenOnce) {
  SheddingMatch match = Dealt({C(0, 0), C(5, 0), C(9, 2)}, 2);
  ASSERT_TRUE(match.Played(2, {C(4, 0), C(4, 1)}));
  EXPECT_FALSE(match.Played(2, {C(4, 1), C(4, 0)})) << "the same cards, in any order";
  EXPECT_EQ(match.Player(2)->cardsLeft, 11);
  match.StartTurn(1, true);
  match.Toggle(C(5, 0));
  const Cards sent = match.TakeSelection();
  ASSERT_TRUE(match.Played(1, sent));
  match.StartTurn(2, false);
  EXPECT_FALSE(match.Played(1, sent)) << "a copy after the next turn began";
  EXPECT_EQ(match.hand().size(), 2u);
  EXPECT_EQ(match.lastPlay(), sent);
  EXPECT_FALSE(match.isPlayerTurn());
  // A new match plays the same cards again.
  match.Deal({{.pn = 1, .uid = kMe, .seat = 1}, {.pn = 2, .uid = 200, .seat = 2}}, {C(0, 0)}, 2);
  EXPECT_TRUE(match.Played(2, {C(4, 0), C(4, 1)}));
}

TEST(TienLenDesk, AResumedTurnLeadsOnlyOnAnEmptyTable) {
  SheddingMatch match(kRules, kMe);
  const std::vector<SheddingPlayer> players = {{.pn = 1, .uid = 200}, {.pn = 2, .uid = kMe}};
  match.Restore(players, {C(9, 0), C(2, 0)}, 2, {C(5, 1)});
  EXPECT_TRUE(match.isPlayerTurn());
  EXPECT_FALSE(match.leads());
  EXPECT_TRUE(match.CanPass());
  EXPECT_EQ(match.hand(), (Cards{C(2, 0), C(9, 0)}));
  match.Restore(players, {C(9, 0)}, 2, {});
  EXPECT_TRUE(match.leads());
  EXPECT_FALSE(match.CanPass());
}

TEST(TienLenDesk, AWatcherHasNoHandAndAOnePlayerDealChangesNothing) {
  SheddingMatch match(kRules, 999);
  EXPECT_FALSE(match.Deal({{.pn = 1, .uid = kMe}}, {C(1, 1)}, 1));
  EXPECT_FALSE(match.isPlaying());
  ASSERT_TRUE(match.Deal({{.pn = 1, .uid = kMe}, {.pn = 2, .uid = 200}}, {C(1, 1)}, 1));
  EXPECT_EQ(match.ownPn(), 0);
  EXPECT_TRUE(match.hand().empty());
  EXPECT_FALSE(match.Toggle(C(1, 1)));
  match.Played(1, {C(1, 2)});
  EXPECT_EQ(match.Player(1)->cardsLeft, 12);
}

TEST(TienLenDesk, WhatStaysOnTheTablePastTheEndOfItsRound) {
  struct Case {
    Cards play;
    bool stays;
  } cases[] = {
      {{C(7, 0), C(8, 1), C(9, 2), C(10, 0), C(11, 3)}, true},   // 10-J-Q-K with the Ace of hearts
      {{C(7, 0), C(8, 1), C(9, 2), C(10, 0), C(11, 2)}, false},  // the same straight up to the Ace of diamonds
      {{C(9, 0), C(10, 1), C(11, 3)}, true},
      {{C(12, 0), C(12, 1), C(12, 3)}, true},  // three 2s
      {{C(12, 0), C(12, 3)}, false},
      {{C(11, 0), C(11, 1), C(11, 3)}, false},  // three Aces, one of them the Ace of hearts
      {{C(11, 3)}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TienLenPlayRules::StaysInView(c.play), c.stays) << c.play.size();
}

}  // namespace
}  // namespace ZUVI::XARN::TienLen
