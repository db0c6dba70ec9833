/*
 * Checks how the launcher's model turns the configuration into its list of games and how slot ids
 * map to analytics event names. The first test fills the shared GetConfigModel, then has
 * XarnModel::Init build the list from it, and reads the result through the model's getters. The
 * configuration must be in place before Init runs.
 */
#include <gtest/gtest.h>

#include "boot/get_config_model.h"
#include "engine/scene/world.h"
#include "framework/duv_ez.h"
#include "launcher/xarn_model.h"

namespace ZUVI {
namespace {

JSONAllSlotInfoDetail Game(std::string id, std::string title, std::string link = {}, std::string help = {}) {
  JSONAllSlotInfoDetail game;
  game.GameId = std::move(id);
  game.TitleGame = std::move(title);
  game.LinkOpenWeb = std::move(link);
  game.UrlIns = std::move(help);
  return game;
}

// 402 and 48 come from the slot list and 40 from the card list, having both a bundle link and a
// place in the ignore lists. 41 passes through IgnoreExtCheck without a bundle, and 500 has a web
// link and so ends the list. 42 falls out for its empty bundle link, 999 because nothing else
// names it.
TEST(XarnModel, ListsTheSupportedAvailableGamesThatCanBeHadThenTheWebLinks) {
  World world;
  GetConfigModel& config = GetConfigModel::Instance();
  config.dataJSONAllSlotInfo.Data = {Game("402", "Fruit", "", "help-402"), Game("48", "Dice"),
                                     Game("500", "Web", "w500"), Game("999", "Unknown")};
  config.dataJSONAllCardInfo.Data = {Game("40", "TienLen"), Game("48", "Dice again"), Game("40", "Twice", "w40"),
                                     Game("42", "NoLink"), Game("41", "BuiltIn")};
  config.dataJsonResourcesXarnGame.Data = {{.gameId = "402", .link = "b402"},
                                           {.gameId = "48", .link = "b48"},
                                           {.gameId = "40", .link = "b40"},
                                           {.gameId = "42", .link = ""}};
  // 41 has no bundle of its own: it came with the client.
  config.dataJsonConfigIgnoreSlot = {.New = {40}, .Normal = {402, 48, 42}, .IgnoreExtCheck = {41}};

  XarnModel& model = XarnModel::Instance();
  model.Init();
  EXPECT_EQ(model.GetListShowGame(), (std::vector<std::string>{"402", "48", "40", "41", "500"}));
  EXPECT_EQ(model.GetDataOneGame("48")->Name, "Dice");  // the slot list's entry comes first
  EXPECT_TRUE(model.GetDataOneGame("40")->isCardGame);
  EXPECT_FALSE(model.GetDataOneGame("48")->isCardGame);
  EXPECT_FALSE(model.GetDataOneGame("42"));
  EXPECT_TRUE(model.map().back().isCleanGame);
  // The second card entry for 40 adds no second row to the list, yet its web link still counts
  // here.
  EXPECT_EQ(model.AllCardOpenWeb(), std::vector<std::string>{"40"});
  EXPECT_EQ(model.GetOneDataOpenLinkWeb("500")->linkOpenWeb, "w500");
  EXPECT_EQ(DuvEz::Instance().GetData<std::string>("url_insSlotHoaQua"), "help-402");
}

TEST(XarnModel, NamesTheAnalyticsEventsOfTheSlotsThatHaveThem) {
  EXPECT_EQ(Key::GetKeyTrackingPlay("411"), "QELO_PLAY_THREE_KINGDOOMS");
  EXPECT_EQ(Key::GetKeyTrackingDownload("402"), "QELO_DOWNLOAD_BAR");
  // An id without an event and an id that is no number both give an empty name.
  EXPECT_EQ(Key::GetKeyTrackingPlay("40"), "");
  EXPECT_EQ(Key::GetKeyTrackingPlay("x"), "");
}

}  // namespace
}  // namespace ZUVI
