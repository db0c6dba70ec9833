/*
 * Builds a small tree from markup with a child "Part" that the animator moves, runs the world for
 * set times and compares Part with values worked out by hand. The fixture packs and opens the
 * content, instantiates prefab "P" into its own world and gives the tests the animator or Part.
 * Time passes only through `world_.Run`, so what a test reads before the first run is what
 * building the tree applied. Markup faults arrive as content errors, a wrong trigger name as a
 * logged line.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Animating : public testing::Test {
 protected:
  /// A node with a child "Part", and `inside` after it.
  Node& Build(const std::string& inside) {
    // The markup in `inside` lands after Part under the same root, so tracks can name Part. The
    // repeat makes pictures f_0 to f_2, and the clip "hop" is there for states that name it.
    content_.Pack({{"a/frames.svg", R"(<svg><repeat count="3"><symbol id="f_$i" viewBox="0 0 4 4"/></repeat></svg>)"},
                   {"a/a.xml",
                    R"(<content><clip name="hop" length="1" ease="linear"><track node="Part" offset="0 0, 0 10"/></clip>
                     <prefab name="P"><sprite name="Part" picture="f_0" pos="5 5"/>)" +
                        inside + "</prefab></content>"}});
    OpenContent(content_.options.output);
    return Service<Resources>().Get<Prefab>("P")->Instantiate(world_.scene());
  }
  // The animator element stands directly in the prefab, so its component sits on the root that
  // `Build` returns.
  Animator& BuildAnimator(const std::string& states) {
    return Build("<animator>" + states + "</animator>").Need<Animator>();
  }
  // Looks Part up by name at each call and dereferences the result, so a tree must have been built
  // first.
  Node& Part() { return *world_.Find("Part"); }

  PackedContent content_;
  LoggedErrors errors_;
  World world_;
};

// Untimed keys are spread between timed ones: x is 0 at 0 s, 10 at 1 s, 40 at 2 s and 80 at 3 s.
// At 1.5 s that gives 25. At 2.5 s in-quad has covered a quarter of the last step, 40 + 0.25 * 40
// = 50, and the angle is 600 degrees, read as 240.
TEST_F(Animating, KeysAreTimedSpreadAndEased) {
  BuildAnimator(R"(<state name="A" length="3" ease="linear"><track node="Part" x="0, 10, 2: 40, 80 in-quad"
                     picture="f_2..0" color="#000, #fff" rot="0, 720" active="true, 2.8: false"/></state>)");
  // Before any run x already has its first key, while y, which no track drives, keeps the 5 from
  // the markup.
  EXPECT_EQ(Part().position(), Vec3(0, 5, 0));
  world_.Run(1.5);
  EXPECT_NEAR(Part().position().x, 25, 0.01f);
  EXPECT_THAT(Part().Need<Sprite>().picture().name(), HasSubstr("f_1"));
  EXPECT_NEAR(Part().Need<Sprite>().color().g, 0.5f, 0.01f);
  world_.Run(1);
  EXPECT_NEAR(Part().position().x, 50, 0.01f);
  EXPECT_NEAR(Part().angle(), 240, 0.1f);
  EXPECT_TRUE(Part().active());
  world_.Run(1);
  // 3.5 s is past the state's length of 3 s: the last key holds, and `active` turned false at 2.8
  // s.
  EXPECT_EQ(Part().position().x, 80);
  EXPECT_FALSE(Part().active());
}

// "close" is accepted only from Open, so it stays pending while Opening runs. Opening has no
// length of its own and lasts to its last key at 1 s. At 1.1 s the door has passed through Open
// and the waiting trigger has closed it, where `reset` puts back x = 5 and scale 1.
TEST_F(Animating, TriggersWaitForTheirStateAndResetUndoesEverything) {
  Animator& door = BuildAnimator(R"(
    <state name="Closed" trigger="close" from="Open" reset="true"/>
    <state name="Opening" trigger="open" next="Open"><track node="Part" x="0: 5, 1: 50"/></state>
    <state name="Open" length="1" loop="true"><track node="Part" scale="2, 3"/></state>)");
  door.SetTrigger("open");
  door.SetTrigger("close");
  world_.Run(0.5);
  EXPECT_EQ(door.CurrentState(), "Opening");
  EXPECT_NEAR(door.NormalisedTime(), 0.5f, 0.01f);
  world_.Run(0.6);
  EXPECT_EQ(door.CurrentState(), "Closed");
  EXPECT_EQ(Part().position().x, 5);
  EXPECT_EQ(Part().scale(), Vec3(1));

  door.SetTrigger("kick");
  EXPECT_THAT(errors_.lines, ElementsAre(HasSubstr("no trigger 'kick'")));
}

// Flags stay set from step to step. With "running" and "skill" both on, Skill wins, and Run comes
// back once "skill" is off. "tired" then breaks Run's condition, which leaves Idle, and y returns
// from the looping track to its own 5.
TEST_F(Animating, FlagsChooseTheStateAndLoopsCleanUp) {
  Animator& boss = BuildAnimator(R"(<state name="Idle"/><state name="Skill" when="skill"/>
    <state name="Run" when="running !tired" length="1" loop="true"><track node="Part" y="20, 30"/></state>)");
  const std::tuple<const char*, bool, const char*> kSteps[] = {
      {"running", true, "Run"}, {"skill", true, "Skill"}, {"skill", false, "Run"}, {"tired", true, "Idle"}};
  for (const auto& [flag, on, state] : kSteps) {
    boss.SetFlag(flag, on);
    world_.Run(0.3);
    EXPECT_EQ(boss.CurrentState(), state);
  }
  EXPECT_EQ(Part().position().y, 5);
}

// One second at speed 20 is 20 s of animation, or 200 rounds of 0.1 s, so large steps must still
// deliver the events in order. The events at 0 and at 0.1 meet where the loop joins and both
// count. The listener leaves Walk at the fifth event, and nothing may follow it.
TEST_F(Animating, NoEventIsSkippedOrDoubledAndAListenerMayChangeTheState) {
  Animator& walker = BuildAnimator(R"(<state name="Walk" length="0.1" loop="true">
    <event at="0" name="step" value="1"/><event at="0.1" name="step" value="2"/></state><state name="Stand"/>)");
  std::vector<int> steps;
  walker.OnEvent(&walker, "step", [&](int foot) {
    steps.push_back(foot);
    if (steps.size() == 5) walker.Play("Stand");
  });
  walker.SetSpeed(20);
  world_.Run(1);
  EXPECT_THAT(steps, ElementsAre(1, 2, 1, 2, 1));
}

TEST_F(Animating, DisablingFreezesHidingRestartsAndOffsetsDoNotPileUp) {
  Animator& hopper = BuildAnimator(R"(<state name="Still"/><state name="Hop" clip="hop"/>)");
  hopper.Play("Hop", 0.8f);
  const Playback hop = hopper.Play("Hop", 0.5f);
  hopper.SetEnabled(false);
  world_.Run(2);
  EXPECT_EQ(Part().position().y, 10);
  EXPECT_FALSE(hop.IsDone());
  hopper.SetEnabled(true);
  world_.Run(0.6);
  EXPECT_TRUE(hop.IsDone());

  hopper.node().SetActive(false);
  hopper.node().SetActive(true);
  EXPECT_EQ(hopper.CurrentState(), "Still");
  hopper.node().SetActive(false);
  // Hop declares no trigger, so its name serves as one. Set while the node is hidden, it takes
  // effect on showing, in place of the first state, and the hop starts from offset 0.
  hopper.SetTrigger("Hop");
  hopper.node().SetActive(true);
  EXPECT_EQ(hopper.CurrentState(), "Hop");
  EXPECT_EQ(Part().position().y, 5);
}

// The cases stand directly inside the animator element. Keys without times need a length to be
// spread over, and the colour track names no node, so it falls to the root, which has no sprite.
TEST_F(Animating, FaultyMarkupIsNamed) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"(<track node="Lost" x="1"/>)", "'Lost', which is not there"},
      {R"(<track x="0: 1, 1: wide"/>)", "malformed key '1: wide'"},
      {R"(<track x="1, 2"/>)", "need a 'length'"},
      {R"(<track x="1: 1, 0.5: 2"/>)", "not in order"},
      {R"(<track color="red"/>)", "lacks"},
      {R"(<state name="A" next="B"/>)", "no state 'B'"},
  };
  for (const auto& [markup, problem] : kCases)
    EXPECT_THAT(ContentErrorOf([&] { BuildAnimator(markup); }), HasSubstr(problem));
}

// Bob and pulse are sines around the values that code sets. A quarter period gives 100 + 10 = 110
// and a spin of 90 * 0.25 = 22.5 degrees. At 0.75 s the pulse is at its lowest, 4 * (1 - 0.5) = 2.
// Hiding the node gives back the plain 100 and 4.
TEST_F(Animating, IdleMotionGoesRoundWhateverCodeSets) {
  Node& node = Build(R"(<node name="N" pos="0 100" bob="10 1" pulse="0.5 1" spin="90"/>)").At("N");
  world_.Run(0.25);
  EXPECT_NEAR(node.position().y, 110, 0.01f);
  EXPECT_NEAR(node.angle(), 22.5f, 0.01f);
  node.SetScale(4);
  world_.Run(0.5);
  EXPECT_NEAR(node.scale().x, 2, 0.01f);
  node.SetActive(false);
  EXPECT_EQ(Vec2(node.position().y, node.scale().x), Vec2(100, 4));
}

}  // namespace
}  // namespace ZUVI
