// A player at a fish desk, over a real socket: seated among bots, shots debited and echoed, a hit paid once.
#include <gtest/gtest.h>

#include "net/wire/frame.h"
#include "net/wire/ids.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/fish.h"
#include "net/wire/records/room.h"
#include "net/wire/records/shots.h"
#include "net/wire/shot_codes.h"
#include "sandbox/core/wallet.h"
#include "sandbox/game/game.h"
#include "tests/support/sandbox_client.h"

namespace ZUVI::sandbox {
namespace {

using namespace wire::game;
namespace shots = wire::shots;

using Player = FrameClient;

template <class Record>
Record Read(const MessageBase& message) {
  return wire::FromExactBytes<Record>(message.Data).value();
}

TEST(FishRoom, APlayerSitsAmongBotsAndAHitIsPaidOnce) {
  Sandbox sandbox;
  sandbox.Run("fish bots 2");
  Accounts& accounts = sandbox.Get<Accounts>();
  const UserId me = accounts.Create({.name = "lan", .nickname = "Lan"})->id;
  const std::string token = accounts.IssueToken(me, "room");
  const std::int64_t opening = sandbox.Get<Wallet>().Balance(me);
  sandbox.Run("fish catch-next on");
  std::int64_t paid = 0;
  WithClient(sandbox, [&] {
    Player player(sandbox.Get<Game>().port());
    MSG_GR_S_RoomLogon logon{.uNameID = Game::kFreeGame, .dwUserID = me};
    logon.szMD5Pass = token;
    player.Send(kLogon, wire::GetBytes(logon));

    const MSG_GR_R_UserSit sit = Read<MSG_GR_R_UserSit>(player.Next(
        kUserSit, [&](const MessageBase& message) { return Read<MSG_GR_R_UserSit>(message).dwUserID == me; }));
    EXPECT_EQ(sit.bDeskStation, 0);
    player.Next(kGameStation);
    std::vector<CMD_S_FishTrace> traces;
    ASSERT_TRUE(wire::ListFromBytes(player.Next(kFishTraces).Data, traces));
    const int fish = traces.front().fish_id;

    const CMD_C_UserFire shot{
        .bullet_kind = BULLET_KIND_1_NORMAL, .angle = 1.2f, .bullet_mulriple = 100, .bullet_id = 1};
    player.Send({kFireMain, shots::FireSub(shot.bullet_kind, 1, 0, 100)}, wire::GetBytes(shot));
    const CMD_S_UserFire echo = Read<CMD_S_UserFire>(
        player.Next(kUserFire, [](const MessageBase& message) { return Read<CMD_S_UserFire>(message).chair_id == 0; }));
    EXPECT_EQ(echo.fish_score, opening - 100);

    const CMD_C_CatchFish hit{0, fish, BULLET_KIND_1_NORMAL, 1, 100};
    for (int twice = 0; twice < 2; ++twice)
      player.Send({kHitMain, shots::HitSub(fish, 1, BULLET_KIND_1_NORMAL, 100)}, wire::GetBytes(hit),
                  shots::HitCheck(1, 100, fish));
    const auto caught = Read<CMD_S_CatchFish_Skill>(player.Next(
        kCatchFish, [&](const MessageBase& message) { return Read<CMD_S_CatchFish_Skill>(message).fish_id == fish; }));
    EXPECT_EQ(caught.chair_id, 0);
    paid = caught.detail.fish_score;
    EXPECT_EQ(caught.detail.i64UserFishScore_, opening - 100 + paid);
  });
  EXPECT_GT(paid, 0);
  EXPECT_EQ(sandbox.Get<Wallet>().Balance(me), opening - 100 + paid) << "the second hit of the bullet paid nothing";
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

}  // namespace
}  // namespace ZUVI::sandbox
