/*
 * Draws many times from small maps and length ranges and checks the set of outcomes, not the
 * result of one draw. Collecting the draws in sets keeps the checks free of the order in which the
 * generator yields them.
 */
#include "base/random_picks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace ZUVI {

TEST(RandomPicks, EveryEntryOfAMapCanBeDrawnAndNothingElse) {
  Random random(7);
  const std::map<int, char> one{{5, 'a'}};
  EXPECT_EQ(RandomKey(random, one), 5);
  EXPECT_EQ(RandomValue(random, one), 'a');

  // The last entry is drawn as often as the others.
  const std::map<int, char> two{{5, 'a'}, {7, 'b'}};
  std::set<int> keys;
  std::set<char> values;
  // If both entries are equally likely, 64 draws miss one of them with odds of only 2 in 2^64.
  for (int draw = 0; draw < 64; ++draw) {
    keys.insert(RandomKey(random, two));
    values.insert(RandomValue(random, two));
  }
  EXPECT_EQ(keys, (std::set<int>{5, 7}));
  EXPECT_EQ(values, (std::set<char>{'a', 'b'}));

  EXPECT_THROW(RandomKey(random, std::map<int, char>{}), std::out_of_range);
}

TEST(RandomPicks, TextsHaveALengthWithinBothBoundsAndOnlyLettersAndDigits) {
  Random random(3);
  for (const auto [shortest, longest] : {std::pair{3, 3}, std::pair{0, 0}, std::pair{2, 5}}) {
    std::set<std::size_t> lengths;
    for (int draw = 0; draw < 200; ++draw) {
      const std::string text = GetRandomStringWithLength(random, shortest, longest);
      lengths.insert(text.size());
      EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << text;
    }
    EXPECT_EQ(*lengths.begin(), static_cast<std::size_t>(shortest));
    EXPECT_EQ(*lengths.rbegin(), static_cast<std::size_t>(longest));
    // With both ends seen, this count shows that no length between is skipped: 2 to 5 must give 4
    // distinct sizes.
    EXPECT_EQ(lengths.size(), static_cast<std::size_t>(longest - shortest + 1));
  }
}

}  // namespace ZUVI
