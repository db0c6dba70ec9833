/*
 * Packs small sources written inside the tests and checks what a client then reads back: pictures,
 * fonts, meshes, models, texts, scenes and the listing of served files. Most tests go through the
 * fixture, which packs the sources into a folder and opens the built-in pack; a test that needs
 * another bundle opens it itself, after unscrambling it where it is scrambled. Two steps
 * registered here, for an element and for a file ending, show how outside code joins the packer.
 * The body plans are also built directly, without a pack, and the last tests cover repacking and
 * the messages for faulty sources.
 */
#include "tools/packer/packer.h"

#include <gmock/gmock.h>

#include "base/digest.h"
#include "base/json.h"
#include "engine/content/format/listing.h"
#include "engine/content/format/packed_mesh.h"
#include "engine/content/format/packed_model.h"
#include "engine/content/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_view.h"
#include "engine/render/model.h"
#include "engine/render/picture_font.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "net/wire/keys.h"
#include "net/wire/scramble.h"
#include "tests/support/packed_content.h"
#include "tools/packer/creatures/body_plan.h"
#include "tools/packer/step.h"

namespace ZUVI::tools {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The steps are registered while the program's globals are initialised, before a test can run.
// This one turns a <swatch> into a sheet with one square, and hands the <paint> element to Fail so
// that the error names that element's line.
const bool kRegistered = RegisterElementStep("swatch", [](StepRun& run) {
  const pugi::xml_node paint = run.Element().child("paint");
  if (!paint.attribute("fill")) run.Fail("no fill", paint);
  run.AddSheet(
      fmt::format(R"(<svg size="4"><rect width="4" height="4" fill="{}"/></svg>)", paint.attribute("fill").value()));
});

// A triangle, whose file holds the index of its last corner.
const bool kTriangles = RegisterFileStep(".triangle", [](StepRun& run) {
  // The file's text is the third index. With three vertices, "2" makes a whole triangle and "3"
  // points past the last one, which makes the mesh malformed.
  const PackedMesh mesh{{{}, {.position = {1, 0, 0}}, {.position = {0, 2, 3}, .glow = 1}},
                        {0, 1, static_cast<std::uint32_t>(std::stoul(run.Text()))}};
  run.Add(kMeshKind, run.Name(), EncodeMesh(mesh), "scales");
});

// Maps each file's path, relative to the folder, to the digest of its bytes, so that two folders
// in different places compare equal when they hold the same files.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = MD5Hex(*ReadWholeFile(entry.path()));
  }
  return files;
}

class PackerTest : public testing::Test {
 protected:
  // Opens the built-in pack alone: whatever an area puts into a bundle of its own stays out of
  // reach until the test opens that bundle.
  void Open(const PackedContent::Files& files) {
    content.Pack(files);
    resources.OpenFile(Resources::kBuiltIn, content.options.output / kBuiltInFile);
  }
  Picture Get(std::string_view id) { return resources.Get<Picture>(id); }

  PackedContent content;
  Resources resources;
};

TEST_F(PackerTest, DrawsSymbolsVariantsAndSharedDefinitions) {
  // The delimiter svg is needed because the sheet contains a bracket followed by a quote, as in
  // url(#paint)", which would end a plain raw string.
  Open({{"theme/a.svg", R"svg(<svg><defs>
           <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
           <symbol id="square" size="8" params="with=url(#paint)"><rect width="8" height="8" fill="$with"/></symbol>
         </defs></svg>)svg"},
        {"shop/area.xml", R"(<area scale="2"/>)"},
        {"shop/b.xml", R"(<swatch name="made"><paint fill="#0ff"/></swatch>)"},
        {"shop/art/a.svg", R"svg(<svg>
           <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
           <symbol id="pair" size="16 8" slice="3 2" pivot="0 1">
             <use href="#square"/><use href="#square" x="8" with="url(#paint)"/>
           </symbol>
           <variant id="fade" of="square" with="linear(#f00 40%, #ff0 60%)" size="20" scale="1"/>
           <variant id="floor" of="square" with="#fff" tile="true"/>
           <emoji id="apple" size="32">🍎</emoji>
         </svg>)svg"}});
  const Picture pair = Get("shop/pair");
  // Sizes are in the sheet's units, while the bitmap is counted in pixels: the area's scale of 2
  // makes 16 units 32 pixels wide. A slice of two numbers is mirrored, so "3 2" gives 3 and 2 on
  // both sides.
  EXPECT_EQ(pair.size(), Vec2(16, 8));
  EXPECT_EQ(pair.slice(), (Insets{3, 2, 3, 2}));
  EXPECT_EQ(pair.pivot(), Vec2(0, 1));
  ASSERT_EQ(pair.Pixels().width, 32);
  // Both sheets define an id "paint". The symbol's default was written in the theme and keeps the
  // theme's blue, while the second <use> passes the paint by name from the shop's sheet and gets
  // its green.
  EXPECT_EQ(pair.Pixels().At(0, 0), Color::Hex(0x0000ff));
  EXPECT_EQ(pair.Pixels().At(31, 15), Color::Hex(0x00ff00));
  // The fade is 20 pixels high at its own scale of 1. It is plain red down to 40%, row 8, and
  // plain yellow from 60%, row 12, so rows 2 and 18 lie clear of the blend.
  EXPECT_EQ(Get("shop/fade").Pixels().At(10, 2), Color::Hex(0xff0000));
  EXPECT_EQ(Get("shop/fade").Pixels().At(10, 18), Color::Hex(0xffff00));
  EXPECT_EQ(Get("shop/made").Pixels().At(0, 0), Color::Hex(0x00ffff));
  // The exact shades of an emoji depend on the font's drawing, so the test only asks that the
  // apple, 64 pixels a side here, is clearly more red than green near its middle.
  const Color apple = Get("shop/apple").Pixels().At(32, 40);
  EXPECT_GT(apple.r, apple.g + 0.3f);
  EXPECT_EQ(Get("shop/fade").texture(), pair.texture());
  EXPECT_EQ(Get("shop/floor").texture()->wrap(), Texture::Wrap::Repeat);
  // A symbol inside <defs> can be used by other sheets, as the shop does above, but does not
  // become a picture itself.
  EXPECT_FALSE(resources.Find<Picture>("theme/square"));
}

TEST_F(PackerTest, PicturesThatFillSeveralPagesStayApart) {
  // The 30 pictures grow from 500 by 300 to 587 by 503, about 6.6 million pixels in all. Mixing
  // black and red by i / 255 gives picture i a red byte of exactly i, so a pixel that came from a
  // neighbour would show in the comparison.
  Open({{"shop/a.svg", R"(<svg><repeat count="30"><let w="${500 + i * 3}" h="${300 + i * 7}"/>
           <symbol id="p$i" size="$w $h"><rect width="$w" height="$h" fill="${mix(#000, #f00, i / 255)}"/></symbol>
         </repeat></svg>)"}});
  EXPECT_GT(resources.List("page").size(), 1u);
  for (int i = 0; i < 30; ++i) {
    const Bitmap expected = Bitmap::Filled(500 + i * 3, 300 + i * 7, Color::Bytes(i, 0, 0));
    EXPECT_TRUE(Get(fmt::format("shop/p{}", i)).Pixels().pixels == expected.pixels) << i;
  }
}

TEST_F(PackerTest, PicturesThatNameAPageShareOnlyWithEachOther) {
  Open({{"shop/a.svg", R"(<svg>
           <symbol id="common" size="8"><rect width="8" height="8" fill="#f00"/></symbol>
           <symbol id="ring" size="8" page="blast"><rect width="8" height="8" fill="#0f0"/></symbol>
           <symbol id="ember" size="4" page="blast"><rect width="4" height="4" fill="#00f"/></symbol>
           <symbol id="petal" size="6" page="walking"><rect width="6" height="6" fill="#ff0"/></symbol>
           <symbol id="coin" size="6"><rect width="6" height="6" fill="#0ff"/></symbol>
         </svg>)"}});
  // One page for the two pictures that name none, one for "blast" and one for "walking".
  EXPECT_EQ(resources.List("page").size(), 3u);
  EXPECT_EQ(Get("shop/common").texture(), Get("shop/coin").texture());
  EXPECT_EQ(Get("shop/ring").texture(), Get("shop/ember").texture());
  EXPECT_NE(Get("shop/ring").texture(), Get("shop/common").texture());
  EXPECT_NE(Get("shop/petal").texture(), Get("shop/common").texture());
  EXPECT_NE(Get("shop/petal").texture(), Get("shop/ring").texture());
  EXPECT_EQ(Get("shop/ember").Pixels().At(2, 2), Color::Hex(0x0000ff));
  // The ring, 8 wide, and the ember, 4 wide, lie side by side and take 12 of the 20 pixels; the
  // page is no wider than these two call for.
  EXPECT_EQ(Get("shop/ring").texture()->width(), 12 + 8);
}

TEST_F(PackerTest, AFontsGlyphsAreCutToTheirInkAndItsDigitsShareAWidth) {
  // The text is drawn once for each character in chars, with $char replaced by it.
  Open({{"shop/a.svg", R"(<svg><font id="gold" chars="18," size="64" spacing="-2">
           <text x="32" y="50" font-size="50" text-anchor="middle">$char</text></font></svg>)"}});
  const auto font = resources.Get<PictureFont>("shop/gold");
  EXPECT_EQ(font->height, 64);
  EXPECT_EQ(font->spacing, -2);
  // The ink of a 1 is narrower than that of an 8, yet both glyphs get the same size, so a changing
  // number keeps its width. The comma is no digit and keeps its own narrow cut.
  EXPECT_EQ(font->glyphs.at('1').size(), font->glyphs.at('8').size());
  EXPECT_LT(font->glyphs.at(',').size().x, font->glyphs.at('8').size().x / 2);
}

TEST_F(PackerTest, LayersCoverWhatLiesUnderThemAndAnAddedOneOnlyBrightensIt) {
  Open({{"shop/a.svg", R"(<svg><defs>
           <symbol id="left" size="4 2"><rect width="2" height="2" fill="#f00"/></symbol>
           <symbol id="blue" size="4 2"><rect width="4" height="2" fill="#00f"/></symbol>
           <symbol id="green" size="4 2"><rect width="4" height="2" fill="#0f0"/></symbol>
         </defs>
         <layers id="lit"><layer picture="left"/><layer picture="blue" blend="add" opacity="0.5"/></layers>
         <layers id="under"><layer picture="blue" blend="add" opacity="0.5"/><layer picture="left"/></layers></svg>)"}});
  // Premultiplied bytes, top row first: the right half has light without cover.
  const auto bytes = [&](std::string_view id, int x) {
    // The bitmap is kept in a variable because the pointer below reads into it. Four bytes make a
    // pixel, so x * 4 finds pixel x of the top row.
    const Bitmap pixels = Get(id).Pixels();
    const auto* at = &pixels.pixels[static_cast<std::size_t>(x) * 4];
    return std::array<int, 4>{at[0], at[1], at[2], at[3]};
  };
  // At x = 0 the red covers fully and half of the blue, 255 * 0.5 rounded to 128, is added to it.
  // At x = 3 there is no red, so the added blue stands alone with an alpha of 0.
  EXPECT_EQ(bytes("shop/lit", 0), (std::array{255, 0, 128, 255}));
  EXPECT_EQ(bytes("shop/lit", 3), (std::array{0, 0, 128, 0}));
  // With the order turned round, the red lies over the added blue and hides it at x = 0. At x = 3
  // the red layer is empty and lets the light through.
  EXPECT_EQ(bytes("shop/under", 0), (std::array{255, 0, 0, 255}));
  EXPECT_EQ(bytes("shop/under", 3), (std::array{0, 0, 128, 0}));
  EXPECT_EQ(Get("shop/lit").size(), Vec2(4, 2));
}

TEST_F(PackerTest, AStepsMeshReachesTheClientWithItsPicture) {
  Open({{"fish/fin.triangle", "2"}, {"fish/torn.triangle", "3"}, {"fish/scales.svg", R"(<svg size="4"/>)"}});
  const auto fin = resources.Get<Mesh>("fin");
  // The largest value on each axis over the corners (0, 0, 0), (1, 0, 0) and (0, 2, 3).
  EXPECT_EQ(fin->max(), Vec3(1, 2, 3));
  EXPECT_EQ(fin->vertices().back().glow, 1);
  // The step named the picture only "scales", and the mesh finds the one in its own area.
  EXPECT_EQ(fin->picture(), Get("fish/scales"));
  // The bad index does not stop the packing above; it is refused when the client asks for the
  // mesh, with the full name in the message.
  EXPECT_EQ(ContentErrorOf([&] { resources.Get<Mesh>("torn"); }), "fish/torn: malformed mesh");
}

// A body plan becomes a mesh seen from the side and a broader one seen from above, with its head at half its length
// and its tail fin behind the body.
TEST_F(PackerTest, ACreaturesBodyPlanBecomesTwoMeshes) {
  Open({{"fish/c.xml", R"(<content><creature name="cod" length="2" height="0.4" width="0.5" back="#204080"
           belly="#ffffff" fin="#ff0000" stripes="true"/></content>)"}});
  const auto side = resources.Get<Mesh>("fish/cod");
  const auto above = resources.Get<Mesh>("fish/cod_above");
  // The body is 2 long and centred, so its head ends at 1 and the trunk at -1. The lowest z lies
  // beyond -1.4 because of the tail fin.
  EXPECT_FLOAT_EQ(side->max().z, 1);
  EXPECT_LT(side->min().z, -1.4f);
  EXPECT_GT(above->max().x - above->min().x, side->max().x - side->min().x);
  EXPECT_GT(side->max().y - side->min().y, above->max().y - above->min().y);
  EXPECT_EQ(side->indices().size() % 3, 0u);
}

// Every shape of body is a whole mesh that stays near its length, and has parts that swing as it swims; a ray and a
// turtle and an octopus seen from above are nearly as broad as they are long, and arms and a jellyfish's threads trail
// behind their head. Its coarse cut keeps its outline.
TEST(BodyPlanTest, EveryShapeIsAWholeMeshThatMovesAsItSwims) {
  // One body shape with proportions to build it in; broad marks those whose width from above must
  // reach 0.8 of their length.
  struct Case {
    Shape shape;
    float height, width;
    bool broad;
  };
  const Case cases[] = {
      {Shape::Fish, 0.4f, 0.5f, false},    {Shape::Shark, 0.26f, 0.6f, false}, {Shape::Serpent, 0.15f, 0.9f, false},
      {Shape::Squid, 0.56f, 0.8f, false},  {Shape::Octopus, 0.6f, 0.9f, true}, {Shape::Turtle, 0.46f, 0.9f, true},
      {Shape::Ray, 0.18f, 2.2f, true},     {Shape::Bomb, 0.9f, 1, false},      {Shape::Gift, 0.7f, 1, false},
      {Shape::Lobster, 0.3f, 0.9f, false}, {Shape::Jelly, 0.6f, 1, false},     {Shape::Flat, 0.5f, 1, false},
      {Shape::Puffer, 0.9f, 1, false},     {Shape::Snail, 0.6f, 1, false},     {Shape::Whale, 0.44f, 0.9f, false},
      {Shape::Mermaid, 0.3f, 1, false},    {Shape::Shell, 0.5f, 1, false}};
  for (const auto& [shape, height, width, broad] : cases) {
    SCOPED_TRACE(static_cast<int>(shape));
    const BodyPlan plan{.shape = shape,
                        .length = 2,
                        .height = height,
                        .width = width,
                        .back = Color{1, 0, 0, 1},
                        .belly = Color{1, 1, 1, 1},
                        .fin = Color{0, 0, 1, 1}};
    for (const bool above : {false, true}) {
      const PackedMesh mesh = BuildBody(plan, above);
      ASSERT_FALSE(mesh.indices.empty());
      EXPECT_EQ(mesh.indices.size() % 3, 0u);
      for (const std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
      // Both corners start at the origin, so the box always takes in the origin, even if every
      // vertex were to one side of it. The coarse cut below is measured the same way, which keeps
      // the two comparable.
      Vec3 low(0), high(0);
      bool swings = false;
      for (const PackedVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position), high = glm::max(high, vertex.position);
        // One vertex with a flap is enough: the trunk may stay still while a fin or a tail moves.
        swings |= vertex.flap != Vec3(0);
      }
      EXPECT_TRUE(swings);
      EXPECT_LT(glm::max(glm::length(low), glm::length(high)), 2 * plan.length);
      // With a length of 2 the breadth must be at least 1.6.
      if (above && broad) EXPECT_GE(high.x - low.x, 0.8f * plan.length);
      // Half the length behind the origin is z = -1, where a plain body would end; trailing arms
      // or threads must pass it.
      if (shape == Shape::Squid || shape == Shape::Octopus || shape == Shape::Jelly)
        EXPECT_LT(low.z, -0.5f * plan.length);

      // The coarse cut has far fewer triangles and the same outline, so that the bend, which follows the box, and
      // the body's size stay as they were.
      const PackedMesh far = BuildBody(plan, above, Detail::Far);
      for (const std::uint32_t index : far.indices) ASSERT_LT(index, far.vertices.size());
      // A gift is a box of flat faces, with nothing to cut more coarsely.
      if (shape != Shape::Gift) EXPECT_LT(far.indices.size(), mesh.indices.size() * 3 / 4);
      Vec3 farLow(0), farHigh(0);
      for (const PackedVertex& vertex : far.vertices) {
        farLow = glm::min(farLow, vertex.position), farHigh = glm::max(farHigh, vertex.position);
      }
      // Compares the sizes of the two boxes, not their places: the difference over all three axes
      // together must stay below 0.2 for a length of 2.
      EXPECT_LT(glm::length((farHigh - farLow) - (high - low)), 0.1f * plan.length);
    }
  }
}

// A model keeps its tree of named nodes, each with its place, turn and scale; nodes with parts have a mesh that fits
// the parts, and marking nodes have none. Built, the tree hangs below a node.
TEST_F(PackerTest, AModelBecomesATreeOfNodesWithTheirPartsAsMeshes) {
  Open({{"fish/m.xml", R"(<content><model name="dog">
           <node name="Body" pos="0 1 0" scale="2">
             <part shape="box" size="1 2 4" color="#ff0000" top="#0000ff"/>
             <node name="Head" pos="0 0 2" rot="0 90 0">
               <part shape="ellipsoid" size="1" pos="0 0 0.5"/><part shape="torus" size="1 0.2 1"/>
               <node name="Eye"/>
             </node>
           </node>
           <node name="Tail"><part shape="cone" size="0.2 1 0.2" sides="5"/><part shape="capsule" size="0.2 1 0.2"/>
             <part shape="cylinder" size="0.2 1 0.2" taper="0.5"/></node>
         </model></content>)"}});
  const auto model = resources.Get<Model>("fish/dog");
  // The nodes come as a flat list, each parent before its children: Body 0, Head 1, Eye 2, Tail 3.
  // A parent of -1 marks a node at the top.
  ASSERT_EQ(model->parts().size(), 4u);
  const Model::Part& body = model->parts()[0];
  const Model::Part& head = model->parts()[1];
  EXPECT_EQ(body.name, "Body");
  EXPECT_EQ(body.parent, -1);
  EXPECT_EQ(body.scale, Vec3(2));
  // A box of size 1, 2, 4 is centred on its node, which gives half of each to either side. The
  // node's scale of 2 is kept beside the mesh and not worked into its points.
  EXPECT_EQ(body.mesh->min(), Vec3(-0.5f, -1, -2));
  EXPECT_EQ(body.mesh->max(), Vec3(0.5f, 1, 2));
  EXPECT_EQ(head.parent, 0);
  // A quarter turn about the y axis brings the forward direction to the right.
  EXPECT_NEAR(glm::length(head.rotation * kForward - kRight), 0, 1e-5f);
  // The ellipsoid is 1 across and sits at z = 0.5, so it ends at z = 1, before the node's own
  // turn.
  EXPECT_NEAR(head.mesh->max().z, 1, 1e-5f);
  EXPECT_EQ(model->parts()[2].name, "Eye");
  EXPECT_EQ(model->parts()[2].mesh, nullptr);
  EXPECT_EQ(model->parts()[3].parent, -1);
  EXPECT_NEAR(model->parts()[3].mesh->max().y, 0.5f, 1e-5f);
  // The box's colour runs from the bottom's to the top's.
  const auto& vertices = body.mesh->vertices();
  const auto lowest = std::ranges::min_element(vertices, {}, [](const MeshVertex& v) { return v.position.y; });
  EXPECT_EQ(lowest->color, Color::Parse("#ff0000"));

  World world;
  Node& root = world.scene();
  model->Build(root);
  const Ref<Node> eye = root.Find("Body/Head/Eye");
  ASSERT_TRUE(eye);
  // Body stands at (0, 1, 0) and doubles what hangs below it, so Head's offset of 2 along z
  // becomes 4. Eye has no offset of its own and shares Head's place.
  EXPECT_NEAR(glm::length(eye->WorldPosition() - Vec3(0, 1, 4)), 0, 1e-4f);
  EXPECT_TRUE(root.Find("Body/Head")->Peek<MeshView>());
  EXPECT_FALSE(eye->Peek<MeshView>());

  // Bytes cut short, or a parent that comes after its child, are refused.
  PackedModel packed{{{.name = "a", .parent = -1}, {.name = "b", .parent = 0}}};
  const std::string bytes = EncodeModel(packed);
  EXPECT_EQ(DecodeModel(bytes, "m").nodes[1].parent, 0);
  EXPECT_THAT(ContentErrorOf([&] { DecodeModel(bytes.substr(0, bytes.size() - 3), "m"); }), HasSubstr("m: malformed"));
  // Now the first node names the second as its parent, which breaks the order that lets a tree be
  // built in one pass through the list.
  packed.nodes[0].parent = 1;
  EXPECT_THAT(ContentErrorOf([&] { DecodeModel(EncodeModel(packed), "m"); }), HasSubstr("malformed model"));
}

TEST_F(PackerTest, WritesLanguageFilesWithoutEscapesIntoBothPacks) {
  // The columns after the key are English, Vietnamese, Chinese, Khmer and Thai. A line that starts
  // with a space carries on the entry above, and = takes over the English text.
  Open({{"cards/area.xml", R"(<area language="TienLen"/>)"},
        {"cards/a.texts", "# Comment\nkey_a | Say \"{0}\"\\n\\|\\s | vi {0} | =\n  | km {0} | th {0}\n"}});
  resources.OpenFile("language.u", content.BundleFile("language.u"));
  for (const std::string_view bundle : {Resources::kBuiltIn, std::string_view("language.u")}) {
    // The Chinese text was =, so it is the English one. The escapes \n, \| and \s have become a
    // real line break, a bar and a space, and the straight quotes have turned into curly ones, so
    // that none has to be escaped in the written file.
    EXPECT_EQ(resources.FindIn<RawData>(bundle, "Language-TienLen-CHINESE")->bytes,
              "{\n\"key_a\": \"Say “{0}”\n| \"\n}\n");
    EXPECT_THAT(resources.FindIn<RawData>(bundle, "Language-TienLen-CAM")->bytes, HasSubstr("km {0}"));
  }
}

TEST_F(PackerTest, ListsScrambledBundlesAndServedFilesWithTheirDigests) {
  content.Pack({{"game/area.xml", R"(<area bundle="40" groups="Silent"/>)"},
                {"game/data/rules.txt", "rules"},
                {"sandbox/pages/terms.html", "<p>"},
                {"sandbox/vip/all.svg", R"(<svg><symbol id="gold" size="6 4"/></svg>)"}});
  const fs::path served = content.options.output / kServedFolder;
  const Listing listing = *json::Parse<Listing>(*ReadWholeFile(served / kListingFile));
  const ListedBundle& game = listing.bundles.at(0);
  EXPECT_TRUE(game.scrambled);
  EXPECT_THAT(game.groups, testing::ElementsAre("Silent"));
  // The listed digest is that of the file as it is served, still scrambled, so a download can be
  // checked before it is decrypted.
  EXPECT_EQ(GetCheckSum(served / game.path), game.md5);
  // A scrambled bundle cannot be opened as it lies on disk; it has to be decrypted first and
  // opened from memory.
  EXPECT_THROW(resources.OpenFile("40", served / game.path), ContentError);
  resources.OpenMemory("40", *wire::DecryptFile(wire::Keys().KeyEncryptAssetBundle, served / game.path));
  EXPECT_EQ(resources.Get<RawData>("rules")->bytes, "rules");

  // The page is served as it is, and the symbol in the sandbox's sheet is drawn into a PNG under
  // the sheet's folder: terms.html and vip/gold.png make two.
  ASSERT_EQ(listing.files.size(), 2u);
  for (const ListedFile& file : listing.files) EXPECT_EQ(GetCheckSum(served / file.path), file.md5);
  EXPECT_EQ(Bitmap::Load(served / "vip/gold.png").width, 6);
}

// A bundle whose whole content is also built in leaves the digest of its served file in the built-in pack; one only
// partly built in does not.
TEST_F(PackerTest, TheBuiltInPackKnowsTheDigestOfABundleItHoldsWhole) {
  Open({{"config/area.xml", R"(<area bundle="config" scrambled="true" built-in="true"/>)"},
        {"config/data/settings.txt", "settings"},
        {"game/area.xml", R"(<area bundle="40"/>)"},
        {"game/data/rules.txt", "rules"}});
  const auto digest = resources.FindIn<RawData>(Resources::kBuiltIn, "config.digest");
  ASSERT_TRUE(digest);
  // The digest covers the scrambled file in the output, while the settings in the built-in pack
  // can be read without decrypting.
  EXPECT_EQ(digest->bytes, *GetCheckSum(content.BundleFile("config")));
  EXPECT_EQ(resources.FindIn<RawData>(Resources::kBuiltIn, "settings")->bytes, "settings");
  EXPECT_FALSE(resources.Find<RawData>("40.digest"));
}

// A game's scene is found by the game's id, from its own bundle or from the built-in pack when its content ships there.
TEST_F(PackerTest, AGamesContentNamesItsSceneByTheGamesId) {
  // The dice area has no bundle and names its game outright; the cards area is known by its
  // bundle's name, 40. The scenes of kit and other belong to no game and must not be picked.
  Open({{"dice/area.xml", R"(<area game="48"/>)"},
        {"dice/scenes/dice.xml", R"(<content><scene name="Dice"/></content>)"},
        {"cards/area.xml", R"(<area bundle="40" built-in="true"/>)"},
        {"cards/scenes/table.xml", R"(<content><scene name="CardTable"/></content>)"},
        {"kit/scenes/kit.xml", R"(<content><scene name="AKitScene"/></content>)"},
        {"other/scenes/other.xml", R"(<content><scene name="Other"/></content>)"}});
  EXPECT_EQ(resources.SceneOfGame("48"), "Dice");
  EXPECT_EQ(resources.SceneOfGame("40"), "CardTable") << "the game's scene, not another area's";
  EXPECT_EQ(resources.SceneOfGame("411"), std::nullopt);
  resources.OpenMemory("40", *wire::DecryptFile(wire::Keys().KeyEncryptAssetBundle, content.BundleFile("40")));
  EXPECT_EQ(resources.SceneOfGame("40"), "CardTable");
  // The scene is now in two open packs, and the game's own bundle is named rather than the
  // built-in one.
  EXPECT_EQ(resources.BundleOf("scene", "CardTable"), "40");
}

TEST_F(PackerTest, RepacksOnlyWhatChangedAndEndsWithTheBytesOfAFreshRun) {
  // Only symbol a uses the gradient, so a new colour changes one of the two pictures.
  const auto sheet = [](std::string_view color) {
    return fmt::format(R"svg(<svg><symbol id="a" size="4"><rect width="4" height="4" fill="url(#ink)"/></symbol>
      <symbol id="b" size="4"/><linearGradient id="ink"><stop stop-color="{}"/></linearGradient></svg>)svg",
                       color);
  };
  PackedContent::Files files{
      {"shop/a.svg", sheet("red")}, {"fish/area.xml", R"(<area bundle="fish.u"/>)"}, {"fish/a.svg", sheet("green")}};
  content.Pack(files);
  // Adds a page to the sources already there. It is deleted again below, and its served copy must
  // then go from the output too, or the last comparison would fail.
  content.Pack({{"sandbox/old.html", ""}});
  const auto written = fs::last_write_time(content.BundleFile("fish.u"));
  const std::size_t cached = FilesIn(content.options.cache).size();

  fs::remove(content.options.sources / "sandbox/old.html");
  files["shop/a.svg"] = sheet("blue");
  content.Pack(files);
  // Entries of the red picture stay in the cache, so the count grows by just what had to be made
  // anew for the blue one.
  EXPECT_EQ(FilesIn(content.options.cache).size(), cached + 2) << "one picture and its page";
  // The fish area did not change, so its bundle is not even written again with equal bytes.
  EXPECT_EQ(fs::last_write_time(content.BundleFile("fish.u")), written);

  // An output file that was lost has to come back although no source changed. The result is then
  // held against a first run in a fresh folder, file by file.
  fs::remove(content.BundleFile("fish.u"));
  content.Pack();
  EXPECT_EQ(FilesIn(content.options.output), FilesIn(PackedContent(files).options.output));
}

TEST_F(PackerTest, AFaultySourceIsNamedWithItsLine) {
  // Each case gives the file, its text and a part of the message. The fault always stands on the
  // second line, which the check below relies on; where two definitions clash, the later one is
  // blamed and the message points to the first.
  const std::array<const char*, 3> cases[] = {
      {"a.texts", "\nkey | a | b | c | d", "'key' has no THAI text"},
      {"a.texts", "\nkey | {0} | {0} | {1} | {0} | {0}", "other placeholders in CHINESE"},
      {"a.texts", "key | a | = | = | = | =\nkey | b | = | = | = | =", "has other texts at content/shop/a.texts:1"},
      {"a.texts", "\nkey | Gift | Quà | Gift | 礼物 | ของขวัญ", "has the ENGLISH text in CHINESE: write ="},
      {"a.texts", "\nkey | Spin {0} | Quay {0} | 旋转{0} | Spin {0} | หมุน {0}", "the ENGLISH text in CAM"},
      {"a.texts", "\nkey | VIP room | Phòng VIP | VIP房间 | បន្ទប់ VIP | ห้อง Close", "the word 'Close' in THAI"},
      {"a.xml", "<content>\n<prefab name='A'></content>", "malformed XML"},
      {"a.xml", "<content><prefab name='A'/>\n<prefab name='A'/></content>", "also defined at content/shop/a.xml:1"},
      {"a.xml", "<swatch name='a'>\n<paint/></swatch>", "no fill"},
      {"a.xml",
       "<content>\n<creature name='c' length='1' height='0.4' width='0.5' back='#fff' belly='#fff'/></content>",
       "'fin' must be a colour"},
      {"a.xml", "<content>\n<creature name='c' length='-1'/></content>", "'length' must be a number"},
      {"a.xml", "<content>\n<creature name='c' shape='walrus'/></content>", "'shape' must be fish"},
      {"a.xml", "<content>\n<model name='m'><node name='a'><part shape='blob'/></node></model></content>",
       "not a shape"},
      {"a.xml", "<content>\n<model name='m'><node name='a'/><node name='a'/></model></content>", "two nodes named 'a'"},
      {"a.xml", "<content>\n<model name='m'><node name='a'><part shape='box' size='1 0 1'/></node></model></content>",
       "'size' must be above 0"},
      {"a.xml", "<content>\n<model name='m'/></content>", "at least one <node>"},
      {"area.xml", "\n<area uses='nowhere'/>", "unknown area 'nowhere'"},
      {"a.svg", "<svg>\n<symbol id='a'/></svg>", "needs a 'size'"},
      {"a.svg", "<svg>\n<symbol id='a' size='9000'/></svg>", "pixels a side"},
      {"a.svg", "<svg>\n<symbol id='a' size='8' slice='5'/></svg>", "do not fit"},
      {"a.svg", "<svg size='8'>\n<rect fill='url(#nope)'/></svg>", "unknown id '#nope'"},
      {"a.svg", "<svg size='8'>\n<rect fill='linear(#fff, , #000)'/></svg>", "is not a gradient's stop"},
      {"a.svg", "<svg size='8'>\n<circel/></svg>", "<circel> cannot be drawn"},
      {"a.svg", "<svg><symbol id='a' size='8'/>\n<variant id='b' of='a' c='1'/></svg>", "has no parameter 'c'"},
      {"a.svg", "<svg>\n<variant id='a' of='b'/><variant id='b' of='a'/></svg>", "refers to itself"},
      {"a.svg", "<svg>\n<emoji id='a'>🦀🦀</emoji></svg>", "is not one emoji"},
      {"a.svg",
       "<svg><symbol id='a' size='8'/><symbol id='b' size='4'/>\n<layers id='c'><layer picture='a'/>"
       "<layer picture='b'/></layers></svg>",
       "the layers differ in size"},
      {"a.svg", "<svg><symbol id='a' size='8'/><layers id='c'>\n<layer picture='a' blend='screen'/></layers></svg>",
       "'blend' is normal or add"},
      {"a.svg", "<svg><symbol id='a' size='8'/><layers id='c'>\n<layer picture='a' opacity='2'/></layers></svg>",
       "'opacity' is a number from 0 to 1"},
      {"a.svg", "<svg>\n<layers id='c'/></svg>", "needs a <layer>"},
  };
  for (const auto& [file, text, problem] : cases) {
    // Each case packs into a content folder of its own, so a faulty file cannot spoil the cases
    // after it.
    const std::string error = ContentErrorOf([&] { PackedContent().Pack({{fmt::format("shop/{}", file), text}}); });
    EXPECT_THAT(error, testing::AllOf(HasSubstr(fmt::format("content/shop/{}:2: ", file)), HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace ZUVI::tools
