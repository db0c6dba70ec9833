/*
 * Checks the achievements panel in three parts: the sub-tab row that changes its height frame by
 * frame, the tab whose list button swaps pictures, and the model that files the server's rows
 * under tabs. The row tests step a small world and sample the height, so their expected values
 * depend on the exact number of frames. The model tests pass JSON text straight in and need no
 * world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "lobby/commerce/achievements/achievements.h"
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

  // One frame passes at the template's height before a test calls the row.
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

// Grow drops the height from 48 to 0 at once. The fourth step would reach 80 and is cut to 73,
// where the row then stays.
TEST(AchievementSubTab, OpensFromNothingTo73InStepsOf20) {
  SubRig rig;
  rig.row.Grow();
  EXPECT_EQ(rig.Heights(rig.node, 5), (std::vector<float>{0, 20, 40, 60, 73, 73}));
}

// Three steps of 20 bring 73 down to 13. The fourth would pass zero, and the node is gone by the
// end of that same frame.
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
  // The closing starts from the full 73 and not from the 20 reached so far, so the first step
  // gives 53. A row still opening would have shown 40.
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
  // The blue picture stands for a look changed after the first Show. The second Show must not take
  // it as the normal one, or the last check would find blue instead of red.
  image.SetPicture(Plain({0, 0, 1, 1}));
  row.Show();
  row.ViewShowUnTap();
  EXPECT_EQ(image.GetPicture(), pressed);
  row.ViewShowOnTap();
  EXPECT_EQ(image.GetPicture(), normal);
}

// Tabs come first, through UpdateTabTypeData; rows are then filed under a tab's id, here its name.
TEST(AchievementModel, FilesEachAchievementAsARowUnderTheTabItWasAskedFor) {
  AchievementModel model;
  model.UpdateTabTypeData(R"({"Result":1,"Data":{"Achievement":[{"Name":"Fish","Type":2,"Value":7}]}})");
  ASSERT_TRUE(model.Find("Fish"));
  constexpr char kRows[] = R"({"Result":1,"Data":[
      {"Name":"Hunter","Image":"http://x/a.png","CheckSum":"c1","Status":1,"NumberCurrent":12000,
       "NumberRequired":20000,"Award":[{"AwardValue":5000},{"AwardValue":9}]},
      {"Name":"Heading","TypeMem":0},
      {"Name":"Odd","TypeMem":9,"NumberCurrent":3,"NumberRequired":10000}]})";
  model.UpdateDetailData("Nowhere", kRows);
  EXPECT_TRUE(model.mapDetailAchivements.empty()) << "no tab has that id";

  model.UpdateDetailData("Fish", kRows);
  ASSERT_EQ(model.mapDetailAchivements.size(), 1u);
  // This refers into the model's own storage, so it must not be read after the next
  // UpdateDetailData replaces the rows.
  const std::vector<OneAchievementsModel>& rows = model.mapDetailAchivements.front().second;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].typeAchie, TypeMemAchievement::Detail_Icon_Slider);
  EXPECT_EQ(rows[0].Get<std::string>("header"), "Hunter");
  EXPECT_EQ(rows[0].Get<std::string>("linkIcon"), "http://x/a.png");
  EXPECT_EQ(rows[0].Get<std::string>("checksum"), "c1");
  // 12000 and 20000 are shortened to K, while the 10000 further down is written out with a comma.
  EXPECT_EQ(rows[0].Get<std::string>("progress"), "12K/20K");
  EXPECT_EQ(rows[0].Get<int>("minValue"), 12000);
  EXPECT_EQ(rows[0].Get<int>("maxValue"), 20000);
  EXPECT_EQ(rows[0].Get<int>("canGetAward"), 1);
  EXPECT_EQ(rows[0].Get<int>("gold"), 5000) << "the first award";
  EXPECT_EQ(rows[1].typeAchie, TypeMemAchievement::Header);
  // Without an "Award" the key is absent altogether, which a reader can tell from an award of 0.
  EXPECT_FALSE(rows[1].Has("gold")) << "nothing awarded";
  // TypeMem 9 gets the same kind as the first row, which has no TypeMem at all.
  EXPECT_EQ(rows[2].typeAchie, TypeMemAchievement::Detail_Icon_Slider) << "a kind no row knows";
  EXPECT_EQ(rows[2].Get<std::string>("progress"), "3/10,000");

  // A second answer for the same tab replaces its rows.
  model.UpdateDetailData("Fish", R"({"Result":1,"Data":[{"Name":"Only"}]})");
  ASSERT_EQ(model.mapDetailAchivements.size(), 1u);
  EXPECT_EQ(model.mapDetailAchivements.front().second.size(), 1u);

  model.ResetMapDetail();
  EXPECT_TRUE(model.mapDetailAchivements.empty());
  EXPECT_TRUE(model.Find("Fish")) << "the tabs stay";
  // The rows are filed again so that ResetAll has both rows and tabs to clear.
  model.UpdateDetailData("Fish", kRows);
  model.ResetAll();
  EXPECT_TRUE(model.mapDetailAchivements.empty());
  EXPECT_FALSE(model.Find("Fish"));
}

}  // namespace
}  // namespace ZUVI
