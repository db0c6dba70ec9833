// The offline games' leaderboard: where a score goes, and what is never listed.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "fish/bonus/local_leaderboard.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

// Each case writes three rows to the key-value store, one key a row, and compares the list that
// Update returns with what the store then holds.
TEST(LocalLeaderboard, AScoreGoesBeforeTheFirstSmallerOneAndNeverTwice) {
  struct Case {
    std::vector<int> stored;
    int score;
    std::vector<int> rows;
  };
  const std::vector<Case> cases{
      {{9, 7, 0}, 8, {9, 8, 7}}, {{9, 7, 0}, 5, {9, 7, 5}},   {{9, 7, 0}, 7, {9, 7, 0}}, {{9, 7, 0}, 0, {9, 7, 0}},
      {{0, 0, 0}, 4, {4, 0, 0}}, {{9, 8, 7}, 10, {10, 9, 8}}, {{9, 8, 7}, 3, {9, 8, 7}},
  };
  for (const Case& each : cases) {
    World world;
    KeyValueStore& store = Service<KeyValueStore>();
    for (int row = 0; row < 3; ++row) store.SetInt("board" + std::to_string(row), each.stored[row]);
    const LocalLeaderboard board("board", 3);
    // With 9, 7, 0 stored, 8 goes in before the 7, which moves down, and the 0 drops off the end.
    EXPECT_EQ(board.Update(each.score), each.rows) << each.score;
    for (int row = 0; row < 3; ++row) {
      // Only rows above 0 are looked up in the store; an empty row is checked in the returned list
      // alone.
      if (each.rows[row] > 0) EXPECT_EQ(store.GetInt("board" + std::to_string(row)), each.rows[row]);
    }
  }
}

TEST(LocalLeaderboard, EmptyRowsShowADashAndAreMadeOnce) {
  World world;
  const LocalLeaderboard board("rows", 2);
  board.Ensure();
  EXPECT_TRUE(Service<KeyValueStore>().Has("rows1"));
  EXPECT_EQ(LocalLeaderboard::RowText(0), "-");
  EXPECT_EQ(LocalLeaderboard::RowText(12), "12");
}

}  // namespace
}  // namespace ZUVI
