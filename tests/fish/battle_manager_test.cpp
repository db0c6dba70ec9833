/*
 * Checks the bytes that the battle manager sends for shots, hits and requests, and when it sends
 * nothing. Each test calls send methods, lets the world run briefly and reads the frames from a
 * scripted socket. The frames begin with a 20-byte header, which holds the main id at offset 4,
 * the sub id at 8 and, for hits, a check value at 12. The body follows it.
 */
#include <gtest/gtest.h>

#include "base/digest.h"
#include "fish/room/battle_manager.h"
#include "net/servers.h"
#include "net/wire/shot_codes.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

using wire::Bytes;
namespace shots = wire::shots;

struct Sender : testing::Test {
  Sender() {
    // The members are initialised before this body runs, so the scripted sockets are already in
    // place and the connection's line is the last one.
    GameServer::Instance().Connect("host", 1);
    sockets.lines.back().Open();
  }
  /// What went out at the next step.
  std::vector<Bytes> Sent() {
    world.Run(0.04);
    // Takes the frames and leaves the list empty, so a later call returns just what was sent
    // since.
    return std::exchange(sockets.lines.back().sent, {});
  }
  static std::int32_t At(const Bytes& frame, std::size_t offset) {
    std::int32_t value = 0;
    // Copied because a field may lie at an unaligned offset, such as 22. The bounds are not
    // checked, so tests check the frame count first.
    std::memcpy(&value, frame.data() + offset, 4);
    return value;
  }

  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  BattleManager& battle = BattleManager::Instance();
};

TEST_F(Sender, ShotsAndHitsHaveTheirSizesSubIdsAndCheckValues) {
  battle.SendOpenFire({.bullet_kind = BULLET_KIND_1_NORMAL,
                       .angle = 1.5f,
                       .bullet_mulriple = 50,
                       .lock_fishid = 7,
                       .bullet_id = 3,
                       .bIsRobot = true});
  battle.SendHitFish(41, 3, BULLET_KIND_1_NORMAL, 50);
  battle.SendHitBossFish(0, 900, 4, 50);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].size(), 41u);
  // The last byte stays 0 although the request above sets the robot flag.
  EXPECT_EQ(sent[0][40], 0) << "the robot byte is always 0";
  EXPECT_EQ(At(sent[0], 4), wire::game::kFireMain);
  EXPECT_EQ(At(sent[0], 8), shots::FireSub(BULLET_KIND_1_NORMAL, 3, 7, 50));
  EXPECT_TRUE(shots::IsListed(shots::kFireSubs, At(sent[0], 8)));

  EXPECT_EQ(sent[1].size(), 38u);
  // The two bytes are joined low byte first, as the shift binds tighter than the or.
  EXPECT_EQ(sent[1][20] | sent[1][21] << 8, 255) << "not seated";
  EXPECT_EQ(At(sent[1], 8), shots::HitSub(41, 3, BULLET_KIND_1_NORMAL, 50));
  // The check takes bullet, bet and fish in another order than the sub id does.
  EXPECT_EQ(At(sent[1], 12), shots::HitCheck(3, 50, 41));
  EXPECT_EQ(At(sent[1], 22), 41);

  EXPECT_EQ(sent[2].size(), 36u);
  EXPECT_EQ(At(sent[2], 12), shots::BossHitCheck(0, 4, 50, 900));
}

TEST_F(Sender, AnArenaHitTakesTheArenaMessage) {
  battle.IsArenaPlaying = true;
  // The same call as for an ordinary hit: the flag alone selects the other ids and check.
  battle.SendHitFish(5, 1, BULLET_KIND_1_NORMAL, 10);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(At(sent[0], 4), 3735);
  EXPECT_EQ(At(sent[0], 8), 118);
  EXPECT_EQ(At(sent[0], 12), shots::ArenaHitCheck(5, 1, 10));
}

TEST_F(Sender, CatchListsAreZeroedAndDragonSlotsKeepTheLastShot) {
  const std::vector<std::int32_t> five{1, 2, 3, 4, 5}, two{8, 9};
  battle.SendHitRedFish(70, five);
  battle.SendHitRedFish(71, two);
  CMD_C_SendSpecialDragonBullet dragon{.SkillKind = 107, .Length = 5};
  dragon.BulletID = {11, 12, 13, 14, 15};
  battle.SendOpenFireDragonSpecial(dragon);
  dragon.Length = 3;
  dragon.BulletID = {21, 22, 23};
  battle.SendOpenFireDragonSpecial(dragon);
  dragon.Length = 40;  // More than the slots hold.
  battle.SendOpenFireDragonSpecial(dragon);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[1].size(), 108u);
  EXPECT_EQ(At(sent[1], 24), 2);
  // The five entries of the first list must not show in the second, whose slots beyond its two
  // stay zero.
  for (int slot = 2; slot < 20; ++slot) EXPECT_EQ(At(sent[1], 28 + 4 * slot), 0) << slot;
  EXPECT_EQ(At(sent[3], 20 + 24), 3);
  // This shot filled three slots, so the fourth and fifth still carry 14 and 15 from the one
  // before.
  EXPECT_EQ(At(sent[3], 20 + 28 + 4 * 3), 14);
  EXPECT_EQ(At(sent[3], 20 + 28 + 4 * 4), 15);
  // The length sent is cut to the 15 slots there are, not the 40 asked for.
  EXPECT_EQ(At(sent[4], 20 + 24), 15);
}

TEST_F(Sender, RequestsWithoutBodyAreBareHeaders) {
  battle.SendGetSkillInfo();
  battle.SendUserUp();
  battle.SendXocRuaChoice(2);
  battle.SendThanTaiChoice({.BonusID = 9, .ItemID = 4});
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(sent[1].size(), 20u);
  // Each number in a body adds four bytes to the 20 of the header.
  EXPECT_EQ(sent[2].size(), 24u);
  EXPECT_EQ(sent[3].size(), 28u);
  EXPECT_EQ(At(sent[3], 20), 9);
  EXPECT_EQ(At(sent[3], 24), 4);
}

TEST_F(Sender, ANewVisitKeepsTheMoney) {
  battle.CurrentMoney = 500;
  battle.TotalCoinBulletFire = 40;
  battle.mapFishDie[FISH_KIND_3] = 2;
  // Starting a visit clears the counters of the last one but leaves the coins.
  battle.InitData();
  EXPECT_EQ(battle.CurrentMoney, 500);
  EXPECT_EQ(battle.TotalCoinBulletFire, 0);
  EXPECT_TRUE(battle.mapFishDie.empty());
}

TEST_F(Sender, NothingGoesOutWhileTheRoomIsJoinedAgain) {
  battle.Rejoining = true;
  battle.SendHitFish(41, 3, BULLET_KIND_1_NORMAL, 50);
  battle.SendOpenFire({.bullet_kind = BULLET_KIND_1_NORMAL, .bullet_mulriple = 50, .bullet_id = 4});
  EXPECT_TRUE(Sent().empty()) << "a new connection takes no play before its logon";

  battle.InitData();
  EXPECT_FALSE(battle.Rejoining) << "a new visit never starts held back";
  battle.SendHitFish(41, 3, BULLET_KIND_1_NORMAL, 50);
  // One frame and not three: what was held back earlier was dropped, not queued.
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
}  // namespace ZUVI
