// The help of a made-up machine by its profile: six tutorial pages (as the coin pick has), a rules page fitted to the
// screen by the machine's own threshold and insets, no pay table, and a help that opens nothing without a rules page.
#include <gtest/gtest.h>

#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/duv_ez.h"
#include "framework/install.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/tutorial_pages.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

TEST(HelpPages, ADragOverSixPagesGlidesOnInItsDirectionAndBackFromBeyondTheEdges) {
  struct Case {
    float position, from;
    TutorialGlide glide;
  };
  const Case cases[] = {
      {0.5f, 0.4f, {3, 0.6f, true}},  {0.5f, 0.6f, {2, 0.4f, false}}, {0.1f, 0.0f, {1, 0.2f, true}},
      {1.1f, 1.0f, {5, 1.0f, false}}, {-0.1f, 0.0f, {0, 0.0f, true}}, {0.9f, 1.0f, {4, 0.8f, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(GlideAfterDrag(c.position, c.from, 6), c.glide) << c.position << " " << c.from;
}

TEST(HelpPages, TheRulesPageFitsTheScreenByTheMachinesThresholdAndInsets) {
  const RulesPageFit fit{.narrowAspect = 1.7777778f, .left = 1.f / 6, .top = 0.2f, .right = 1.f / 6, .bottom = 0.27f};
  EXPECT_EQ(RulesPagePlaceFor({1280, 720}, fit), RulesPagePlace{}) << "16:9 keeps the page inside the dialog";
  EXPECT_EQ(RulesPagePlaceFor({1024, 768}, fit),
            (RulesPagePlace{.inside = false, .left = 213, .top = 144, .right = 213, .bottom = 194}));
  EXPECT_EQ(RulesPagePlaceFor({1270, 720}, fit).inside, false) << "below this machine's threshold";
  EXPECT_EQ(RulesPagePlaceFor({1270, 720}).inside, true) << "above the usual one";
}

class Help : public testing::Test {
 protected:
  Help() { InstallFramework(); }
  ~Help() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  /// A help dialog of `pages` tutorial pages, and no pay table.
  SlotPages& Machine(PagesProfile profile) {
    Node& root = SceneRoot().AddChild("Machine");
    Node& help = root.AddChild("Help");
    help.AddChild("BG");
    for (const char* button : {"btnLeft", "btnRight"}) help.AddChild(button).Add<Button>();
    Node& scroll = help.AddChild("PanelScroll");
    scroll.Add<UiRect>().SetSize({600, 400});
    Node& content = scroll.AddChild("Content");
    for (int page = 0; page < profile.tutorialPages; ++page) content.AddChild("Page" + std::to_string(page));
    scroll.Add<TutorialScrollRectScript>();
    SlotPages& pages = root.Add<SlotPages>();
    pages.Setup(std::move(profile), {.tap = [this] { ++taps; }});
    world.Step();
    return pages;
  }
  Node& HelpNode() { return SceneRoot().At("Machine/Help"); }
  TutorialScrollRectScript& Tutorial() { return HelpNode().At<TutorialScrollRectScript>("PanelScroll"); }

  LoggedErrors errors;
  World world;
  int taps = 0;
};

TEST_F(Help, SixTutorialPagesTurnToTheLastAndStopThere) {
  SlotPages& pages = Machine({.payTable = "", .tutorialPages = 6});
  pages.ActiveDialogTutorial();
  EXPECT_TRUE(HelpNode().IsActive());
  for (int page = 1; page <= 6; ++page) {
    Tutorial().ButtonNextClick();
    world.Run(0.5);
  }
  EXPECT_EQ(Tutorial().currentIndex(), 5);
  EXPECT_FLOAT_EQ(Tutorial().position(), 1);
  EXPECT_FALSE(HelpNode().At<Button>("btnRight").IsInteractable());
  Tutorial().ButtonPreClick();
  world.Run(0.5);
  EXPECT_FLOAT_EQ(Tutorial().position(), 0.8f);
}

TEST_F(Help, WithoutARulesPageAMachineThatSaysSoOpensNoDialog) {
  SlotPages& pages = Machine({.payTable = "", .noRules = NoRulesPage::Nothing});
  pages.ActiveDialogTutorial();
  EXPECT_FALSE(HelpNode().IsActive());
  EXPECT_EQ(taps, 1) << "the tap still sounds";
}

class RulesView : public Component, public IWebView {
 public:
  void ShowIntoTransform(Node& area, const std::string&) override { shownInto = area; }
  void ShowIntoOffset(int, int, int, int, const std::string&) override { ++offsets; }
  void Close() override {}
  Ref<Node> shownInto;
  int offsets = 0;
};

// On a screen narrower than 16:9 the page lies in the dialog, where it is drawn under what opens over the help and
// goes with the machine, at the machine's insets, but within the frame's border and below its close, and a title that
// it reaches over gives way to it until the next opening.
TEST_F(Help, OnANarrowScreenTheRulesPageTakesTheInsetsWithinTheFrame) {
  struct Case {
    RulesPageFit fit;
    Rect page;
    bool title;
  };
  const Case cases[] = {
      {{.narrowAspect = 16.f / 9, .left = 1.f / 6, .top = 0.27f, .right = 1.f / 6, .bottom = 0.27f},
       {{213, 194}, {1067, 526}},
       true},
      {{.left = 0.1f, .top = 1.f / 6, .right = 0.1f, .bottom = 0.25f}, {{210, 180}, {1070, 568}}, false},
  };
  RulesView& view = SceneRoot().Add<RulesView>();
  Service<DuvEz>().Init(view);
  Service<DuvEz>().SetData(DuvEz::HelpLinkKey(XarnGameType::Fortune88), std::string("https://rules"));
  Service<Screen>().SetResolution({960, 720}, false, 60);
  for (const Case& c : cases) {
    SlotPages& pages = Machine({.game = XarnGameType::Fortune88, .payTable = "", .fit = c.fit});
    Node& box = HelpNode().AddChild("Box");
    box.Add<UiRect>().SetSize({900, 520});
    box.SetWorldPosition(Vec2(640, 360));
    Node& title = box.AddChild("Title");
    title.Add<UiRect>().SetSize({700, 50});
    title.Add<Text>();
    title.SetWorldPosition(Vec2(640, 561));
    Node& close = box.AddChild("Close");
    close.Add<UiRect>().SetSize({68, 68});
    close.SetWorldPosition(Vec2(1070, 602));
    for (int opening = 0; opening < 2; ++opening) {
      pages.ActiveDialogTutorial();
      EXPECT_TRUE(title.active()) << "the title shows until the page comes";
      world.Run(1.5);
      ASSERT_TRUE(view.shownInto);
      EXPECT_EQ(view.offsets, 0);
      const Rect shown = view.shownInto->Need<UiRect>().ScreenRect();
      EXPECT_NEAR(shown.min.x, c.page.min.x, 1);
      EXPECT_NEAR(shown.min.y, c.page.min.y, 1);
      EXPECT_NEAR(shown.max.x, c.page.max.x, 1);
      EXPECT_NEAR(shown.max.y, c.page.max.y, 1);
      EXPECT_EQ(title.active(), c.title);
    }
    SceneRoot().At("Machine").Destroy();
    world.Step();
  }
}

}  // namespace
}  // namespace ZUVI::SLOTS
