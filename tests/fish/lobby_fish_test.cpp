/*
 * Checks how an authored path and a formation place become lobby screen points, with x measured
 * from the middle of a screen 1280 wide.
 */
#include "fish/objects/lobby_fish.h"

#include <gtest/gtest.h>

namespace ZUVI {
namespace {

TEST(LobbyFish, AFishEntersJustBeyondItsSideAndItsOffsetSparesTheEnds) {
  PathEditorData path;
  path.pathList = {{-8, 1, 10}, {0, 1, 10}, {8, 1, 10}};
  const FishToSpawnData layout{.listOffsets = {{0, 0, 0}, {0.5f, 0.5f, 0}}};
  const auto first = SpawnFishLobbyScene::LobbyPath(path, layout, 0);
  const auto second = SpawnFishLobbyScene::LobbyPath(path, layout, 1);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_LT(first.front().x, -640) << "from beyond the left edge";
  EXPECT_GT(first.front().x, -640 - 200) << "but only just";
  EXPECT_EQ(second.front(), first.front());
  EXPECT_EQ(second.back(), first.back()) << "the ends take no offset";
  EXPECT_GT(second[1].y, first[1].y);
  EXPECT_GT(second[1].x, first[1].x);

  // The side of entry follows the path's first point: starting at 8 instead of -8, the fish comes
  // in beyond +640.
  path.pathList = {{8, 0, 10}, {-8, 0, 10}};
  EXPECT_GT(SpawnFishLobbyScene::LobbyPath(path, layout, 0).front().x, 640) << "a path from the right";
}

}  // namespace
}  // namespace ZUVI
