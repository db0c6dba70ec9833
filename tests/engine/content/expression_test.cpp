/*
 * Runs texts with placeholders through `Substitute` under one small scope and compares the result,
 * or expects an exception where the table holds a null pointer.
 */
#include "engine/content/format/expression.h"

#include <gtest/gtest.h>

namespace ZUVI {
namespace {

// Scope values are text that acts as a number where it can: "3" calculates, while "club" * 2
// throws. Halving the red of #ff0000 gives 127.5, rounded up to 80 in hex, and lightening #0008
// keeps its alpha of 88.
TEST(Expression, InsertsValues) {
  const Scope scope{{"i", "3"}, {"c", "#ff0000"}, {"suit", "club"}};
  const std::pair<const char*, const char*> cases[] = {
      {"$suit-$i ${suit}_x", "club-3 club_x"},
      {"$$i $ 5$ {0}", "$i $ 5$ {0}"},
      {"${1 + i * 2 - -1} ${(1 + $i) / 8} ${10 - 4 - 3} ${7 % i}", "8 0.5 3 1"},
      {"${100 * sin(30)} ${cos(270)} ${round(999.6)}", "50 0 1000"},
      {"${i >= 3 && suit != 'spade' ? 'yes' : 'no'} ${!i || 0}", "yes 0"},
      {"${pick(i, a1, 'b')}", nullptr},
      {"${pick(i, 'a', 'b')} ${pad(i, 2)}", "b 03"},
      {"${darken(c, .5)} ${lighten(#0008, 1)} ${mix(c, #00f, 1)} ${mix(10, 20, .5)}", "#800000 #ffffff88 #0000ff 15"},
      {"${1 / 0}", nullptr},
      {"${suit * 2}", nullptr},
      {"${i", nullptr},
  };
  for (const auto& [text, expected] : cases) {
    if (expected) {
      EXPECT_EQ(Substitute(text, scope, {}), expected);
    } else {
      EXPECT_THROW(Substitute(text, scope, {}), std::runtime_error) << text;
    }
  }
}

}  // namespace
}  // namespace ZUVI
