#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ZUVI {
namespace {

// A still background and plate, a glow over them and a label over the glow, as a machine's marked jackpot tier.
struct Scene {
  std::uint64_t glow = 1;
  Rect glowAt{{850.5f, 620.25f}, {1050.5f, 720}};
  Rect labelAt{{900, 650}, {1000, 680}};
  bool labelUnderGlow = false;

  DamageGrid Marked() const {
    DamageGrid grid;
    grid.Clear();
    grid.Mark(Rect::Screen(), 100);
    grid.Mark({{840, 610}, {1060, 710}}, 200);
    if (labelUnderGlow) grid.Mark(labelAt, 300);
    // A shape's print holds its corners.
    grid.Mark(glowAt, glow * 10000 + static_cast<std::uint64_t>(glowAt.min.x));
    if (!labelUnderGlow) grid.Mark(labelAt, 300);
    return grid;
  }
};

TEST(Damage, APartDrawnAgainLiesTightAroundWhatChangedWhereAllElseDrawsAsBefore) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    std::vector<Rect> parts;
  };
  const Case cases[] = {
      // Within the mark's reach of two pixels, in whole pixels; the screen's top ends it.
      {"the glow fades", [](Scene& scene) { scene.glow = 2; }, {{{848, 618}, {1053, 720}}}},
      // Where it was and where it is, joined when the two lie close.
      {"the glow moves a little",
       [](Scene& scene) { scene.glowAt = {{852.5f, 620.25f}, {1052.5f, 720}}; },
       {{{848, 618}, {1055, 720}}}},
      // Only the order of what stays changed: the label's cells are drawn whole.
      {"the label goes under the glow", [](Scene& scene) { scene.labelUnderGlow = true; }, {{{896, 640}, {1024, 704}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    const DamageGrid before = scene.Marked();
    c.change(scene);
    std::vector<Rect> regions;
    ASSERT_TRUE(DamageGrid::Changed(scene.Marked(), before, 16, 0.75f, regions));
    EXPECT_EQ(regions, c.parts);
  }
}

// Two changes apart within one run of changed cells are two parts, each tight around its own.
TEST(Damage, ChangesApartInOneRegionAreDrawnAsPartsOfTheirOwn) {
  const auto marked = [](std::uint64_t plate, std::uint64_t lights) {
    DamageGrid grid;
    grid.Clear();
    grid.Mark(Rect::Screen(), 100);
    grid.Mark({{100, 100}, {700, 120}}, plate);
    grid.Mark({{98, 105}, {104, 115}}, lights);
    grid.Mark({{150, 105}, {158, 115}}, lights);
    return grid;
  };
  std::vector<Rect> regions;
  ASSERT_TRUE(DamageGrid::Changed(marked(7, 2), marked(7, 1), 16, 0.75f, regions));
  EXPECT_EQ(regions, (std::vector<Rect>{{{96, 103}, {106, 117}}, {{148, 103}, {160, 117}}}));
  // The plate under them changes too: all of it is drawn, once.
  ASSERT_TRUE(DamageGrid::Changed(marked(8, 2), marked(7, 1), 16, 0.75f, regions));
  EXPECT_EQ(regions, (std::vector<Rect>{{{96, 98}, {702, 122}}}));
}

// With more parts than a frame may draw, only the region whose parts leave out the fewest pixels is drawn whole.
TEST(Damage, PastTheMostPartsTheRegionThatTheySaveLeastInIsDrawnWhole) {
  const auto marked = [](std::uint64_t lights) {
    DamageGrid grid;
    grid.Clear();
    grid.Mark(Rect::Screen(), 100);
    grid.Mark({{100, 100}, {700, 120}}, 7);
    grid.Mark({{98, 105}, {104, 115}}, lights);
    grid.Mark({{150, 105}, {158, 115}}, lights);
    // Two small lights in one cell.
    grid.Mark({{98, 405}, {100, 407}}, lights);
    grid.Mark({{124, 405}, {126, 407}}, lights);
    return grid;
  };
  std::vector<Rect> regions;
  ASSERT_TRUE(DamageGrid::Changed(marked(2), marked(1), 4, 0.75f, regions));
  EXPECT_EQ(regions,
            (std::vector<Rect>{
                {{96, 103}, {106, 117}}, {{148, 103}, {160, 117}}, {{96, 403}, {102, 409}}, {{122, 403}, {128, 409}}}));
  ASSERT_TRUE(DamageGrid::Changed(marked(2), marked(1), 3, 0.75f, regions));
  EXPECT_EQ(regions, (std::vector<Rect>{{{96, 103}, {106, 117}}, {{148, 103}, {160, 117}}, {{96, 384}, {128, 416}}}));
  ASSERT_TRUE(DamageGrid::Changed(marked(2), marked(1), 2, 0.75f, regions));
  EXPECT_EQ(regions, (std::vector<Rect>{{{96, 96}, {160, 128}}, {{96, 384}, {128, 416}}}));
}

}  // namespace
}  // namespace ZUVI
