#include <gtest/gtest.h>

#include "games/cards/kit/shedding_match.h"
#include "games/cards/varozi/var_ozi_play_rules.h"
#include "tests/cardrules/card_text.h"

namespace ZUVI::XARN::VAROZI {
namespace {

using CARD::Cards;
using CARD::Shed;
using CARDS::SheddingMatch;

constexpr std::int64_t kMe = 100;
const VarOziCardLogicManager kRules;

/// The own hand, and whose turn it is over what lies on the table (empty: the turn leads).
SheddingMatch Dealt(const std::string& hand, int turnPn = 1, const std::string& table = "") {
  SheddingMatch match(kRules, kMe);
  match.Deal({{.pn = 1, .uid = kMe, .seat = 1}, {.pn = 2, .uid = 200, .seat = 2}}, Shed(hand), 0, 10);
  if (!table.empty()) match.Played(2, Shed(table));
  match.StartTurn(turnPn, table.empty());
  return match;
}

Cards Touched(SheddingMatch& match, const std::string& cards) {
  for (const int card : Shed(cards)) match.Toggle(card);
  Cards selection = match.selection();
  std::ranges::sort(selection);
  return selection;
}

TEST(VarOziPlayCheck, AnswersOnlyWithTheSameKindHigherOrAChop) {
  struct Case {
    const char* table;
    const char* selection;
    bool passes;
  };
  const Case cases[] = {
      {"", "5s", true},
      {"", "5s 6s", false},
      {"7s", "7h", false},
      {"7s", "2c", true},
      {"2s", "9s 9c 9d 9h", true},
      {"2s", "2h", false},
      {"5s 5c", "6s 6d", true},
      {"2s 2c", "2d 2h", false},
      {"2s 2c", "5s 5c 5d 5h 9s 9c 9d 9h", true},
      {"3s 4s 5s", "4c 5c 6c", true},
      {"3s 4s 5s", "4c 5c 6c 7c", false},
      {"As 2s 3s", "2c 3c 4c", true},
      {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs", "4c 5c 6c 7c 8c 9c Tc Jc Qc Kc", false},
      {"2s 2c 2d", "Ks Kc Kd", false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(kRules.CanBeat(Shed(test.table), Shed(test.selection)) && !Shed(test.table).empty() ||
                  Shed(test.table).empty() && kRules.CanLead(Shed(test.selection)),
              test.passes)
        << test.table << " / " << test.selection;
  }
}

TEST(VarOziAutoSelection, LeadingSearchesOnlyTheStrongestKindTheHandHolds) {
  // Four 5s: only fours of a kind are searched, so the 9 and 10 complete nothing.
  SheddingMatch fours = Dealt("5s 5c 5d 5h 8s 9s Ts Js Qs 3c");
  EXPECT_EQ(Touched(fours, "9s Ts"), Shed("9s Ts"));
  // No four of a kind: the five-card runs are searched, and 10-J lies in none.
  SheddingMatch runs = Dealt("3s 4c 5d 6h 7s Tc Jd Qh 9s 9c");
  EXPECT_EQ(Touched(runs, "3s 4c"), Shed("3s 4c 5d 6h 7s"));
  // One touch never completes a lead.
  SheddingMatch one = Dealt("3s 3c 3d 6h 7s Tc Jd Qh 9s 9c");
  EXPECT_EQ(Touched(one, "3s"), Shed("3s"));
}

TEST(VarOziAutoSelection, FollowingCompletesFromEnoughCardsAndOffTheOwnTurnToo) {
  // A single 2 on the table: a touched card of a four of a kind raises all four.
  SheddingMatch chop = Dealt("8s 8c 8d 8h 3s 4c 5d 6h 7s Tc", 1, "2s");
  EXPECT_EQ(Touched(chop, "8d"), Shed("8s 8c 8d 8h"));
  EXPECT_TRUE(chop.CanPlay());
  // A run of three on the table: the first touch adds nothing, the second completes a higher run.
  SheddingMatch run = Dealt("5c 6d 7h 9s Tc Jd Qh Ks Ac 3d", 1, "4s 5s 6s");
  EXPECT_EQ(Touched(run, "6d"), Shed("6d"));
  EXPECT_EQ(Touched(run, "7h"), Shed("5c 6d 7h"));
  // The first touch completes a pair of 5s; a third 5 raised is more than lie on the table, and adds nothing.
  SheddingMatch many = Dealt("5c 5d 5h 9s Tc Jd Qh Ks Ac 3d", 1, "4s 4c");
  EXPECT_EQ(Touched(many, "5c"), Shed("5c 5h"));
  EXPECT_EQ(Touched(many, "5d"), Shed("5c 5d 5h"));
  // While another player is to move the touch completes as well, and the play waits for the own turn.
  SheddingMatch waiting = Dealt("8s 8c 9d 3h 4s 5c 6d 7h Tc Jd", 2, "7s 7c");
  EXPECT_EQ(Touched(waiting, "8s"), Shed("8s 8c"));
  EXPECT_FALSE(waiting.CanPlay());
}

TEST(VarOziDisplayOrder, RunsThroughTheTwoStartWithItsLowEnd) {
  struct Case {
    const char* cards;
    const char* shown;
  };
  const Case cases[] = {
      {"Qs Ks As", "Qs Ks As"}, {"3s As 2s", "As 2s 3s"}, {"4s 2s 3s", "2s 3s 4s"}, {"5c 5s", "5s 5c"}};
  for (const Case& test : cases) {
    Cards cards = Shed(test.cards);
    kRules.DisplayOrder(cards);
    EXPECT_EQ(cards, Shed(test.shown)) << test.cards;
  }
}

}  // namespace
}  // namespace ZUVI::XARN::VAROZI
