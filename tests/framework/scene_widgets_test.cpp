// The components that a scene sets up and that screens then drive: a page view and a list of clips.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/ui/ui.h"
#include "framework/sound/sound_container.h"
#include "framework/widgets/page_view.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI {
namespace {

class SceneWidgets : public testing::Test {
 protected:
  // This body runs after the members are built, so the packed content and the World both exist
  // when the content is opened.
  SceneWidgets() { OpenContent(content_.options.output); }

  Node& Build(std::string_view name) { return Service<Resources>().Get<Prefab>(name)->Instantiate(world.scene()); }

  PackedContent content_{{{"a/a.xml", R"(<content>
    <sound name="deal"><wood notes="C6"/></sound>
    <sound name="win"><bell notes="C5"/></sound>
    <prefab name="Clips"><node name="Sounds" script="SoundContainer" clips="deal win deal"/></prefab>
    <prefab name="Pages" as="canvas">
      <scroll name="_pages" size="400 200" direction="horizontal" inertia="false" script="PageView" page-width="400"
              pages="3"/>
    </prefab></content>)"}}};
  // Declared before the World and therefore destroyed after it.
  LoggedErrors errors;
  World world;
};

// The list names "deal" twice, which must not disturb the lookup; an unknown or empty name gives
// null.
TEST_F(SceneWidgets, AClipListFindsItsOwnClipsByName) {
  const auto& sounds = Build("Clips").At<SoundContainer>("Sounds");
  for (const char* name : {"deal", "win"}) {
    ASSERT_TRUE(sounds.GetAudioClipByName(name)) << name;
    EXPECT_EQ(sounds.GetAudioClipByName(name)->name, name);
  }
  EXPECT_FALSE(sounds.GetAudioClipByName("ding"));
  EXPECT_FALSE(sounds.GetAudioClipByName(""));
}

TEST_F(SceneWidgets, APageViewSizesItsContentToItsPagesAndGlidesOnePageAtATime) {
  Node& pages = Build("Pages").At("_pages");
  PageView& view = pages.Need<PageView>();
  auto width = [&] { return pages.Need<ScrollView>().Content().Need<UiRect>().Size().x; };
  // Content width is page count times page width: 3 x 400. A count of 0 still leaves one page,
  // 400, and a negative width counts as 0.
  EXPECT_EQ(width(), 1200);
  view.SetPageCount(0);
  EXPECT_EQ(width(), 400);
  view.SetPageWidth(-5);
  EXPECT_EQ(width(), 0);
  view.SetPageWidth(400);
  view.SetPageCount(5);
  EXPECT_EQ(width(), 2000);
  view.SetCurrentPage(-2);
  EXPECT_EQ(view.currentPage(), 0);

  view.Start(view.MoveToPage(3));
  // The glide passes through the pages between, so at 0.7 seconds the current page is 1 and not
  // yet 3.
  world.Run(0.7);
  EXPECT_EQ(view.currentPage(), 1);
  world.Run(1.2);
  EXPECT_EQ(view.currentPage(), 3);
  // Page 3 starts at 1200, and the content can scroll by 2000 - 400 = 1600, which gives 0.75.
  EXPECT_NEAR(pages.Need<ScrollView>().NormalizedPosition().x, 0.75, 0.01);
  view.Start(view.MoveToPage(9));
  world.Run(2);
  // Page 9 is beyond the end, so the move stops at the last index, 4 of five pages.
  EXPECT_EQ(view.currentPage(), 4);
}

}  // namespace
}  // namespace ZUVI
