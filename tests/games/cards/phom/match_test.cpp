#include <gtest/gtest.h>

#include "games/cards/melding/meld_match.h"
#include "games/cards/phom/phom_meld_rules.h"
#include "tests/cardrules/card_text.h"

namespace ZUVI::XARN::Phom {
namespace {

using CARD::Cards;
using CARDS::Meld;
using CARDS::MeldMatch;
using CARDS::NextAction;

constexpr std::int64_t kMe = 100;
const PhomMeldRules kRules;

int C(const std::string& card) { return CARD::Meld(card)[0]; }

/// The own player is number 2, after the player who discards.
MeldMatch Dealt(const std::string& hand) {
  MeldMatch match(kRules, kMe);
  match.Deal({{.pn = 1, .uid = 200}, {.pn = 2, .uid = kMe}, {.pn = 3, .uid = 300}}, CARD::Meld(hand));
  return match;
}

/// Player 1 discards `card` and the own turn starts.
void Discarded(MeldMatch& match, const std::string& card) {
  match.Played(1, C(card), 2);
  match.Turn(1, 2, 1);
}

TEST(PhomMatch, TheHandStaysHighestFirst) {
  MeldMatch match(kRules, kMe);
  match.Deal({{.pn = 1, .uid = kMe}}, {9, 40, 22, 40, 77});
  EXPECT_EQ(match.hand(), (Cards{40, 22, 9}));
  match.FirstTurn(1);
  match.Turn(2, 1, 6);
  EXPECT_EQ(match.Drawn(1, 15, 2, 30), false);
  EXPECT_EQ(match.hand(), (Cards{40, 22, 15, 9}));
  EXPECT_EQ(match.status(), NextAction::DOWN_CARD);
}

TEST(PhomMatch, ADrawInTheLayDownRoundOffersTheLayDown) {
  MeldMatch match = Dealt("5s 5c 5d Kh");
  match.Turn(1, 2, 1);
  EXPECT_EQ(match.Drawn(2, C("2c"), 4, 10), false);
  EXPECT_TRUE(match.offersLayDown());
  EXPECT_TRUE(match.IsRaised(C("5d")));
  // With nothing to lay down the empty lay-down goes out at once.
  MeldMatch empty = Dealt("Ks 9d");
  empty.Turn(1, 2, 1);
  EXPECT_EQ(empty.Drawn(2, C("2c"), 4, 10), true);
}

TEST(PhomMatch, TheFirstPlayerDiscardsOneCardWithoutDrawing) {
  MeldMatch match = Dealt("Ks 2c 9d");
  match.FirstTurn(2);
  EXPECT_FALSE(match.offersDraw());
  EXPECT_TRUE(match.Touch(C("Ks")));
  EXPECT_TRUE(match.offersDiscard());
  match.Touch(C("2c"));
  EXPECT_FALSE(match.offersDiscard());
  match.Touch(C("2c"));
  EXPECT_EQ(match.TakeDiscard(), C("Ks"));
  EXPECT_FALSE(match.offersDiscard());
  // A refused discard may be chosen again.
  match.Refused();
  EXPECT_TRUE(match.offersDiscard());
  // Another player's turn: no card rises.
  match.Turn(2, 3, 1);
  EXPECT_FALSE(match.Touch(C("9d")));
}

TEST(PhomMatch, AFirstTurnThatCameLateChangesNothing) {
  // The first player discarded while the deal was still landing, and the own turn has started.
  MeldMatch match = Dealt("Ks 2c 9d");
  match.Played(1, C("Qs"), 2);
  match.Turn(1, 2, 1);
  EXPECT_FALSE(match.FirstTurn(1));
  EXPECT_TRUE(match.isOwnTurn());
  EXPECT_TRUE(match.offersDraw());
}

TEST(PhomMatch, TheEatOfferRaisesTheCardsOfEveryMeldThatTheDiscardMakes) {
  struct Case {
    std::string hand, discard;
    std::vector<std::string> lowered;  ///< Touched after the offer.
    bool eats;
  };
  const Case cases[] = {
      {"5h 6h Kc", "4h", {}, true},
      {"5h 6h Kc", "4h", {"6h"}, false},
      // The three sevens and the run 7-8-9: all four rise, and only one meld may be left raised.
      {"7s 7d 8h 9h", "7h", {}, false},
      {"7s 7d 8h 9h", "7h", {"8h", "9h"}, true},
      {"7s 7d 8h 9h", "7h", {"7s", "7d"}, true},
      {"9s 9c 9d", "9h", {}, false},
      {"9s 9c 9d", "9h", {"9s"}, true},
      {"2d 3d", "Ad", {}, true},
  };
  for (const Case& c : cases) {
    MeldMatch match = Dealt(c.hand);
    Discarded(match, c.discard);
    EXPECT_TRUE(match.eatOpen()) << c.hand;
    EXPECT_TRUE(match.offersDraw());
    for (const auto& card : c.lowered) EXPECT_TRUE(match.Touch(C(card)));
    EXPECT_EQ(match.offersEat(), c.eats) << c.hand << " eats " << c.discard;
  }
  // The Ace is low only: Queen, King and Ace make no run.
  MeldMatch match = Dealt("Qd Kd");
  Discarded(match, "Ad");
  EXPECT_FALSE(match.eatOpen());
}

TEST(PhomMatch, AnEatSendsTheHandCardsAndTakesTheDiscardIntoAMeld) {
  MeldMatch match = Dealt("5h 6h Kc");
  Discarded(match, "4h");
  EXPECT_EQ(match.eaterPn(), 2);
  EXPECT_EQ(match.TakeEat(), (Cards{19, 23}));
  EXPECT_FALSE(match.offersEat());
  match.Eaten(2, {.id = 7, .cards = {15, 19, 23}, .mainCard = 15}, 2);
  EXPECT_EQ(match.hand(), (Cards{C("Kc")}));
  EXPECT_TRUE(match.Player(1)->played.empty());
  ASSERT_EQ(match.Player(2)->eaten.size(), 1u);
  EXPECT_EQ(match.Player(2)->eaten[0].mainCard, 15);
  EXPECT_EQ(match.status(), NextAction::DOWN_CARD);
  // Another player's eat shows two backs and the eaten card.
  match.Played(2, C("Kc"), 3);
  match.Eaten(3, {.id = 8, .cards = {C("Kc"), C("Ks"), C("Kd")}, .mainCard = C("Kc")}, 2);
  EXPECT_EQ(match.Player(3)->eaten[0].cards, (Cards{CARDS::kHiddenCard, CARDS::kHiddenCard, C("Kc")}));
}

TEST(PhomMatch, TheLayDownMarksTheMeldsAndAsksWhenTwoShareACard) {
  // Nothing eaten and no meld: the empty lay-down goes out at once.
  MeldMatch empty = Dealt("Ks 2c 9d");
  EXPECT_TRUE(empty.Turn(1, 2, 4));
  EXPECT_FALSE(empty.offersLayDown());

  MeldMatch match = Dealt("5s 5c 5d 4d 6d Kh");
  EXPECT_FALSE(match.Turn(1, 2, 4));
  EXPECT_TRUE(match.offersLayDown());
  EXPECT_FALSE(match.IsRaised(C("Kh")));
  auto pressed = match.PressLayDown();
  ASSERT_TRUE(std::holds_alternative<CARDS::LayDownChoice>(pressed));
  const auto choice = std::get<CARDS::LayDownChoice>(pressed);
  EXPECT_EQ(choice.first, (Cards{18, 17, 16}));
  EXPECT_EQ(match.Choose(choice.second, choice.first), (Cards{14, 18, 22}));
}

TEST(PhomMatch, AnEatenMeldIsLaidDownEvenWithNothingToAdd) {
  MeldMatch match = Dealt("5h 6h Kc 2s");
  Discarded(match, "4h");
  match.TakeEat();
  match.Eaten(2, {.id = 7, .cards = {15, 19, 23}, .mainCard = 15}, 2);
  EXPECT_FALSE(match.Turn(3, 2, 4));
  EXPECT_TRUE(match.offersLayDown());
  EXPECT_EQ(std::get<Cards>(match.PressLayDown()), (Cards{15, 19, 23}));
  match.LaidDown(2, {{.id = 7, .cards = {15, 19, 23}, .mainCard = 15}}, {{.cards = {C("2s")}, .meldId = 9}});
  EXPECT_TRUE(match.Player(2)->eaten.empty());
  ASSERT_EQ(match.laid().size(), 1u);
  // The proposal of the server is what the send offers, whatever is raised.
  match.LaidDown(3, {{.id = 9, .cards = {C("As"), C("3s"), C("4s")}}}, {{.cards = {C("2s")}, .meldId = 9}});
  match.Turn(3, 2, 7);
  EXPECT_TRUE(match.offersSend());
  EXPECT_TRUE(match.IsRaised(C("2s")));
  match.Touch(C("2s"));
  ASSERT_EQ(match.sendable().size(), 1u);
  match.Sent(2, match.sendable());
  EXPECT_FALSE(match.offersSend());
  EXPECT_EQ(match.laid()[1].cards, (Cards{C("4s"), C("3s"), C("2s"), C("As")}));
  EXPECT_EQ(match.hand(), (Cards{C("Kc")}));
}

// A link that delivers a record again: the copy lays nothing twice and sends nothing.
TEST(PhomMatch, ADrawAnEatOrALayDownToldTwiceIsAppliedOnce) {
  MeldMatch empty = Dealt("Ks 9d");
  empty.Turn(1, 2, 1);
  EXPECT_EQ(empty.Drawn(2, C("2c"), 4, 10), true);
  EXPECT_EQ(empty.Drawn(2, C("2c"), 4, 10), std::nullopt);
  EXPECT_EQ(empty.hand(), (Cards{C("Ks"), C("9d"), C("2c")}));
  // Another player's draws are told apart by the deck, which each one shrinks.
  EXPECT_EQ(empty.Drawn(3, -1, 2, 9), false);
  EXPECT_EQ(empty.Drawn(3, -1, 2, 9), std::nullopt);
  EXPECT_EQ(empty.Drawn(3, -1, 2, 8), false);

  MeldMatch match = Dealt("5h 6h Kc 2s");
  Discarded(match, "4h");
  match.TakeEat();
  const Meld eaten{.id = 7, .cards = {15, 19, 23}, .mainCard = 15};
  EXPECT_TRUE(match.Eaten(2, eaten, 2));
  EXPECT_FALSE(match.Eaten(2, eaten, 2));
  ASSERT_EQ(match.Player(2)->eaten.size(), 1u);
  EXPECT_EQ(match.hand(), (Cards{C("Kc"), C("2s")}));
  // An eat of the same meld id by another player, or of another eaten card, is a new eat.
  match.Played(2, C("Kc"), 3);
  EXPECT_TRUE(match.Eaten(3, {.id = 8, .cards = {C("Kc"), C("Ks"), C("Kd")}, .mainCard = C("Kc")}, 2));
  EXPECT_FALSE(match.Eaten(3, {.id = 8, .cards = {C("Kc"), C("Ks"), C("Kd")}, .mainCard = C("Kc")}, 2));

  EXPECT_FALSE(match.HasLaidDown(2));
  match.LaidDown(2, {eaten}, {});
  EXPECT_TRUE(match.HasLaidDown(2));
  EXPECT_FALSE(match.HasLaidDown(3));
  // A resumed table knows who laid down by the melds that lie there, and a new deal forgets it.
  match.Restore(match.players(), match.laid(), match.hand(), -1, 0, 0, 20);
  EXPECT_TRUE(match.HasLaidDown(2));
  match.Deal(match.players(), {});
  EXPECT_FALSE(match.HasLaidDown(2));
}

TEST(PhomMatch, ASwapReplacesTheMeldsCardsAndSortsTheHand) {
  MeldMatch match = Dealt("9h 8h 7s 7d 2c");
  Discarded(match, "7h");
  match.Touch(C("8h"));
  match.Touch(C("9h"));
  match.TakeEat();
  match.Eaten(2, {.id = 5, .cards = {24, 26, 27}, .mainCard = 27}, 2);
  ASSERT_TRUE(match.swap());
  EXPECT_EQ(match.swap()->meldId, 5);
  EXPECT_EQ(std::ranges::count(match.swap()->proposal, 27), 1);
  // The meld to be ends with the eaten card.
  EXPECT_EQ(CARDS::SwapChoice(kRules, 27, {}, 2, {31, 35}), (Cards{31, 35, 27}));
  EXPECT_FALSE(CARDS::SwapChoice(kRules, 27, {26}, 1, {31, 35}));
  EXPECT_FALSE(CARDS::SwapChoice(kRules, 27, {24}, 1, {C("2c")}));
  // The lay-down that was offered before follows the hand as it now is.
  match.Turn(3, 2, 4);
  match.Swapped({.id = 5, .cards = {27, 31, 35}, .mainCard = 27}, {.id = 5, .cards = {24, 26, 27}, .mainCard = 27});
  EXPECT_EQ(match.Player(2)->eaten[0].cards, (Cards{27, 31, 35}));
  EXPECT_EQ(match.hand(), (Cards{26, 24, C("2c")}));
  EXPECT_TRUE(match.offersLayDown());
  EXPECT_FALSE(match.IsRaised(C("2c")));
}

TEST(PhomMatch, AResumedMatchKeepsTheEatenMeldsOfTheOwnPlayer) {
  MeldMatch match(kRules, kMe);
  std::vector<CARDS::MeldPlayer> players{
      {.pn = 1, .uid = 200, .played = {C("Kc")}},
      {.pn = 2, .uid = kMe, .eaten = {{.id = 5, .cards = {24, 26, 27}, .mainCard = 27, .ownerPn = 2}}}};
  match.Restore(std::move(players), {}, {35, 31, 3}, C("Kc"), 1, 2, 20);
  EXPECT_EQ(match.hand(), (Cards{35, 31, 3}));
  EXPECT_EQ(match.lastDiscard(), C("Kc"));
  EXPECT_EQ(match.eaterPn(), 2);
  // The swap is offered again, and the lay-down sends the eaten meld rather than nothing.
  EXPECT_TRUE(match.swap());
  EXPECT_FALSE(match.Turn(1, 2, 4));
  EXPECT_EQ(std::get<Cards>(match.PressLayDown()), (Cards{24, 26, 27, 31, 35}));
}

TEST(PhomMatch, AResumedSendOffersTheProposalsThatStillHold) {
  MeldMatch match = Dealt("2s 5d Kc 9h");
  const Meld run{.id = 9, .cards = {C("As"), C("3s"), C("4s")}, .ownerPn = 3};
  const Meld set{.id = 4, .cards = {C("5h"), C("5c"), C("5s")}, .ownerPn = 1};
  match.LaidDown(
      3, {run},
      {{.cards = {C("2s")}, .meldId = 9}, {.cards = {C("5d")}, .meldId = 4}, {.cards = {C("9h")}, .meldId = 6}});
  // The link drops; the resumed table holds both melds, the hand no longer the 5 of diamonds, and no meld 6.
  std::vector<CARDS::MeldPlayer> players{{.pn = 1, .uid = 200}, {.pn = 2, .uid = kMe}, {.pn = 3, .uid = 300}};
  match.Restore(std::move(players), {run, set}, CARD::Meld("2s Kc 9h"), -1, 0, 0, 12);
  match.Turn(3, 2, 7);
  ASSERT_TRUE(match.offersSend());
  ASSERT_EQ(match.sendable().size(), 1u);
  EXPECT_EQ(match.sendable()[0].cards, (Cards{C("2s")}));
  EXPECT_EQ(match.sendable()[0].meldId, 9);
  EXPECT_TRUE(match.IsRaised(C("2s")));
  // A match joined as a watcher has no hand, and so nothing to send.
  match.Restore({{.pn = 1, .uid = 200}, {.pn = 3, .uid = 300}}, {run}, {}, -1, 0, 0, 12);
  EXPECT_TRUE(match.sendable().empty());
}

TEST(PhomMatch, UClearsTheDiscardsAndTheEndClosesEveryOffer) {
  MeldMatch match = Dealt("5h 6h Kc");
  Discarded(match, "4h");
  match.OfferU();
  EXPECT_TRUE(match.offersU());
  match.DeclaredU({{0, 4, 8}, {13, 17, 21}});
  EXPECT_FALSE(match.offersU());
  EXPECT_TRUE(match.Player(1)->played.empty());
  EXPECT_EQ(match.uMelds().size(), 2u);
  match.End();
  EXPECT_FALSE(match.offersDraw());
  EXPECT_FALSE(match.eatOpen());
  EXPECT_FALSE(match.isPlaying());
}

}  // namespace
}  // namespace ZUVI::XARN::Phom
