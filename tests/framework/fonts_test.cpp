/*
 * Puts three labels under the scene and checks the report of the typefaces in use, then the
 * replacement of them all. The finder returns the names and also writes them to fontFind.txt in
 * the profile folder, so a Profile on a temporary folder is provided before it runs.
 */
#include "base/files.h"
#include "framework/widgets/font_utils.h"
#include "platform/profile.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

using Fonts = FrameworkWorld;

TEST_F(Fonts, TheReportListsEachTypefaceOnceAndTheBuiltInOneReplacesThemAll) {
  const TemporaryFolder folder("zuvi-fonts-");
  const std::filesystem::path profile = folder.path() / "profile";
  world.Provide<Profile>(std::make_unique<Profile>(profile));
  Node& labels = SceneRoot().AddChild("labels");
  labels.AddChild("plain").Add<Text>().SetText("Sea");
  labels.AddChild("fancy").Add<Text>(TextStyle{.typeface = Typeface::Serif}).SetText("Biển");
  // A second Serif label, on an inactive node: the report must still count Serif once, and the
  // replacement must reach this label too.
  Node& hidden = labels.AddChild("hidden");
  hidden.Add<Text>(TextStyle{.typeface = Typeface::Serif});
  hidden.SetActive(false);

  FindTextFont& finder = SceneRoot().AddChild("finder").Add<FindTextFont>();
  const std::vector<std::string> fonts = finder.FindObject();
  EXPECT_TRUE(std::ranges::find(fonts, "Serif") != fonts.end());
  EXPECT_EQ(std::ranges::count(fonts, "Serif"), 1);
  std::ifstream file(profile / "fontFind.txt");
  std::string first;
  EXPECT_TRUE(std::getline(file, first));
  EXPECT_EQ(first, fonts.front());

  ReplaceFontUtils::ReplaceAllWithArial();
  EXPECT_EQ(hidden.Need<Text>().Style().typeface, Typeface::Sans);
  EXPECT_EQ(finder.FindObject(), std::vector<std::string>{"Sans"});
}

}  // namespace
}  // namespace ZUVI
