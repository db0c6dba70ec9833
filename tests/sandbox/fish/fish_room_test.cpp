// A player at a fish desk, over a real socket: seated among bots, shots debited and echoed, a hit paid once.
#include <gtest/gtest.h>

#include "net/wire/frame.h"
#include "net/wire/ids.h"
#include "net/wire/records/bonus.h"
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

// Takes the whole body as one Record and unwraps it without a check, so a caller must know from
// the message id which record the body holds.
template <class Record>
Record Read(const MessageBase& message) {
  return wire::FromExactBytes<Record>(message.Data).value();
}

// The account's token travels in szMD5Pass, so it must have been issued for the same user as
// dwUserID. Nothing is awaited here; the caller reads the room's answers.
void LogOn(Player& player, UserId me, const std::string& token) {
  MSG_GR_S_RoomLogon logon{.uNameID = Game::kFreeGame, .dwUserID = me};
  logon.szMD5Pass = token;
  player.Send(kLogon, wire::GetBytes(logon));
}

TEST(FishRoom, APlayerSitsAmongBotsAndAHitIsPaidOnce) {
  Sandbox sandbox;
  sandbox.Run("fish bots 2");
  Accounts& accounts = sandbox.Get<Accounts>();
  const UserId me = accounts.Create({.name = "lan", .nickname = "Lan"})->id;
  const std::string token = accounts.IssueToken(me, "room");
  // Read before any shot, since each expected balance below is worked out from it.
  const std::int64_t opening = sandbox.Get<Wallet>().Balance(me);
  // Without this the catch would rest on chance and the wait for kCatchFish might not end with the
  // player's fish.
  sandbox.Run("fish catch-next on");
  std::int64_t paid = 0;
  WithClient(sandbox, [&] {
    Player player(sandbox.Get<Game>().port());
    LogOn(player, me, token);

    // The bots take seats too, so the sit message is picked by user id.
    const MSG_GR_R_UserSit sit = Read<MSG_GR_R_UserSit>(player.Next(
        kUserSit, [&](const MessageBase& message) { return Read<MSG_GR_R_UserSit>(message).dwUserID == me; }));
    EXPECT_EQ(sit.bDeskStation, 0);
    player.Next(kGameStation);
    std::vector<CMD_S_FishTrace> traces;
    // A failed ASSERT leaves only the lambda. The checks after WithClient still run, and paid,
    // left at 0, fails there as well.
    ASSERT_TRUE(wire::ListFromBytes(player.Next(kFishTraces).Data, traces));
    const int fish = traces.front().fish_id;

    const CMD_C_UserFire shot{
        .bullet_kind = BULLET_KIND_1_NORMAL, .angle = 1.2f, .bullet_mulriple = 100, .bullet_id = 1};
    // The sub id is computed from the same bullet kind, id and multiple as the body, so a change
    // to the shot must be made in both.
    player.Send({kFireMain, shots::FireSub(shot.bullet_kind, 1, 0, 100)}, wire::GetBytes(shot));
    // Bots fire on the same desk; the player's echo is the one from chair 0.
    const CMD_S_UserFire echo = Read<CMD_S_UserFire>(
        player.Next(kUserFire, [](const MessageBase& message) { return Read<CMD_S_UserFire>(message).chair_id == 0; }));
    EXPECT_EQ(echo.fish_score, opening - 100);

    const CMD_C_CatchFish hit{0, fish, BULLET_KIND_1_NORMAL, 1, 100};
    // Both hits carry bullet id 1, and a bullet may be paid once. If the fish pays 200 for the 100
    // staked, the wallet must end at opening + 100; a second payment would make it opening + 300.
    // Mind the argument orders: HitSub starts with the fish, HitCheck ends with it.
    for (int twice = 0; twice < 2; ++twice)
      player.Send({kHitMain, shots::HitSub(fish, 1, BULLET_KIND_1_NORMAL, 100)}, wire::GetBytes(hit),
                  shots::HitCheck(1, 100, fish));
    const auto caught = Read<CMD_S_CatchFish_Skill>(player.Next(
        kCatchFish, [&](const MessageBase& message) { return Read<CMD_S_CatchFish_Skill>(message).fish_id == fish; }));
    EXPECT_EQ(caught.chair_id, 0);
    paid = caught.detail.fish_score;
    // The catch reports the balance after the payment, so the debit and the win must both be in it
    // already.
    EXPECT_EQ(caught.detail.i64UserFishScore_, opening - 100 + paid);
  });
  EXPECT_GT(paid, 0);
  EXPECT_EQ(sandbox.Get<Wallet>().Balance(me), opening - 100 + paid) << "the second hit of the bullet paid nothing";
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

// No LogOn comes first, so the answer cannot depend on an account or a seat.
TEST(FishRoom, AnswersAPingBeforeAnyLogon) {
  Sandbox sandbox;
  WithClient(sandbox, [&] {
    Player player(sandbox.Get<Game>().port());
    player.Send(kPing);
    EXPECT_EQ(player.Next(kPing).Header.MessageSize, 20);
  });
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

// A bomb is paid in two steps: its catch scores 0, then the client reports which fish went with it
// and the room answers with the total. Only the first report for a bomb may be paid.
TEST(FishRoom, ABombPaysForWhatTheFirstReportSaysItTook) {
  Sandbox sandbox;
  // With no bots on the desk, the catch and the result awaited below need no filter by chair.
  sandbox.Run("fish bots 0");
  Accounts& accounts = sandbox.Get<Accounts>();
  const UserId me = accounts.Create({.name = "lan"})->id;
  const std::string token = accounts.IssueToken(me, "room");
  const std::int64_t opening = sandbox.Get<Wallet>().Balance(me);
  std::int64_t total = 0;
  WithClient(sandbox, [&] {
    Player player(sandbox.Get<Game>().port());
    LogOn(player, me, token);
    // These fish are on the desk before the bomb, and the first of them is later reported as taken
    // by it.
    std::vector<CMD_S_FishTrace> neighbours;
    ASSERT_TRUE(wire::ListFromBytes(player.Next(kFishTraces).Data, neighbours));
    // Posted to the io context that serves the network, both commands run in one handler: the bomb
    // is released first, then the next catch is made sure.
    boost::asio::post(sandbox.network().io, [&] {
      sandbox.Run("fish release 23");
      sandbox.Run("fish catch-next on");
    });
    std::vector<CMD_S_FishTrace> bombs;
    // Other schools may arrive first, so the wait goes on until a list starts with kind 23. A body
    // that does not parse stops at the && before traces[0] is read.
    ASSERT_TRUE(wire::ListFromBytes(player
                                        .Next(kFishTraces,
                                              [](const MessageBase& message) {
                                                std::vector<CMD_S_FishTrace> traces;
                                                return wire::ListFromBytes(message.Data, traces) &&
                                                       traces[0].fish_kind == 23;
                                              })
                                        .Data,
                                    bombs));
    const int bomb = bombs[0].fish_id;
    const CMD_C_UserFire shot{.bullet_kind = BULLET_KIND_1_NORMAL, .bullet_mulriple = 10, .bullet_id = 7};
    player.Send({kFireMain, shots::FireSub(shot.bullet_kind, 7, 0, 10)}, wire::GetBytes(shot));
    const CMD_C_CatchFish hit{0, bomb, BULLET_KIND_1_NORMAL, 7, 10};
    player.Send({kHitMain, shots::HitSub(bomb, 7, BULLET_KIND_1_NORMAL, 10)}, wire::GetBytes(hit),
                shots::HitCheck(7, 10, bomb));
    const auto caught = Read<CMD_S_CatchFish_Skill>(player.Next(kCatchFish));
    EXPECT_EQ(caught.fish_id, bomb);
    EXPECT_EQ(caught.detail.fish_score, 0) << "the bomb pays with its result";
    CMD_C_CatchRedFish report{.fish_id = bomb, .fish_count = 1};
    // Only the first fish_count entries are meant, here one.
    report.dead_fish_ids[0] = neighbours[0].fish_id;
    for (int twice = 0; twice < 2; ++twice) player.Send(kRedFishHit, wire::GetBytes(report));
    const auto result = Read<CMD_S_CatchRedFishResult>(player.Next(kCatchRedFish));
    EXPECT_EQ(result.fish_count, 1);
    EXPECT_EQ(result.dead_fishs[0].fish_id, neighbours[0].fish_id);
    // The bomb itself must bring at least 40 times the bullet's 10, on top of the fish it took:
    // with a neighbour worth 20 the total is 420 or more.
    EXPECT_GE(result.total_score, 10 * 40 + result.dead_fishs[0].fish_score);
    total = result.total_score;
    EXPECT_EQ(result.user_score, opening - 10 + total);
  });
  EXPECT_EQ(sandbox.Get<Wallet>().Balance(me), opening - 10 + total) << "the second report paid nothing";
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

}  // namespace
}  // namespace ZUVI::sandbox

namespace ZUVI::sandbox {
namespace {

// A bot has two purses: shots sent as kUserFire show its own coins, shots sent as kArenaUserFire
// show its match coins. The test follows both through one match and checks that the first stands
// still.
TEST(FishArena, BotsPlayTheMatchFromItsCoinsAndKeepTheirOwn) {
  Sandbox sandbox;
  sandbox.Run("fish bots 1");
  Accounts& accounts = sandbox.Get<Accounts>();
  const UserId me = accounts.Create({.name = "lan"})->id;
  const std::string token = accounts.IssueToken(me, "room");
  accounts.SetCurrent(me);
  WithClient(sandbox, [&] {
    Player player(sandbox.Get<Game>().port());
    LogOn(player, me, token);
    player.Next(kGameStation);
    sandbox.Run("fish arena winner me");
    sandbox.Run("fish arena start 0 2");
    std::optional<std::int64_t> ownCoins;
    int arenaShots = 0, ownShotsInMatch = 0;
    bool begun = false;
    // Frames are read raw, one by one, because the order of desk shots, arena shots and the end
    // matters and waiting for a single id would pass over the others. The loop ends at kArenaEnd.
    for (;;) {
      boost::beast::flat_buffer buffer;
      player.stream.read(buffer);
      const std::string bytes = boost::beast::buffers_to_string(buffer.data());
      const wire::Bytes frame(bytes.begin(), bytes.end());
      const MessageBase message = wire::CutMessage(frame).message;
      const wire::MessageId id{message.Header.MainID, message.Header.AssistantID};
      if (id == kArenaBegin) begun = true;
      if (id == kUserFire) {
        const auto shot = Read<CMD_S_UserFire>(message);
        if (shot.chair_id == 0) continue;
        ownCoins = shot.fish_score;
        // Counting starts with the first arena shot, not with kArenaBegin, so a desk shot between
        // the two is not held against the bot.
        if (arenaShots > 0) ++ownShotsInMatch;
      }
      if (id == kArenaUserFire && begun) {
        const auto shot = Read<CMD_S_UserFire>(message);
        EXPECT_NE(shot.chair_id, 0) << "only the bot fires";
        EXPECT_LT(shot.fish_score, 10'000) << "from the match's start coins";
        ++arenaShots;
      }
      if (id != kArenaEnd) continue;
      // The record carries a list of users, so it is not read with the exact-length Read.
      const auto end = wire::FromBytes<CMD_S_AreaEnd>(message.Data).value();
      ASSERT_EQ(end.users.size(), 2u);
      for (const CMD_S_Area_UserInfo& user : end.users) {
        // A positive id is the player's; the bot's is not above zero.
        if (user.userID > 0) continue;
        EXPECT_EQ(user.isWin, 0);
        // ownCoins stays empty if the bot never fired at the desk, and then there is nothing to
        // compare.
        if (ownCoins) EXPECT_EQ(user.userCoin, *ownCoins) << "the bot's own coins did not move in the match";
      }
      break;
    }
    EXPECT_GT(arenaShots, 0);
    EXPECT_EQ(ownShotsInMatch, 0);
  });
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

// The catch arms the seat with the skill it names. A later change of the room's skill must neither
// take that charge away nor let another skill use it, and one charge gives one shot.
TEST(FishRoom, AChargedSkillFiresAsTheCatchNamedItThoughTheRoomChangedSkillSince) {
  Sandbox sandbox;
  sandbox.Run("fish bots 0");
  sandbox.Run("fish skill 1");
  Accounts& accounts = sandbox.Get<Accounts>();
  const UserId me = accounts.Create({.name = "lan"})->id;
  const std::string token = accounts.IssueToken(me, "room");
  std::vector<int> fired;
  WithClient(sandbox, [&] {
    Player player(sandbox.Get<Game>().port());
    LogOn(player, me, token);
    std::vector<CMD_S_FishTrace> traces;
    ASSERT_TRUE(wire::ListFromBytes(player.Next(kFishTraces).Data, traces));
    const int fish = traces.front().fish_id;
    boost::asio::post(sandbox.network().io, [&] {
      sandbox.Run("fish charge");
      sandbox.Run("fish catch-next on");
    });
    const CMD_C_UserFire shot{.bullet_kind = BULLET_KIND_1_NORMAL, .bullet_mulriple = 10, .bullet_id = 1};
    player.Send({kFireMain, shots::FireSub(shot.bullet_kind, 1, 0, 10)}, wire::GetBytes(shot));
    player.Send({kHitMain, shots::HitSub(fish, 1, BULLET_KIND_1_NORMAL, 10)},
                wire::GetBytes(CMD_C_CatchFish{0, fish, BULLET_KIND_1_NORMAL, 1, 10}), shots::HitCheck(1, 10, fish));
    const auto caught = Read<CMD_S_CatchFish_Skill>(player.Next(kCatchFish));
    EXPECT_EQ(caught.detail.skill_kind, SKILL_KIND_LAZER);
    // The room's new skill is on its way while the player fires the laser that the catch armed.
    boost::asio::post(sandbox.network().io, [&] { sandbox.Run("fish skill 3"); });
    // Waiting for the new skill info puts the shots after the change; sent sooner, they could be
    // judged while the old skill still held.
    player.Next(kSkillInfo);
    const auto fire = [&](SkillKind kind, int id) {
      player.Send(kSkillFireRequest,
                  wire::GetBytes(CMD_C_Skill_UserFire{.bullet_id = id, .skillKind = kind, .bullet_mulriple = 10}));
    };
    fire(SKILL_KIND_TORPEDO, 2);  // never named to the seat
    fire(SKILL_KIND_LAZER, 3);
    fire(SKILL_KIND_LAZER, 4);  // spent
    // The request works as a fence: its answer comes after the three shots on the same connection
    // have been handled, so by then received holds whatever skill shots the room sent.
    player.Send(kSkillInfoRequest);
    player.Next(kSkillInfo);
    for (const wire::Bytes& bytes : player.received) {
      const MessageBase message = wire::CutMessage(bytes).message;
      if (message.Header.MainID == kSkillFire.main && message.Header.AssistantID == kSkillFire.sub)
        fired.push_back(Read<CMD_S_Skill_UserFire>(message).bullet_id);
    }
  });
  EXPECT_EQ(fired, std::vector<int>{3}) << "the laser that the catch armed fires once";
  const std::vector<std::string> complaints = sandbox.TakeComplaints();
  // One complaint each for bullets 2 and 4. The text counts on the first account created having id
  // 1.
  EXPECT_EQ(complaints, std::vector<std::string>(2, "game: user 1 fires a skill that is not charged"));
}

}  // namespace
}  // namespace ZUVI::sandbox
