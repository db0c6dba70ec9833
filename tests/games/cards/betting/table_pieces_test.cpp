// The bet marks, the action badges and the five-place desk of a betting table, on a small table of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "games/cards/betting/action_badges.h"
#include "games/cards/betting/bet_marks.h"
#include "games/cards/betting/five_place_desk.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI::CARDS::BETTING {
namespace {

// Members are built in the order they are declared, so the packed content, the error log and the
// world all exist when the constructor body opens the content. They are destroyed in reverse, so
// the world goes before the content its nodes came from. Each test gets its own set, and nothing
// carries over between them.
class TablePieces : public testing::Test {
 protected:
  TablePieces() { OpenContent(content_.options.output); }

  // The new node hangs in the world's scene, so a later world.Run moves it along.
  Node& Make(std::string_view prefab) {
    return Service<Resources>().Get<Prefab>(std::string(prefab))->Instantiate(world.scene());
  }
  /// The card object that lies at the first slot of place 0: the one card the desk has put out.
  static Node& OnlyCardOut(FivePlaceDesk& desk) {
    // This returns the first active child in child order, so it names a definite card only while a
    // single one is out. Call it before a second card is laid.
    for (const auto& child : desk.node().At("Deck").children()) {
      if (child->active()) return *child;
    }
    // It returns a reference and has no null to give back; the exception fails the test instead.
    throw std::logic_error("no card out");
  }

  // The tests look nodes up by these names, so a renamed Place0, Slot0, Mark0, Badge0, _txt or
  // _mark breaks them. Places lie 100 apart and slots 20 apart: slot 3 of place 2 sits at x = 200
  // + 60 = 260 within the desk.
  PackedContent content_{{{"a/pieces.svg", R"(<svg>
      <repeat count="53"><symbol id="face_$i" size="20 28"><rect width="20" height="28" fill="#fff"/></symbol></repeat>
      <symbol id="back" size="20 28"><rect width="20" height="28" fill="#a22"/></symbol>
      <symbol id="rim" size="24 32"><rect width="24" height="32" fill="#ff0"/></symbol>
      <symbol id="chip_0" size="10 10"><rect width="10" height="10" fill="#0f0"/></symbol>
    </svg>)"},
                          {"a/pieces.xml", R"(<content>
      <prefab name="Card" as="image" picture="back" size="20 28">
        <image name="_mark" picture="rim" size="24 32" active="false"/>
      </prefab>
      <prefab name="Desk" script="FivePlaceDesk">
        <node name="Deck"/>
        <repeat count="5"><node name="Place$i" pos="${i * 100} 0">
          <repeat var="s" count="5"><node name="Slot$s" pos="${s * 20} 0"/></repeat>
        </node></repeat>
        <node name="Board" pos="0 200"><repeat var="s" count="5"><node name="Slot$s" pos="${s * 20} 0"/></repeat></node>
      </prefab>
      <prefab name="Bets" script="BetMarks">
        <node name="PotSpot"/>
        <panel name="Pot" size="40 20"><text name="_txt" size="fill"/></panel>
        <repeat count="5"><panel name="Mark$i" size="40 20" pos="${i * 50} 100"><text name="_txt" size="fill"/>
          <node name="ChipSpot"/></panel></repeat>
        <node name="Chips" script="ChipPool"><image name="_template" picture="chip_0" size="10" active="false"/></node>
      </prefab>
      <prefab name="Badges" script="ActionBadges">
        <repeat count="5"><image name="Badge$i" picture="back" size="40 20"><text name="_txt" size="fill"/></image></repeat>
      </prefab>
      <prefab name="Names"><node name="Name0"/><node name="Name1"/></prefab></content>)"}}};
  LoggedErrors errors;
  World world;
};

TEST_F(TablePieces, ABetSoundsByTheRoundTotalItBringsTheMarkToAndAChipToThePotByNothing) {
  BetMarks& bets = Make("Bets").Need<BetMarks>();
  std::vector<std::int64_t> heard;
  // Only place 0 is set up, and the sheet holds a single picture with this prefix, chip_0.
  bets.Setup(std::vector<int>{0}, "chip_", [&heard](std::int64_t amount) { heard.push_back(amount); });
  // A follow of 300 that brings the place's round to 600.
  bets.Bet(0, Vec3(0), 300, 600);
  world.Run(0.6f);
  EXPECT_EQ(TextAt(bets.node(), "Mark0/_txt").GetText(), "600");
  bets.SweepToPot(600);
  // The bet is heard as 600, the round total, not the 300 just added. The sweep is heard as 0
  // although it was given 600, and already within the call, as the world doesn't run in between.
  EXPECT_EQ(heard, (std::vector<std::int64_t>{600, 0}));
}

TEST_F(TablePieces, ABadgeHidesTheNameItLiesOnUntilItGoes) {
  Node& badges = Make("Badges");
  ActionBadges& shown = badges.Need<ActionBadges>();
  Node& names = Make("Names");
  Node& first = names.At("Name0");
  Node& second = names.At("Name1");
  // The name is hidden within the call, before the world takes a step.
  shown.Show(0, "Call", "back", &first);
  EXPECT_FALSE(first.active());
  EXPECT_TRUE(badges.At("Badge0").active());
  // The same place's badge on another name, as after the seats turned, gives the first one back.
  shown.Show(0, "Raise", "back", &second);
  EXPECT_TRUE(first.active());
  EXPECT_FALSE(second.active());
  shown.HideAfter(0, 1.5f);
  // 1.0 s is short of the 1.5 s delay; the next 0.6 s brings it to 1.6 s and past it.
  world.Run(1.0f);
  EXPECT_FALSE(second.active());
  world.Run(0.6f);
  EXPECT_TRUE(second.active());
  EXPECT_FALSE(badges.At("Badge0").active());
  // Badges cleared all at once give back what they lay on; one that lay on nothing changes nothing.
  shown.Show(1, "Fold", "back");
  // Place 1 was shown without a name and place 2 covers the first one, so the clearing below meets
  // both cases.
  shown.Show(2, "Check", "back", &first);
  shown.HideAll();
  EXPECT_TRUE(first.active());
  EXPECT_TRUE(second.active());
  EXPECT_FALSE(badges.At("Badge1").active());
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(TablePieces, RisenCardsComeDownToTheirSlotsAndLoseTheirRim) {
  FivePlaceDesk& desk = Make("Desk").Need<FivePlaceDesk>();
  desk.Setup({.faces = {.cardPrefab = "Card", .faces = "face_", .back = "back"}, .rise = 15, .rimRaised = true});
  desk.Lay(0, 0, 7);
  // Taken before the second card is laid, while the search can find only this one.
  Node& card = OnlyCardOut(desk);
  desk.Lay(0, 1, 9);
  const Vec3 slot = desk.node().At("Place0/Slot0").WorldPosition();
  // The card is at its slot without a step of the world. The heights below are measured from this
  // slot, so the test stops here if that fails.
  ASSERT_NEAR(card.WorldPosition().x, slot.x, 0.01f);

  desk.Raise(0, 0);
  world.Run(0.6f);
  EXPECT_TRUE(desk.IsRaised(0, 0));
  // The second card is there to show that raising one leaves its neighbour down.
  EXPECT_FALSE(desk.IsRaised(0, 1));
  EXPECT_NEAR(card.WorldPosition().y, slot.y + 15, 0.01f);
  EXPECT_TRUE(card.At("_mark").active());
  // Raised again while up, it stays where it is rather than climbing further.
  desk.Raise(0, 0);
  world.Run(0.6f);
  // A rise added to the current height would end at slot.y + 30.
  EXPECT_NEAR(card.WorldPosition().y, slot.y + 15, 0.01f);

  // Lower takes only the place, not a card.
  desk.Lower(0);
  world.Run(0.6f);
  EXPECT_FALSE(desk.IsRaised(0, 0));
  EXPECT_NEAR(card.WorldPosition().y, slot.y, 0.01f);
  EXPECT_FALSE(card.At("_mark").active());
  EXPECT_TRUE(errors.lines.empty());
}

}  // namespace
}  // namespace ZUVI::CARDS::BETTING
