// The card flip in the CC2D room: the faces' rewards, the slots that each answer fills, the automatic picks after the
// countdown, and the end that pays the seat.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "fish/bonus/bonus_light_switch.h"
#include "fish/bonus/lat_hinh.h"
#include "fish/room/game_table_ui.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

// Each test deals server messages through the room's sink, advances the world's clock by hand and
// reads the panel's state or its label texts. Begin returns 0.6 s into the round, so every wait
// after it counts from there. Answer plays the server's reply to a pick, not the tap itself, and a
// result of 1 ends the round.
constexpr std::int32_t kMe = 811;

struct CardFlip : CCRoom {
  CardFlip() : CCRoom(kMe) {}
  LatHinhManager& panel() { return *world.FindComponent<LatHinhManager>(); }
  // A path without a Text gives "(none)", so a wrong path cannot pass for the empty label that the
  // countdown shows at first.
  std::string Label(const std::string& path) {
    const Ref<Text> text = panel().node().Find<Text>(path);
    return text ? text->GetText() : "(none)";
  }
  void Begin(std::int32_t point, const char* multipliers) {
    CMD_S_BonusGameBegin begin{.UserID = kMe, .Type = 1, .BonusID = 5, .Point = point};
    begin.ArrayMulti = multipliers;
    sink().dealBonusGameBegin(begin);
    world.Run(0.6);
  }
  // FishScore is the same whatever the score, so a seat that shows 77'000 after a win of 300 has
  // taken the server's balance and not added the win itself.
  void Answer(int card, int value, int result = 0, std::int64_t score = 0) {
    sink().dealMiniGameOpenImageResult(
        {.UserID = kMe, .ItemID = card, .ItemValue = value, .Result = result, .Score = score, .FishScore = 77'000});
  }
};

TEST_F(CardFlip, TheFacesPayTheirMultipleOfThePointWhateverItsSize) {
  Begin(40, "2,3,5,8,10");
  EXPECT_EQ(panel().multiplier(4), 10);
  EXPECT_EQ(panel().reward(0), 80);
  EXPECT_EQ(panel().reward(4), 400);
  // Face 2 held 5 in the round before, so reading 1 here also shows that a new round resets the
  // faces its list leaves out.
  Begin(40, "2,3");
  EXPECT_EQ(panel().multiplier(2), 1) << "a face not given pays its point once";
  EXPECT_EQ(panel().reward(2), 40);
  Begin(2'000'000'000, "2,x,5");
  EXPECT_EQ(panel().multiplier(1), 1) << "an entry that is no number leaves its face at 1";
  EXPECT_EQ(panel().multiplier(2), 5);
  Begin(40, "0,-3,7,8,9,4");
  EXPECT_EQ(Label("Board/Faces/Face0/Multi"), "X 0") << "a multiplier stands as the server gives it";
  EXPECT_EQ(Label("Board/Faces/Face1/Multi"), "X -3");
  EXPECT_EQ(panel().reward(1), -120);
  EXPECT_EQ(panel().multiplier(4), 9) << "past the fifth nothing is read";
  Begin(2'000'000'000, "10");
  EXPECT_EQ(panel().reward(0), 20'000'000'000) << "in 64 bits";
  EXPECT_EQ(Label("Board/Faces/Face0/Reward"), "20000000000") << "plainly, with no thousands marks";
}

TEST_F(CardFlip, TheBoardsLightsStepOnceEveryThirtyFramesAndGoRound) {
  Begin(40, "2,3,5,8,10");
  const Ref<BonusGameLightSwitch> lights = panel().node().Find("Board/Lights")->Get<BonusGameLightSwitch>();
  ASSERT_TRUE(lights);
  // In step with the lights: the frame that has just moved them.
  const int first = lights->currentSpriteIndex();
  while (lights->currentSpriteIndex() == first) world.Step();
  const int before = lights->currentSpriteIndex();
  for (int frame = 0; frame < 3 * BonusGameLightSwitch::kFramesAStep; ++frame) world.Step();
  EXPECT_EQ(lights->currentSpriteIndex(), before + 3);
  // Counted from a frame that moved the lights, three full steps give three moves, and one frame
  // less than a step must not give a fourth.
  for (int frame = 0; frame < BonusGameLightSwitch::kFramesAStep - 1; ++frame) world.Step();
  EXPECT_EQ(lights->currentSpriteIndex(), before + 3) << "not a frame early";
}

TEST_F(CardFlip, EachAnswerFillsItsFacesNextSlotAndBadAnswersChangeNothing) {
  Begin(100, "2,3,5,8,10");
  // A value counts faces from 1, so 3 fills face 2. Value 9 names no face and card 20 is no card:
  // the count stays at 2.
  Answer(0, 3);
  Answer(1, 3);
  Answer(2, 9);
  Answer(20, 3);
  EXPECT_EQ(panel().filled(2), 2);
  Answer(3, 3);
  Answer(4, 3);
  EXPECT_EQ(panel().filled(2), 3) << "three slots a face";
  EXPECT_EQ(panel().NextAutoPick(), 2) << "the lowest card without a good answer";
}

TEST_F(CardFlip, TheCountdownShowsItsFullTimeASecondInAndPicksASecondAfterTheLast) {
  Begin(100, "2,3,5,8,10");  // 0.6 s in
  EXPECT_EQ(Label("Board/Countdown"), "");
  // This is 1.1 s in. The label shows 31 less the whole seconds gone: 30 at 1.1 s, 1 at 30.6 s and
  // 0 at 31.6 s, when the automatic picks take over.
  world.Run(0.5);
  EXPECT_EQ(Label("Board/Countdown"), "30s");
  world.Run(29.5);
  EXPECT_EQ(Label("Board/Countdown"), "1s");
  EXPECT_FALSE(panel().autoOpen()) << "30 s after the start the player may still pick";
  world.Run(1);
  EXPECT_EQ(Label("Board/Countdown"), "0s");
  EXPECT_TRUE(panel().autoOpen());
}

TEST_F(CardFlip, TheCountdownHandsThePicksOverAndTheEndPaysTheSeat) {
  Begin(100, "2,3,5,8,10");
  Answer(0, 1);
  world.Run(31);
  EXPECT_TRUE(panel().autoOpen());
  EXPECT_EQ(panel().NextAutoPick(), 1);
  Answer(1, 2);
  Answer(2, 2, 1, 300);
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 77'000);
  // The won coins show at once, stay as the board leaves at 2 s and fly at 4 s; the panel goes at 7 s.
  world.Run(0.1);
  EXPECT_EQ(Label("Reward/Value"), "300");
  world.Run(6.5);
  EXPECT_TRUE(panel().node().IsActive());
  world.Run(0.5);
  EXPECT_FALSE(panel().node().IsActive()) << "the board goes once its win has flown";
  // A new round is not closed by the last one's leaving.
  Begin(100, "2,3,5,8,10");
  // This reaches 3.6 s into the new round; autoOpen must be false again although the last round
  // ended with it set.
  world.Run(3);
  EXPECT_TRUE(panel().node().IsActive());
  EXPECT_FALSE(panel().autoOpen());
}

}  // namespace
}  // namespace ZUVI
