// The sandbox's Phom table over a real socket: a player draws, discards, lays down and sends against two bots to
// the result, whose coins reach the wallet; requests out of turn or with a card he does not hold are refused; a
// watcher who walks in sees the running match, and a resumed player his own hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "cardrules/phom_score.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/games/phom/phom.h"
#include "sandbox/xarn/server.h"
#include "tests/support/with_client.h"
#include "tests/support/xarn_client.h"

namespace ZUVI::sandbox {
namespace {

using CARD::Cards;

std::string List(const Cards& cards) {
  std::string text;
  for (int card : cards) text += (text.empty() ? "" : ",") + std::to_string(card);
  return "[" + text + "]";
}

int Int(const json::Value& p, const char* key) { return json::Get<int>(p, key).value_or(-1); }

struct Fixture {
  Sandbox sandbox;
  XarnServer& server = sandbox.Get<XarnServer>();
  Wallet& wallet = sandbox.Get<Wallet>();

  Fixture() { sandbox.Get<phom::Phom>(); }
  UserId Player(const std::string& name) {
    return sandbox.Get<Accounts>().Create({.name = name, .nickname = name})->id;
  }
};

TEST(PhomTable, APlayerPlaysAMatchToItsResultAndTheCoinsReachTheWallet) {
  Fixture fixture;
  const UserId me = fixture.Player("lan");
  const std::int64_t opening = fixture.wallet.Balance(me);
  std::int64_t change = 0;
  std::string rmi;
  WithClient(
      fixture.sandbox,
      [&] {
        XarnClient client(fixture.server.port(), me, fixture.server.IssueTicket(me), 41);
        client.Join();
        // The player owns the table that he sat at with two bots, and starts the match.
        client.Next("du");
        client.Send(1, 13, R"({"c":"rsg","p":{}})");
        client.Next("resg");
        client.Send(1, 13, R"({"c":"resg","p":{}})");
        const json::Value deal = client.Next("pm", 0);
        Cards hand = CardsOf(deal.at("lc"));
        int own = 0;
        for (const json::Value& player : deal.at("upi").as_array()) {
          if (json::Get<std::int64_t>(player, "uid") == me) own = Int(player, "pn");
        }
        ASSERT_GT(own, 0);
        ASSERT_EQ(hand.size(), Int(deal, "pgf") == own ? 10u : 9u);

        bool refusedCard = false;
        bool refusedTurn = false;
        bool resumed = false;
        bool laid = false;
        const auto discard = [&] {
          if (!refusedCard) {
            // A card he does not hold: refused, and the turn stays his.
            refusedCard = true;
            int stranger = 0;
            while (std::ranges::count(hand, stranger)) ++stranger;
            return client.Game(fmt::format(R"({{"c":{},"cmd":2}})", stranger));
          }
          const auto arrangement = CARD::PHOM::Arrange(hand);
          const Cards& rest = arrangement->rest.empty() ? hand : arrangement->rest;
          client.Game(fmt::format(R"({{"c":{},"cmd":2}})", *std::ranges::max_element(rest)));
        };
        const auto layDown = [&] {
          auto arrangement = CARD::PHOM::Arrange(hand);
          if (arrangement->rest.empty()) arrangement->melds.pop_back();
          Cards cards;
          for (const Cards& meld : arrangement->melds) cards.insert(cards.end(), meld.begin(), meld.end());
          client.Game(fmt::format(R"({{"lc":{},"cmd":4}})", List(cards)));
        };
        const auto next = [&](const json::Value& p) {
          if (Int(p, "na") == 2) return discard();
          if (Int(p, "na") == 4) return layDown();
        };
        if (Int(deal, "pgf") == own) {
          client.Send(1, 13, R"({"c":"ggd","p":{}})");
          discard();
        } else {
          // Out of turn.
          client.Game(R"({"crt":-1,"cmd":6})");
        }
        for (int step = 0; step < 600; ++step) {
          const auto [c, p] = client.NextCommand();
          if (c == "recodt") {
            resumed = true;
            const json::Value& mt = p.at("mt");
            EXPECT_EQ(Int(mt, "cp"), own);
            for (const json::Value& player : mt.at("upi").as_array()) {
              const Cards cr = CardsOf(player.at("cr"));
              if (json::Get<std::int64_t>(player, "uid") == me) {
                EXPECT_TRUE(std::ranges::is_permutation(cr, hand));
              } else {
                EXPECT_TRUE(cr.empty()) << "nobody sees another's hand";
              }
            }
            continue;
          }
          if (c == "em") {
            rmi = json::Get<std::string>(p, "rmi").value_or("");
            for (const json::Value& row : p.at("rd").as_array()) {
              if (row.as_array().at(0).to_number<std::int64_t>() == me) {
                change = row.as_array().at(1).to_number<std::int64_t>();
              }
            }
            client.Send(1, 13, R"({"c":"gecr","p":{}})");
            break;
          }
          if (c != "pm") continue;
          const int cmd = Int(p, "cmd");
          const bool mine = Int(p, "pn") == own;
          const bool refusal = !json::Get<std::string>(p, "em").value_or("").empty();
          if (refusal && cmd != 2 && cmd != 6) ADD_FAILURE() << json::SerializeValue(p);
          if (cmd == 6 && refusal) {
            refusedTurn = true;
          } else if (cmd == 2 && refusal) {
            EXPECT_TRUE(refusedCard);
            discard();
          } else if (cmd == 2 && mine) {
            std::erase(hand, Int(p, "c"));
          } else if (cmd == 10 && Int(p, "pn") == own) {
            client.Game(R"({"crt":-1,"cmd":6})");
          } else if (cmd == 6 && mine) {
            hand.push_back(Int(p, "c"));
            next(p);
          } else if (cmd == 4 && mine) {
            laid = true;
            for (const json::Value& meld : p.at("ph").as_array()) {
              for (int card : CardsOf(meld.at("lc"))) std::erase(hand, card);
            }
            if (Int(p, "na") == 7) {
              client.Game(fmt::format(R"({{"pl":{},"cmd":7}})", json::SerializeValue(p.at("pl"))));
            } else {
              next(p);
            }
          } else if (cmd == 7 && mine) {
            for (const json::Value& sent : p.at("pl").as_array()) {
              for (int card : CardsOf(sent.at("lc"))) std::erase(hand, card);
            }
            next(p);
          } else if (cmd == 16 && mine) {
            client.Game(R"({"cmd":15})");
          }
        }
        EXPECT_TRUE(refusedCard);
        EXPECT_TRUE(refusedTurn || resumed);
        EXPECT_TRUE(laid || rmi.find(",1,") != std::string::npos) << "he laid down, or a U ended the match";
      },
      0.2);
  ASSERT_FALSE(rmi.empty());
  EXPECT_EQ(std::ranges::count(rmi, '|'), 2) << "the player and two bots: " << rmi;
  const std::string record = rmi.substr(0, rmi.find('|'));
  EXPECT_EQ(std::ranges::count(record, ','), 21) << record;
  EXPECT_EQ(fixture.wallet.Balance(me), opening + change);
  const std::vector<std::string> complaints = CollectComplaints(fixture.sandbox, 1);
  ASSERT_EQ(complaints.size(), 1u) << "only the card he did not hold";
  EXPECT_NE(complaints[0].find("refused"), std::string::npos) << complaints[0];
}

TEST(PhomTable, ATableOpensOnlyWithTheBetsTurnTimesAndRulesOnOffer) {
  Fixture fixture;
  const UserId me = fixture.Player("lan");
  std::string refusal;
  WithClient(fixture.sandbox, [&] {
    XarnClient client(fixture.server.port(), me, fixture.server.IssueTicket(me), 41);
    client.Send(1, 13, R"({"c":"cr","p":{"bc":300,"rules":"","to":15,"cmp":4,"isolo":false}})");
    refusal = json::Get<std::string>(client.Next("err"), "msg").value_or("");
    client.Send(1, 13, R"({"c":"cr","p":{"bc":5000,"rules":"1","to":20,"cmp":4,"isolo":false}})");
    // The server answers in order: once the ping is back, the table is open.
    client.Send(1, 13, R"({"c":"ping","p":{}})");
    client.Next("ping");
  });
  EXPECT_FALSE(refusal.empty());
  EXPECT_EQ(CollectComplaints(fixture.sandbox, 1).size(), 1u) << "the client offers only the ten bets";
  const XarnPlayer* player = fixture.server.FindPlayer(me);
  ASSERT_TRUE(player && player->room && player->room->IsPlayRoom());
  EXPECT_EQ(player->room->setup().bet, 5000);
  EXPECT_EQ(player->room->setup().rules, "1");
  EXPECT_EQ(player->room->setup().turnSeconds, 20);
  EXPECT_EQ(player->seat, 1);
}

TEST(PhomTable, AWatcherWhoWalksInSeesTheRunningMatch) {
  Fixture fixture;
  const UserId first = fixture.Player("lan");
  const UserId second = fixture.Player("hoa");
  WithClient(
      fixture.sandbox,
      [&] {
        XarnClient watcher(fixture.server.port(), first, fixture.server.IssueTicket(first), 41);
        watcher.Join(0);
        const json::Value deal = watcher.Next("pm", 0);
        EXPECT_TRUE(deal.at("lc").as_array().empty()) << "a watcher gets no hand";
        watcher.Next("pm", 2);

        XarnClient late(fixture.server.port(), second, fixture.server.IssueTicket(second), 41);
        late.Join(0);
        const json::Value gd = late.Next("gd");
        EXPECT_EQ(Int(gd, "nch"), Int(deal, "pgf"));
        const auto& players = gd.at("upi").as_array();
        ASSERT_EQ(players.size(), 2u);
        std::size_t played = 0;
        for (const json::Value& player : players) {
          EXPECT_TRUE(player.at("cr").as_array().empty());
          played += player.at("csd").as_array().size();
        }
        EXPECT_GE(played, 1u) << "the first discard lies on the table";
        EXPECT_GT(Int(gd, "rct"), 0);
        EXPECT_LE(Int(gd, "rct"), 52 - 19);
      },
      0.2);
}

}  // namespace
}  // namespace ZUVI::sandbox
