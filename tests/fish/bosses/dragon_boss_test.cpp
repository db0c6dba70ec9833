// The dragon: which corner each of its four passes starts from, its flight, the hits on any part of its body, its
// death, and the room it leaves behind, in each of the three views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "fish/bosses/dragon_boss.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/idle_exit.h"
#include "fish/room/pos_converter.h"
#include "fish/room/table_background.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

using enum DragonBoss::StartFrom;

std::vector<DragonBoss::StartFrom> Passes(DragonBoss::StartFrom first) {
  std::vector<DragonBoss::StartFrom> passes{first};
  while (passes.size() < DragonBoss::kPasses) passes.push_back(DragonBoss::NextStart(first, passes.back()));
  return passes;
}

TEST(DragonPasses, FourPassesFromTheCornerThatTheLastOneCanFollow) {
  using List = std::vector<DragonBoss::StartFrom>;
  EXPECT_EQ(Passes(BOTTOM_LEFT), (List{BOTTOM_LEFT, UPPER_RIGHT, BOTTOM_RIGHT, UPPER_LEFT}));
  EXPECT_EQ(Passes(BOTTOM_RIGHT), (List{BOTTOM_RIGHT, UPPER_LEFT, BOTTOM_LEFT, UPPER_RIGHT}));
  EXPECT_EQ(Passes(UPPER_LEFT), (List{UPPER_LEFT, BOTTOM_RIGHT, UPPER_RIGHT, BOTTOM_LEFT}));
  EXPECT_EQ(Passes(UPPER_RIGHT), (List{UPPER_RIGHT, BOTTOM_LEFT, UPPER_LEFT, BOTTOM_RIGHT}));
  // boss id, from the left (the flat views) -> the first corner
  const std::tuple<int, bool, DragonBoss::StartFrom> firsts[] = {
      {8, true, BOTTOM_LEFT}, {7, true, UPPER_LEFT}, {8, false, BOTTOM_RIGHT}, {7, false, UPPER_RIGHT}};
  for (const auto& [id, fromLeft, corner] : firsts) EXPECT_EQ(DragonBoss::FirstStart(id, fromLeft), corner) << id;
  // The clip flies along the dragon's +x: turned for a corner, that way leads from the corner across the middle.
  const std::pair<DragonBoss::StartFrom, Vec2> ways[] = {
      {BOTTOM_LEFT, {1, 1}}, {BOTTOM_RIGHT, {-1, 1}}, {UPPER_LEFT, {1, -1}}, {UPPER_RIGHT, {-1, -1}}};
  for (const auto& [corner, way] : ways) {
    const Vec3 flight = AngleAxis(DragonBoss::TurnOf(corner), kForward) * Vec3(1, 0, 0);
    EXPECT_GT(glm::dot(Vec2(flight), glm::normalize(way)), 0.999f) << corner;
  }
}

constexpr std::int32_t kMe = 711;
constexpr int kDragonId = 7;

struct DragonVisit : CCRoom, testing::WithParamInterface<const char*> {
  DragonVisit() : CCRoom(kMe, {}, GetParam()) {
    world.FindComponent<IdleExit>()->SetSuspended(true);
    sink().dealAddBossFishInfo({.bossType = FISH_BOSS_KIND_54, .bossID = kDragonId, .pathID = BOS_BEGIN_LEFT_SIDE});
    world.Run(5.1);
  }
  Ref<DragonBoss> Dragon() const { return world.FindComponent<DragonBoss>(); }
  Node& Head() const { return Dragon()->node().At("Hit"); }
  EnumViewMode view() const { return GameTableUI::Instance()->viewMode; }
  Vec2 ScreenOf(const Node& part) const {
    const Vec3 at = part.WorldPosition();
    return view() == EnumViewMode::View3D ? Vec2(Camera::Main()->WorldToScreen(at)) : Vec2(at);
  }
  bool SeaDark() const { return TableBackground::Instance()->isBackgroundDark; }
};

TEST_P(DragonVisit, FliesFourPassesAfterItsBannerAndLeavesTheRoomAsItWas) {
  ASSERT_TRUE(Dragon());
  BaseObject* body = FishManager::Instance().Find(kDragonId);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->kind(), FISH_BOSS_KIND_54);
  EXPECT_TRUE(SpawnManager::current()->isPlayingBoss);
  EXPECT_EQ(SeaDark(), view() != EnumViewMode::ViewCC2D) << "the flat CC2D sea keeps its look";
  // Frozen beyond its first corner while the banner plays.
  const Vec3 waiting = Head().position();
  world.Run(4);
  EXPECT_EQ(Head().position(), waiting);
  EXPECT_EQ(Dragon()->pass(), 0);

  const std::vector<DragonBoss::StartFrom> expected = Passes(view() == EnumViewMode::View3D ? UPPER_RIGHT : UPPER_LEFT);
  for (int pass = 0; pass < DragonBoss::kPasses; ++pass) {
    world.Run(pass == 0 ? 1.1 : 17);
    ASSERT_TRUE(Dragon());
    EXPECT_EQ(Dragon()->currentStart(), expected[pass]) << pass;
    // Turned toward the corner's way across the sea; seen from the side, with its back up.
    const Quat turn = Dragon()->node().rotation();
    const Vec3 way = AngleAxis(DragonBoss::TurnOf(expected[pass]), kForward) * Vec3(1, 0, 0);
    EXPECT_GT(glm::dot(turn * Vec3(1, 0, 0), way), 0.999f) << pass;
    if (view() != EnumViewMode::View2D) EXPECT_GT((turn * Vec3(0, 1, 0)).y, 0.5f) << pass;
  }
  // Halfway through the last pass it crosses the middle, and a bullet on any part of its body hits the dragon.
  world.Run(8.4);
  const Vec2 head = ScreenOf(Head());
  EXPECT_NEAR(head.x, kScreenWidth / 2, 120);
  EXPECT_NEAR(head.y, kScreenHeight / 2, 120);
  const Ref<Node> tail = Head().Find("Body10");
  ASSERT_TRUE(tail);
  EXPECT_GT(glm::distance(ScreenOf(*tail), head), 150) << "the body winds along behind the head";
  EXPECT_EQ(PosConverter::FishAt(ScreenOf(*tail)), body);
  EXPECT_EQ(PosConverter::FishAt(head), body);

  world.Run(9.2);
  EXPECT_FALSE(FishManager::Instance().Find(kDragonId)) << "gone from the registry after 73 s";
  world.Run(1.5);
  EXPECT_FALSE(Dragon());
  EXPECT_FALSE(SpawnManager::current()->isPlayingBoss);
  world.Run(2);
  EXPECT_FALSE(SeaDark());
}

TEST_P(DragonVisit, KilledDuringItsEntranceItNeverFliesAndBlinksRedAsTheLightComesBack) {
  const Vec3 waiting = Head().position();
  world.Run(2);
  sink().dealBossFishDie({.bossID = kDragonId, .userID = kMe, .fishScore = 5000, .userFishScore = 15'000});
  EXPECT_TRUE(Dragon()->dead());
  // The blink: red at once, its waits 0.5, 0.45, 0.405 s...
  const Ref<Visual> skin = Head().GetBelow<Visual>();
  ASSERT_TRUE(skin);
  const Color red = Dragon()->defaultColorMaxRedWhenDead;
  EXPECT_EQ(skin->color(), red);
  world.Run(0.52);
  EXPECT_EQ(skin->color(), Dragon()->defaultColor);
  world.Run(0.45);
  EXPECT_EQ(skin->color(), red);
  world.Run(3.55);
  ASSERT_TRUE(Dragon());
  EXPECT_EQ(Head().position(), waiting) << "it never flew";
  EXPECT_EQ(skin->color(), red) << "the blink ends red";
  EXPECT_FALSE(SeaDark());
  world.Run(0.2);
  EXPECT_FALSE(Dragon());
  EXPECT_FALSE(SpawnManager::current()->isPlayingBoss);
}

TEST_P(DragonVisit, ASkillDuringTheVisitDimsNoFurtherAndNeverBringsTheLightBack) {
  if (view() == EnumViewMode::ViewCC2D) GTEST_SKIP() << "the CC2D sea does not dim";
  world.Run(2.5);
  ASSERT_TRUE(SeaDark());
  // A laser's dimming brightens by itself a moment later, but only a sea that it darkened.
  SkillManager::Instance()->DimSea(0.3f);
  world.Run(4);
  EXPECT_TRUE(SeaDark());
  EXPECT_TRUE(TableBackground::Instance()->isHeldDark());
  // The dragon's own end brings it back.
  sink().dealBossFishDie({.bossID = kDragonId, .userID = kMe, .fishScore = 5000, .userFishScore = 15'000});
  world.Run(4);
  EXPECT_FALSE(SeaDark());
  EXPECT_FALSE(TableBackground::Instance()->isHeldDark());
}

INSTANTIATE_TEST_SUITE_P(Views, DragonVisit,
                         testing::Values(GameTableUI::kScene3D, GameTableUI::kScene2D, GameTableUI::kSceneCC),
                         [](const auto& info) {
                           return std::string(info.param).substr(0, 12) + std::to_string(info.index);
                         });

}  // namespace
}  // namespace ZUVI
