// The Xarn server's bots: names that read as people's, a face each, and the tally of everyone's coins that tells
// whether matches pay out what they take.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/served_files.h"

namespace ZUVI::sandbox {
namespace {

TEST(XarnBots, AreNamedAsPeopleAndShowTheFaceOfTheirFirstName) {
  const auto content = ServedFiles({{"games/bot_minh.png", "face"}});
  Sandbox sandbox({.content = content.path()});
  XarnServer& server = sandbox.Get<XarnServer>();
  std::set<std::string> names;
  std::vector<const XarnPlayer*> minhs;
  for (int i = 0; i < 80; ++i) {
    const XarnPlayer& bot = server.NewBot();
    SCOPED_TRACE(bot.name);
    EXPECT_TRUE(names.insert(bot.name).second);
    EXPECT_EQ(bot.name.find_first_of("0123456789"), std::string::npos);
    EXPECT_EQ(sandbox.Get<Accounts>().Get(bot.id).avatar, bot.avatar);
    if (bot.name.starts_with("Minh")) minhs.push_back(&bot);
  }
  EXPECT_TRUE(names.contains("Lan"));
  ASSERT_EQ(minhs.size(), 5u);
  EXPECT_EQ(minhs[0]->name, "Minh");
  for (const XarnPlayer* minh : minhs) EXPECT_TRUE(minh->avatar.ends_with("/files/games/bot_minh.png")) << minh->avatar;
  // A first name without a face in the content gets no picture rather than a missing one.
  EXPECT_EQ(sandbox.Get<Accounts>().FindByName("bot.lan")->avatar, "");
}

TEST(XarnBots, TheCoinsDriftOnlyWhenAMatchPaysOutOtherThanItTakes) {
  Sandbox sandbox;
  XarnServer& server = sandbox.Get<XarnServer>();
  XarnPlayer& winner = server.NewBot();
  XarnPlayer& loser = server.NewBot();
  sandbox.Run("xarn mark-coins");
  // A bot who sits down after the mark brings his purse, which is no drift.
  XarnPlayer& late = server.NewBot();
  EXPECT_EQ(sandbox.Run("xarn coins-drift"), "0");
  loser.Settle(-2'000);
  late.Settle(-500);
  EXPECT_EQ(sandbox.Run("xarn coins-drift"), "-2500");
  winner.Settle(2'500);
  EXPECT_EQ(sandbox.Run("xarn coins-drift"), "0");
}

}  // namespace
}  // namespace ZUVI::sandbox
