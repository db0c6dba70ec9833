// The shedding desk's card objects, on a small table of its own.
#include "games/cards/kit/shedding_desk.h"

#include <gtest/gtest.h>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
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

TEST_F(Desk, ThePlayBeforeIsScatteredDimmedOrGreyedAsTheGameLaysIt) {
  using Before = SheddingDeskLayout::PlayBefore;
  struct Case {
    Before before;
    bool moved, faded, greyed;
  } cases[] = {
      {Before::Scattered, true, false, false},
      {Before::DimmedInPlace, false, true, false},
      {Before::GreyHeap, false, false, true},
  };
  for (const Case& c : cases) {
    world.scene().DestroyChildren();
    world.Step();
    Make({.playBefore = c.before});
    desk->LayHands({{1, 5}, {2, 5}}, {}, false);
    desk->PlayCard(1, {8, 9}, 3);
    world.Run(1);
    Node& first = desk->node().At("Played/Play1_0");
    const Vec3 landed = first.position();
    desk->PlayCard(2, {20, 21}, 3);
    world.Run(1);
    ASSERT_TRUE(desk->node().Find("Played/OldPlay1_0")) << static_cast<int>(c.before);
    EXPECT_EQ(first.position() != landed, c.moved) << static_cast<int>(c.before);
    EXPECT_EQ(first.opacity() < 0.9f, c.faded) << static_cast<int>(c.before);
    EXPECT_EQ(first.Need<Visual>().color() != kWhite, c.greyed) << static_cast<int>(c.before);
    EXPECT_EQ(desk->node().At("Played/Play2_1").Need<Visual>().color(), kWhite);
  }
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
