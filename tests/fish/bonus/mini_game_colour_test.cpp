// The offline colour game played by its buttons: rows cleared, wrong answers, the time, and the advert count.
#include <gtest/gtest.h>

#include "app/client.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "fish/bonus/mini_game_colour.h"
#include "platform/key_value_store.h"
#include "tests/support/offline_client.h"

namespace ZUVI {
namespace {

using Game = MiniGame2_GameManager;

// The row lengths are checked without a world; the Gems tests load the game's scene in an offline
// client and play it through its button handlers or keys. An answer is right when it matches the
// gem at indexClick in colours(), so the tests read the colours first and choose right or wrong on
// purpose.
TEST(GemLevels, RowsGrowAndStopAtTheLongest) {
  EXPECT_EQ(Game::LevelLength(0), 3);
  EXPECT_EQ(Game::LevelLength(2), 3);
  EXPECT_EQ(Game::LevelLength(18), 13);
  EXPECT_EQ(Game::LevelLength(28), 23);
  EXPECT_EQ(Game::LevelLength(29), 23) << "past the table the row stays as long as its last level";
}

struct Gems : testing::Test {
  Gems() {
    Service<Scenes>().Load(Game::kScene);
    world.Run(0.2);
  }
  Game& game() { return *world.FindComponent<Game>(); }
  void Start() {
    game().ButtonStart();
    world.Run(2.1);
  }
  void ClearRow() {
    // Read once before answering, so a row that grows after its last right answer cannot add a
    // click to this loop.
    const int length = game().currentItem();
    for (int i = 0; i < length; ++i) {
      const int colour = game().colours()[i];
      colour == Game::kBlue ? game().ButtonClickBlue() : game().ButtonClickRed();
    }
    world.Run(0.6);
  }

  OfflineClient client;
  World& world = client.world();
};

TEST_F(Gems, RightRowsScoreAndWrongAnswersDealTheSameRowAgain) {
  Start();
  ASSERT_TRUE(game().keyPress());
  EXPECT_EQ(game().currentItem(), 3);
  ClearRow();
  ClearRow();
  ClearRow();
  EXPECT_EQ(game().countScore(), 3);
  // Levels 0 to 2 have three gems, so the third cleared row brings the first row of four.
  EXPECT_EQ(game().currentItem(), 4);

  // A wrong answer on the last gem scores nothing, and answers are ignored until the row comes again.
  const std::vector<int> colours = game().colours();
  for (int i = 0; i < 3; ++i) colours[i] == Game::kBlue ? game().ButtonClickBlue() : game().ButtonClickRed();
  colours[3] == Game::kBlue ? game().ButtonClickRed() : game().ButtonClickBlue();
  EXPECT_FALSE(game().keyPress());
  game().ButtonClickBlue();
  // Neither the wrong answer nor the ignored click after it moves the index past the fourth gem.
  EXPECT_EQ(game().indexClick(), 3);
  world.Run(1.1);
  EXPECT_EQ(game().countScore(), 3);
  EXPECT_EQ(game().currentItem(), 4);
  EXPECT_EQ(game().indexClick(), 0);

  world.Run(30);
  EXPECT_TRUE(game().keyFinishGame());
  game().ButtonClickBlue();
  game().ButtonClickRed();
  EXPECT_EQ(game().indexClick(), 0) << "no answer once the time is up";
  EXPECT_EQ(Service<KeyValueStore>().GetInt("leaderboard_mini20"), 3);
}

TEST_F(Gems, KeysAAndDAnswerBlueAndRed) {
  Start();
  const std::vector<int> colours = game().colours();
  for (int i = 0; i < 2; ++i) {
    Service<Input>().PressKey(colours[i] == Game::kBlue ? Key::A : Key::D);
    // A button answers within its call, but a key press is taken up as the world runs, so each key
    // gets a moment before the next.
    world.Run(0.02);
  }
  EXPECT_EQ(game().indexClick(), 2);
  Service<Input>().PressKey(colours[2] == Game::kBlue ? Key::D : Key::A);
  world.Run(0.02);
  EXPECT_FALSE(game().keyPress()) << "the wrong key is a wrong answer";
}

TEST_F(Gems, EveryThirdGameAfterTheFirstThreeAsksForAnAdvert) {
  KeyValueStore& store = Service<KeyValueStore>();
  std::vector<int> counts;
  for (int played = 0; played < 7; ++played) {
    Start();
    // This outlasts the game's time, and the count is read before ButtonPlayAgain starts another
    // round.
    world.Run(30.1);
    counts.push_back(store.GetInt(Game::kAdsKey));
    game().ButtonPlayAgain();
  }
  // The count goes back to 1 after reaching 3, here on the fourth and seventh games.
  EXPECT_EQ(counts, (std::vector{1, 2, 3, 1, 2, 3, 1}));
}

}  // namespace
}  // namespace ZUVI
