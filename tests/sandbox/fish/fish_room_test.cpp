// A player at a fish desk, over a real socket: seated among bots, shots debited and echoed, a hit paid once.
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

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

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using namespace wire::game;
namespace shots = wire::shots;

constexpr std::int32_t kPlatform = 2;

struct Player {
  asio::io_context io;
  beast::websocket::stream<tcp::socket> stream{io};

  explicit Player(std::uint16_t port) {
    stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
    stream.handshake("127.0.0.1", "/");
    stream.binary(true);
  }
  void Send(wire::MessageId id, const wire::Bytes& body, std::int32_t code = 0) {
    const wire::Bytes frame = wire::Frame(id, body, code, kPlatform);
    stream.write(asio::buffer(frame));
  }
  /// The next message of that id; others are passed over.
  MessageBase Next(wire::MessageId id, std::function<bool(const MessageBase&)> also = {}) {
    for (int i = 0; i < 500; ++i) {
      beast::flat_buffer buffer;
      stream.read(buffer);
      const std::string bytes = beast::buffers_to_string(buffer.data());
      received.emplace_back(bytes.begin(), bytes.end());
      const auto cut = wire::CutMessage(received.back());
      if (cut.message.Header.MainID == id.main && cut.message.Header.AssistantID == id.sub &&
          (!also || also(cut.message))) {
        return cut.message;
      }
    }
    throw std::runtime_error("never came");
  }
  std::deque<wire::Bytes> received;
};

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
