/*
 * Checks where markup puts elements, by their rectangles on screen, and how those rectangles react
 * to changes. The rectangles have their origin at the bottom left of a 1280 by 720 screen, with y
 * upwards. Most tests build a screen, change a node, a text or a list, step the world where the
 * change needs a frame, and compare places again.
 */
#include "tests/engine/ui/screen_fixture.h"

namespace ZUVI {
namespace {

using UiLayout = ScreenTest;

TEST_F(UiLayout, PlacesElements) {
  // Margins read left, top, right, bottom. In the row with the space, 400 less 80 and two gaps
  // leaves 300, shared 1 to 2, so A is 200 wide. Floating and inactive children take no room in
  // the column. A grid with a fixed number of rows fills downwards first, so its third cell heads
  // the second column.
  const std::pair<const char*, Rect> cases[] = {
      {"<panel name='A'/>", {{0, 0}, {1280, 720}}},
      {"<panel name='A' margin='10 20 30 40'/>", {{10, 40}, {1250, 700}}},
      {"<panel name='A' size='100 50' anchor='top-left' pos='20 -20'/>", {{20, 650}, {120, 700}}},
      {"<node><panel name='A' size='fill 50' anchor='bottom' margin='20'/></node>", {{20, 20}, {1260, 70}}},
      {"<panel name='A' size='100' pivot='left'/>", {{640, 310}, {740, 410}}},
      {"<row name='A' anchor='top-right' gap='-10' padding='5'><panel size='50'/><panel size='50 20'/></row>",
       {{1180, 660}, {1280, 720}}},
      {"<row size='400 100' gap='10'><panel size='80'/><space/><panel name='A' grow='2'/></row>",
       {{640, 310}, {840, 410}}},
      {"<column size='200' align='top-left' padding='10'><panel size='50' float='true'/><panel size='50'/>"
       "<panel size='50' active='false'/><panel name='A' size='fill 30'/></column>",
       {{550, 370}, {730, 400}}},
      {"<grid size='220 200' cell='100 40' gap='10'><panel/><panel/><panel name='A'/></grid>",
       {{530, 370}, {630, 410}}},
      {"<grid rows='2'><panel size='40'/><panel size='40'/><panel name='A' size='40'/></grid>",
       {{640, 360}, {680, 400}}},
  };
  for (const auto& [elements, expected] : cases) {
    EXPECT_EQ(ScreenRectOf(*Show(elements).FindNamed("A")), expected) << elements;
  }
}

TEST_F(UiLayout, AMovedNodeStaysPutUntilItsParentIsResized) {
  Node& box = Show("<panel name='Box' size='200'><panel name='A' size='20' anchor='right'/></panel>").At("Box");
  // The position set by hand replaces the one from the anchor, and a new sibling must not undo it.
  box.At("A").SetPosition(50, 5);
  box.AddChild("Other");
  world.Step();
  EXPECT_EQ(Vec2(box.At("A").position()), Vec2(50, 5));
  box.Need<UiRect>().SetWidth(300);
  // The right edge moves out by half of the added 100, and the anchored node keeps its distance
  // from it without waiting for a step.
  EXPECT_EQ(Vec2(box.At("A").position()), Vec2(100, 5));
}

TEST_F(UiLayout, ClonedAndReparentedNodesKeepTheirPlace) {
  Show("<panel name='Box' size='200'><text name='A' text='Hi' anchor='top-left'/></panel>");
  Node& original = screen->At("Box/A");
  const Rect place = ScreenRectOf(original);
  Node& clone = original.Clone(screen->At("Box"));
  // Keeping the world place means that the local position is worked out anew for the other parent.
  original.SetParent(*screen, Node::Keep::World);
  world.Step();
  EXPECT_EQ(ScreenRectOf(clone), place);
  EXPECT_EQ(ScreenRectOf(original), place);
}

TEST_F(UiLayout, ALongTranslationWrapsInAColumnAndShrinksInAButton) {
  std::string words = "OK";
  // The hook reads the variable by reference, so changing it and emitting the signal acts as a
  // change of language.
  Service<UiHooks>().translate = [&](std::string_view) { return words; };
  Show(
      "<column name='Box' size='300 auto' padding='10'><text name='A' key='k'/>"
      "<button name='B' size='220 56' padding='10 0' key='k' font-size='30'/></column>");
  const float before = Place("Box").height();

  words = "A much longer text that needs two lines";
  Service<UiHooks>().languageChanged.Emit();
  world.Step();
  EXPECT_EQ(ShownText(screen->At("Box/B")), words);
  // The column's 300 less 10 of padding on both sides. The text wraps within that and the column
  // grows in height.
  EXPECT_EQ(Place("Box/A").width(), 280);
  EXPECT_GT(Place("Box").height(), before);
  // The button keeps its size, so its text has to shrink to fit the 200 by 56 that the padding
  // leaves.
  EXPECT_EQ(Place("Box/B/Text").size(), Vec2(200, 56));
  EXPECT_FALSE(screen->At<Text>("Box/B/Text").Overflows());
}

TEST_F(UiLayout, AListIsRefilledFromItsTemplateAndClippedByItsView) {
  Show("<scroll name='List' size='200 100'><panel size='fill 40'><text name='T'/></panel></scroll>");
  ScrollView& scroll = screen->At<ScrollView>("List");
  // The second, shorter fill must remove the four surplus rows.
  for (const std::size_t count : {9, 5}) {
    FillList(scroll.Content(), count, [](Node& row, std::size_t i) { SetText(row, "T", std::to_string(i)); });
  }
  world.Step();
  // Five rows and the template, which stays a child but adds no height: the content is 5 * 40 =
  // 200 high.
  EXPECT_EQ(scroll.Content().ChildCount(), 6);
  EXPECT_EQ(ScreenRectOf(scroll.Content()), (Rect{{540, 210}, {740, 410}}));
  const Node& last = scroll.Content().At("Row4/T");
  // The last row spans 210 to 250, below the view's lower edge at 310.
  EXPECT_FALSE(IsVisible(last));
  scroll.ScrollToBottom();
  EXPECT_TRUE(IsVisible(last));
  EXPECT_EQ(ShownText(last), "4");
}

TEST_F(UiLayout, AMalformedAttributeNamesItsFile) {
  for (const char* elements : {"<panel size='wide'/>", "<panel anchor='middle'/>", "<text outline='#000'/>",
                               "<panel layout='stack'/>", "<image picture='nothing'/>"}) {
    // The error is thrown to the caller and not logged, or the fixture's closing check would fail.
    EXPECT_THAT(ContentErrorOf([&] { Show(elements); }), testing::HasSubstr("screen.xml:1")) << elements;
  }
}

}  // namespace
}  // namespace ZUVI
