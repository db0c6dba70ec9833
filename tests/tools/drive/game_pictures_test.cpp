// Every game that the sandbox hosts brings its pictures for the lobby, the tile of the game lists and the wide picture
// that the HOT card shows, and the rules page that its help opens, in the five languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LobbyPictures, EveryHostedGameHasItsTileItsHotPictureAndItsRulesInEveryLanguage) {
  Sandbox sandbox;
  const std::string art = Read("content/sandbox/lobby/icons.svg");
  ASSERT_FALSE(art.empty());
  const std::vector<XarnGameInfo> games = sandbox.Get<XarnServer>().Games();
  ASSERT_GE(games.size(), 20u);
  for (const XarnGameInfo& game : games) {
    SCOPED_TRACE(game.title);
    for (const char* picture : {"icon_", "wide_"}) {
      EXPECT_NE(art.find(fmt::format("id=\"{}{}\"", picture, game.id)), std::string::npos) << picture;
    }
    for (const char* language : {"", ".vi", ".zh", ".km", ".th"}) {
      const auto page = std::filesystem::path("content/sandbox/games") / (game.title + language + ".html");
      EXPECT_TRUE(std::filesystem::exists(page)) << page;
    }
  }
}

}  // namespace
}  // namespace ZUVI::sandbox
