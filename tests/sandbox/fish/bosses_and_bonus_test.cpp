// A player at a fish desk meets a boss and a treasure pick, over a real socket: both pay into the wallet once.
#include <gtest/gtest.h>

#include "net/wire/frame.h"
#include "net/wire/ids.h"
#include "net/wire/records/bonus.h"
#include "net/wire/records/fish.h"
#include "net/wire/records/room.h"
#include "net/wire/records/shots.h"
#include "net/wire/shot_codes.h"
#include "sandbox/core/commands.h"
#include "sandbox/core/wallet.h"
#include "sandbox/game/game.h"
#include "tests/support/sandbox_client.h"

namespace ZUVI::sandbox {
namespace {

using namespace wire::game;
namespace shots = wire::shots;

// value() throws where the bytes do not make exactly one record, so a message of the wrong size
// fails the test instead of being half read.
template <class Record>
Record Read(const MessageBase& message) {
  return wire::FromExactBytes<Record>(message.Data).value();
}

/// A player's bullet of power 10 on a boss, naming one of the fish that it carries, or none.
void HitBoss(FrameClient& player, int bossId, int child, int bullet) {
  // Child, boss, bullet and power appear three times: in the record, and worked into the sub code
  // and the check value. They must agree, so a change to one belongs in all of them.
  const CMD_C_CatchBossFish hit{child, bossId, bullet, 10};
  player.Send({kBossHitMain, shots::BossHitSub(bossId, bullet, 10)}, wire::GetBytes(hit),
              shots::BossHitCheck(child, bullet, 10, bossId));
}

// A sandbox with one player's account, ready to take a seat. The account comes first because the
// token is issued for its id, and it is made the current one so that commands act on this player.
struct Seated {
  Sandbox sandbox;
  UserId me = 0;
  std::string token;
  Seated() {
    sandbox.Run("fish bots 0");
    Accounts& accounts = sandbox.Get<Accounts>();
    me = accounts.Create({.name = "minh", .nickname = "Minh"})->id;
    token = accounts.IssueToken(me, "room");
    accounts.SetCurrent(me);
  }
  // Logs on with the room token in the password field and waits for the game station message. The
  // tests call this before any fish command, so that the player is at the desk when its messages
  // go out.
  void SitDown(FrameClient& player) const {
    MSG_GR_S_RoomLogon logon{.uNameID = Game::kFreeGame, .dwUserID = me};
    logon.szMD5Pass = token;
    player.Send(kLogon, wire::GetBytes(logon));
    player.Next(kGameStation);
  }
};

TEST(FishBosses, ABossComesOnCommandAndItsCatchTellsTheDeskWhoWon) {
  Seated desk;
  // Read before a shot is paid for, as the sums at the end are checked against it.
  const std::int64_t opening = desk.sandbox.Get<Wallet>().Balance(desk.me);
  WithClient(desk.sandbox, [&] {
    FrameClient player(desk.sandbox.Get<Game>().port());
    desk.SitDown(player);
    desk.sandbox.Run("fish boss 102 1");
    const auto boss = Read<CMD_S_BossFishTrace>(player.Next(kBossFishTrace));
    EXPECT_EQ(boss.bossType, 102);
    EXPECT_EQ(boss.pathID, BOS_BEGIN_LEFT_SIDE);

    // Makes the next hit a catch, so that the outcome does not hang on chance.
    desk.sandbox.Run("fish catch-next on");
    const CMD_C_UserFire shot{
        .bullet_kind = BULLET_KIND_1_NORMAL, .angle = 1.2f, .bullet_mulriple = 10, .bullet_id = 1};
    // The bullet is fired before it hits: the hit below names bullet 1 and the power 10 of this
    // shot.
    player.Send({kFireMain, shots::FireSub(shot.bullet_kind, 1, 0, 10)}, wire::GetBytes(shot));
    const CMD_C_CatchFish hit{0, boss.bossID, BULLET_KIND_1_NORMAL, 1, 10};
    player.Send({kHitMain, shots::HitSub(boss.bossID, 1, BULLET_KIND_1_NORMAL, 10)}, wire::GetBytes(hit),
                shots::HitCheck(1, 10, boss.bossID));
    const auto death = Read<CMD_S_BossFishDie>(player.Next(kBossFishDie));
    EXPECT_EQ(death.bossID, boss.bossID);
    EXPECT_EQ(death.userID, desk.me);
    // The win is the bullet's power times a multiplier of at least 300, so 3000 or more.
    EXPECT_GE(death.fishScore, 10 * 300);
    // The shot itself cost its power of 10: with a win of 3000 the player ends 2990 above the
    // opening balance.
    EXPECT_EQ(death.userFishScore, opening - 10 + death.fishScore);
  });
  EXPECT_TRUE(desk.sandbox.TakeComplaints().empty());
}

TEST(FishBossGuns, EachDragonShotCarriesTheGunsAllowanceOfOneToFifteenBullets) {
  Seated desk;
  WithClient(desk.sandbox, [&] {
    FrameClient player(desk.sandbox.Get<Game>().port());
    desk.SitDown(player);
    // Taking the gun announces an allowance of 5 bullets, and dragon-fan then replaces it, with a
    // new announcement each time.
    desk.sandbox.Run("fish gun 107");
    EXPECT_EQ(Read<CMD_S_NormalDragonBulletUse>(player.Next(kDragonGunUsed)).LimitBullet, 5);
    desk.sandbox.Run("fish dragon-fan 1");
    EXPECT_EQ(Read<CMD_S_NormalDragonBulletUse>(player.Next(kDragonGunUsed)).LimitBullet, 1);
    // Length says how many entries of BulletID count. The answer carries just those, here the
    // single bullet 41.
    CMD_C_SendSpecialDragonBullet shot{.SkillKind = GUN_SKILL_DRAGON, .BulletMultiple = 10, .Length = 1};
    shot.BulletID[0] = 41;
    player.Send(kDragonBullets, wire::GetBytes(shot));
    const auto fan = Read<CMD_S_ReceiveSpecialDragonBullet>(player.Next(kDragonBullets));
    EXPECT_EQ(fan.BulletID, std::vector<std::int32_t>{41});
    EXPECT_EQ(fan.RemainQuantity, 2);
    // A fan wider than the gun's allowance is refused.
    shot.Length = 5;
    // Five bullets against an allowance of one. The refusal shows as the one complaint collected
    // at the end.
    player.Send(kDragonBullets, wire::GetBytes(shot));
    desk.sandbox.Run("fish dragon-fan 15");
    EXPECT_EQ(Read<CMD_S_NormalDragonBulletUse>(player.Next(kDragonGunUsed)).LimitBullet, 15);
  });
  EXPECT_EQ(CollectComplaints(desk.sandbox, 1).size(), 1u);
  // The values just outside the range of 1 to 15.
  for (const char* wrong : {"fish dragon-fan 0", "fish dragon-fan 16"})
    EXPECT_THROW(desk.sandbox.Run(wrong), CommandError) << wrong;
}

TEST(FishBosses, ABossCarriesFishThatItsHitsMustNameAndDiesOnCommand) {
  Seated desk;
  WithClient(desk.sandbox, [&] {
    FrameClient player(desk.sandbox.Get<Game>().port());
    desk.SitDown(player);
    // Boss type, path, and the number of fish it carries.
    desk.sandbox.Run("fish boss 59 0 2");
    const auto boss = Read<CMD_S_BossFishTrace>(player.Next(kBossFishTrace));
    EXPECT_EQ(boss.bossType, 59);
    // The carried fish come once the boss is in the room: its id, then one record a fish.
    const MessageBase carried = player.Next(kChildFishTraces);
    // Checked before the bytes are cut up: the subspan below needs at least the leading id to be
    // there.
    ASSERT_EQ(carried.Data.size(), sizeof(std::int32_t) + 2 * wire::kSize<CMD_S_ChildFishTrace>);
    EXPECT_EQ(wire::FromBytes<std::int32_t>(carried.Data).value(), boss.bossID);
    std::vector<CMD_S_ChildFishTrace> children;
    ASSERT_TRUE(wire::ListFromBytes(carried.Data.subspan(sizeof(std::int32_t)), children));
    const auto hitBoss = [&](int child, int bullet) { HitBoss(player, boss.bossID, child, bullet); };
    // The first hit names a carried fish and the second names none with 0, and both count. The
    // third names a fish that the boss does not carry: it is left out of the count of 2 and makes
    // the single complaint.
    hitBoss(children[1].fish_id, 1);
    hitBoss(0, 2);
    hitBoss(boss.bossID + 100, 3);
    // The god of wealth draws small fish while he visits.
    const auto release = player.Next(kFishTraces);
    std::vector<CMD_S_FishTrace> traces;
    ASSERT_TRUE(wire::ListFromBytes(release.Data, traces));
    for (const CMD_S_FishTrace& trace : traces) EXPECT_LE(trace.fish_kind, FISH_KIND_3);
    EXPECT_EQ(desk.sandbox.Run("fish boss-hits"), "2") << "a hit that names a fish the boss does not carry counts not";
    // Kills the boss without a further hit and credits the player who has been hitting it. A
    // second call finds no boss and throws.
    desk.sandbox.Run("fish boss-die");
    const auto death = Read<CMD_S_BossFishDie>(player.Next(kBossFishDie));
    EXPECT_EQ(death.bossID, boss.bossID);
    EXPECT_EQ(death.userID, desk.me);
    EXPECT_THROW(desk.sandbox.Run("fish boss-die"), CommandError) << "no boss any more";
  });
  EXPECT_EQ(CollectComplaints(desk.sandbox, 1).size(), 1u);
}

TEST(FishBosses, ABossSentWhileAnotherSwimsLeavesTheFirstOneItsFish) {
  Seated desk;
  WithClient(desk.sandbox, [&] {
    FrameClient player(desk.sandbox.Get<Game>().port());
    desk.SitDown(player);
    desk.sandbox.Run("fish boss 33 0 2");
    const auto first = Read<CMD_S_BossFishTrace>(player.Next(kBossFishTrace));
    const MessageBase carried = player.Next(kChildFishTraces);
    std::vector<CMD_S_ChildFishTrace> children;
    ASSERT_TRUE(wire::ListFromBytes(carried.Data.subspan(sizeof(std::int32_t)), children));
    ASSERT_EQ(children.size(), 2u);
    // Sent while the first boss is alive, so from here on the desk has to keep two bosses and
    // their fish apart.
    desk.sandbox.Run("fish boss 52 1 1");
    const auto second = Read<CMD_S_BossFishTrace>(player.Next(kBossFishTrace));
    const auto hit = [&](int bossId, int child, int bullet) { HitBoss(player, bossId, child, bullet); };
    // The first boss still swims in the client, with its fish: hits on them are sound.
    hit(first.bossID, children[0].fish_id, 1);
    hit(first.bossID, children[1].fish_id, 2);
    // A fish of the first boss named as the second one's is not.
    hit(second.bossID, children[0].fish_id, 3);
    hit(second.bossID, 0, 4);
    // Its own fish come later, once the hits above have been read.
    player.Next(kChildFishTraces);
    // Two hits on the first boss and the one on the second that names no fish make 3. The hit with
    // the wrong boss's fish is the complaint below.
    EXPECT_EQ(desk.sandbox.Run("fish boss-hits"), "3");
  });
  EXPECT_EQ(CollectComplaints(desk.sandbox, 1).size(), 1u);
}

TEST(FishBonus, ATreasurePickPaysItsMultiplierOnceAndAStrayPickIsAComplaint) {
  Seated desk;
  const std::int64_t opening = desk.sandbox.Get<Wallet>().Balance(desk.me);
  WithClient(desk.sandbox, [&] {
    FrameClient player(desk.sandbox.Get<Game>().port());
    desk.SitDown(player);
    desk.sandbox.Run("fish bonus pick 500");
    const auto begin = Read<CMD_S_BonusGameBegin>(player.Next(kBonusGameBegin));
    EXPECT_EQ(begin.Type, 3);
    EXPECT_EQ(begin.Point, 500);
    // The pick has to carry the id from the begin message, which ties it to this board.
    const CMD_C_BonusGameZuvIzovChoice pick{.BonusID = begin.BonusID, .ItemID = 3};
    player.Send(kZuvIzovChoice, wire::GetBytes(pick));
    const auto result = Read<CMD_S_BonusGameZuvIzovResult>(player.Next(kZuvIzovResult));
    EXPECT_EQ(result.ItemID, 3);
    // The pay is the points times the value behind the picked item: a value of 4 would pay 2000.
    // The board itself costs nothing, so the balance is the opening one plus the score.
    EXPECT_EQ(result.Score, 500 * result.ItemValue);
    EXPECT_EQ(result.FishScore, opening + result.Score);
    // Four commas part five values.
    EXPECT_EQ(std::ranges::count(result.ListValue.str(), ','), 4) << result.ListValue.str();
    // The board is already settled, so the same pick again is a complaint, and so is the one after
    // it, which has just its default fields.
    player.Send(kZuvIzovChoice, wire::GetBytes(pick));
    player.Send(kZuvIzovChoice, wire::GetBytes(CMD_C_BonusGameZuvIzovChoice{}));
  });
  EXPECT_EQ(CollectComplaints(desk.sandbox, 2).size(), 2u);
}

TEST(FishBonus, AnUnpickedBoardIsSettledWhenItsTimeIsUp) {
  Seated desk;
  WithClient(desk.sandbox, [&] {
    FrameClient player(desk.sandbox.Get<Game>().port());
    desk.SitDown(player);
    desk.sandbox.Run("fish bonus pick 100");
    player.Next(kBonusGameBegin);
    // No pick is sent, so this waits until the board runs out of time. The result then names item
    // 4 and is paid by the same rule as a picked one.
    const auto result = Read<CMD_S_BonusGameZuvIzovResult>(player.Next(kZuvIzovResult));
    EXPECT_EQ(result.ItemID, 4);
    EXPECT_EQ(result.Score, 100 * result.ItemValue);
  });
  // Letting the time run out is allowed play and leaves no complaint.
  EXPECT_TRUE(desk.sandbox.TakeComplaints().empty());
}

}  // namespace
}  // namespace ZUVI::sandbox
