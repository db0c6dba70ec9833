#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fish/room/fishing_tutorial.h"

namespace ZUVI {
namespace {

// The band of the ring's picture runs from 94.5 to 113 pixels off its centre at scale 1.
constexpr float kOuter = 113;

TEST(TutorialRing, KeepsItsScaleWhereItCutsNoText) {
  const Vec2 centre{640, 360};
  struct Case {
    const char* what;
    Rect text;
  };
  const Case cases[] = {
      {"far off", Rect::Centred({1100, 600}, {300, 48})},
      {"inside the hole", Rect::Centred({640, 360}, {100, 40})},
      {"by the ring, outside it", Rect::Centred({640, 520}, {200, 40})},
  };
  for (const Case& each : cases) {
    const std::vector<Rect> texts{each.text};
    EXPECT_EQ(RingScaleClearOf(centre, {1, 1}, texts, 0.4f), Vec2(1, 1)) << each.what;
  }
  EXPECT_EQ(RingScaleClearOf(centre, {1, 1}, {}, 0.4f), Vec2(1, 1));
}

TEST(TutorialRing, ShrinksRoundToClearATextThatItsBandCrosses) {
  // The tap-anywhere ring of the first step, and the play-money notice at the top right of the room.
  const Vec2 centre{790, 420};
  const std::vector<Rect> texts{{{966, 504}, {1266, 552}}};
  const Vec2 scale = RingScaleClearOf(centre, {2.47f, 2.47f}, texts, 0.4f);
  EXPECT_FLOAT_EQ(scale.x, scale.y);
  const float nearest = glm::length(Vec2(966, 504) - centre);
  EXPECT_LT(kOuter * scale.x, nearest);
  // As large as clears it, not smaller than it needs.
  EXPECT_GT(kOuter * (scale.x + 0.02f), nearest);
}

TEST(TutorialRing, FlattensWhereNoRoundRingClearsTheText) {
  // The skill bar, with the seat's name just below it: any round ring around the bar crosses the name.
  const Vec2 centre{495, 107};
  const std::vector<Rect> texts{{{420, 52}, {570, 82}}, {{420, 12}, {610, 52}}};
  const Vec2 scale = RingScaleClearOf(centre, {0.86f, 0.86f}, texts, 0.4f);
  EXPECT_FLOAT_EQ(scale.x, 0.86f);
  EXPECT_LT(kOuter * scale.y, 107 - 82);
  EXPECT_GE(scale.y, 0.15f);
}

TEST(TutorialRing, StaysAsAskedWhereNothingClears) {
  // A text that reaches from the ring's centre far out crosses the band at every size and shape.
  const Vec2 centre{640, 360};
  const std::vector<Rect> texts{{{630, 350}, {1200, 700}}};
  EXPECT_EQ(RingScaleClearOf(centre, {1, 1}, texts, 0.4f), Vec2(1, 1));
}

TEST(TutorialRing, WidensToHoldItsTargetsOwnLabel) {
  // The exit popup's leave button, whose label is as wide as the button, under a ring kept small by the screen's
  // bottom edge.
  const Vec2 centre{810, 86};
  const std::vector<Rect> label{{{710, 64}, {910, 108}}};
  const Vec2 scale = RingScaleHolding(centre, {0.68f, 0.68f}, label, 3.8f);
  EXPECT_FLOAT_EQ(scale.y, 0.68f);
  const float inner = 94.5f;
  const float reach = std::pow(100 / (inner * scale.x), 2.0f) + std::pow(22 / (inner * scale.y), 2.0f);
  EXPECT_NEAR(reach, 1, 1e-3);
  // No wider than the screen lets it, and a label too tall for the hole leaves the ring as it was.
  EXPECT_FLOAT_EQ(RingScaleHolding(centre, {0.68f, 0.68f}, label, 0.9f).x, 0.9f);
  const std::vector<Rect> tall{{{780, 0}, {840, 180}}};
  EXPECT_EQ(RingScaleHolding(centre, {0.68f, 0.68f}, tall, 3.8f), Vec2(0.68f, 0.68f));
  EXPECT_EQ(RingScaleHolding(centre, {1, 1}, {}, 3.8f), Vec2(1, 1));
}

}  // namespace
}  // namespace ZUVI
