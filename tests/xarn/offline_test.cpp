/*
 * Plays whole spins through the offline socket, from the request to the balances and the win that
 * come back. Each run builds a world on the fixture's profile folder and packed content, logs in,
 * then gathers what its handlers report in one list, which Spin hands over and empties. The
 * profile outlives a run, so a second run on it finds the coins that the first one left.
 */
#include <gtest/gtest.h>

#include "base/digest.h"
#include "engine/content/prefab.h"
#include "platform/profile.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"
#include "xarn/offline/offline_socket.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN {
namespace {

/// One run of the client, logged in to the offline socket.
struct OfflineRun : Object {
  OfflineRun(const Profile& profile, const PackedContent& content, XarnGameType game) {
    world.Provide<Profile>(std::make_unique<Profile>(profile.folder()));
    OpenContent(content.options.output);
    XarnGameTypeManager::Instance().CurrentGameType = game;
    XarnBaseServer::Instance().Connect("offline", 0, XarnSocketType::Offline);
    world.Step();
    XarnAuthorManager::Instance().Login("Player");
    world.Step();
    // Connected only after the login has been stepped through, so that a spin's list holds nothing
    // that the login reported.
    XarnDetailsEventListener::Instance().onUserVariablesUpdateMe.Connect(this, [this] { seen.push_back(Coins()); });
    XarnGameEventManager::Instance().On<CommonSpinSlotResultContent>(
        9, this, [this](const auto& spin) { seen.push_back(spin.c); });
  }

  static std::int64_t Coins() { return XarnUserManager::Instance().Me().Coin(); }
  /// The balances and the win, as they arrive.
  std::vector<std::int64_t> Spin(std::int64_t bet) {
    SendGameRequest(2, CommonSpinSlotRequestContent{.bm = bet});
    world.Step();
    return std::exchange(seen, {});
  }

  World world;
  std::vector<std::int64_t> seen;
};

class Offline : public testing::Test {
 protected:
  static std::string DataFile(const char* game) {
    return "xarn/data/" + MD5String(std::string("offline_data") + game) + ".txt";
  }

  LoggedErrors errors;
  Profile profile;
  PackedContent content{{{DataFile("ZuvIzovSlot"), ReadWholeFile("content/" + DataFile("ZuvIzovSlot")).value()},
                         {DataFile("ReviRod"),
                          "A\n\n"
                          R"({"c":"pm","p":{"cmd":9,"bm":3,"c":10,"fs":1}})"}}};
};

TEST_F(Offline, EveryWinShownIsCreditedAndTheCoinsSurviveARestart) {
  std::int64_t coins = 50000;
  int wins = 0;
  {
    OfflineRun run(profile, content, XarnGameType::ZuvIzovSlot);
    for (int spin = 0; spin < 100; ++spin) {
      ASSERT_EQ(run.Coins(), coins);
      const auto seen = run.Spin(250);
      ASSERT_EQ(seen.size(), 3u);
      EXPECT_EQ(seen[0], coins - 250);
      // With 50000 coins and a win of 400, seen begins with 49750 and 400, and coins becomes
      // 50150, which the next pass asserts before it bets.
      coins += seen[1] - 250;
      wins += seen[1] > 0;
    }
    EXPECT_TRUE(run.Spin(-1).empty());
    EXPECT_TRUE(run.Spin(coins + 1).empty());
  }
  EXPECT_NEAR(wins, 56, 15);
  // The first run ended with the block above, so this balance comes from what the profile kept,
  // not from a live world.
  EXPECT_EQ(OfflineRun(profile, content, XarnGameType::ZuvIzovSlot).Coins(), coins);
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(Offline, ScalingLeavesTheRecordedResultAsItWas) {
  OfflineRun run(profile, content, XarnGameType::ReviRod);
  for (int spin = 0; spin < 10; ++spin) {
    // The record wins 10 at a bet of 3, and the win scales with the bet, rounded down: 10 * 1 / 3
    // is 3 and 10 * 300 / 3 is 1000. The bets alternate because a spin that stored its own 3 at
    // bet 1 over the record would make the next one win 900.
    EXPECT_EQ(run.Spin(1).at(1), 3);
    EXPECT_EQ(run.Spin(300).at(1), 1000);
  }
}

TEST_F(Offline, WithoutResultsNoBetIsTaken) {
  // The fixture packs no results for this game, so the bet must be refused with the starting coins
  // untouched and a single error logged.
  OfflineRun run(profile, content, XarnGameType::Monopoly);
  EXPECT_TRUE(run.Spin(100).empty());
  EXPECT_EQ(XarnOfflineUserManager::GetUserCoin(), 50000);
  EXPECT_EQ(errors.lines.size(), 1u);
}

}  // namespace
}  // namespace ZUVI::XARN
