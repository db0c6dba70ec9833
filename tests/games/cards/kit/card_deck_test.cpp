// The pooled deck of a table: who gets which card at a deal, and the same at once for a table rebuilt.
#include "games/cards/kit/card_deck.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI::CARDS {
namespace {

class Deck : public testing::Test {
 protected:
  Deck() {
    OpenContent(content_.options.output);
    deck = &world.scene().AddChild("Deck").Add<CardDeck>();
    deck->Setup("Card", 52, 4, [](int place, int k) {
      return CardDeck::Spot{.position = Vec3(100.0f * place, 10.0f * k, 0), .scale = 0.5f};
    });
  }

  /// Which card went to which place, by the cards' names.
  std::vector<std::vector<std::string>> Names() const {
    std::vector<std::vector<std::string>> names(4);
    for (int place = 0; place < 4; ++place) {
      for (const Node* card : deck->CardsAt(place)) names[place].push_back(card->name());
    }
    return names;
  }

  PackedContent content_{{{"a/cards.svg", R"(<svg>
      <symbol id="card_back" size="20 28"><rect width="20" height="28" fill="#a22"/></symbol></svg>)"},
                          {"a/deck.xml", R"(<content>
      <prefab name="Card" as="image" picture="card_back" size="20 28"/></content>)"}}};
  LoggedErrors errors;
  World world;
  CardDeck* deck = nullptr;
};

TEST_F(Deck, ADealGoesRoundThePlacesThatPlayAndARebuildGivesTheSameHands) {
  deck->Start(deck->Deal({0, 2}, 13, 0.5f));
  EXPECT_TRUE(deck->dealing());
  world.Run(2);
  EXPECT_FALSE(deck->dealing());
  const auto dealt = Names();
  ASSERT_EQ(dealt[0].size(), 13u);
  ASSERT_EQ(dealt[2].size(), 13u);
  EXPECT_TRUE(dealt[1].empty());
  EXPECT_EQ(dealt[0][0], "Card0");
  EXPECT_EQ(dealt[2][0], "Card1");
  EXPECT_EQ(dealt[0][1], "Card2");
  // Each card landed where its place keeps it; the 26 not dealt stay hidden.
  EXPECT_EQ(deck->CardsAt(2)[3]->position(), Vec3(200, 30, 0));
  int shown = 0;
  for (const Ref<Node>& card : deck->node().ChildList()) shown += card->active() ? 1 : 0;
  EXPECT_EQ(shown, 26);

  deck->LayAtOnce({0, 2}, 13);
  EXPECT_EQ(Names(), dealt);
  // The seats turned: place 0's hand now lies at place 3.
  const int to[] = {3, 1, 0, 2};
  deck->Follow(to);
  EXPECT_EQ(Names()[3], dealt[0]);
  EXPECT_EQ(Names()[0], dealt[2]);
  deck->Collect();
  EXPECT_TRUE(deck->CardsAt(3).empty());
}

}  // namespace
}  // namespace ZUVI::CARDS
