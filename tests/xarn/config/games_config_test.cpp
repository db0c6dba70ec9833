/*
 * Holds the games' slot settings to one shape, whether read from the content folder's JSON or
 * built in, and pins how a partial file merges over the defaults.
 */
#include "xarn/config/games_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ZUVI::XARN {
namespace {

TEST(GamesConfig, TheShippedFileHasEveryGameAndALineForEveryLineCount) {
  std::stringstream text;
  text << std::ifstream("content/xarn/config/data/config_gp_slot.json").rdbuf();
  EXPECT_EQ(json::Parse<json::Object>(text.str()).value().size(), 20u);
  for (const XarnGamesConfig& config : {json::Parse<XarnGamesConfig>(text.str()).value(), XarnGamesConfig()}) {
    const std::pair<const XarnBaseLineConfig&, std::size_t> reels[] = {
        {config.ZuvIzov, 5},   {config.ThanTai, 5},    {config.ReviRod, 5}, {config.Vazizuz, 6},
        {config.LuckySlot, 5}, {config.HoaQuaSlot, 3}, {config.Slot777, 3}};
    for (const auto& [game, count] : reels) {
      // The last entry of ListItemBet must be the full number of lines: ZuvIzov has 25 built in,
      // so its list has to end in 25.
      EXPECT_EQ(static_cast<int>(game.Lines.size()), game.ListItemBet.back());
      for (const auto& line : game.Lines) EXPECT_EQ(line.size(), count);
    }
  }
}

TEST(GamesConfig, WhatAFileLeavesOutKeepsItsBuiltInValue) {
  // A list that is given replaces the built-in one whole, so ListBet is just 7, while a null game
  // counts as left out.
  const auto config = json::Parse<XarnGamesConfig>(R"({"ZuvIzov":{"ListBet":[7]},"Monopoly":null})").value();
  EXPECT_EQ(config.ZuvIzov.ListBet, std::vector{7});
  EXPECT_EQ(config.ZuvIzov.Lines.size(), 25u);
  EXPECT_EQ(config.Monopoly.ListBet.back(), 200);
}

}  // namespace
}  // namespace ZUVI::XARN
