// The Medusa and the Cerberus of the 3D view and the view from above: their visits, their attacks on the room, their
// deaths, and the room as it was once they have gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "fish/bosses/boss_room_effects.h"
#include "fish/bosses/boss_walk.h"
#include "fish/bosses/cerberus.h"
#include "fish/bosses/medusa.h"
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

// Plays whole visits of the Medusa and the Cerberus, with the same tests run once in the 3D scene
// and once in the 2D one. Arrive sends the server's notice and waits for the boss, Hold places
// fish where an attack should or should not reach them, and the tests then run the world from one
// moment of the visit to the next. Since the runs add up, the order and length of the waits carry
// the meaning of each check. Visits and deaths close with ExpectTheRoomNormal, which looks for
// anything the boss left behind.
constexpr std::int32_t kMe = 701;
constexpr int kBossId = 950;

// The parameter is the name of the scene the room is built with. The idle exit is suspended
// because a visit of a hundred seconds without a shot would outlast a quiet player's stay.
struct DepthBosses : CCRoom, testing::WithParamInterface<const char*> {
  DepthBosses() : CCRoom(kMe, {}, GetParam()) { world.FindComponent<IdleExit>()->SetSuspended(true); }

  // Returns about 0.1 s into the visit, just past the five-second wait, or null if no such boss
  // came. The plain pointer is good until the boss is destroyed, so later checks search the world
  // again.
  template <class Boss>
  Boss* Arrive(FishKind kind, BossTraceType side) {
    sink().dealAddBossFishInfo({.bossType = kind, .bossID = kBossId, .pathID = side});
    world.Run(5.1);
    const Ref<Boss> boss = world.FindComponent<Boss>();
    return boss.get();
  }
  /// Fish held still at screen points.
  void Hold(const std::map<int, Vec2>& places) {
    HoldFish(places);
    for (BaseObject* fish : FishManager::Instance().Living()) {
      // Living may hold the boss too, and places.at would throw for an id that is not in the map.
      if (!places.contains(fish->id())) continue;
      const Vec2 at = places.at(fish->id());
      // In 3D a screen point has to be turned into a world point at depth 6; in the other view the
      // screen point serves as the position itself.
      fish->node().SetPosition(PosConverter::Is3D() ? PosConverter::WorldOf(at, 6) : Vec3(at, 0));
    }
  }
  /// How many of the Cerberus's fireballs fall or burst now.
  static int Falling(const Cerberus& cerberus) {
    // Fireballs stay in the list while hidden, so the active ones are counted and not the size of
    // the list.
    const Ref<CerberusFireMeteor> shower = cerberus.meteor()->Get<CerberusFireMeteor>();
    return static_cast<int>(
        std::ranges::count_if(shower->listFireball, [](const Ref<Node>& ball) { return ball && ball->active(); }));
  }
  // A fish that is no longer there counts as not stone, so a false answer alone does not prove
  // that the fish is alive.
  static bool Stone(int id) { return FishManager::Instance().Find(id) && FishManager::Instance().Find(id)->IsStone(); }
  /// The room as it is when no boss plays.
  void ExpectTheRoomNormal() {
    EXPECT_FALSE(SpawnManager::current()->isPlayingBoss);
    EXPECT_FALSE(TableBackground::Instance()->isBackgroundDark);
    for (const char* made : {"MedusaArrow3D", "MedusaLaser", "MedusaAura", "CerberusMeteor", "CerberusSlam"})
      EXPECT_FALSE(world.scene().FindNamed(made)) << made << " goes with its boss";
    // Covers the six seats of the table, as a gaze stones a whole row and not just the player's
    // own cannon.
    for (int seat = 0; seat < 6; ++seat) EXPECT_FALSE(BossRoomEffects::Instance()->IsStone(seat)) << seat;
  }
};

INSTANTIATE_TEST_SUITE_P(Views, DepthBosses, testing::Values(GameTableUI::kScene3D, GameTableUI::kScene2D));

TEST_P(DepthBosses, TheMedusaFromTheLeftStonesTheFishToHerRightThenTheBottomCannonsAndLeavesOnTime) {
  Medusa* medusa = Arrive<Medusa>(FISH_BOSS_KIND_101, BOS_BEGIN_LEFT_SIDE);
  ASSERT_TRUE(medusa);
  EXPECT_TRUE(medusa->moveFromLeft);
  EXPECT_TRUE(medusa->node().Find("Look/Coil/Waist/Chest/RightArm/RightForearm/Bow")) << "her figure is built";
  EXPECT_TRUE(SpawnManager::current()->isPlayingBoss);
  world.Run(17);
  EXPECT_TRUE(medusa->atPos1);
  EXPECT_LT(BossWalk::ScreenOf(medusa->node().WorldPosition()).x, 640) << "she stands on the left";

  // Her volley comes 1 + 1.1 s into her attack and strikes what lies to her right.
  Hold({{1, {1100, 400}}, {2, {20, 700}}});
  // Three seconds reach past the volley at 2.1 s. The fish at x = 1100 lies to her right; the one
  // at x = 20 lies behind her, near the left edge.
  world.Run(3);
  EXPECT_TRUE(Stone(1));
  EXPECT_FALSE(Stone(2));
  EXPECT_FALSE(medusa->listArrowShot().empty());
  EXPECT_LE(medusa->listArrowShot().size(), 15u);
  EXPECT_TRUE(world.scene().FindNamed("MedusaArrow3D")) << "her arrows fly free in the sea";

  // In the middle her gaze falls on the bottom row of cannons.
  world.Run(17.9);
  EXPECT_TRUE(medusa->isEnableLaser);
  world.Run(1);
  EXPECT_TRUE(BossRoomEffects::Instance()->IsStone(0));
  EXPECT_FALSE(BossRoomEffects::Instance()->IsStone(3));
  // Together with the second before it this makes 11 s since the gaze, past the ten of the stone.
  world.Run(10);
  EXPECT_FALSE(BossRoomEffects::Instance()->IsStone(0)) << "ten seconds of stone";

  // The second half: arrows to the left, gaze on the top row, and out to the right.
  world.Run(35);
  EXPECT_TRUE(BossRoomEffects::Instance()->IsStone(3));
  world.Run(15);
  // The two checks, 2 s apart, bracket her leaving: still held here, let go at the next.
  EXPECT_TRUE(FishManager::Instance().Find(kBossId));
  world.Run(2);
  EXPECT_FALSE(FishManager::Instance().Contains(kBossId)) << "let go after about a hundred seconds";
  EXPECT_FALSE(world.FindComponent<Medusa>());
  ExpectTheRoomNormal();
}

TEST_P(DepthBosses, TheMedusaKilledMidGazeDropsHerLasersAtOnceAndBlinksInStone) {
  Medusa* medusa = Arrive<Medusa>(FISH_BOSS_KIND_101, BOSS_BEGIN_RIGHT_SIDE);
  ASSERT_TRUE(medusa);
  // Coming from the right swaps the order of the rows, so this first gaze is the one that falls on
  // the bottom row last in the other test.
  world.Run(38.6);
  ASSERT_TRUE(medusa->isEnableLaser) << "from the right her first gaze is on the top row";
  EXPECT_TRUE(medusa->leftLaser()->active());
  sink().dealBossFishDie({.bossID = kBossId, .userID = kMe, .fishScore = 300, .userFishScore = 10'300});
  // Checked without running the world: the death itself must put the lasers out, not a later
  // frame.
  EXPECT_FALSE(medusa->isEnableLaser);
  EXPECT_FALSE(medusa->leftLaser()->active());
  world.Run(1.6);
  // The skin stands for the stone look; it is set at 1.6 s after the death and cleared again half
  // a second later, which makes the blink.
  const Ref<MeshView> part = medusa->node().Find("Look")->GetBelow<MeshView>();
  EXPECT_TRUE(part->look.skin) << "the first change, to stone, after the glide and half a second";
  world.Run(0.5);
  EXPECT_FALSE(part->look.skin);
  world.Run(4);
  EXPECT_FALSE(world.FindComponent<Medusa>());
  // Longer than the ten seconds a stone lasts, so a cannon her gaze had reached has time to
  // recover before the room is checked.
  world.Run(10);
  ExpectTheRoomNormal();
}

TEST_P(DepthBosses, TheCerberusDarkensTheRoomBurnsTheFishAndLeavesItLightAgain) {
  Cerberus* cerberus = Arrive<Cerberus>(FISH_BOSS_KIND_105, BOS_BEGIN_LEFT_SIDE);
  ASSERT_TRUE(cerberus);
  world.Run(0.1);
  EXPECT_TRUE(TableBackground::Instance()->isBackgroundDark);
  world.Run(4);
  EXPECT_TRUE(Falling(*cerberus)) << "a meteor shower half way in";
  // The fish are placed after the first shower and before the spin, so that they are in the room
  // when the fire takes hold.
  Hold({{1, {300, 300}}, {2, {900, 500}}});
  // At the middle it spins; the fish take fire 4.2 s after the spin's start.
  world.Run(3.5 + 2.2 + 4.3);
  EXPECT_TRUE(FishManager::Instance().Find(1)->IsBurning());
  EXPECT_TRUE(FishManager::Instance().Find(2)->IsBurning());
  world.Run(10);
  EXPECT_FALSE(FishManager::Instance().Find(1)->IsBurning()) << "ten seconds of fire";
  // About 64 s into the visit by now, well past its 54. The boss's fish is let go first, and its
  // component is given one more second to go.
  world.Run(40);
  EXPECT_FALSE(FishManager::Instance().Contains(kBossId)) << "let go after about 54 seconds";
  world.Run(1);
  EXPECT_FALSE(world.FindComponent<Cerberus>());
  ExpectTheRoomNormal();
}

TEST_P(DepthBosses, TheCerberusKilledMidSpinLosesItsFiresBlinksRedAndBrightensTheRoom) {
  Cerberus* cerberus = Arrive<Cerberus>(FISH_BOSS_KIND_105, BOSS_BEGIN_RIGHT_SIDE);
  ASSERT_TRUE(cerberus);
  // Three seconds into the spin, while the ring of fire still burns; an earlier death would find
  // nothing to put out.
  world.Run(7.5 + 3);
  ASSERT_FALSE(cerberus->listFire().empty());
  EXPECT_TRUE(cerberus->listFire().front()->active()) << "its ring of fire burns while it spins";
  sink().dealBossFishDie({.bossID = kBossId, .userID = kMe, .fishScore = 300, .userFishScore = 10'300});
  // The list is emptied in the same call as the death, so no fire outlives the spin it belongs to.
  EXPECT_TRUE(cerberus->listFire().empty());
  const Ref<MeshView> part = cerberus->node().Find("Look")->GetBelow<MeshView>();
  world.Run(0.1);
  // A red of 10 lies far above the normal 1 and overdrives the colour; half a second later the
  // blink has let go of it.
  EXPECT_EQ(part->color().r, 10) << "red at once";
  world.Run(0.5);
  EXPECT_EQ(part->color().r, 1);
  world.Run(2);
  EXPECT_FALSE(TableBackground::Instance()->isBackgroundDark);
  world.Run(3);
  EXPECT_FALSE(world.FindComponent<Cerberus>());
  ExpectTheRoomNormal();
}

TEST_P(DepthBosses, TheCerberussPawsRaiseDustInPairsReusedOnceItHasSettled) {
  Cerberus* cerberus = Arrive<Cerberus>(FISH_BOSS_KIND_105, BOS_BEGIN_LEFT_SIDE);
  ASSERT_TRUE(cerberus);
  // Its trot raises dust by itself; what counts here is what each call adds.
  const auto count = [&] { return cerberus->listSlamEffect().size(); };
  world.Run(1);
  // Read just before the call, with no frame in between, so dust from the trot cannot slip into
  // the comparison.
  const std::size_t before = count();
  cerberus->OnCerberusSlam(3);
  EXPECT_EQ(count(), before) << "3 strikes nothing";
  cerberus->OnCerberusSlam(1);
  const std::vector<Ref<Node>>& slams = cerberus->listSlamEffect();
  ASSERT_GE(slams.size(), 2u);
  // The dust lies 0.3 below the paw, scaled with the figure so that the same check holds in both
  // views.
  const float drop = 0.3f * BossWalk::FigureScale();
  const Vec3 paw = cerberus->node().FindNamed("Foot2")->WorldPosition() - Vec3(0, drop, 0);
  // Searches the whole list because a call may reuse a hidden slam anywhere in it, and the trot
  // has its own dust there. No frame has passed since the strike, so the foot is still where it
  // struck.
  const bool atPaw = std::ranges::any_of(slams, [&](const Ref<Node>& slam) {
    return slam->active() && glm::distance(slam->WorldPosition(), paw) < 1e-3f * BossWalk::FigureScale();
  });
  EXPECT_TRUE(atPaw);
  cerberus->OnCerberusSlam(6);
  EXPECT_TRUE(std::ranges::any_of(slams, [&](const Ref<Node>& slam) {
    return slam->active() && glm::distance(slam->WorldPosition(), Vec3(0, -drop, 0)) < 1e-3f;
  })) << "any other value strikes below the world's origin";
  world.Run(1);
  // After a second the earlier dust is hidden and free, so the next strike should wake old slams
  // and the list should not grow.
  const std::size_t settled = count();
  cerberus->OnCerberusSlam(2);
  EXPECT_EQ(count(), settled) << "settled dust is used again";
}

TEST_P(DepthBosses, TheCerberussMeteorsAndShakesComeFromWhatItMadeAsItCameIn) {
  Cerberus* cerberus = Arrive<Cerberus>(FISH_BOSS_KIND_105, BOS_BEGIN_LEFT_SIDE);
  ASSERT_TRUE(cerberus);
  ASSERT_TRUE(cerberus->meteor());
  const Ref<CerberusFireMeteor> shower = cerberus->meteor()->Get<CerberusFireMeteor>();
  const std::size_t made = shower->listFireball.size();
  EXPECT_EQ(made, std::size_t{CerberusFireMeteor::kMostFireballs}) << "enough for a shower, made at its coming";
  EXPECT_EQ(Falling(*cerberus), 0);
  ASSERT_TRUE(cerberus->sparkle());
  EXPECT_FALSE(cerberus->sparkle()->active()) << "its sparks wait for its spin";
  // At least this many, because the trot may already have added to the ones made at the start.
  EXPECT_GE(cerberus->listSlamEffect().size(), std::size_t{Cerberus::kSlamsAtOnce});

  // The shake of its stamp leaves the camera where it stood.
  Node& camera = Camera::Main()->node();
  // A copy of the place, to be compared during and after the shake. The shake must end where it
  // began, or repeated stamps would move the camera away bit by bit.
  const Vec3 still = camera.position();
  cerberus->OnCerberusSlam(5);
  world.Run(0.1);
  EXPECT_GT(glm::distance(camera.position(), still), 1e-3f * BossWalk::FigureScale()) << "the view trembles";
  world.Run(0.5);
  EXPECT_LT(glm::distance(camera.position(), still), 1e-4f * BossWalk::FigureScale());

  // Each fireball falls, bursts, and is hidden 1.5 s after its burst, to fall again in the next shower.
  world.Run(3.5);
  EXPECT_GT(Falling(*cerberus), 0);
  // Long enough for the last fireball to fall and for its burst to be hidden, so the next shower
  // starts with the whole set free.
  world.Run(3 + 0.9 + CerberusFireball::kBurstSeconds);
  EXPECT_EQ(Falling(*cerberus), 0);
  shower->PlayMeteor();
  EXPECT_EQ(Falling(*cerberus), 1) << "the first falls at once";
  world.Run(3);
  // The second shower took its fireballs from those made at the coming, so the number is
  // unchanged.
  EXPECT_EQ(shower->listFireball.size(), made);

  // A shower that waits is forgotten at its death.
  shower->PlayMeteor(2);
  EXPECT_TRUE(shower->IsWaiting());
  sink().dealBossFishDie({.bossID = kBossId, .userID = kMe, .fishScore = 300, .userFishScore = 10'300});
  // No frame runs between the death and this check: the waiting shower must be cancelled by the
  // death itself, or it would break out two seconds later over a dying boss.
  EXPECT_FALSE(shower->IsWaiting());
}

// Asks the turn and station tables directly, without a room, so the view and side are given as
// arguments and not taken from a scene.
TEST(CerberusWalk, ItsPawsStrikeInPairsAndItsTurnsFollowTheView) {
  EXPECT_EQ(Cerberus::AnglesOf(Cerberus::Turn::WalkIn, false, true), Vec3(0, 135, 0));
  EXPECT_EQ(Cerberus::AnglesOf(Cerberus::Turn::Cross, false, false), Vec3(0, -90, 0));
  EXPECT_EQ(Cerberus::AnglesOf(Cerberus::Turn::WalkOut, true, false), Vec3(0, -90, 60));
  const Cerberus::Stations stations = Cerberus::StationsOf(false);
  EXPECT_EQ(stations.posOutLeft, Vec3(-18, 0, 10));
  EXPECT_EQ(stations.posInRight, Vec3(10, 0, 3));
  // The two numbers are the x of her left and right places: she stops at -5 on the left and leaves
  // to the right at 5 + 3 = 8.
  const Medusa::Stations medusa = Medusa::StationsOf(true, -5, 5);
  EXPECT_EQ(medusa.posIn1, Vec3(-5, -2, 0));
  EXPECT_EQ(medusa.posOutRight, Vec3(8, -2, 0));
}

}  // namespace
}  // namespace ZUVI
