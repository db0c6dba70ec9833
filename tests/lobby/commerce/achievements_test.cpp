#include <gtest/gtest.h>

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "lobby/commerce/achievements/tab_list_sub_type_achievement.h"
#include "lobby/commerce/achievements/tab_list_type_achievement.h"

namespace ZUVI {
namespace {

Picture Plain(const Color& color) { return Picture::FromBitmap(Bitmap::Filled(4, 4, color)); }

/// A game's tab as the panel has it, 48 high from its template.
struct SubRig {
  World world;
  Node& node = world.scene().AddChild("_sub");
  UiRect& rect = node.Add<UiRect>();
  TabListSubTypeAchievement& row = node.Add<TabListSubTypeAchievement>();

  SubRig() {
    rect.SetHeight(48);
    world.Step();
  }

  /// The row's height in this frame and each of the next `frames`; -1 once the row is gone.
  std::vector<float> Heights(Ref<Node> watched, int frames) {
    std::vector<float> seen;
    for (int frame = 0; frame <= frames; ++frame) {
      if (frame > 0) world.Step();
      seen.push_back(watched ? watched->Get<UiRect>()->Size().y : -1);
    }
    return seen;
  }
};

TEST(AchievementSubTab, OpensFromNothingTo73InStepsOf20) {
  SubRig rig;
  rig.row.Grow();
  EXPECT_EQ(rig.Heights(rig.node, 5), (std::vector<float>{0, 20, 40, 60, 73, 73}));
}

TEST(AchievementSubTab, ClosesOverFourFramesAndGoesInTheFrameOfTheZero) {
  SubRig rig;
  rig.rect.SetHeight(73);
  const Ref<Node> node = rig.node;
  rig.row.DestroyObject();
  EXPECT_EQ(rig.Heights(node, 3), (std::vector<float>{73, 53, 33, 13}));
  rig.world.Step();
  EXPECT_FALSE(node);
}

TEST(AchievementSubTab, AClosingTabStopsOpening) {
  SubRig rig;
  const Ref<Node> node = rig.node;
  rig.row.Grow();
  rig.world.Step();
  rig.row.DestroyObject();
  EXPECT_EQ(rig.Heights(node, 3), (std::vector<float>{20, 53, 33, 13}));
  rig.world.Step();
  EXPECT_FALSE(node);
}

TEST(AchievementTab, ShowsItsListButtonsNormalLookOpenAndPressedLookClosedTakenOnce) {
  World world;
  Node& tab = world.scene().AddChild("_tab");
  TabListTypeAchievement& row = tab.Add<TabListTypeAchievement>();
  Node& list = tab.AddChild("_listBtn");
  const Picture normal = Plain({1, 0, 0, 1}), pressed = Plain({0, 1, 0, 1});
  Image& image = list.Add<Image>(normal);
  list.Add<Button>().pictures.pressed = pressed;
  world.Step();

  row.Show();
  image.SetPicture(Plain({0, 0, 1, 1}));
  row.Show();
  row.ViewShowUnTap();
  EXPECT_EQ(image.GetPicture(), pressed);
  row.ViewShowOnTap();
  EXPECT_EQ(image.GetPicture(), normal);
}

}  // namespace
}  // namespace ZUVI
