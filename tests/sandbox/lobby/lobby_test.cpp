// The portal's lobby side over a real socket: the jackpots on the game tiles.
#include <gtest/gtest.h>

#include <set>

#include "sandbox/core/accounts.h"
#include "sandbox/xarn/server.h"
#include "tests/support/portal_call.h"
#include "tests/support/xarn_client.h"

namespace ZUVI::sandbox {
namespace {

/// The tile's figures of `game`, in the order mini, minor, major, grand.
std::array<std::int64_t, 4> TileJackpots(Sandbox& sandbox, int game) {
  const json::Value answer = json::ParseValue(PortalCall(sandbox, "GetInfoJackPot", "-1")).value();
  for (const json::Value& pot : json::Find(answer, "Data")->as_array()) {
    if (json::Get<int>(pot, "GameId") != game) continue;
    return {json::Get<std::int64_t>(pot, "Mini").value(), json::Get<std::int64_t>(pot, "Minor").value(),
            json::Get<std::int64_t>(pot, "Major").value(), json::Get<std::int64_t>(pot, "Grand").value()};
  }
  // ADD_FAILURE marks the test failed but does not stop it, so the caller goes on with four zeros.
  ADD_FAILURE() << "no jackpot for the game " << game;
  return {};
}

TEST(LobbyJackpots, ASlotsTileShowsTheJackpotsThatItsReelsShowAsTheyGrow) {
  Sandbox sandbox;
  XarnServer& server = sandbox.Get<XarnServer>();
  const UserId me = sandbox.Get<Accounts>().Create({.name = "lan", .nickname = "Lan"})->id;
  // The pushed array c holds the tiers in the tile's order, so the two can be compared whole; at
  // throws if fewer than four came.
  const auto atTheReels = [](const json::Value& pushed) {
    const json::Array& amounts = pushed.at("c").as_array();
    std::array<std::int64_t, 4> figures{};
    for (std::size_t tier = 0; tier < 4; ++tier) figures[tier] = amounts.at(tier).to_number<std::int64_t>();
    return figures;
  };
  std::array<std::int64_t, 4> first{}, later{};
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 411);
    client.Next("pm", 7);
    first = atTheReels(client.Next("hin"));
    client.Game(R"({"bm":2500,"ddc":25,"cmd":2})");
    client.Next("pm", 9);
    // A first hin comes on entry and another after the spin, and the two must differ.
    later = atTheReels(client.Next("hin"));
  });
  EXPECT_NE(later, first) << "a spin feeds the jackpots";
  // The match is exact: tile and reels have to show the same growing figures.
  EXPECT_EQ(TileJackpots(sandbox, 411), later);

  sandbox.Run("lobby jackpot 411 1000000");  // a journey's fixed figure still wins
  // Index 3 is the grand jackpot, the tier that the command fixes.
  EXPECT_EQ(TileJackpots(sandbox, 411)[3], 1'000'000);
}

TEST(LobbyJackpots, EachTierGrowsOnItsOwnWhileNobodySpinsHere) {
  Sandbox sandbox;
  const std::array<std::int64_t, 4> first = TileJackpots(sandbox, 411);
  std::set<std::int64_t> endings;
  // Reads all four tiers at the times 10, 20, 30, 40 and 50, with no spin made.
  for (int feed = 1; feed <= 5; ++feed) {
    sandbox.AdvanceTo(feed * 10.0);
    const std::array<std::int64_t, 4> now = TileJackpots(sandbox, 411);
    for (std::size_t tier = 0; tier < 4; ++tier) {
      // A tier may stand still between two readings but must not fall below where it began.
      EXPECT_GE(now[tier], first[tier]);
      // Keeps the last three digits, 1234567 giving 567. Four tiers that stood still would leave
      // at most four endings, so a fifth shows movement.
      endings.insert(now[tier] % 1'000);
    }
  }
  EXPECT_GT(endings.size(), 4U) << "the four tiers' last digits move apart";
  EXPECT_GT(TileJackpots(sandbox, 411)[3], first[3]);
}

}  // namespace
}  // namespace ZUVI::sandbox
