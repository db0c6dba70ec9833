/*
 * Checks VarOziMatch on hands written as card text and on matches that bots play from seeded
 * deals. The first half of the checks looks at what a finished match settles and at how
 * InstantKind classes ten cards. The rest follows a four of a kind that beats a lone two, once
 * played by hand and once chosen by the bot. In these dealt matches player 1 leads the two, so the
 * turn has passed to player 2 when the chop comes.
 */
#include <gtest/gtest.h>

#include "sandbox/games/varozi/var_ozi_match.h"
#include "tests/cardrules/card_text.h"
#include "tests/sandbox/games/shedding/bot_match.h"

namespace ZUVI::sandbox::varozi {
namespace {

using CARD::Cards;
using CARD::Shed;

TEST(VarOziMatch, SeededBotMatchesEndWithTheFirstHandOutAndEachLoserPaysForHisCards) {
  shedding::PlayOutBotMatches(
      [](const shedding::Seats& seated, Random& random) {
        auto match = std::make_unique<VarOziMatch>(seated, 1000, random);
        for (const Hand& hand : match->hands()) EXPECT_EQ(hand.cards.size(), 10u);
        return match;
      },
      [](const shedding::SheddingMatch& match) {
        // The factory above builds nothing but VarOziMatch, which makes this cast valid;
        // instantWinner() is reached through it.
        const auto& varOzi = static_cast<const VarOziMatch&>(match);
        const auto changes = match.Settlement();
        for (const Hand& hand : match.hands()) {
          // Player numbers start at 1, the settlement's entries at 0.
          const std::int64_t change = changes[static_cast<std::size_t>(hand.pn - 1)];
          if (hand.place == 1 || varOzi.instantWinner() != 0) continue;
          const auto left = std::ssize(hand.cards);
          // A loser pays 1000 for each card left: three cards cost 3000. One who still holds all
          // ten pays double, 2 * 10 * 1000 = 20000.
          EXPECT_EQ(change, -1000 * (left == 10 ? 2 * left : left));
        }
      });
}

// In order: ten ranks in a row, four twos, ten cards all of black suits, five pairs, and a hand
// with only two pairs, which is no instant win.
TEST(VarOziMatch, TellsTheInstantWinsOfADeal) {
  EXPECT_EQ(VarOziMatch::InstantKind(Shed("3s 4c 5d 6h 7s 8c 9d Th Js Qc")), 6);
  EXPECT_EQ(VarOziMatch::InstantKind(Shed("2s 2c 2d 2h 3s 5c 7d 9h Js Kc")), 5);
  EXPECT_EQ(VarOziMatch::InstantKind(Shed("3s 4c 6s 7c 9s Tc Qs Kc As 5s")), 4);
  EXPECT_EQ(VarOziMatch::InstantKind(Shed("3s 3d 5c 5h 7s 7d 9c 9h Js Jd")), 2);
  EXPECT_EQ(VarOziMatch::InstantKind(Shed("3s 3d 5c 5h 7s 8d 9c Th Js Kd")), 0);
}

TEST(VarOziMatch, AFourOfAKindChopsASingleTwoForCoinsAndAnAnnouncerWinsOrPaysTenBets) {
  std::vector<Hand> hands{{.uid = 1, .seat = 1, .cards = Shed("2s 3c 4d 5h 6s 7c 8d 9h Js Qc")},
                          {.uid = 2, .seat = 2, .cards = Shed("Ts Tc Td Th 3d 4h 5s 6c 7d 8h")}};
  VarOziMatch match(std::move(hands), 1000, 1);
  ASSERT_TRUE(match.Announce(1));
  EXPECT_FALSE(match.Announce(2)) << "one player announces";
  ASSERT_TRUE(match.Play(1, Shed("2s")).accepted);
  const Outcome chop = match.Play(2, Shed("Ts Tc Td Th"));
  ASSERT_TRUE(chop.accepted);
  ASSERT_TRUE(chop.cut);
  EXPECT_EQ(chop.cut->cutterPn, 2);
  EXPECT_EQ(chop.cut->cuttedPn, 1);
  EXPECT_EQ(match.ChoppedBy(2), 1);
  // Player 2 goes out first: the announcer pays ten bets for the other player.
  const Cards rest = Shed("3d 4h 5s 6c 7d 8h");
  // Player 1 passes whenever the turn is his, and player 2 puts down one card at a time. next
  // moves only on player 2's turns, so no card is skipped.
  for (std::size_t next = 0; !match.ended() && next < rest.size();) {
    const Outcome step = match.turnPn() == 1 ? match.Pass(1) : match.Play(2, {rest[next++]});
    ASSERT_TRUE(step.accepted) << step.refusal;
  }
  ASSERT_TRUE(match.ended());
  // Ten bets of 1000. Neither the nine cards player 1 still holds nor the chop changes this
  // figure.
  EXPECT_EQ(match.Settlement(), (std::vector<std::int64_t>{-10000, 10000}));
}

}  // namespace
}  // namespace ZUVI::sandbox::varozi

namespace ZUVI::sandbox::varozi {
namespace {

TEST(VarOziMatch, ABotChopsALoneTwoWithItsFourOfAKind) {
  std::vector<Hand> hands{{.uid = 1, .seat = 1, .cards = CARD::Shed("3s 4c 5d 7h 8s 9c Jd Qh Ks 2h")},
                          {.uid = 2, .seat = 2, .cards = CARD::Shed("Ts Tc Td Th 3d 4h 5s 6c 7d 8h")}};
  VarOziMatch match(std::move(hands), 1000, 1);
  ASSERT_TRUE(match.Play(1, CARD::Shed("2h")).accepted);
  Cards chop = match.BotChoice();
  // Sorted so that the order in which the bot lists its cards does not matter.
  std::ranges::sort(chop);
  EXPECT_EQ(chop, CARD::Shed("Ts Tc Td Th"));
}

}  // namespace
}  // namespace ZUVI::sandbox::varozi
