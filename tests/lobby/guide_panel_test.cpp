/*
 * Drives the lobby guide over a bar of three buttons, the middle one hidden. The fixture builds
 * the bar and the panel under the same scene root, gives the guide the button paths and steps the
 * world once. The tests then call the guide directly and read back node states, texts and the
 * finger's position. The end of a walk shows in two places: the hidden parts and the number stored
 * under tut_0.
 */
#include "lobby/tutorial/guide_panel.h"

#include "platform/key_value_store.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

class GuidePanel : public FrameworkWorld {
 protected:
  GuidePanel() {
    // AddChild runs before the position is computed, so size() already counts the new child: a, b
    // and c stand at x 100, 200 and 300.
    for (const char* name : {"a", "b", "c"}) bar.AddChild(name).SetPosition(Vec2(100 * (bar.children().size()), 40));
    bar.At("b").SetActive(false);
    guide.SetButtons({"bar/a", "bar/b", "bar/c"});
    world.Step();
  }

  bool Shown(std::string_view part) const { return guideNode.FindNamed(part)->active(); }
  std::string Says(std::string_view part) const { return TextAt(*guideNode.FindNamed(part), "").GetText(); }
  Vec3 FingerAt() const { return guideNode.At("_finger").WorldPosition(); }

  Node& bar = SceneRoot().AddChild("bar");
  Node& guideNode = Build("LobbyGuide", SceneRoot());
  Tutorial& guide = guideNode.Need<Tutorial>();
};

TEST_F(GuidePanel, WalksTheActiveButtonsWithTheirTextsAndRemembersThePlayerAtTheEnd) {
  ASSERT_EQ(guide.texts().size(), Tutorial::kTextKeys.size());
  EXPECT_EQ(Says("_btnSkip"), "Skip");
  EXPECT_FALSE(Shown("_panel"));

  guide.CheckFirt();
  for (const char* part : {"_panel", "_finger", "_btnNext", "_btnSkip", "_text"}) EXPECT_TRUE(Shown(part)) << part;
  EXPECT_EQ(guide.index(), 0);
  EXPECT_EQ(FingerAt(), bar.At("a").WorldPosition());
  EXPECT_EQ(Says("_text"), "Top up coins here");

  // The hidden button is passed over; the finger glides for a second.
  guide.ClickNextTutorial();
  EXPECT_EQ(guide.index(), 2);
  world.Run(0.5);
  EXPECT_NE(FingerAt(), bar.At("c").WorldPosition());
  // Together with the first 0.5 s this makes 1.1 s, just past the one second glide.
  world.Run(0.6);
  EXPECT_EQ(FingerAt(), bar.At("c").WorldPosition());
  EXPECT_EQ(Says("_text"), "Cannons, bullets and more in the shop");

  // The default of -1 shows that nothing is stored before the last click.
  EXPECT_EQ(world.Service<KeyValueStore>().GetInt("tut_0", -1), -1);
  guide.ClickNextTutorial();
  for (const char* part : {"_panel", "_finger", "_btnNext", "_btnSkip", "_text"}) EXPECT_FALSE(Shown(part)) << part;
  EXPECT_EQ(world.Service<KeyValueStore>().GetInt("tut_0", -1), 1);
}

TEST_F(GuidePanel, EndsAtOnceWhenSkippedOrWhenNoButtonIsActive) {
  guide.CheckFirt();
  guide.SkipTutorial();
  EXPECT_FALSE(Shown("_panel"));
  EXPECT_EQ(world.Service<KeyValueStore>().GetInt("tut_0", -1), 1);

  // The constructor already hid b, so no active button is left.
  for (Node* button : {&bar.At("a"), &bar.At("c")}) button->SetActive(false);
  guide.CheckFirt();
  EXPECT_FALSE(Shown("_panel"));
}

}  // namespace
}  // namespace ZUVI
