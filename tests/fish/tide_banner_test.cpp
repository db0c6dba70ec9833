/*
 * Checks CaTranComing::FromHsv against known colours, with hue given as a fraction of a turn, so
 * that 1/3 is pure green.
 */
#include <gtest/gtest.h>

#include "fish/objects/ca_tran_coming.h"

namespace ZUVI {
namespace {

TEST(TideBanner, OutlineColoursComeFromHueSaturationAndValue) {
  // At zero saturation the hue drops out: 0.9 still gives the value, 0.8, in red, green and blue.
  const std::tuple<float, float, float, Color> cases[] = {
      {0, 1, 1, {1, 0, 0, 1}},
      {1.0f / 3, 1, 1, {0, 1, 0, 1}},
      {2.0f / 3, 1, 1, {0, 0, 1, 1}},
      {0.5f, 1, 0.5f, {0, 0.5f, 0.5f, 1}},
      {0.9f, 0, 0.8f, {0.8f, 0.8f, 0.8f, 1}},
  };
  for (const auto& [h, s, v, expected] : cases) {
    const Color got = CaTranComing::FromHsv(h, s, v);
    EXPECT_NEAR(got.r, expected.r, 1e-4) << h;
    EXPECT_NEAR(got.g, expected.g, 1e-4) << h;
    EXPECT_NEAR(got.b, expected.b, 1e-4) << h;
  }
}

}  // namespace
}  // namespace ZUVI
