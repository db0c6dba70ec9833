// The sandbox's dice table over a real socket: the order of a round's messages, refused bets, and payouts that add up.
#include <gtest/gtest.h>

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <map>

#include "base/digest.h"
#include "base/json.h"
#include "games/table/taixiu/rules/taixiu_rules.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

// The tests follow rounds of the dice table as one player among others and check what the server
// tells against the wallet. The fixture shortens the rounds to six seconds, which keeps tests of
// whole rounds bearable. A round opens with a digest, takes bets, reveals the key behind the
// digest and then sends the results, and the client has to read these messages in that order. One
// test fixes the dice to know every payout beforehand, while another bets at random and adds up
// the net amounts the server reports.
class DiceTable : public XarnPlayerTest {
 protected:
  DiceTable() { sandbox.Run("taixiu seconds 6"); }
};

TEST_F(DiceTable, ARoundCommitsItsDiceAndRevealsTheKeyBeforeTheResult) {
  const std::int64_t opening = wallet.Balance(me);
  WithClient(
      sandbox,
      [&] {
        XarnClient client(server.port(), me, ticket, 48);
        client.Join();
        const json::Value data = client.Next("gd");
        EXPECT_TRUE(data.as_object().contains("md5r"));
        // The dice are set before the start message is read, because the digest in that message
        // already commits the round to them.
        sandbox.Run("taixiu dice 6 4 5");
        const json::Value start = client.Next("pm", 2);
        const std::string digest = json::Get<std::string>(start, "md5r").value();

        client.Game(R"({"cid":1,"bco":5000,"cmd":0})");   // big: wins 1:1
        client.Game(R"({"cid":14,"bco":2000,"cmd":0})");  // one four: wins 1:1
        client.Game(R"({"cid":20,"bco":1000,"cmd":0})");  // triple: loses
        client.Game(R"({"cid":99,"bco":1000,"cmd":0})");
        client.Game(R"({"cid":2,"bco":999999999999,"cmd":0})");
        int mine = 0;
        // Only the spot that does not exist and the bet of 999,999,999,999 may be refused, and
        // each refusal has to come with a text for the player.
        for (int errors = 0; errors < 2;) {
          const json::Value p = client.Next("err");
          ++errors;
          EXPECT_FALSE(json::Get<std::string>(p, "msg").value_or("").empty());
        }
        // Waiting for the errors passes over the answers to accepted bets, so they are counted
        // from the record of what was seen. The count does not tell whose bets they are, hence at
        // least three and not exactly three.
        for (const auto& seen : client.seen) mine += seen == "pm/0";
        EXPECT_GE(mine, 3);

        const json::Value reveal = client.Next("pm", 3);
        const std::string key = json::Get<std::string>(reveal, "ek").value();
        // The revealed key and the dice together must hash to the digest told at the start. This
        // proves that the dice were not changed after the bets came in.
        EXPECT_EQ(MD5String(key + ":6-4-5"), digest);
        const json::Value end = client.Next("em");
        const std::string rmi = json::Get<std::string>(end, "rmi").value();
        // The bets of 5,000 and 2,000 win as much again, 7,000 together, and the lost 1,000 leaves
        // a net of 6,000.
        EXPECT_NE(rmi.find(fmt::format("{},Lan,6000,7000,1:5000@14:2000@20:1000", me)), std::string::npos) << rmi;
        EXPECT_TRUE(rmi.ends_with("#1,4,14,15,16,#6,4,5")) << rmi;
        const json::Value history = client.Next("pm", 99);
        EXPECT_TRUE(history.at("l5rr").as_array().back().as_string().subview().ends_with("|6,4,5"));

        // Too late for this round, and the next one starts after the client's reveal.
        client.Game(R"({"cid":1,"bco":1000,"cmd":0})");
        client.Next("err");
        client.Next("pm", 2);
      },
      0.1);
  EXPECT_EQ(wallet.Balance(me), opening + 6000);
}

TEST_F(DiceTable, RefusesABetInTheLanguageOfTheLogin) {
  WithClient(
      sandbox,
      [&] {
        // The same unknown spot as in the first test, but with a login in Vietnamese, so the text
        // of the refusal must follow the login.
        XarnClient client(server.port(), me, ticket, 48, "vi");
        client.Join();
        client.Next("gd");
        client.Next("pm", 2);
        client.Game(R"({"cid":99,"bco":1000,"cmd":0})");
        EXPECT_EQ(json::Get<std::string>(client.Next("err"), "msg"), "Không có cửa cược này.");
      },
      0.1);
}

TEST_F(DiceTable, ManyRoundsOfRandomBetsSettleExactlyOnTheWallet) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t expected = opening;
  WithClient(
      sandbox,
      [&] {
        XarnClient client(server.port(), me, ticket, 48);
        client.Join();
        client.Next("gd");
        Random random(5);
        for (int round = 0; round < 20; ++round) {
          client.Next("pm", 2);
          // Zero bets is a wanted case: such a round may leave the player out of the results and
          // must not move the expected balance.
          const int bets = random.Int(0, 4);
          for (int i = 0; i < bets; ++i) {
            const auto& spot =
                XARN::TaiXiu::kSpots[static_cast<std::size_t>(random.Index(XARN::TaiXiu::kSpots.size()))];
            client.Game(fmt::format(R"({{"cid":{},"bco":{},"cmd":0}})", spot.id, 1000 * random.Int(1, 20)));
          }
          const std::string rmi = json::Get<std::string>(client.Next("em"), "rmi").value();
          // Each player's entry is "uid,nick,net,returned,bets".
          const std::string mine = "|" + rmi.substr(0, rmi.find('#'));
          // The bar put in front lets the first entry be found like the others. Searching with
          // both the bar and the comma keeps an id from matching an amount or part of a longer id.
          const auto at = mine.find("|" + std::to_string(me) + ",");
          if (at == std::string::npos) continue;
          // Skips two commas from the entry's start. In "|7,N,6000,7000" they stand at 2 and 4, so
          // the net begins at 5 and runs to the comma at 9, giving 6000. A loss keeps its minus
          // sign and lowers the sum.
          const auto net = mine.find(',', mine.find(',', at) + 1) + 1;
          expected += std::stoll(mine.substr(net, mine.find(',', net) - net));
        }
      },
      0.5);
  EXPECT_EQ(wallet.Balance(me), expected);
}

}  // namespace
}  // namespace ZUVI::sandbox
