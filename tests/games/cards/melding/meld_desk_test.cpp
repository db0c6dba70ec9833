// The meld desk's card moves, on a small table of its own: each kind of move takes its own time.
#include "games/cards/melding/meld_desk.h"

#include <gtest/gtest.h>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "tests/cardrules/card_text.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI::CARDS {
namespace {

/// No melds of its own: the test says what is eaten, laid and sent.
struct PlainRules : MeldRules {
  Combinations Contain(int, Cards&) const override { return {}; }
  Combinations LayDown(const Cards&) const override { return {}; }
};

/// The kit's desk with its own layout, as a game's scene names its own.
struct PlainDesk : MeldDesk {};
ZUVI_SCRIPT(PlainDesk)

int C(const std::string& card) { return CARD::Meld(card)[0]; }

class Desk : public testing::Test {
 protected:
  Desk() {
    OpenContent(content_.options.output);
    desk = &Service<Resources>().Get<Prefab>("Desk")->Instantiate(world.scene()).Need<MeldDesk>();
  }

  /// The own player is number 1 at place 0; player 2 sits at place 2.
  void Show(bool dealing = false) {
    desk->Show(match, [](int pn) { return pn == 1 ? 0 : 2; }, true, dealing);
  }
  Node& Card(int card) { return desk->node().At("Cards/Card" + std::to_string(card)); }

  PackedContent content_{{{"a/cards.svg", R"(<svg>
      <repeat count="52"><symbol id="card_$i" size="20 28"><rect width="20" height="28" fill="#fff"/></symbol></repeat>
      <symbol id="card_back" size="20 28"><rect width="20" height="28" fill="#a22"/></symbol>
    </svg>)"},
                          {"a/desk.xml", R"(<content>
      <prefab name="MeldCard" as="button" picture="card_back" size="20 28">
        <image name="_glow" picture="card_back" size="24 32"/><image name="_arrow" picture="card_back" size="8"/>
      </prefab>
      <prefab name="Desk" script="PlainDesk">
        <node name="Deck" pos="0 100"/><node name="Hand" pos="0 -200"/><node name="U"/>
        <repeat count="4" from="0"><node name="Place$i" pos="0 ${i}0">
          <node name="Played" pos="-100 0"/><node name="Melds" pos="100 0"/><node name="Backs"/><node name="Left"/>
        </node></repeat>
      </prefab></content>)"}}};
  LoggedErrors errors;
  World world;
  PlainRules rules;
  MeldMatch match{rules, 100};
  MeldDesk* desk = nullptr;
};

TEST_F(Desk, EachMoveTakesItsOwnTime) {
  match.Deal({{.pn = 1, .uid = 100}, {.pn = 2, .uid = 200}}, {C("9h"), C("5s"), C("6s"), C("Kc")});
  // The deal glides in half a second, a card after another.
  Show(true);
  world.Run(0.45);
  const Vec3 early = Card(C("Kc")).position();
  world.Run(0.2);
  const Vec3 landed = Card(C("Kc")).position();
  world.Run(1);
  const Vec3 king = Card(C("Kc")).position();
  EXPECT_NE(early, king);
  EXPECT_EQ(landed, king);

  // A touched card rises in a tenth of a second.
  match.FirstTurn(1);
  ASSERT_TRUE(match.Touch(C("Kc")));
  Show();
  world.Run(0.05);
  EXPECT_GT(Card(C("Kc")).position().y, king.y);
  world.Run(0.06);
  EXPECT_FLOAT_EQ(Card(C("Kc")).position().y, king.y + MeldDeskLayout{}.raised);

  // A discard flies three quarters of a second.
  match.TakeDiscard();
  match.Played(1, C("Kc"), 2);
  Show();
  world.Run(0.6);
  const Vec3 flying = Card(C("Kc")).position();
  world.Run(0.2);
  EXPECT_NE(Card(C("Kc")).position(), flying) << "still on its way at 0.6 s";
  world.Run(1);

  // Cards sent to a meld already on the table take two seconds.
  match.LaidDown(2, {{.id = 4, .cards = {C("2s"), C("3s"), C("4s")}}}, {{.cards = {C("5s"), C("6s")}, .meldId = 4}});
  Show();
  world.Run(1);
  match.Sent(1, {{.cards = {C("5s"), C("6s")}, .meldId = 4}});
  Show();
  world.Run(1.5);
  const Vec3 sending = Card(C("5s")).position();
  world.Run(0.4);
  EXPECT_NE(Card(C("5s")).position(), sending) << "still on its way at 1.5 s";
  world.Run(1);
  const Vec3 sent = Card(C("5s")).position();
  world.Run(1);
  EXPECT_EQ(Card(C("5s")).position(), sent);
}

}  // namespace
}  // namespace ZUVI::CARDS
