// The shedding desk's card objects, on a small table of its own.
#include "games/cards/kit/shedding_desk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI::CARDS {
namespace {

/// The kit's desk with a layout of the test's choosing, as a game's scene names its own.
struct PlainDesk : SheddingDesk {
  static inline SheddingDeskLayout layout{};
  SheddingDeskLayout Layout() const override { return layout; }
};
ZUVI_SCRIPT(PlainDesk)

class Desk : public testing::Test {
 protected:
  Desk() { OpenContent(content_.options.output); }

  void Make(SheddingDeskLayout layout = {}) {
    PlainDesk::layout = layout;
    desk = &Service<Resources>().Get<Prefab>("Desk")->Instantiate(world.scene()).Need<SheddingDesk>();
  }

  std::vector<Node*> CardsAt(std::string_view place) {
    std::vector<Node*> cards;
    for (const auto& child : desk->node().At(place).children()) {
      if (child->active() && child->name() != "Count") cards.push_back(child.get());
    }
    return cards;
  }

  PackedContent content_{{{"a/cards.svg", R"(<svg>
      <repeat count="52"><symbol id="card_$i" size="20 28"><rect width="20" height="28" fill="#fff"/></symbol></repeat>
      <symbol id="card_back" size="20 28"><rect width="20" height="28" fill="#a22"/></symbol>
      <symbol id="card_glow" size="24 32"><rect width="24" height="32" fill="#ff0"/></symbol>
    </svg>)"},
                          {"a/desk.xml", R"(<content>
      <prefab name="PlayingCard" as="image" picture="card_back" size="20 28">
        <image name="_glow" picture="card_glow" size="24 32"/>
      </prefab>
      <prefab name="Desk" script="PlainDesk">
        <node name="Deck"/><node name="Played"/>
        <node name="Hand"><text name="Count"/></node>
        <repeat count="3" from="1"><node name="Place$i"><text name="Count"/></node></repeat>
      </prefab></content>)"}}};
  LoggedErrors errors;
  World world;
  SheddingDesk* desk = nullptr;
};

TEST_F(Desk, APlayerWhoLeavesKeepsHisCardsInPlaceGreyed) {
  Make();
  desk->LayHands({{0, 3}, {1, 5}, {2, 4}}, {4, 9, 30}, true);
  ASSERT_EQ(CardsAt("Place1").size(), 5u);
  desk->UserFoldCard(1);
  const std::vector<Node*> folded = CardsAt("Place1");
  ASSERT_EQ(folded.size(), 5u);
  for (Node* card : folded) EXPECT_LT(card->Need<Visual>().color().r, 0.6f) << card->name();
  for (Node* card : CardsAt("Place2")) EXPECT_EQ(card->Need<Visual>().color(), kWhite);

  // The next deal takes every card object back, in its own colours.
  desk->CollectCards();
  desk->LayHands({{1, 5}}, {}, false);
  for (Node* card : CardsAt("Place1")) EXPECT_EQ(card->Need<Visual>().color(), kWhite);
}

TEST_F(Desk, AtTheEndEveryHandGivesWayToTheRowsOfCardsLeft) {
  Make();
  desk->LayHands({{0, 3}, {1, 5}, {2, 4}}, {4, 9, 30}, true);
  desk->HideHands();
  for (std::string_view place : {"Hand", "Place1", "Place2"}) EXPECT_TRUE(CardsAt(place).empty()) << place;

  // One row after the other, the own one too; a later row leaves the earlier ones where they are.
  desk->ShowCardsLeft(0, {30, 4});
  desk->ShowCardsLeft(1, {7});
  desk->HideHands();
  desk->ShowCardsLeft(2, {11, 12});
  EXPECT_EQ(CardsAt("Hand").size(), 2u);
  EXPECT_EQ(CardsAt("Place1").size(), 1u);
  EXPECT_EQ(CardsAt("Place2").size(), 2u);

  // The next deal takes them all back.
  desk->CollectCards();
  for (std::string_view place : {"Hand", "Place1", "Place2"}) EXPECT_TRUE(CardsAt(place).empty()) << place;
}

TEST_F(Desk, ThePlayBeforeIsScatteredDimmedOrGreyedAsTheGameLaysIt) {
  using Before = SheddingDeskLayout::PlayBefore;
  constexpr Color kDimmed{0.8f, 0.8f, 0.8f, 1};
  constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    Before before;
    bool moved;
    Color color;
  } cases[] = {
      {Before::Scattered, true, kGrey},
      {Before::DimmedInPlace, false, kDimmed},
      {Before::GreyHeap, false, kGrey},
  };
  for (const Case& c : cases) {
    world.scene().DestroyChildren();
    world.Step();
    Make({.playBefore = c.before});
    desk->LayHands({{1, 5}, {2, 5}}, {}, false);
    desk->PlayCard(1, {8, 9}, 3);
    world.Run(1);
    Node& first = desk->node().At("Played/Play1_0");
    Node& second = desk->node().At("Played/Play1_1");
    const Vec3 landed = first.position();
    desk->PlayCard(2, {20, 21}, 3);
    world.Run(1);
    ASSERT_TRUE(desk->node().Find("Played/OldPlay1_0")) << static_cast<int>(c.before);
    EXPECT_EQ(first.position() != landed, c.moved) << static_cast<int>(c.before);
    EXPECT_EQ(first.opacity(), 1) << static_cast<int>(c.before);
    EXPECT_EQ(first.Need<Visual>().color(), c.color) << static_cast<int>(c.before);
    if (c.before == Before::Scattered) {
      // Put aside, left of the middle, within the layout's place for it.
      const SheddingDeskLayout aside;
      for (const Node* card : {&first, &second}) {
        EXPECT_GE(card->position().x, aside.asideFrom.x);
        EXPECT_LE(card->position().x, aside.asideTo.x);
        EXPECT_GE(card->position().y, aside.asideFrom.y);
        EXPECT_LE(card->position().y, aside.asideTo.y);
      }
    }
    Node& later = desk->node().At("Played/Play2_0");
    EXPECT_EQ(later.Need<Visual>().color(), kWhite);
    // The later play is drawn over the one before.
    EXPECT_LT(second.SiblingIndex(), later.SiblingIndex());
  }
}

TEST_F(Desk, APlayStartsAtTheSlotOfItsSize) {
  // Five slots from -120, 60 apart: a single in the middle, a pair and a three from the second, five on all.
  static constexpr int kFirstSlot[] = {-1, 2, 1, 1, -1, 0};
  struct Case {
    CARD::Cards play;
    float first;
  } cases[] = {{{30}, 0}, {{30, 31}, -60}, {{30, 31, 32}, -60}, {{4, 9, 13, 18, 22}, -120}, {{1, 2, 3, 5}, -120}};
  for (const Case& c : cases) {
    world.scene().DestroyChildren();
    world.Step();
    Make({.playedFirst = {-120, 0, 0},
          .playedSpacing = 60,
          .firstSlotBySize = kFirstSlot,
          .playedLift = 10,
          .playedTurnFrom = -3,
          .playedTurnTo = 2});
    desk->LayHands({{1, 13}}, {}, false);
    desk->PlayCard(1, c.play, 13 - static_cast<int>(c.play.size()));
    world.Run(1);
    for (std::size_t i = 0; i < c.play.size(); ++i) {
      const Node& card = desk->node().At("Played/Play1_" + std::to_string(i));
      EXPECT_FLOAT_EQ(card.position().x, c.first + 60 * static_cast<float>(i)) << c.play.size();
      EXPECT_LE(std::abs(card.position().y), 10) << c.play.size();
      const float angle = card.angle() > 180 ? card.angle() - 360 : card.angle();
      EXPECT_GE(angle, -3);
      EXPECT_LE(angle, 2);
      EXPECT_NEAR(angle, std::round(angle), 1e-3);
    }
  }

  // The play that a resumed session finds lies on its slots at once, upright, at its resting size.
  world.scene().DestroyChildren();
  world.Step();
  Make({.playedFirst = {-120, 0, 0}, .playedSpacing = 60, .firstSlotBySize = kFirstSlot, .playedLift = 10});
  desk->LayTable({31, 30});
  const Node& found = desk->node().At("Played/Play1_1");
  EXPECT_EQ(found.position(), Vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(found.scale().x, 0.7f);
  EXPECT_EQ(found.Need<Image>().GetPicture().name(), "a/card_31");

  // A game that names no slots lays a play from its first slot, or centred on it.
  for (const bool centred : {false, true}) {
    world.scene().DestroyChildren();
    world.Step();
    Make({.playedFirst = {-90, 15, 0}, .playedSpacing = 50, .playedCentred = centred});
    desk->LayHands({{1, 13}}, {}, false);
    desk->PlayCard(1, {30, 31}, 11);
    world.Run(1);
    const Node& card = desk->node().At("Played/Play1_0");
    EXPECT_EQ(card.position(), Vec3(centred ? -115 : -90, 15, 0));
    EXPECT_NEAR(std::remainder(card.angle(), 360.0f), 0, 1e-4);
  }
}

TEST_F(Desk, AfterTheOwnPlayTheHandClosesUpLateAndTakesNoTouchMeanwhile) {
  Make({.closeUpAfter = 0.25f, .closeUpBlocked = 0.5f});
  const CARD::Cards hand = {0, 5, 9, 13, 17};
  desk->LayHands({{0, 5}, {1, 5}}, hand, true);
  desk->SetInteractable(true);
  const float lastAt = desk->node().At("Hand/Card4").position().x;
  desk->PlayCard(0, {0, 5}, 3);
  desk->ShowHand({9, 13, 17}, {});
  // The rest keeps its gaps for a moment, and the hand takes no touch.
  Node& hand0 = desk->node().At("Hand");
  EXPECT_FALSE(IsTouchable(hand0));
  world.Run(0.1);
  EXPECT_FLOAT_EQ(desk->node().At("Hand/Card2").position().x, lastAt);
  // A new round clears the selection meanwhile: what the hand closes up to is the last showing.
  desk->SetInteractable(true);
  EXPECT_FALSE(IsTouchable(hand0));
  desk->ShowHand({9, 13, 17}, {13});
  world.Run(0.25);
  EXPECT_FLOAT_EQ(desk->node().At("Hand/Card2").position().x, 64);
  EXPECT_GT(desk->node().At("Hand/Card1").position().y, 0);
  EXPECT_FALSE(IsTouchable(hand0));
  world.Run(0.5);
  EXPECT_TRUE(IsTouchable(hand0));

  // Without the wait the hand closes up at once.
  world.scene().DestroyChildren();
  world.Step();
  Make();
  desk->LayHands({{0, 5}}, hand, true);
  desk->SetInteractable(true);
  desk->PlayCard(0, {0, 5}, 3);
  desk->ShowHand({9, 13, 17}, {});
  EXPECT_FLOAT_EQ(desk->node().At("Hand/Card2").position().x, 64);
  EXPECT_TRUE(IsTouchable(desk->node().At("Hand")));
}

// A touched card glides up in its slot, and down again; a hand laid anew puts its cards in place at once.
TEST_F(Desk, ATouchedCardGlidesUpAndDown) {
  Make({.selectedRise = 30, .selectSeconds = 0.5f});
  desk->LayHands({{0, 3}}, {9, 13, 17}, true);
  Node& card = desk->node().At("Hand/Card1");
  const float x = card.position().x;
  desk->ShowHand({9, 13, 17}, {13});
  world.Run(0.24);
  EXPECT_GT(card.position().y, 1);
  EXPECT_LT(card.position().y, 29);
  world.Run(0.3);
  EXPECT_FLOAT_EQ(card.position().y, 30);
  EXPECT_FLOAT_EQ(card.position().x, x);
  desk->ShowHand({9, 13, 17}, {});
  world.Run(0.24);
  EXPECT_GT(card.position().y, 1);
  world.Run(0.3);
  EXPECT_FLOAT_EQ(card.position().y, 0);
  // Two cards left: each lies in its new slot at once.
  desk->ShowHand({9, 17}, {17});
  EXPECT_FLOAT_EQ(desk->node().At("Hand/Card1").position().y, 30);
}

TEST_F(Desk, AnOwnCardOfTheDealTurnsEdgeOnAsItLandsAndComesRoundFaceUp) {
  Make({.cardsPerHand = 2, .dealSeconds = 0.5f, .dealStep = 0.04f, .faceTurnSeconds = 0.25f});
  int ended = 0;
  desk->SendCards({0, 1}, {9, 13}, true, [&] { ++ended; });
  Node& card = desk->node().At("Hand/Card0");
  const auto face = [&] { return card.Need<Image>().GetPicture().name(); };
  world.Run(0.62);  // landed, turning away
  EXPECT_EQ(face(), "a/card_back");
  EXPECT_GT(std::abs(card.euler().y), 20);
  world.Run(0.2);  // coming round with its face
  EXPECT_EQ(face(), "a/card_9");
  EXPECT_GT(std::abs(card.euler().y), 5);
  EXPECT_EQ(ended, 0) << "the hand is sorted once its cards are face up";
  world.Run(1);
  EXPECT_NEAR(card.euler().y, 0, 0.01);
  EXPECT_EQ(ended, 1);
}

TEST_F(Desk, ADealStoppedOnItsWayEndsNothingAndTurnsNoBackFaceUp) {
  Make({.cardsPerHand = 13});
  const CARD::Cards own = {0, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49};
  int ended = 0;
  // Taken back half way (the table left, a resume): the cards are dealt again as the backs of a hand in progress.
  desk->SendCards({0, 1, 2, 3}, own, true, [&] { ++ended; });
  world.Run(0.5);
  desk->CollectCards();
  desk->LayHands({{1, 13}, {2, 13}, {3, 13}}, {}, false);
  world.Run(5);
  EXPECT_EQ(ended, 0);
  for (std::string_view place : {"Place1", "Place2", "Place3"}) {
    for (Node* card : CardsAt(place)) EXPECT_EQ(card->Need<Image>().GetPicture().name(), "a/card_back") << place;
  }

  // The match over while the cards fly: they land, the own ones face up, and the deal's end does not run.
  desk->SendCards({0, 1}, own, true, [&] { ++ended; });
  world.Run(0.2);
  desk->EndDeal();
  world.Run(5);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(desk->node().At("Hand/Card0").Need<Image>().GetPicture().name(), "a/card_0");
  desk->SendCards({0, 1}, own, true, [&] { ++ended; });
  world.Run(5);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace ZUVI::CARDS
