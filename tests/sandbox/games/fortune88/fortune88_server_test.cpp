// The sandbox's Fortune88 over a real socket: spins settled on the wallet by the unit and the level, the coin board
// pushed before the result and acknowledged with no content, and its picks ending with the server's win.
#include <gtest/gtest.h>

#include <array>

#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/games/fortune88/machine.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

class Fortune88Server : public XarnPlayerTest {
 protected:
  // The console commands below, such as "fortune88 next lose", name no player, so the current
  // account is set before each test.
  Fortune88Server() { sandbox.Get<Accounts>().SetCurrent(me); }
};

TEST_F(Fortune88Server, SettlesTheUnitTimesTheLevelAndRefusesBetsOfNoList) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t won = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 406);
    client.Next("pm", 7);
    for (int spin = 0; spin < 20; ++spin) {
      sandbox.Run("fortune88 next lose");
      client.Game(R"({"bm":200,"ddc":2,"cmd":2})");
      const json::Value result = client.Next("pm", 9);
      // Even a spin set to lose has its win added, so the final sum holds whatever the server
      // reports.
      won += json::Get<std::int64_t>(result, "c").value();
      ASSERT_EQ(result.at("tr").as_array().size(), 5u);
    }
    // Neither a unit of 250 nor a level of 6 is on the lists. Both bets must be refused without a
    // debit, as the final balance counts only the 20 good spins.
    client.Game(R"({"bm":250,"ddc":2,"cmd":2})");
    client.Next("err");
    client.Game(R"({"bm":200,"ddc":6,"cmd":2})");
    client.Next("err");
  });
  // Level 2 costs 18 units: 18 * 200 = 3600 a spin, 72000 for all 20.
  EXPECT_EQ(wallet.Balance(me), opening - 20 * 18 * 200 + won);
}

TEST_F(Fortune88Server, PushesTheCoinBoardBeforeTheResultAndPaysTheFullRowOnce) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t paid = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 406);
    client.Next("pm", 7);
    sandbox.Run("fortune88 next coins");
    client.Game(R"({"bm":100,"ddc":1,"cmd":2})");
    const json::Value board = client.Next("pm", 20);
    EXPECT_EQ(board.at("mirg").as_array().size(), 5u);
    const json::Value result = client.Next("pm", 9);
    // Level 1 costs 8 units, 800 here. A result that wins nothing leaves paid at -800, and the
    // board's win is added later.
    paid -= 800 - json::Get<std::int64_t>(result, "c").value();
    // The acknowledgement with no content, counted by "fortune88 acks" at the end.
    client.Game("null");
    // No spin while the board waits.
    client.Game(R"({"bm":100,"ddc":1,"cmd":2})");
    client.Next("err");
    std::int64_t win = 0;
    std::array<int, 5> found{};
    for (int coin = 0; coin < Fortune88Machine::kCoins && win == 0; ++coin) {
      client.Game(fmt::format(R"({{"itx":{},"cmd":21}})", coin));
      const json::Value face = client.Next("pm", 21);
      EXPECT_EQ(json::Get<std::int64_t>(face, "wcoin"), 0);
      const int iid = json::Get<int>(face, "iid").value();
      EXPECT_GE(iid, 1);
      EXPECT_LE(iid, 5);
      // The third coin of a face brings a second message with the win. Two of each of five faces
      // make ten picks, so the eleventh completes a row at the latest.
      if (++found[iid - 1] == 3) win = json::Get<std::int64_t>(client.Next("pm", 21), "wcoin").value();
    }
    EXPECT_GT(win, 0) << "fifteen coins always fill a row of three";
    paid += win;
    // Picking stopped at index 10 or before, so coin 14 is still unturned: the refusal comes from
    // the finished board, not from a repeated pick.
    client.Game(R"({"itx":14,"cmd":21})");
    client.Next("err");
  });
  EXPECT_EQ(sandbox.Run("fortune88 acks"), "1");
  EXPECT_EQ(wallet.Balance(me), opening + paid);
}

TEST_F(Fortune88Server, SettlesABoardLeftOpenAtTheNextEntryAndSpinsAgain) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t debited = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 406);
    client.Next("pm", 7);
    sandbox.Run("fortune88 next coins");
    client.Game(R"({"bm":100,"ddc":1,"cmd":2})");
    client.Next("pm", 20);
    // The net cost of the spin: its 800 less what the result paid.
    debited = 800 - json::Get<std::int64_t>(client.Next("pm", 9), "c").value();
    client.Game(R"({"itx":0,"cmd":21})");
    client.Next("pm", 21);
  });
  // Taken with one coin picked and the board still open, so the next entry's payment shows as a
  // rise above it.
  const std::int64_t left = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 406);
    client.Next("pm", 7);
    EXPECT_GT(wallet.Balance(me), left) << "the board's full row is paid";
    sandbox.Run("fortune88 next lose");
    client.Game(R"({"bm":100,"ddc":1,"cmd":2})");
    client.Next("pm", 9);
  });
  // The second spin costs at most 800, so the balance can lie above this sum only if the board's
  // win was kept.
  EXPECT_GT(wallet.Balance(me), opening - debited - 800);
}

}  // namespace
}  // namespace ZUVI::sandbox
