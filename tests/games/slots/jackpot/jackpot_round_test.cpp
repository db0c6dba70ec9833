// A visit's rounds of the coin pick: the tier asked once a round, one pick out at a time, the count of the turns left,
// a round that is over taking no picks, the next round on a fresh board, and the server's word checked before it is
// kept.
#include <gtest/gtest.h>

#include "games/slots/jackpot/jackpot_round.h"

namespace ZUVI::XARN::JACKPOT {
namespace {

// Gives a round that has turns and a chosen tier but no confirmation yet, so the first coin tapped
// on it is answered with Ask.
JackpotRound Opened(int njp = 3, int jpt = 2, int nio = 5) {
  JackpotRound round;
  round.Start({.njp = njp});
  EXPECT_TRUE(round.ChooseType({.jpt = jpt, .nio = nio}));
  return round;
}

// Confirm returns the coin tapped last, 6 and not 4, and sends nothing itself; the same coin has
// to be tapped again to get Send. From then on taps are ignored until Picked or Refused reports
// back. Picked returns the turns left, 5 - 1 = 4.
TEST(JackpotRound, TheFirstCoinAsksOnceAndEachPickWaitsForItsAnswer) {
  JackpotRound round = Opened();
  EXPECT_EQ(round.TapCoin(4, true), RoundTap::Ask);
  EXPECT_EQ(round.TapCoin(6, true), RoundTap::Ask) << "a confirmation answered no asks again for the next coin";
  EXPECT_EQ(round.Confirm(), 6);
  EXPECT_EQ(round.TapCoin(6, true), RoundTap::Send);
  EXPECT_EQ(round.TapCoin(7, true), RoundTap::Ignored) << "a second tap before the answer sends nothing";
  EXPECT_EQ(round.Picked(), 4);
  EXPECT_EQ(round.TapCoin(7, true), RoundTap::Send);
  round.Refused();
  EXPECT_EQ(round.TapCoin(8, true), RoundTap::Send) << "a refusal frees the pick";
}

// An answer is matched against the coin that was sent. Picked forgets that coin, so a repeated
// answer cannot use up a second turn as long as the caller asks Answers first.
TEST(JackpotRound, OnlyTheAnswerOfThePickOutIsTaken) {
  JackpotRound round = Opened();
  round.TapCoin(2, true);
  round.Confirm();
  EXPECT_FALSE(round.Answers(2)) << "nothing is out before the request";
  round.TapCoin(2, true);
  EXPECT_FALSE(round.Answers(3));
  EXPECT_TRUE(round.Answers(2));
  round.Picked();
  EXPECT_FALSE(round.Answers(2)) << "a copy of the answer just taken";
}

TEST(JackpotRound, TheToastCountsTheTurnsDownAndThenSaysNoneAreLeft) {
  JackpotRound round = Opened(3, 1, 5);
  round.TapCoin(0, true);
  round.Confirm();
  std::vector<std::optional<int>> shown;
  for (int pick = 0; pick < 6; ++pick) shown.push_back(round.Picked());
  // Zero and no value are different: 0 comes with the last turn, and the empty result says that a
  // pick came after it.
  EXPECT_EQ(shown, (std::vector<std::optional<int>>{4, 3, 2, 1, 0, std::nullopt}));
}

// A round that was not started ignores taps, while one started with no turns says NoTurns, and
// does so even without a connection. Choosing a tier needs turns but no earlier choice; a coin
// needs both.
TEST(JackpotRound, WithoutTurnsOrConnectionOrRecordsTapsLeadNowhere) {
  JackpotRound none;
  EXPECT_EQ(none.TapTier(), RoundTap::Ignored);
  EXPECT_EQ(none.TapCoin(0, true), RoundTap::Ignored);
  none.Start({.njp = 0});
  EXPECT_EQ(none.TapTier(), RoundTap::NoTurns);
  EXPECT_EQ(none.TapCoin(0, false), RoundTap::NoTurns);

  JackpotRound unchosen;
  unchosen.Start({.njp = 2});
  EXPECT_EQ(unchosen.TapTier(), RoundTap::Send);
  EXPECT_EQ(unchosen.TapCoin(0, true), RoundTap::Ignored) << "no tier has been chosen yet";
  JackpotRound round = Opened();
  EXPECT_EQ(round.TapCoin(0, false), RoundTap::Offline);
  // Coins are numbered 0 to 11, so 12 and -1 are the nearest values outside.
  EXPECT_EQ(round.TapCoin(12, true), RoundTap::Ignored);
  EXPECT_EQ(round.TapCoin(-1, true), RoundTap::Ignored);
}

TEST(JackpotRound, ARoundOverTakesNoPicksUntilTheNextOneOpensOnItsOwnConfirmationAndTurns) {
  JackpotRound round = Opened(3, 1, 6);
  round.TapCoin(0, true);
  round.Confirm();
  round.TapCoin(0, true);
  round.Picked();
  EXPECT_TRUE(round.ChooseType({.jpt = 2, .nio = 5}));
  EXPECT_EQ(round.TurnsLeft(), 5) << "a tier chosen after the confirmation changes the tier, not the count";
  // Finish returns an optional: empty when the end cannot be read, otherwise whether the round was
  // won. Comparing with true checks both at once.
  EXPECT_EQ(round.Finish({.c = 500'000, .iwi = "true", .ars = {0, 1, 2}}), true);
  EXPECT_EQ(round.TapCoin(3, true), RoundTap::Ignored);

  // Start has to clear everything the last round left: its end, its confirmation, its turns and
  // its tier. A tier that stayed behind would let the next tap ask for a confirmation too early.
  round.Start({.njp = 2});
  EXPECT_FALSE(round.IsOver());
  EXPECT_FALSE(round.final());
  EXPECT_FALSE(round.IsConfirmed());
  EXPECT_EQ(round.TurnsLeft(), 0);
  EXPECT_EQ(round.TapCoin(3, true), RoundTap::Ignored) << "no tier of this round yet";
  EXPECT_TRUE(round.ChooseType({.jpt = 4, .nio = 3}));
  EXPECT_EQ(round.Tier(), JackpotTier::Grand);
  EXPECT_EQ(round.TapCoin(3, true), RoundTap::Ask) << "each round asks for its own confirmation";
  EXPECT_EQ(round.Confirm(), 3);
  EXPECT_EQ(round.TurnsLeft(), 3) << "and counts its own turns from it";
  EXPECT_EQ(round.TapCoin(3, true), RoundTap::Send);
}

// A refused record must leave the earlier one untouched: jpt 5 and 0 are no tiers, so Major and
// its 4 coins stay. An end with an unreadable iwi likewise leaves the round running. A negative
// nio does not refuse the record; just the count is raised to 0.
TEST(JackpotRound, ATierOrAnEndThatNamesNothingIsNotKept) {
  JackpotRound round = Opened(3, 3, 4);
  EXPECT_FALSE(round.ChooseType({.jpt = 5, .nio = 9}));
  EXPECT_FALSE(round.ChooseType({.jpt = 0, .nio = 9}));
  EXPECT_EQ(round.Tier(), JackpotTier::Major);
  EXPECT_EQ(round.chosen()->nio, 4);
  EXPECT_FALSE(round.Finish({.c = 10, .iwi = "maybe"}));
  EXPECT_FALSE(round.IsOver());
  EXPECT_TRUE(round.ChooseType({.jpt = 2, .nio = -3}));
  EXPECT_EQ(round.chosen()->nio, 0) << "a negative count of coins reads as none";
}

}  // namespace
}  // namespace ZUVI::XARN::JACKPOT
