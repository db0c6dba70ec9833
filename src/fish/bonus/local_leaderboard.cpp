/*
 * Merges a score into a descending list held in the key-value store, one key per row; Ensure has
 * to run first, since Update enters a score only ahead of a smaller stored one.
 */
#include "fish/bonus/local_leaderboard.h"

#include "engine/scene/world.h"
#include "platform/key_value_store.h"

namespace ZUVI {

void LocalLeaderboard::Ensure() const {
  KeyValueStore& store = Service<KeyValueStore>();
  for (int row = 0; row < rows_; ++row) {
    if (!store.Has(Key(row))) store.SetInt(Key(row), 0);
  }
}

std::vector<int> LocalLeaderboard::Update(int score) const {
  KeyValueStore& store = Service<KeyValueStore>();
  std::vector<int> values;
  for (int row = 0; row < rows_; ++row) {
    if (store.Has(Key(row))) values.push_back(store.GetInt(Key(row)));
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    // With rows 9, 7, 5, 0, 0 a score of 7 stops here and changes nothing, while 6 goes before the
    // 5 and pushes the last 0 out.
    if (values[i] == score) break;
    if (values[i] < score) {
      values.insert(values.begin() + static_cast<std::ptrdiff_t>(i), score);
      if (std::ssize(values) > rows_) values.resize(rows_);
      break;
    }
  }
  std::vector<int> rows(rows_, 0);
  for (int row = 0; row < rows_ && row < std::ssize(values); ++row) {
    if (values[row] <= 0) continue;
    rows[row] = values[row];
    store.SetInt(Key(row), values[row]);
  }
  return rows;
}

}  // namespace ZUVI
