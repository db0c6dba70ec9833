/*
 * Opens and unloads bundles and checks which resources can be found, which of them outlive their
 * bundle and how damaged data is reported. The fish area is packed into a bundle of its own,
 * fish.u, that tests open themselves, while the lobby is built in. Faults in a bundle's structure
 * must fail on opening, whereas faults in a single resource show up when that resource is asked
 * for or decoded.
 */
#include "engine/content/resources.h"

#include <gmock/gmock.h>

#include "engine/content/format/archive.h"
#include "engine/content/prefab.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI {
namespace {

using testing::HasSubstr;

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class ResourcesTest : public testing::Test {
 protected:
  // Opens the built-in content only; resources of fish.u stay unknown until a test opens that
  // bundle.
  ResourcesTest() { OpenContent(content.options.output); }

  PackedContent content{{
      {"lobby/data/Game/paths.json", "built in"},
      {"fish/area.xml", R"(<area bundle="fish.u"/>)"},
      {"fish/data/Game/paths.json", "downloaded"},
      {"fish/a.xml", R"(<prefab name="Shark"><node name="Fin"/></prefab>)"},
      {"lobby/scenes/reef.xml", R"(<scene name="Reef"><node name="Rock"/></scene>)"},
      {"lobby/b.xml", R"(<prefab name="Gull"><node name="Wing"/></prefab>)"},
      {"fish/red.svg", R"(<svg size="2"><rect width="2" height="2" fill="red"/></svg>)"},
  }};
  World world;
  Resources& resources = Service<Resources>();
};

// `Find` gives null for an unknown name where `Get` throws. After the unload the name is gone, but
// the prefab still builds nodes and the picture still decodes, because the test holds both.
TEST_F(ResourcesTest, ABundlesResourcesComeAndGoWithItButWhatIsHeldStaysUsable) {
  EXPECT_FALSE(resources.Find<Prefab>("Shark"));
  resources.OpenFile("fish.u", content.BundleFile("fish.u"));
  const auto shark = resources.Get<Prefab>("Shark");
  const Picture red = resources.Get<Picture>("fish/red");
  EXPECT_EQ(resources.Get<Prefab>("fish/Shark"), shark);
  EXPECT_EQ(resources.BundleOf("prefab", "Shark"), "fish.u");

  resources.Unload("fish.u");
  EXPECT_THAT(ContentErrorOf([&] { resources.Get<Prefab>("Shark"); }), HasSubstr("unknown prefab 'Shark'"));
  EXPECT_TRUE(shark->Instantiate(world.scene()).Find("Fin"));
  EXPECT_EQ(red.Pixels().At(1, 1), Color::Hex(0xff0000));
  // As the device takes a page that it decodes in the frame.
  ASSERT_TRUE(red.texture()->DecodesInBands());
  Bitmap banded{.width = red.texture()->width()};
  // `top` must equal the rows received so far, which proves that bands arrive in order and without
  // gaps. Joined, they must match the page decoded whole.
  red.texture()->PixelsInBands(1, [&](const Bitmap& band, int top) {
    EXPECT_EQ(top, banded.height);
    banded.height += band.height;
    banded.pixels.insert(banded.pixels.end(), band.pixels.begin(), band.pixels.end());
  });
  EXPECT_EQ(banded.pixels, red.texture()->Pixels().pixels);
}

TEST_F(ResourcesTest, AScenesMarkupIsKeptWhileItIsHeldAndAPrefabsForGood) {
  // The shared pointer from `Get` ends with this statement, so a weak pointer that is still alive
  // shows that the resources themselves keep the prefab.
  const std::weak_ptr<const Prefab> gull = resources.Get<Prefab>("Gull");
  EXPECT_FALSE(gull.expired());

  auto reef = resources.Get<SceneMarkup>("Reef");
  EXPECT_EQ(resources.Get<SceneMarkup>("Reef"), reef);
  const std::unique_ptr<Node> built = reef->Build();
  // The exchange hands the last outside owner to a temporary that dies with the statement. If the
  // resources held the scene's markup too, `left` would not expire.
  const std::weak_ptr<const SceneMarkup> left = std::exchange(reef, nullptr);
  EXPECT_TRUE(left.expired());
  // What was built from it holds its own part, and the scene comes again as it was.
  EXPECT_TRUE(built->Find("Rock"));
  EXPECT_TRUE(resources.Get<SceneMarkup>("Reef")->Build()->Find("Rock"));
}

// The bare name works while only the lobby has it. Once fish.u is open, the asker's area or an
// explicit bundle decides, and without either even `Find` throws instead of choosing one.
TEST_F(ResourcesTest, ANameOfTwoAreasNeedsAnAreaOrABundle) {
  EXPECT_EQ(resources.Get<RawData>("Game/paths")->bytes, "built in");
  resources.OpenMemory("fish.u", BytesOf(*ReadWholeFile(content.BundleFile("fish.u"))));
  EXPECT_EQ(resources.Get<RawData>("Game/paths", "fish/room")->bytes, "downloaded");
  EXPECT_EQ(resources.FindIn<RawData>(Resources::kBuiltIn, "Game/paths")->bytes, "built in");
  EXPECT_THAT(ContentErrorOf([&] { resources.Find<RawData>("Game/paths"); }), HasSubstr("could be"));
}

TEST_F(ResourcesTest, AMalformedBundleIsAnErrorThatNamesIt) {
  const std::string whole = *ReadWholeFile(content.BundleFile("fish.u"));
  // In turn: nothing at all, something that is no archive, an archive cut in half, one whose index
  // has the wrong content and one without an index.
  for (const std::string& bytes : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2),
                                   Archive::Write({{"index", "something else"}}), Archive::Write({{"other", ""}})}) {
    EXPECT_THAT(ContentErrorOf([&] { resources.OpenMemory("bad.u", BytesOf(bytes)); }), HasSubstr("bad.u"));
    EXPECT_FALSE(resources.IsOpen("bad.u"));
  }
  EXPECT_THAT(ContentErrorOf([&] { resources.OpenFile("gone.u", "no/such/file"); }), HasSubstr("gone.u"));

  std::string damaged = whole;
  // Changes one byte in place, so the archive's layout still holds and the bundle opens. The
  // damage is found when that entry is read.
  damaged[damaged.find("downloaded")] = 'D';
  resources.OpenMemory("bad.u", BytesOf(damaged));
  EXPECT_THAT(ContentErrorOf([&] { resources.FindIn<RawData>("bad.u", "Game/paths"); }), HasSubstr("is damaged"));
}

TEST_F(ResourcesTest, AForgedPictureIsAnErrorThatNamesIt) {
  // The page is 2 by 2. The region of "outside" starts at 1,1 with size 2,2 and so reaches 3, past
  // the edge, while "noise" covers the page exactly.
  const std::string index =
      "zuvi-pack 1\npage\tx\tp\tp\t{\"width\":2,\"height\":2}\n"
      "picture\tx\toutside\t\t{\"page\":\"p\",\"region\":[1,1,2,2]}\n"
      "picture\tx\tnoise\t\t{\"page\":\"p\",\"region\":[0,0,2,2]}\n";
  // The length of 9 is given because the text contains zero bytes that would otherwise end it: 4
  // bytes of size, 2 by 2, then 5 that are no pixel data.
  resources.OpenMemory("bad.u", BytesOf(Archive::Write({{"index", index}, {"p", {"\2\0\2\0noise", 9}}})));
  EXPECT_THAT(ContentErrorOf([&] { resources.Get<Picture>("x/outside"); }), HasSubstr("x/outside"));
  // `Get` succeeds since the region fits; the bad data matters only on decoding. Both ways of
  // decoding then log one error, and the bands still arrive, as clear pixels of the declared size.
  const Picture noise = resources.Get<Picture>("x/noise");
  const LoggedErrors errors;
  noise.Pixels();
  noise.texture()->PixelsInBands(
      1, [](const Bitmap& band, int) { EXPECT_EQ(band.pixels, Bitmap::Filled(2, 1, kClear).pixels); });
  EXPECT_THAT(errors.lines,
              testing::ElementsAre(HasSubstr("x/p: malformed picture"), HasSubstr("x/p: malformed picture")));
}

}  // namespace
}  // namespace ZUVI
