#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/widgets/tutorial_ring.h"

namespace ZUVI {
namespace {

// The band of the ring's picture, 240 points across as the fish room draws it, runs from 94.5 to 113 points off its
// centre at scale 1.
constexpr float kOuter = 113;
const RingBand kBand = RingBand::OfRing(240);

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
    EXPECT_EQ(RingScaleClearOf(centre, {1, 1}, texts, 0.4f, kBand), Vec2(1, 1)) << each.what;
  }
  EXPECT_EQ(RingScaleClearOf(centre, {1, 1}, {}, 0.4f, kBand), Vec2(1, 1));
}

TEST(TutorialRing, ShrinksRoundToClearATextThatItsBandCrosses) {
  // The tap-anywhere ring of the first step, and the play-money notice at the top right of the room.
  const Vec2 centre{790, 420};
  const std::vector<Rect> texts{{{966, 504}, {1266, 552}}};
  const Vec2 scale = RingScaleClearOf(centre, {2.47f, 2.47f}, texts, 0.4f, kBand);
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
  const Vec2 scale = RingScaleClearOf(centre, {0.86f, 0.86f}, texts, 0.4f, kBand);
  EXPECT_FLOAT_EQ(scale.x, 0.86f);
  EXPECT_LT(kOuter * scale.y, 107 - 82);
  EXPECT_GE(scale.y, 0.15f);
}

TEST(TutorialRing, StaysAsAskedWhereNothingClears) {
  // A text that reaches from the ring's centre far out crosses the band at every size and shape.
  const Vec2 centre{640, 360};
  const std::vector<Rect> texts{{{630, 350}, {1200, 700}}};
  EXPECT_EQ(RingScaleClearOf(centre, {1, 1}, texts, 0.4f, kBand), Vec2(1, 1));
}

TEST(TutorialRing, WidensToHoldItsTargetsOwnLabel) {
  // The exit popup's leave button, whose label is as wide as the button, under a ring kept small by the screen's
  // bottom edge.
  const Vec2 centre{810, 86};
  const std::vector<Rect> label{{{710, 64}, {910, 108}}};
  const Vec2 scale = RingScaleHolding(centre, {0.68f, 0.68f}, label, 3.8f, kBand);
  EXPECT_FLOAT_EQ(scale.y, 0.68f);
  const float inner = 94.5f;
  const float reach = std::pow(100 / (inner * scale.x), 2.0f) + std::pow(22 / (inner * scale.y), 2.0f);
  EXPECT_NEAR(reach, 1, 1e-3);
  // No wider than the screen lets it, and a label too tall for the hole leaves the ring as it was.
  EXPECT_FLOAT_EQ(RingScaleHolding(centre, {0.68f, 0.68f}, label, 0.9f, kBand).x, 0.9f);
  const std::vector<Rect> tall{{{780, 0}, {840, 180}}};
  EXPECT_EQ(RingScaleHolding(centre, {0.68f, 0.68f}, tall, 3.8f, kBand), Vec2(0.68f, 0.68f));
  EXPECT_EQ(RingScaleHolding(centre, {1, 1}, {}, 3.8f, kBand), Vec2(1, 1));
}

TEST(TutorialRing, LobbysSmallerPulsingRingClearsATilesName) {
  // The lobby's ring is 200 points across and swells by a twentieth: round the first room tile's picture it shrinks
  // to keep its band above the room's name.
  const RingBand band = RingBand::OfRing(200, 1.05f);
  EXPECT_NEAR(band.inner, 78.75f, 1e-3f);
  EXPECT_NEAR(band.outer, 113 / 1.2f * 1.05f, 1e-3f);
  const Vec2 centre{215, 370};
  const std::vector<Rect> name{{{95, 255}, {335, 295}}};
  const Vec2 scale = RingScaleClearOf(centre, {1, 1}, name, 0.4f, band);
  EXPECT_FLOAT_EQ(scale.x, scale.y);
  EXPECT_LT(band.outer * scale.y, 370 - 295);
  EXPECT_GT(band.outer * (scale.y + 0.02f), 370 - 295);
}

TEST(TutorialRing, FingerHidesATextWhereItsPictureMeetsOne) {
  // A finger 80 x 94 whose tip, near the top of its picture, stands on the target: its body hangs below.
  const Vec2 size{80, 94};
  const Vec2 pivot{0.3f, 0.9f};
  struct Case {
    const char* what;
    Rect text;
    bool hides;
  };
  const Case cases[] = {
      {"the name under the target", {{150, 300}, {290, 330}}, true},
      {"a word above the tip", {{150, 380}, {290, 410}}, false},
      {"a word beside it", {{300, 290}, {400, 360}}, false},
  };
  for (const Case& each : cases) {
    const std::vector<Rect> texts{each.text};
    EXPECT_EQ(FingerHidesText({215, 370}, size, pivot, texts), each.hides) << each.what;
  }
  EXPECT_FALSE(FingerHidesText({215, 370}, size, pivot, {}));
  // What it hides is measured, so that a finger that hides some either way stands where it hides less: 80 x 30 of
  // the name below; above, a tenth of its height over the name and a corner of a badge.
  const std::vector<Rect> both{{{150, 340}, {290, 370}}, {{265, 440}, {330, 470}}};
  const float below = TextHiddenByFinger({215, 370}, size, pivot, both);
  const float above = TextHiddenByFinger({215, 370}, size, {pivot.x, 1 - pivot.y}, both);
  EXPECT_FLOAT_EQ(below, 80 * 30);
  EXPECT_NEAR(above, 80 * 9.4f + 6 * 14.6f, 0.1f);
}

}  // namespace
}  // namespace ZUVI
