// The sandbox's Super777 over a real socket: the first info with the gems' values, spins and ship bonuses settled on
// the wallet, reels forced to land showing one, two or three symbols, free spins that outlast the session and the
// feed that names what won them, ships left unplayed paid once, and complaints about what no client sends.
#include <gtest/gtest.h>

#include <map>

#include "games/slots/super777/rules/super777_rules.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/free_series_feed.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::SUPER777;
using Super777Server = XarnPlayerTest;

// The tests play Super777 through a client on a real socket and keep their own books beside the
// wallet: stakes paid, wins told in results and bonuses from ships. Console commands force the
// next outcome, so rare features such as ship bonuses and free spins can be tested on demand. The
// two helpers read a spin result, one for its win and one for its reels. Sessions are opened and
// closed within a test where something owed must survive the login, and the balance is compared
// once the messages that settle it have been read.
std::int64_t Won(const json::Value& result) { return json::Get<std::int64_t>(result, "c").value(); }

// Each reel's text goes through the game's own rules. A text that does not describe a landed reel
// has no value to take, so the test fails there instead of comparing a wrong reel.
std::vector<LandedReel> Reels(const json::Value& result) {
  std::vector<LandedReel> reels;
  for (const json::Value& text : result.at("tr").as_array()) reels.push_back(LandReel(text.as_string()).value());
  return reels;
}

TEST_F(Super777Server, SpinsAndShipBonusesAreSettledOnTheWallet) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t won = 0, paid = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 421);
    const json::Value first = client.Next("pm", 7);
    const auto gems = json::Get<std::vector<int>>(first, "ing");
    ASSERT_TRUE(gems);
    EXPECT_TRUE(ValidGemValues(*gems));
    // The first info carries this part only when free spins are owed, so a fresh player must not
    // have it.
    EXPECT_FALSE(first.as_object().contains("ifs"));
    client.Next("hbcf");
    client.Next("hin");
    int owed = 0;
    for (int spin = 0; spin < 40; ++spin) {
      // Spins 0, 10, 20 and 30 are forced to win the ship bonus, so the longer path below is sure
      // to run.
      if (spin % 10 == 0) sandbox.Run("super777 next bonus");
      client.Game(R"({"bm":1000,"ddc":5,"cmd":2})");
      const json::Value result = client.Next("pm", 9);
      // Whether this spin was free depends on the count left by the spin before. The check must
      // therefore come before the count is updated from the new result.
      if (owed == 0) paid += 1000;
      won += Won(result);
      std::int64_t lines = 0;
      for (const json::Value& line : result.at("rd").as_array())
        lines += json::Get<std::int64_t>(line, "wcoin").value();
      EXPECT_EQ(lines, Won(result));
      owed = json::Get<int>(result, "fs").value();
      if (json::Get<int>(result, "bnl").value() < kFeatureCount) continue;
      client.Game(R"({"cmd":20})");
      EXPECT_EQ(json::Get<std::int64_t>(client.Next("pm", 20), "micoin"), 1000);
      std::map<int, int> found;
      // Ships are opened in order until an answer carries the full list. The assertion bounds the
      // loop, which would otherwise go on asking if that answer never came.
      for (int ship = 0;; ++ship) {
        ASSERT_LT(ship, kShips);
        client.Game(R"({"itx":)" + std::to_string(ship) + R"(,"cmd":21})");
        const json::Value pick = client.Next("pm", 21);
        const int value = json::Get<int>(pick, "iid").value();
        EXPECT_TRUE(KindOfValue(*gems, value));
        // The round ends as soon as one gem is complete, so no value may be found more often than
        // that, and the last pick must be the one that completes it.
        EXPECT_LE(++found[value], kGemsOfAKind);
        if (!pick.as_object().contains("rd")) continue;
        EXPECT_EQ(found[value], kGemsOfAKind);
        EXPECT_EQ(pick.at("rd").as_array().size(), std::size_t{kShips});
        const std::int64_t bonus = json::Get<std::int64_t>(pick, "wcoin").value();
        // The completed gem's value is a multiple of the stake: a value of 20 at this bet of 1,000
        // pays 20,000.
        EXPECT_EQ(bonus, value * 1000);
        won += bonus;
        break;
      }
    }
  });
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
  EXPECT_EQ(wallet.Balance(me), opening - paid + won);
}

TEST_F(Super777Server, ForcedReelsLandShowingOneTwoOrThreeAndAWonLinePaysItsCombination) {
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 421);
    client.Next("pm", 7);
    // One bet on one line is enough here, as only the reels are looked at and the wallet is not
    // compared.
    for (const int shown : {1, 2, 3}) {
      sandbox.Run(std::string("super777 next ") + (shown == 1 ? "one" : shown == 2 ? "two" : "three"));
      client.Game(R"({"bm":100,"ddc":1,"cmd":2})");
      for (const LandedReel& reel : Reels(client.Next("pm", 9))) EXPECT_EQ(reel.shown, shown);
    }
    sandbox.Run("super777 next line");
    // The bet of 600 is spread over three lines, which makes the 200 a line that the win is
    // multiplied by: 50 * 200 = 10,000.
    client.Game(R"({"bm":600,"ddc":3,"cmd":2})");
    const json::Value line = client.Next("pm", 9);
    // A bell and the two sevens across the middle: 50 bets of 200.
    ASSERT_EQ(line.at("rd").as_array().size(), 1u);
    EXPECT_EQ(json::Get<int>(line.at("rd").as_array()[0], "id"), 1);
    EXPECT_EQ(Won(line), 50 * 200);
  });
}

TEST_F(Super777Server, OwedFreeSpinsComeBackOnTheNextLoginAndCostNothing) {
  sandbox.Run("super777 next free 4");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 421);
    client.Next("pm", 7);
    client.Game(R"({"bm":600,"ddc":3,"cmd":2})");
    // The spin that wins the series does not use any of it, so it still tells all four. The next
    // one is the first free spin and leaves three.
    EXPECT_EQ(json::Get<int>(client.Next("pm", 9), "fs"), 4);
    client.Game(R"({"bm":600,"ddc":3,"cmd":2})");
    EXPECT_EQ(json::Get<int>(client.Next("pm", 9), "fs"), 3);
  });
  // The balance is taken between the two sessions, after the paid trigger, so the only change that
  // may follow is the win of one free spin.
  const std::int64_t before = wallet.Balance(me);
  std::int64_t won = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 421);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), 3);
    EXPECT_EQ(json::Get<std::int64_t>(first.at("ifs"), "bm"), 600);
    // The login names the lines themselves, while a request sends only how many there are: 3
    // becomes "1,2,3".
    EXPECT_EQ(json::Get<std::string>(first.at("ifs"), "ddc"), "1,2,3");
    // Whatever the client sends, a free spin plays the series' bet.
    client.Game(R"({"bm":100,"ddc":1,"cmd":2})");
    const json::Value free = client.Next("pm", 9);
    EXPECT_EQ(json::Get<int>(free, "fs"), 2);
    EXPECT_EQ(json::Get<std::int64_t>(free, "bm"), 600);
    won = Won(free);
  });
  EXPECT_EQ(wallet.Balance(me), before + won);
}

TEST_F(Super777Server, ShipsLeftUnplayedArePlayedOutAndPaidOnce) {
  // Interleaved ships picked in order end with the ninth, the third red gem: 20 stakes.
  sandbox.Run("super777 ships interleaved");
  const std::int64_t ships = 20 * 1000;
  // Wins the bonus, opens it and picks a single ship, which leaves the round unfinished. It
  // returns the spin's win less its stake of 1,000, so the ships' own payment stays out of the sum
  // and can be checked apart.
  const auto openShips = [&](XarnClient& client) {
    sandbox.Run("super777 next bonus");
    client.Game(R"({"bm":1000,"ddc":5,"cmd":2})");
    const std::int64_t won = Won(client.Next("pm", 9));
    client.Game(R"({"cmd":20})");
    client.Next("pm", 20);
    client.Game(R"({"itx":0,"cmd":21})");
    EXPECT_FALSE(client.Next("pm", 21).as_object().contains("rd"));
    return won - 1000;
  };
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t spins = 0;
  // Left by a link that is gone: played out at the next login, or at the entry after it.
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 421);
    client.Next("pm", 7);
    spins += openShips(client);
  });
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 421);
    client.Next("pm", 7);
    // By the time the login's info has arrived, the abandoned round must have been paid in full:
    // 20,000 on top of the spin.
    EXPECT_EQ(wallet.Balance(me), opening + spins + ships);
    // The saved round must be closed along with its payment, otherwise the next login or spin
    // could pay it again.
    EXPECT_EQ(sandbox.Run("super777 state").find(R"("bonus":2)"), std::string::npos);
    // Closed unplayed by the client, and a spin asked for: played out before the spin.
    spins += openShips(client);
    // A losing spin cannot win another ship round, which would be left open and blur the count of
    // payments.
    sandbox.Run("super777 next lose");
    client.Game(R"({"bm":1000,"ddc":5,"cmd":2})");
    spins += Won(client.Next("pm", 9)) - 1000;
  });
  // Two abandoned rounds give exactly two payments of 20,000. They are not part of any spin's told
  // win, which is why they are added here separately.
  EXPECT_EQ(wallet.Balance(me), opening + spins + 2 * ships);
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

TEST_F(Super777Server, TheWinnersFeedNamesWhatTheFreeSpinsTriggerWonNotItsStake) {
  ExpectFreeSeriesFeed(sandbox, server, me, 421, "super777 next free 4", R"({"bm":600,"ddc":3,"cmd":2})");
}

TEST_F(Super777Server, WhatNoClientSendsIsRefusedAndComplainedOf) {
  const std::int64_t opening = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 421);
    client.Next("pm", 7);
    // Seven lines at 100 each, two lines at 150 each, ships opened and picked when none were won,
    // and a command the game does not have. Waiting for each error before the next request ties
    // every refusal to its own request.
    for (const char* request : {R"({"bm":700,"ddc":7,"cmd":2})", R"({"bm":300,"ddc":2,"cmd":2})", R"({"cmd":20})",
                                R"({"itx":3,"cmd":21})", R"({"cmd":23})"}) {
      client.Game(request);
      client.Next("err");
    }
  });
  EXPECT_EQ(CollectComplaints(sandbox, 5).size(), 5u);
  // A refusal must come before any debit, so five bad requests leave the balance as it was.
  EXPECT_EQ(wallet.Balance(me), opening);
}

}  // namespace
}  // namespace ZUVI::sandbox
