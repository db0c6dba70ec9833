// Downloaded pictures in the pages they share on the device: drawn as each would be alone, and their places reused.
#include "engine/render/gl/shared_page.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

const Texture::Runner kAtOnce = [](const std::function<void()>& job) { job(); };

/// Stripes of two pixels in four colours, one of them clear, edged in white with a red corner: every smaller copy
/// differs from its neighbours', and an edge blended with anything else shows.
Bitmap Stripes(int width, int height) {
  Bitmap bitmap = Bitmap::Filled(width, height, kWhite);
  constexpr std::uint8_t kColours[][4] = {{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {0, 0, 0, 0}};
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      std::copy_n(kColours[(x / 2 + y / 3) % 4], 4,
                  bitmap.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4);
    }
  }
  std::copy_n(Bitmap::Filled(1, 1, Color(1, 0, 0)).pixels.begin(), 4, bitmap.pixels.begin());
  return bitmap;
}

Picture InPage(const Bitmap& bitmap) {
  return SharedPage::Place("placed", bitmap.width, bitmap.height, [bitmap] { return bitmap; }, kAtOnce);
}

class SharedPages : public testing::Test {
 protected:
  Sprite& Show(Node& canvas, Vec2 at, const Picture& picture, Vec2 size) {
    Node& node = canvas.AddChild("picture");
    node.SetPosition(Vec3(at, 0));
    Sprite& sprite = node.Add<Sprite>(picture);
    sprite.size = size;
    return sprite;
  }
  Node& NewCanvas() {
    Node& node = world_.scene().AddChild("canvas");
    node.Add<Canvas>(Canvas::Space::Screen, 0);
    return node;
  }
  /// The largest difference of a channel between the pixels of two rectangles of `size` around `a` and `b`.
  int Difference(Vec2 a, Vec2 b, Vec2 size) const {
    int most = 0;
    const glm::ivec2 half(glm::ceil(size / 2.0f) + 1.0f);
    for (int y = -half.y; y <= half.y; ++y) {
      for (int x = -half.x; x <= half.x; ++x) {
        const auto at = [&](Vec2 centre) {
          const int row = static_cast<int>(kScreenHeight - centre.y) + y, column = static_cast<int>(centre.x) + x;
          return image_.pixels.data() + (static_cast<std::size_t>(row) * image_.width + column) * 4;
        };
        for (int channel = 0; channel < 4; ++channel) most = std::max(most, std::abs(at(a)[channel] - at(b)[channel]));
      }
    }
    return most;
  }
  void Capture() { image_ = window_.Capture(world_); }
  /// Whether the screen shows about `wanted` at `point`.
  bool Shows(Vec2 point, const Color& wanted) const {
    const Color off = image_.At(static_cast<int>(point.x), static_cast<int>(kScreenHeight - point.y)) - wanted;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
  }
  void TearDown() override { EXPECT_EQ(errors_.lines, std::vector<std::string>()); }

  LoggedErrors errors_;
  Window window_{{.offscreen = true}};
  World world_;
  Bitmap image_;
};

// Pictures in one page are drawn in one call, each as it is drawn from a texture of its own, at its size, larger and
// down to an eighth and below, wherever it lies on the page and whatever lies beside it; a picture too large for a
// page keeps a texture of its own.
TEST_F(SharedPages, DrawAPictureAsItsOwnTextureWouldAtEverySize) {
  struct Case {
    glm::ivec2 picture;
    Vec2 shown;
  };
  const Case cases[] = {{{64, 64}, Vec2(64)},    {{64, 64}, Vec2(150)},    {{64, 64}, Vec2(40)},
                        {{64, 64}, Vec2(23)},    {{64, 64}, Vec2(11)},     {{64, 64}, Vec2(6)},
                        {{40, 24}, Vec2(17, 9)}, {{30, 52}, Vec2(13, 40)}, {{256, 256}, Vec2(40)},
                        {{256, 256}, Vec2(94)}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.picture.x << "x" << each.picture.y << " at " << each.shown.x);
    world_.ReplaceScene(std::make_unique<Node>());
    Node& canvas = NewCanvas();
    const Bitmap stripes = Stripes(each.picture.x, each.picture.y);
    // Pictures of its size, of another colour than its edge, fill the band above it and lie left, right and below.
    const auto other = [&] { return InPage(Bitmap::Filled(each.picture.x, each.picture.y, Color(1, 0, 1))); };
    // A place is the picture's size rounded up to 8 texels, and 8 more on each side.
    const int inARow = SharedPage::kSide / ((each.picture.x + 7) / 8 * 8 + 16);
    std::vector<Picture> neighbours;
    for (int before = 0; before <= inARow; ++before) neighbours.push_back(other());
    const Picture placed = InPage(stripes);
    for (int after = 0; after <= inARow; ++after) neighbours.push_back(other());
    for (const Picture& neighbour : neighbours) ASSERT_EQ(neighbour.texture(), placed.texture());
    const Picture alone = Picture::DecodeAhead(stripes.EncodePng(), "alone", kAtOnce);
    Show(canvas, {300, 400}, placed, each.shown);
    Show(canvas, {900, 400}, alone, each.shown);
    for (int shown = 0; shown < 3; ++shown) {
      Show(canvas, {100 + (each.shown.x + 10) * static_cast<float>(shown), 100}, neighbours[shown], each.shown);
    }
    Capture();
    EXPECT_LE(Difference({300, 400}, {900, 400}, each.shown), 2);
    EXPECT_EQ(window_.stats().batches, 2);
  }

  // A page first drawn at its size holds its smaller copies already when it comes to be drawn small.
  world_.ReplaceScene(std::make_unique<Node>());
  Node& canvas = NewCanvas();
  const Bitmap face = Stripes(256, 200);
  const Picture placed = InPage(face), alone = Picture::DecodeAhead(face.EncodePng(), "alone", kAtOnce);
  Sprite& large = Show(canvas, {300, 400}, placed, Vec2(256, 200));
  Sprite& small = Show(canvas, {900, 400}, alone, Vec2(256, 200));
  Capture();
  EXPECT_LE(Difference({300, 400}, {900, 400}, Vec2(256, 200)), 2);
  large.size = small.size = Vec2(40, 31);
  Capture();
  EXPECT_EQ(window_.stats().uploads, 1) << "the picture alone, not the page";
  EXPECT_LE(Difference({300, 400}, {900, 400}, Vec2(40, 31)), 2);

  const Picture tooLarge = SharedPage::DecodeAhead(Stripes(300, 20).EncodePng(), "large", kAtOnce);
  ASSERT_TRUE(tooLarge);
  EXPECT_FALSE(SharedPage::Of(*tooLarge.texture()));
  EXPECT_EQ(tooLarge.texture()->width(), 300);
}

// A place is freed with the last copy of its picture, and the next picture of its size takes it: what the screen
// showed there before is drawn again, with the new picture. A page with no picture left goes; a full one leaves the
// next to a page of its own.
TEST_F(SharedPages, ReuseThePlacesOfPicturesLetGoOf) {
  Node& canvas = NewCanvas();
  std::optional<Picture> red = InPage(Bitmap::Filled(64, 64, Color(1, 0, 0)));
  const Picture kept = InPage(Bitmap::Filled(64, 64, Color(0, 0, 1)));
  Sprite& sprite = Show(canvas, {400, 400}, *red, Vec2(64));
  Show(canvas, {600, 400}, kept, Vec2(64));
  Capture();
  EXPECT_TRUE(Shows({400, 400}, Color(1, 0, 0)));
  const glm::ivec2 place(static_cast<int>(red->uv().min.x * SharedPage::kSide),
                         static_cast<int>(red->uv().max.y * SharedPage::kSide));

  sprite.SetPicture({});
  red.reset();
  const Picture green = InPage(Bitmap::Filled(64, 64, Color(0, 1, 0)));
  EXPECT_EQ(green.texture(), kept.texture());
  EXPECT_EQ(glm::ivec2(static_cast<int>(green.uv().min.x * SharedPage::kSide),
                       static_cast<int>(green.uv().max.y * SharedPage::kSide)),
            place);
  sprite.SetPicture(green);
  Capture();
  EXPECT_TRUE(Shows({400, 400}, Color(0, 1, 0)));
  EXPECT_TRUE(Shows({600, 400}, Color(0, 0, 1)));
  EXPECT_EQ(green.Pixels().At(10, 10), Color(0, 1, 0));

  // Three bands of three of the largest fill what is left of the page, and the next takes a page of its own.
  std::vector<Picture> faces;
  for (int face = 0; face < 10; ++face) faces.push_back(InPage(Bitmap::Filled(256, 256, kWhite)));
  EXPECT_EQ(faces.front().texture(), kept.texture());
  EXPECT_EQ(faces[8].texture(), kept.texture());
  EXPECT_NE(faces.back().texture(), kept.texture());
  const std::weak_ptr<const Texture> last = faces.back().texture()->shared_from_this();
  faces.pop_back();
  EXPECT_TRUE(last.expired());
}

}  // namespace
}  // namespace ZUVI
