#include <gtest/gtest.h>

#include "games/cards/bigtwo/big_two_play_rules.h"
#include "games/cards/kit/shedding_match.h"
#include "tests/cardrules/card_text.h"

namespace ZUVI::XARN::BigTwo {
namespace {

using CARD::Cards;
using CARD::Shed;
using CARDS::SheddingMatch;

constexpr std::int64_t kMe = 100;
const BigTwoPlayRules kRules;

SheddingMatch Dealt(const std::string& hand, int firstPn = 1) {
  SheddingMatch match(kRules, kMe);
  match.Deal({{.pn = 1, .uid = kMe, .seat = 1}, {.pn = 2, .uid = 200, .seat = 2}}, Shed(hand), firstPn);
  return match;
}

TEST(BigTwoDesk, TwoTouchesOfTheLeaderSelectTheStrongestHandThatHoldsThem) {
  SheddingMatch match = Dealt("3s 4s 5s 6s 7s 9d 9h");
  ASSERT_TRUE(match.leads());
  match.Toggle(Shed("4s")[0]);
  match.Toggle(Shed("3s")[0]);
  // The play goes out as the cards were chosen: the two touched first, then the rest of the straight.
  EXPECT_EQ(match.selection(), Shed("4s 3s 5s 6s 7s"));
  EXPECT_TRUE(match.CanPlay());
  // Four cards are no hand, so the play button goes.
  match.Toggle(Shed("7s")[0]);
  EXPECT_FALSE(match.CanPlay());
}

TEST(BigTwoDesk, AFollowerPlaysOnlyWhatBeatsTheTable) {
  SheddingMatch match = Dealt("4s Ks Kc Kd Ah", 2);
  match.Played(2, Shed("5s 5c"));
  match.StartTurn(1, false);
  ASSERT_TRUE(match.isPlayerTurn());
  EXPECT_TRUE(match.CanPass());
  match.Toggle(Shed("Kd")[0]);
  EXPECT_EQ(match.selection(), Shed("Kd Kc")) << "the first listed pair that holds the king, touched card first";
  EXPECT_TRUE(match.CanPlay());
  match.ClearSelection();
  match.Toggle(Shed("Ah")[0]);
  EXPECT_FALSE(match.CanPlay()) << "a single never answers a pair";

  const std::tuple<const char*, const char*, bool> cases[] = {
      {"7s 7h", "7c 7d", false}, {"7d 7h", "7s 7h", true}, {"3h 4h 5h 6h 7h", "2s", false}, {"2s", "Ah", true}};
  for (const auto& [play, last, beats] : cases) EXPECT_EQ(kRules.CanBeat(Shed(last), Shed(play)), beats) << play;
  EXPECT_FALSE(kRules.CanLead(Shed("3s 3c 3d 3h")));
  EXPECT_TRUE(kRules.CanLead(Shed("3s 3c 3d 3h 4s")));
}

TEST(BigTwoDesk, AHandTypeButtonSetsTheSelectionAsItIs) {
  // The leader's first two touches would complete the straight; a button's choice is taken as it stands, and
  // the completion is still there for the touches that follow.
  SheddingMatch match = Dealt("3s 4s 5s 6s 7s 9d 9h");
  match.Toggle(Shed("9d")[0]);
  match.Select(Shed("3s 4s"));
  EXPECT_EQ(match.selection(), Shed("3s 4s"));
  match.Select(Shed("9d 9h Kc 9d"));
  EXPECT_EQ(match.selection(), Shed("9d 9h")) << "a card not held, or given twice, is left out";
  match.Select({});
  match.Toggle(Shed("3s")[0]);
  match.Toggle(Shed("4s")[0]);
  EXPECT_EQ(match.selection().size(), 5u);
}

}  // namespace
}  // namespace ZUVI::XARN::BigTwo
