/*
 * Packs small areas of markup, instantiates prefabs or loads a scene from them, and checks the
 * tree that results. A small component records what it reads from its markup, so the tests can see
 * which attribute, style or parameter won. Faulty markup must fail with its file and line and
 * leave the scene empty, and `CheckContent` must report the same fault without a prefab being
 * instantiated by the test.
 */
#include "engine/content/markup.h"

#include <gmock/gmock.h>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tests/support/packed_content.h"

namespace ZUVI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Badge : Component {
  // Appends the words of the "extra" children to its own, so both attributes and child elements
  // that a component reads are covered.
  void Read(const Markup& markup) {
    words = markup.String("words");
    points = markup.Int("points");
    picture = markup.Resource<Picture>("picture");
    for (const Markup& extra : markup.Children("extra")) words += extra.String("words");
  }

  std::string words;
  int points = 0;
  Picture picture;
};
ZUVI_SCRIPT(Badge)

const bool kRegistered =
    RegisterNodeElement("badge", AddScript<Badge>) &&
    RegisterAttribute("marked", [](Node& node, const Markup& markup) { node.SetTag(markup.String("marked")); });

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const auto& child : node.children()) names.push_back(child->name());
  return names;
}

class MarkupTest : public testing::Test {
 protected:
  // Packs before opening, since opening reads the packed output. A test may call it again to swap
  // in new markup.
  void Open(const PackedContent::Files& files) {
    content.Pack(files);
    OpenContent(content.options.output);
  }
  Node& Instantiate(std::string_view id) { return Service<Resources>().Get<Prefab>(id)->Instantiate(world.scene()); }

  PackedContent content;
  World world;
};

// The repeat counts i from 1 to 4 and the condition leaves out 3. Slot4 lies at 4 * 40 = 160, and
// Slot1 is inactive because 1 > 1 is false.
TEST_F(MarkupTest, BuildsTheSameTreeEveryTimeAndClonesAnyPartOfIt) {
  Open({{"shop/a.xml", R"(<content><let gap="40"/>
    <prefab name="Shelf" script="Badge" points="7" words="a" pos="1 2" rot="90" scale="2 3" layer="4" opacity=".5">
      <extra words="b"/>
      <repeat count="4" from="1"><node name="Slot$i" if="${i != 3}" pos="${i * gap} 0" active="${i > 1}" marked="m$i"/></repeat>
    </prefab></content>)"}});
  // The second round shows that building, and the clone added to the first shelf, left the prefab
  // itself unchanged.
  for (int round = 0; round < 2; ++round) {
    Node& shelf = Instantiate("Shelf");
    EXPECT_THAT(ChildNames(shelf), ElementsAre("Slot1", "Slot2", "Slot4"));
    EXPECT_EQ(shelf.position(), Vec3(1, 2, 0));
    EXPECT_EQ(shelf.scale(), Vec3(2, 3, 1));
    EXPECT_NEAR(shelf.angle(), 90, 0.01);
    EXPECT_EQ(shelf.layer(), 4);
    EXPECT_EQ(shelf.opacity(), 0.5f);
    EXPECT_EQ(shelf.Need<Badge>().points, 7);
    EXPECT_EQ(shelf.Need<Badge>().words, "ab");
    EXPECT_FALSE(shelf.At("Slot1").active());
    EXPECT_EQ(shelf.At("Slot4").position().x, 160);
    EXPECT_EQ(shelf.At("Slot2").Clone(shelf).tag(), "m2");
  }
}

// The shop's "frame" builds on the theme's style of the same name, and "dialog", though written in
// the theme, picks up that extension when the shop uses it: the tag is "shop". Of the two styles
// listed on the box the later wins, so the layer is 3, not 2.
TEST_F(MarkupTest, StylesInheritGiveChildrenAndAreExtendedByArea) {
  Open({{"theme/styles.xml", R"(<content>
           <style name="badge" points="1" words="plain"/>
           <style name="frame" params="title=none" words="frame" tag="theme" colr="red">
             <node name="Rim"/><badge name="Title" words="$title"/>
           </style>
           <style name="dialog" base="frame" layer="2"><node name="Close"/></style>
           <style name="loud" layer="3"/></content>)"},
        {"shop/a.xml", R"(<content><style name="frame" base="frame" tag="shop"/>
           <prefab name="Box" as="badge" style="dialog loud" title="Hello">
             <node name="Body"/><node name="Rim" tag="own"/>
           </prefab></content>)"}});
  Node& box = Instantiate("Box");
  // Children come from the base style first, then the derived one, then the element itself. The
  // box's own "Rim" merges into the style's "Rim" instead of adding a second.
  EXPECT_THAT(ChildNames(box), ElementsAre("Rim", "Title", "Close", "Body"));
  EXPECT_EQ(box.At("Rim").tag(), "own");
  EXPECT_EQ(box.At<Badge>("Title").words, "Hello");
  EXPECT_EQ(box.tag(), "shop");
  EXPECT_EQ(box.layer(), 3);
  // "frame" overrides the words of the style named after the element, "badge", which still
  // supplies the points.
  EXPECT_EQ(box.Need<Badge>().words, "frame");
  EXPECT_EQ(box.Need<Badge>().points, 1);
  // The misspelt attribute does not stop the prefab from being built; only the check of the whole
  // content reports it.
  EXPECT_THAT(CheckContent(Service<Resources>()),
              ElementsAre("content/theme/styles.xml:3: no element reads the style's attribute 'colr'"));
}

// The piece requires `who`, while `coins` falls back to 2 * 5 = 10. The user's children replace
// the slot, so "Cards" comes before "Ring", and the user's tag replaces the piece's own.
TEST_F(MarkupTest, APieceTakesParametersChildrenAndItsUsersPictures) {
  Open({{"kit/a.svg", R"(<svg><symbol id="back" size="4"/><symbol id="ring" size="4"/></svg>)"},
        {"kit/a.xml", R"(<content>
           <piece name="seat" params="who; coins=${2 * 5}">
             <badge words="$who" points="$coins" picture="back" tag="seat"><slot/><badge name="Ring" picture="ring"/></badge>
           </piece>
           <prefab name="Timer" as="badge" picture="back"/></content>)"},
        {"game/area.xml", R"(<area uses="kit"/>)"},
        {"game/art/back.svg", R"(<svg size="4"/>)"},
        {"game/scenes/a.xml", R"(<scene name="Table">
           <use piece="seat" name="Mine" who="Ann" tag="mine"><node name="Cards"/></use>
           <use prefab="Timer"/></scene>)"}});
  Service<Scenes>().Load("Table");
  world.Step();
  Node& seat = world.scene().At("Mine");
  EXPECT_THAT(ChildNames(seat), ElementsAre("Cards", "Ring"));
  EXPECT_EQ(seat.tag(), "mine");
  EXPECT_EQ(seat.Need<Badge>().words, "Ann");
  EXPECT_EQ(seat.Need<Badge>().points, 10);
  // Names inside a piece are looked up in the area that uses it first: the game has its own
  // "back", but no "ring", so that one comes from the kit. A prefab keeps the pictures of its own
  // area, as "Timer" shows.
  EXPECT_EQ(seat.Need<Badge>().picture.name(), "game/back");
  EXPECT_EQ(seat.At<Badge>("Ring").picture.name(), "kit/ring");
  EXPECT_EQ(world.scene().At<Badge>("Timer").picture.name(), "kit/back");
}

TEST_F(MarkupTest, AFaultNamesItsFileAndLineAndAddsNothingToTheWorld) {
  // The cases are children of the prefab "Bad", which is why using "Bad" is a loop. The style
  // "endless" gives its element a child with the same style, so only a limit on depth ends it.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<nod/>)", "unknown element <nod>"},
      {R"(<node poss="1 2"/>)", "unknown attribute 'poss'"},
      {R"(<node pos="1 two"/>)", "must be numeric"},
      {R"(<node layer="32"/>)", "must be from 0 to 31"},
      {R"(<node>hello</node>)", "stray text"},
      {R"(<node style="nope"/>)", "unknown style 'nope'"},
      {R"(<node script="Nope"/>)", "unknown script 'Nope'"},
      {R"(<script class="Badge"><extra word="a"/></script>)", "unknown attribute 'word'"},
      {R"(<badge picture="elsewhere"/>)", "unknown picture 'elsewhere'"},
      {R"(<node name="$who"/>)", "unknown parameter 'who'"},
      {R"(<node name="${1 +}"/>)", "expected a value"},
      {R"(<use piece="row"/>)", "parameter 'title' needs a value"},
      {R"(<use piece="row" title="a" titel="b"/>)", "unknown attribute 'titel'"},
      {R"(<use prefab="Bad"/>)", "uses itself"},
      {R"(<node style="endless"/>)", "nested too deeply"},
  };
  // Puts the picture into an area that the shop's markup does not declare as used.
  content.Pack({{"other/elsewhere.svg", R"(<svg size="4"/>)"}});
  for (const auto& [markup, problem] : cases) {
    SCOPED_TRACE(markup);
    Open({{"shop/a.xml", fmt::format(R"(<content><piece name="row" params="title"><node/></piece>
      <prefab name="Bad">
        {}</prefab><style name="endless"><node style="endless"/></style></content>)",
                                     markup)}});
    // `Open` succeeds with the faulty markup; the error is due when the prefab is instantiated.
    const std::string error = ContentErrorOf([&] { Instantiate("Bad"); });
    EXPECT_THAT(error, testing::AllOf(testing::StartsWith("content/shop/a.xml:3: "), HasSubstr(problem)));
    EXPECT_THAT(CheckContent(Service<Resources>()), ElementsAre(HasSubstr(error)));
  }
  EXPECT_EQ(world.scene().ChildCount(), 0);
}

}  // namespace
}  // namespace ZUVI
