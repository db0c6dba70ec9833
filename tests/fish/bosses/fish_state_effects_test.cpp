// The effects of the fish states: stars over a stunned fish, ice over a frozen one, fire on a burning one, taken from
// pools of at most twenty idle effects and given back when the state ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/mesh_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "fish/bosses/duv_ez_skill_controller.h"
#include "fish/bosses/duv_ez_skill_view.h"
#include "fish/objects/fish_mover.h"
#include "framework/notify/notify.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

// Drives the stun, freeze, burn and stone states of fish in a running room and checks what the
// state view shows for them. A state set on a BaseObject reaches the view, which puts an effect
// node on the fish, and the end of the state returns that node to a pool kept per state. Most
// checks therefore pair the fish's own flag with the view's shown and idle counts. Some tests send
// the notices by hand, to reach the view without passing through the fish. FishStates3D repeats
// the setup in the 3D scene, where burning is visible and ice changes a mesh's skin.
struct FishStates : CCRoom {
  FishStates() : CCRoom(1001) {}
  DuvEzSkillView& view() {
    DuvEzSkillView* found = world.FindComponent<DuvEzSkillView>().get();
    EXPECT_TRUE(found) << "the room binds the fish-state controller";
    return *found;
  }
  // The result of Find is dereferenced unchecked, so pass only ids that the test has placed and
  // that are still registered.
  BaseObject& Fish(int id) { return *FishManager::Instance().Find(id); }
};

TEST_F(FishStates, AStunShowsStarsOnceAndGivesThemBackToThePoolWhenItEnds) {
  HoldFish({{10, {400, 360}}, {11, {800, 360}}});
  DuvEzSkillView& states = view();

  Fish(10).Stun(2);
  // The plain pointer stays usable to the end of the test because a returned effect is switched
  // off and kept in the pool, not destroyed.
  Node* stars = states.EffectOn(FishState::Stun, Fish(10).node());
  ASSERT_TRUE(stars);
  EXPECT_TRUE(stars->IsActive());
  EXPECT_GT(stars->WorldPosition().y, 360) << "over the fish's head";
  Fish(10).Stun(2);
  EXPECT_EQ(states.EffectOn(FishState::Stun, Fish(10).node()), stars) << "a second stun reuses the stars";
  EXPECT_EQ(states.ShownCount(FishState::Stun), 1);

  // Just past the two seconds of the stun; both stuns were given at the same moment, so the second
  // does not move the end.
  world.Run(2.1);
  EXPECT_FALSE(states.EffectOn(FishState::Stun, Fish(10).node()));
  EXPECT_FALSE(stars->IsActive());
  // The pool counts idle effects only: it reads 1 here and drops to 0 once fish 11 takes the
  // stars.
  EXPECT_EQ(states.PoolCount(FishState::Stun), 1);

  // The next stunned fish wears the same stars, taken from the pool; a dying fish gives them back at once.
  Fish(11).Stun(5);
  EXPECT_EQ(states.EffectOn(FishState::Stun, Fish(11).node()), stars);
  EXPECT_EQ(states.PoolCount(FishState::Stun), 0);
  // Nearly five seconds of the stun are left and the world does not run before the checks, so the
  // stars must go back within the call itself.
  Fish(11).Die();
  EXPECT_FALSE(stars->IsActive());
  EXPECT_EQ(states.ShownCount(FishState::Stun), 0);
}

TEST_F(FishStates, FishThatTakeNoStateGetNoEffect) {
  // The bomb fish and a kind above 30; and a node that is no fish at all.
  HoldFish({{20, {FishKind(23), {300, 300}}},
            {21, {FishKind(31), {600, 300}}},
            {22, {FISH_KIND_3, {900, 300}}},
            {23, {FishKind(35), {1100, 300}}}});
  DuvEzSkillView& states = view();
  // A sibling of the fish nodes, so it differs from them only in carrying no fish.
  Node& notAFish = Fish(22).node().parent()->AddChild("NotAFish");
  for (Node* fish : {&Fish(20).node(), &Fish(21).node(), &notAFish}) {
    for (const int action : {KeyAction::DuvEzSkill_StunActive, KeyAction::DuvEzSkill_FreezeActive,
                             KeyAction::DuvEzSkill_BurnActive, KeyAction::DuvEzSkill_StoneActive}) {
      // Sent straight to the view, past Stun, Freeze and the rest, so this tests the view's own
      // refusal; the fish's refusal is tested further down.
      Notify(action, fish);
    }
    EXPECT_FALSE(states.EffectOn(FishState::Stun, *fish)) << fish->Path();
    EXPECT_FALSE(states.EffectOn(FishState::Freeze, *fish)) << fish->Path();
  }
  // Actions without a fish are dropped.
  Notify(KeyAction::DuvEzSkill_StunActive);
  // Here there is a payload, but it is a number and not a node.
  Notify(KeyAction::DuvEzSkill_StunActive, 5);
  EXPECT_EQ(states.ShownCount(FishState::Stun), 0);
  EXPECT_TRUE(Fish(22).TakesStates());
  EXPECT_FALSE(Fish(20).TakesStates());

  // Nor do they take the states themselves, whichever boss or skill asks: the turtle and the gift box above 30 keep
  // their looks.
  for (const int id : {20, 21, 23}) {
    Fish(id).Stun(5);
    Fish(id).Freeze(5);
    Fish(id).Stone(5);
    EXPECT_FALSE(Fish(id).IsStunned() || Fish(id).IsFrozen() || Fish(id).IsStone()) << id;
  }
  // The counter-check: an ordinary kind turns to stone by the same call, so the refusals above
  // come from the kind and not from the setup.
  Fish(22).Stone(5);
  EXPECT_TRUE(Fish(22).IsStone());
}

TEST_F(FishStates, APoolKeepsTwentyIdleEffectsAndLetsTheRestGo) {
  std::map<int, Vec2> places;
  // Twenty-five fish in a row, from x = 60 to 60 + 24 * 46 = 1164: five more than the pool can
  // hold.
  for (int id = 100; id < 125; ++id) places[id] = {60.0f + (id - 100) * 46, 360};
  HoldFish(places);
  DuvEzSkillView& states = view();
  // A Ref does not keep its node alive and reads as empty once the node is destroyed, which is
  // what the count at the end relies on.
  std::vector<Ref<Node>> stars;
  for (int id = 100; id < 125; ++id) {
    // Ten seconds outlast the test, so only the removal notice can end these stuns.
    Fish(id).Stun(10);
    stars.emplace_back(states.EffectOn(FishState::Stun, Fish(id).node()));
  }
  EXPECT_EQ(states.ShownCount(FishState::Stun), 25);
  Notify(KeyAction::DuvEzSkill_RemoveAllStuns);
  EXPECT_EQ(states.ShownCount(FishState::Stun), 0);
  EXPECT_EQ(states.PoolCount(FishState::Stun), DuvEzSkillView::MAX_COUNT_POOL);
  world.Run(0.1);
  // 25 stars shown less the 20 that the pool keeps leaves 5 empty refs.
  EXPECT_EQ(std::count_if(stars.begin(), stars.end(), [](const Ref<Node>& star) { return !star; }), 5)
      << "the five beyond a full pool are destroyed";
}

TEST_F(FishStates, IceCoversAFrozenSpriteAndTheDebuffEndLeavesStonesAlone) {
  HoldFish({{30, {640, 360}}, {31, {300, 200}}});
  DuvEzSkillView& states = view();
  Fish(30).Freeze(3);
  Node* ice = states.EffectOn(FishState::Freeze, Fish(30).node());
  ASSERT_TRUE(ice);
  EXPECT_TRUE(ice->IsInside(Fish(30).node())) << "the ice goes on the fish";
  // The last child is drawn on top of its earlier siblings, so the ice has to be at index
  // ChildCount() - 1.
  EXPECT_EQ(Fish(30).node().Child(Fish(30).node().ChildCount() - 1).name(), ice->name()) << "drawn over the fish";

  // A burn shows nothing in the flat views, but the fish burns and swims at twice its speed until a stun.
  Fish(31).Burn(true);
  EXPECT_TRUE(Fish(31).IsBurning());
  EXPECT_FALSE(states.EffectOn(FishState::Burn, Fish(31).node()));
  // The mover's speed is a factor: 2 while the fish burns, back to 1 when the fire goes out.
  EXPECT_EQ(Fish(31).node().Get<FishMover>()->speed, 2);
  Fish(31).Stun(1);
  EXPECT_FALSE(Fish(31).IsBurning()) << "a stun puts the fire out";
  EXPECT_EQ(Fish(31).node().Get<FishMover>()->speed, 1);
  Fish(30).Burn(true);
  EXPECT_FALSE(Fish(30).IsBurning()) << "a frozen fish does not catch fire";

  // A picture is saved only when the variable names a folder; no check depends on it.
  if (const char* folder = std::getenv("ZUVI_SHOTS"))
    client.window().Capture(world).Save(std::string(folder) + "/fish-ice-and-stars-cc.png");
  // The world has not run since the freeze of 3 s and the stun of 1 s began, so neither effect can
  // have ended by itself.
  Notify(KeyAction::DuvEzSkill_RemoveAllDebuff);
  EXPECT_EQ(states.ShownCount(FishState::Freeze), 0);
  EXPECT_EQ(states.ShownCount(FishState::Stun), 0);
  EXPECT_FALSE(ice->IsActive());
}

TEST_F(FishStates, AFishHoldsOneOfFreezeStunAndStoneAndOnlyTheMedusasStoneKeepsItsBurn) {
  HoldFish({{50, {300, 360}}, {51, {500, 360}}, {52, {700, 360}}, {53, {900, 360}}});
  Fish(50).Freeze(3);
  // Both calls come while the freeze is running; the state that came first wins, and the later
  // ones are dropped rather than queued.
  Fish(50).Stun(3);
  Fish(50).Stone(3);
  EXPECT_TRUE(Fish(50).IsFrozen());
  EXPECT_FALSE(Fish(50).IsStunned()) << "a frozen fish takes no stun";
  EXPECT_FALSE(Fish(50).IsStone()) << "nor stone";
  Fish(51).Stone(3);
  Fish(51).Freeze(3);
  EXPECT_FALSE(Fish(51).IsFrozen()) << "a stone fish takes no freeze";
  Fish(51).Stone(6);
  EXPECT_TRUE(Fish(51).IsStone()) << "its own state is held longer";
  // Four seconds lie between the first stone's 3 and the second's 6, so the fish is still stone
  // only if the second call extended it.
  world.Run(4);
  EXPECT_TRUE(Fish(51).IsStone());
  Fish(52).Burn(true);
  Fish(52).Stone(3, /*keepBurn=*/true);
  EXPECT_TRUE(Fish(52).IsStone());
  EXPECT_TRUE(Fish(52).IsBurning()) << "the Medusa's gaze leaves the fire burning";
  Fish(53).Burn(true);
  Fish(53).Stone(3);
  EXPECT_FALSE(Fish(53).IsBurning()) << "any other stone puts it out";
}

struct FishStates3D : FishStates {
  FishStates3D() {
    // The base fixture has already opened its own room; the 3D scene is loaded over that and given
    // a moment to start before fish are sent to it.
    Service<Scenes>().Load(GameTableUI::kScene3D);
    world.Run(0.3);
    std::vector<CMD_S_FishTrace> traces;
    // Fish 40 to 43 get kinds 2 to 5, all within the kinds that take states, and start 5 apart in
    // height.
    for (int id = 40; id < 44; ++id)
      traces.push_back({.init_pos = {{{-100, 200.0f + id * 5}, {720, 400}, {1540, 300}}},
                        .init_count = 3,
                        .fish_kind = FishKind(id - 40 + 2),
                        .fish_id = id});
    sink().dealAddFishInfo(traces);
    // These fish swim along their traces instead of being held, so they need time to come in from
    // x = -100.
    world.Run(4);
  }
};

TEST_F(FishStates3D, ABurningSeaPutsFireOnEachFishAndTheIceCoversOnlyTheFrozenOnesOwnMeshes) {
  ASSERT_EQ(GameTableUI::Instance()->viewMode, EnumViewMode::View3D);
  DuvEzSkillView& states = view();
  FishManager::Instance().SetAllFishBurnAnimation(true);
  for (int id = 40; id < 44; ++id) {
    ASSERT_TRUE(FishManager::Instance().Find(id)) << id;
    EXPECT_TRUE(Fish(id).IsBurning());
    Node* fire = states.EffectOn(FishState::Burn, Fish(id).node());
    ASSERT_TRUE(fire) << id;
    EXPECT_TRUE(fire->IsActive());
  }
  world.Run(0.1);
  if (const char* folder = std::getenv("ZUVI_SHOTS"))
    client.window().Capture(world).Save(std::string(folder) + "/fish-burning-3d.png");
  // Looked up again after the run: the fish has moved on meanwhile, and the fire must have moved
  // with it.
  Node* fire = states.EffectOn(FishState::Burn, Fish(40).node());
  EXPECT_NEAR(glm::distance(fire->WorldPosition(), Fish(40).node().WorldPosition()), 0, 1e-3) << "on its fish";
  // As large as the fish, not the sea: its flame is a few tenths of a unit across.
  const Ref<Sprite> flame = fire->GetBelow<Sprite>();
  ASSERT_TRUE(flame);
  // Picture width times world scale is the flame's width in world units.
  EXPECT_LT(flame->picture().size().x * flame->node().WorldScale().x, 1.5f);
  FishManager::Instance().SetAllFishBurnAnimation(false);
  EXPECT_EQ(states.ShownCount(FishState::Burn), 0);
  EXPECT_EQ(states.PoolCount(FishState::Burn), 4);

  // Ice on one fish leaves another of the same kind and mesh as it was.
  MeshView& frozen = *Fish(40).node().GetBelow<MeshView>();
  MeshView& other = *Fish(41).node().GetBelow<MeshView>();
  // Taken from fish 41, yet fish 40 is compared with it before and after its freeze. This works
  // only while the two fish share one skin, so keep that in mind when changing the kinds in the
  // fixture.
  const Picture before = other.look.skin;
  Fish(40).Freeze(1);
  EXPECT_TRUE(frozen.look.skin);
  EXPECT_NE(frozen.look.skin, before);
  EXPECT_EQ(other.look.skin, before);
  EXPECT_EQ(frozen.swim.rate(), 0) << "its tail stops";
  // These two stuns are there for the picture; no later check reads them.
  Fish(42).Stun(1);
  Fish(43).Stun(1);
  if (const char* folder = std::getenv("ZUVI_SHOTS"))
    client.window().Capture(world).Save(std::string(folder) + "/fish-ice-and-stars-3d.png");
  world.Run(1.1);
  EXPECT_EQ(frozen.look.skin, before) << "its own skin comes back";
  EXPECT_GT(frozen.swim.rate(), 0);
}

}  // namespace
}  // namespace ZUVI
