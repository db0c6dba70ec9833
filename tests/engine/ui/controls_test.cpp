/*
 * Drives interface controls with simulated fingers, keys and text, then checks their state and the
 * handlers they called. A test shows a screen built from markup, binds handlers by the name
 * written in it, and acts through the fixture's helpers, which step the world until input is idle.
 * Points are in a 1280 by 720 screen with y upwards, so an element without an anchor is centred on
 * (640, 360). An expected error must be taken out of the log, or the fixture fails the test when
 * it ends.
 */
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "tests/engine/ui/screen_fixture.h"

namespace ZUVI {
namespace {

using testing::ElementsAre;
using UiControls = ScreenTest;

TEST_F(UiControls, ATapReachesOnlyAnUncoveredInteractableButton) {
  // The image is the last element and lies over the button, yet it takes no taps. The cover blocks
  // them once it is visible.
  Show(
      "<button name='B' size='100' text='Go' tap='Go'/><panel name='Cover' color='#0008' active='false'/>"
      "<image color='#fff'/>");
  int taps = 0;
  int clicks = 0;
  BindTap(*screen, "Go", &owner, [&] { ++taps; });
  Service<UiHooks>().playClick = [&] { ++clicks; };
  // Reading the count also resets it, so one check does not carry over into the next.
  const auto tapped = [&](Vec2 point = {640, 360}) {
    Tap(point);
    return std::exchange(taps, 0);
  };

  // The button spans 590 to 690, so this point is half a unit inside while the button is at full
  // size.
  EXPECT_EQ(tapped({689.5f, 360}), 1) << "at the edge, which the press draws in";
  EXPECT_EQ(screen->At("B").scale(), Vec3(1));
  SetVisible(*screen, "Cover", true);
  EXPECT_EQ(tapped(), 0);
  SetTouchable(screen->At("Cover"), false);
  EXPECT_EQ(tapped(), 1);

  Drag({640, 360}, {200, 0});
  input.PointerDown({640, 360});
  input.CancelTouches();
  Settle();
  EXPECT_EQ(taps, 0) << "slid off, or cancelled";

  for (const int id : {1, 2}) input.PointerDown({640, 360}, id);
  for (const int id : {1, 2}) input.PointerUp({640, 360}, id);
  Settle();
  EXPECT_EQ(std::exchange(taps, 0), 1) << "two fingers";

  SetInteractable(*screen, "B", false);
  EXPECT_EQ(tapped(), 0);
  // The three taps that counted each clicked once: at the edge, through the untouchable cover, and
  // with two fingers.
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiControls, HitsFollowTheOrderOfCanvasesAndTheCamera) {
  // The canvas order beats the order in the markup: the later, larger button is hit only outside
  // the 100 units of the first.
  Show("<canvas order='5'><button name='Over' size='100'/></canvas><button name='Under' size='200'/>");
  EXPECT_EQ(HitTest({640, 360})->name(), "Over");
  EXPECT_EQ(HitTest({720, 360})->name(), "Under");
  screen->Destroy();
  world.Step();

  Node& eye = world.scene().AddChild("Camera");
  // The camera stands 300 to the right, so a button at the world's origin appears left of the
  // middle, and hits must follow it there.
  eye.SetPosition(Vec3(300, 0, -600));
  eye.Add<Camera>();
  Show("<button name='B' size='100'/>").Need<Canvas>().SetSpace(Canvas::Space::World);
  screen->SetPosition(0, 0);
  EXPECT_LT(Centre("B").x, 400);
  EXPECT_TRUE(input.IsOverUi(Centre("B")));
  EXPECT_FALSE(input.IsOverUi({640, 360}));
}

TEST_F(UiControls, AnUnboundHandlerIsAnErrorAndAHandlerMayDestroyItsScreen) {
  Show("<button name='B' size='100' tap='Close'/>");
  Tap("B");
  // Taking the lines out of the log both checks them and lets the fixture's closing check pass.
  EXPECT_THAT(std::exchange(errors.lines, {}), ElementsAre(testing::ContainsRegex("screen.xml:1.*Close")));
  BindTap(*screen, "Close", &owner, [](Node& sender) { sender.parent()->Destroy(); });
  Tap("B");
  EXPECT_FALSE(screen);
  // Taps the place where the destroyed button was, which must reach nothing stale.
  Tap(Vec2(640, 360));
}

TEST_F(UiControls, ATapMayChangeTheSceneAndUseItsSenderUntilTheFrameEnds) {
  Show("<button name='B' size='100' tap='Next'/>");
  int built = 0;
  Service<Scenes>().SetSource([&](const std::string& name) {
    auto scene = std::make_unique<Node>(name);
    scene->AddChild("Built" + std::to_string(++built));
    return scene;
  });
  Ref<Node> sender;
  // Loading does not replace the scene at once: the handler can still rename its button
  // afterwards. Both the button and its screen are gone when the tap has settled.
  BindTap(*screen, "Next", &owner, [&](Node& button) {
    Service<Scenes>().Load("Next");
    Service<Scenes>().Load("Later");  // The newest request wins.
    button.SetName("StillHere");
    sender = Ref<Node>(&button);
  });
  Tap("B");
  EXPECT_FALSE(sender);
  EXPECT_FALSE(screen);
  EXPECT_EQ(Service<Scenes>().current(), "Later");
  // The counter is still at 1, so no scene was built for the request that lost.
  EXPECT_TRUE(world.Find("Built1"));
  Tap(Vec2(640, 360));
}

TEST_F(UiControls, ATouchGoesThroughEachPhaseForAFrame) {
  input.PointerDown({10, 10});
  // Press and move arrive before the same step, yet each phase gets a frame of its own. The fifth
  // frame lists no touch.
  input.PointerMove({30, 10});
  std::vector<TouchPhase> phases;
  for (int frame = 0; frame < 5; ++frame) {
    if (frame == 3) input.PointerUp({30, 10});
    world.Step();
    for (const Touch& touch : input.Touches()) phases.push_back(touch.phase);
  }
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended));
}

TEST_F(UiControls, ADragScrollsInsteadOfTappingAndComesToRestInside) {
  Show("<scroll name='S' size='200'><repeat count='10'><button size='fill 60' tap='Row'/></repeat></scroll>");
  BindTap(*screen, "Row", &owner, [] { ADD_FAILURE() << "a row was tapped"; });
  ScrollView& scroll = screen->At<ScrollView>("S");
  Drag({640, 360}, {0, 50});
  world.Run(3);
  // The finger moved the content by 50, so the rest comes from its remaining speed.
  EXPECT_GT(scroll.Content().position().y, 100) << "it coasts";
  Drag({640, 360}, {0, -900});
  world.Run(2);
  EXPECT_EQ(scroll.NormalizedPosition().y, 1);
  // The wheel acts where the pointer is, so the pointer is put over the list first.
  input.PointerMove({640, 360});
  input.Wheel({0, -20});
  world.Run(2);
  EXPECT_EQ(scroll.NormalizedPosition().y, 0);
  // The view spans 260 to 460 in height, while the 600 units of rows, scrolled to the bottom,
  // reach up to 860.
  EXPECT_FALSE(input.IsOverUi({640, 500})) << "a row is there, but clipped";
}

TEST_F(UiControls, ASwipeTurnsOnePage) {
  Show(
      "<scroll name='S' size='400' direction='horizontal' paging='true'>"
      "<repeat count='3'><panel size='400'/></repeat></scroll>");
  ScrollView& scroll = screen->At<ScrollView>("S");
  // The swipes run in sequence from page 0. One of 15 is too short to turn, one of 300 still turns
  // a single page, and the last page holds against a further swipe.
  for (const auto& [swipe, page] : {std::pair{-80, 1}, {-15, 1}, {-300, 2}, {-300, 2}, {80, 1}}) {
    Drag({640, 360}, {swipe, 0});
    world.Run(1);
    EXPECT_EQ(scroll.Page(), page) << swipe;
    EXPECT_EQ(scroll.Content().position().x, -400 * page);
  }
}

TEST_F(UiControls, ACentredScrollHoldsAShortContentInItsMiddleAndScrollsALongOneToItsEnds) {
  // One panel leaves 300 of 400 free, so it starts at 150. Six panels overflow by 200, so the pull
  // ends at -200.
  for (const auto& [count, left] : {std::pair{1, 150.0f}, {3, 50.0f}, {4, 0.0f}, {6, 0.0f}}) {
    Show(
        fmt::format("<scroll name='S' size='400 200' direction='horizontal' centre='true'><repeat count='{}'>"
                    "<panel size='100'/></repeat></scroll>",
                    count));
    ScrollView& scroll = screen->At<ScrollView>("S");
    world.Run(1);
    EXPECT_EQ(scroll.Content().position().x, left) << count;
    // A pull comes back to where it was; a long content reaches its far end and no further.
    Drag({640, 360}, {-600, 0});
    world.Run(3);
    EXPECT_EQ(scroll.Content().position().x, count > 4 ? 400.0f - 100 * count : left) << count;
    EXPECT_EQ(scroll.Content().position().y, 0) << count;
  }
}

TEST_F(UiControls, OneToggleOfAGroupIsOn) {
  Show(
      "<row><toggle name='A' size='60' group='g' on='true'><panel name='On'/></toggle>"
      "<toggle name='B' size='60' group='g' change='Pick'/></row>");
  int picks = 0;
  BindTap(*screen, "Pick", &owner, [&] { ++picks; });
  Tap("row/B");
  // Tapping the toggle that is already on neither switches it off nor reports a change.
  Tap("row/B");
  EXPECT_TRUE(screen->At<Toggle>("row/B").IsOn());
  EXPECT_FALSE(screen->At("row/A/On").active());
  EXPECT_EQ(picks, 1);
}

TEST_F(UiControls, ASliderFollowsTheFingerToItsExactEnds) {
  Slider& slider = Show("<slider name='S' size='400 40' whole='true'/>").At<Slider>("S");
  // The upper end exceeds 32 bits and cannot be held exactly by a float, so the value must not
  // pass through either.
  slider.SetRange(1000, 9'000'000'001);
  Drag({640, 360}, {500, 80});
  EXPECT_EQ(slider.Value(), 9'000'000'001);
  slider.SetRange(0, 10);
  // Narrowing the range pulls the old value in to the new end.
  EXPECT_EQ(slider.Value(), 10);
  // The slider starts at 440, so the tap is 130 / 400 along, or 3.25 of 10. It is rounded to 3,
  // and the fill follows the rounded value.
  Tap(Vec2(570, 360));
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_FLOAT_EQ(screen->At<Image>("S/Fill").FillAmount(), 0.3f);
}

TEST_F(UiControls, ADropdownOpensOverItsClipAndClosesOnAnyTap) {
  Show("<panel size='320 56' clip='true'><dropdown name='D' options='A|B|C'/></panel>");
  Dropdown& dropdown = screen->At<Dropdown>("panel/D");
  Tap("panel/D");
  // The option is looked up from the screen and not below the dropdown, and it must take the tap
  // although the panel clips to the dropdown's height.
  Tap(ScreenRectOf(*screen->FindNamed("Option2")).centre());
  EXPECT_EQ(ShownText(dropdown.node()), "C");
  EXPECT_FALSE(dropdown.IsOpen());
  Tap("panel/D");
  EXPECT_TRUE(dropdown.IsOpen());
  Tap(Vec2(5, 5));
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(UiControls, AFieldKeepsWhatItsKindAllows) {
  const struct {
    std::string attributes, typed, kept, shown;
  } cases[] = {
      {"max-length='3'", "Việt", "Việ", "Việ"},     {"", "<b>a\n", "<b>a", "<b>a"},
      {"type='digits'", "1a２2", "12", "12"},       {"type='password'", "密码", "密码", "••"},
      {"read-only='true' text='x'", "y", "x", "x"},
  };
  for (const auto& [attributes, typed, kept, shown] : cases) {
    Show("<input name='F' " + attributes + "/>");
    Tap("F");
    input.TypeText(typed);
    Settle();
    EXPECT_EQ(screen->At<InputField>("F").GetText(), kept) << attributes;
    EXPECT_EQ(ShownText(screen->At("F")), shown) << attributes;
  }
}

TEST_F(UiControls, AFieldIsEditedByCharacterAndReportsItsEnd) {
  InputField& field = Show("<input name='F' size='80 56' text='a好c'/>").At<InputField>("F");
  std::vector<std::string> heard;
  field.onSubmit.Connect(&owner, [&](const std::string& text) { heard.push_back("submit " + text); });
  field.onEndEdit.Connect(&owner, [&](const std::string& text) { heard.push_back("end " + text); });
  Tap("F");
  // The caret starts at the end, so one step left and a backspace remove the middle character.
  input.PressKey(Key::Left);
  input.PressKey(Key::Backspace);
  // Composed text is shown at the caret before it is committed, and the typed character then
  // replaces it. The field is narrow, so the caret must be kept in view.
  input.Compose("nihaonihao");
  Settle();
  EXPECT_EQ(ShownText(field.node()), "anihaonihaoc");
  EXPECT_TRUE(IsVisible(screen->At("F/Area/Caret")));
  input.TypeText("你");
  input.PressKey(Key::Enter);
  Tap("F");
  // Enter reports both a submit and an end, while leaving the field reports just the end.
  Tap(Vec2(5, 5));
  EXPECT_THAT(heard, ElementsAre("submit a你c", "end a你c", "end a你c"));
}

}  // namespace
}  // namespace ZUVI
