/*
 * Drives BigTwoMatch without a table or a socket. Seeded bot matches check what must hold for any
 * deal, while dealt hands check single rulings, the bot's choice and the settlement. Plays go in
 * by player number, and the settlement lists the changes in that same order, starting from player
 * 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sandbox/games/bigtwo/big_two_match.h"
#include "tests/cardrules/card_text.h"
#include "tests/sandbox/games/shedding/bot_match.h"

namespace ZUVI::sandbox::bigtwo {
namespace {

using CARD::Cards;
using CARD::Shed;

TEST(BigTwoMatch, SeededBotMatchesEndWhenAHandRunsOutOrIsDealtFourTwosAndEachLoserPaysForHisCards) {
  shedding::PlayOutBotMatches(
      [](const shedding::Seats& seated, Random& random) {
        auto match = std::make_unique<BigTwoMatch>(seated, 1000, random);
        // Starts above every card, so the first hand always lowers it. Taking front() relies on
        // hands being sorted upwards.
        int lowest = CARD::kCardCount;
        for (const Hand& hand : match->hands()) lowest = std::min(lowest, hand.cards.front());
        EXPECT_EQ(match->ByPn(match->firstPn())->cards.front(), lowest) << "the lowest card leads";
        return match;
      },
      [](const shedding::SheddingMatch& match) {
        const auto changes = match.Settlement();
        for (const Hand& hand : match.hands()) {
          const std::int64_t change = changes[static_cast<std::size_t>(hand.pn - 1)];
          const auto& bigTwo = static_cast<const BigTwoMatch&>(match);
          EXPECT_EQ(hand.cards.empty() || bigTwo.instantWinner() == hand.pn, hand.place == 1);
          // A loser pays the stake for each card left: three cards at 1000 make -3000.
          if (hand.place > 1) EXPECT_EQ(change, -1000 * std::ssize(hand.cards));
        }
      });
}

TEST(BigTwoMatch, PlaysAreJudgedByTheBigTwoRules) {
  BigTwoMatch match({{.uid = 1, .seat = 1, .cards = Shed("3s 4c 5d 6h 7s 9c 9d Kh")},
                     {.uid = 2, .seat = 2, .cards = Shed("3c 3d 4s 5s 6s 8s Ts Ah")}},
                    100, 1);
  // Refused plays must leave the hand and the turn as they were, or the straight below could not
  // be accepted.
  EXPECT_EQ(match.Play(1, Shed("3s 4c")).refusal, "Those cards are no hand.");
  EXPECT_EQ(match.Play(1, Shed("3s 4c 5d 6h")).refusal, "Those cards are no hand.");
  EXPECT_EQ(match.Pass(1).refusal, "You lead: play a card.");
  EXPECT_EQ(match.Play(1, Shed("Ah")).refusal, "You do not hold those cards.");
  const Outcome straight = match.Play(1, Shed("3s 4c 5d 6h 7s"));
  ASSERT_TRUE(straight.accepted);
  EXPECT_EQ(straight.nextPn, 2);
  EXPECT_EQ(match.Play(2, Shed("3c 3d")).refusal, "Those cards do not beat the table.");
  EXPECT_EQ(match.BotChoice(), Shed("4s 5s 6s 8s Ts")) << "a flush beats a straight";
  EXPECT_TRUE(match.Pass(2).accepted);
  EXPECT_TRUE(match.table().empty()) << "everybody else passed: a new round";
  EXPECT_EQ(match.turnPn(), 1);
  EXPECT_TRUE(match.Play(1, Shed("9c 9d")).accepted);
  EXPECT_TRUE(match.Pass(2).accepted);
  const Outcome last = match.Play(1, Shed("Kh"));
  EXPECT_TRUE(last.matchEnded);
  // Player 2 only passed and still holds eight cards, at 100 each.
  EXPECT_EQ(match.Settlement(), (std::vector<std::int64_t>{800, -800}));
  EXPECT_EQ(match.Winner(), 1);
}

TEST(BigTwoMatch, AllFourTwosWinTheDealAtOnce) {
  BigTwoMatch match(
      {{.uid = 1, .seat = 1, .cards = Shed("3s 4c 5d")}, {.uid = 2, .seat = 2, .cards = Shed("2s 2c 2d 2h")}}, 100, 1);
  EXPECT_TRUE(match.ended());
  EXPECT_EQ(match.instantWinner(), 2);
  // The loser pays for his three undealt-with cards, 3 * 100, though nobody played.
  EXPECT_EQ(match.Settlement(), (std::vector<std::int64_t>{-300, 300}));
  // Three twos in one hand and the fourth in another do not end the deal.
  EXPECT_FALSE(
      BigTwoMatch({{.uid = 1, .seat = 1, .cards = Shed("3s 2c")}, {.uid = 2, .seat = 2, .cards = Shed("2s 2d 2h")}},
                  100, 1)
          .ended());
}

}  // namespace
}  // namespace ZUVI::sandbox::bigtwo
