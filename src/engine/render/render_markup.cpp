// The elements that put cameras, lights and visuals into scenes and prefabs. See docs/engine/rendering.md.
#include "base/text.h"
#include "engine/content/markup.h"
#include "engine/render/backdrop.h"
#include "engine/render/cached_layer.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/light.h"
#include "engine/render/line.h"
#include "engine/render/mesh_view.h"
#include "engine/render/ripple.h"
#include "engine/render/solid_text.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace ZUVI {
namespace {

// Puts a visual of type T on the node and reads the two attributes common to sprites, meshes,
// lines, labels and solid text. The reference is to the component already on the node, so the
// caller goes on filling that one in.
template <class T>
T& AddVisual(Node& node, const Markup& markup) {
  T& visual = node.Add<T>();
  visual.SetColor(markup.Colour("color"));
  visual.SetOrder(markup.Int("order"));
  return visual;
}

// Without the attribute the result is Normal, whatever the component held before.
Blend ReadBlend(const Markup& markup) {
  return markup.Enum("blend", {{"normal", Blend::Normal}, {"add", Blend::Add}}, Blend::Normal);
}

// Shared by sprites and meshes. "waves" and "beat" fall back to what the component already holds,
// while "bend" is given no such fallback. The beat is built anew from its rate.
void ReadSwim(const Markup& markup, Bend& bend, Beat& swim) {
  bend.amount = markup.Float("bend");
  bend.waves = markup.Float("waves", bend.waves);
  swim = Beat(markup.Float("beat", swim.rate()));
}

/// Leaves both as they are when the attribute is absent.
void ReadGradient(const Markup& markup, Color& first, Color& second) {
  const std::vector<Color> colors = markup.Colours("gradient");
  if (colors.empty()) return;
  // The reads of colors[0] and colors[1] below count on Fail not returning.
  if (colors.size() != 2) markup.Fail("gradient", "must be two colours");
  first = colors[0];
  second = colors[1];
}

/// An attribute of some numbers and then a colour, such as outline="2 #000".
void ReadEdge(const Markup& markup, std::string_view name, std::initializer_list<float*> numbers, Color& color) {
  // The colour is the last word and the numbers come before it in the order of the pointers. With
  // shadow="1 -2 #000" there are three words for two pointers: x becomes 1, y becomes -2 and the
  // colour is #000. An absent attribute leaves every target untouched.
  const std::vector<std::string> words = markup.Words(name);
  if (words.empty()) return;
  const auto need = [&](auto value) {
    // One test covers a word that does not parse and a wrong number of words, so either mistake
    // gives the same message.
    if (!value || words.size() != numbers.size() + 1) {
      markup.Fail(name, fmt::format("must be {} number(s) and a colour", numbers.size()));
    }
    return *value;
  };
  // Reading the colour first also checks the word count, so the loop below cannot step past the
  // last word. The colour is thus set before any of the numbers.
  color = need(Color::Parse(words.back()));
  auto word = words.begin();
  for (float* const number : numbers) *number = need(ParseNumber<float>(*word++));
}

// The attribute wins over the element's content when both are there.
std::string ReadText(const Markup& markup) { return markup.Has("text") ? markup.String("text") : markup.Content(); }

void ReadCamera(Node& node, const Markup& markup) {
  Camera& camera = node.Add<Camera>();
  // Giving a half-height is what selects the orthographic projection; no other attribute does.
  // Otherwise the camera keeps the projection it was made with.
  if (markup.Has("half-height")) camera.projection = Camera::Projection::Orthographic;
  camera.halfHeight = markup.Float("half-height", camera.halfHeight);
  camera.fieldOfView = markup.Float("fov", camera.fieldOfView);
  camera.nearPlane = markup.Float("near", camera.nearPlane);
  camera.farPlane = markup.Float("far", camera.farPlane);
  camera.order = markup.Int("order");
  if (markup.Has("background")) camera.background = markup.Colour("background");
  // The mask is emptied only when layers are named, since the loop below can only add bits.
  // layers="0 3" gives 1 | 8 = 9; without the attribute the camera keeps its own mask.
  if (markup.Has("layers")) camera.layers = 0;
  for (const float layer : markup.Floats("layers")) {
    // The mask has 32 bits, and a shift by 32 or more would be undefined.
    if (layer < 0 || layer > 31) markup.Fail("layers", "must be from 0 to 31");
    camera.layers |= 1u << static_cast<int>(layer);
  }
}

void ReadLight(Node& node, const Markup& markup) {
  Light& light = node.Add<Light>();
  light.direction = markup.Vector3("direction", light.direction);
  light.color = markup.Colour("color", light.color);
  light.ambient = markup.Colour("ambient", light.ambient);
  light.pattern = markup.Resource<Picture>("pattern");
  light.patternSize = markup.Float("pattern-size", light.patternSize);
  light.patternByTexel = markup.Bool("pattern-by-texel", light.patternByTexel);
}

// Sets only the look of the rings. Nothing shows until Drop is called, because a ripple that has
// not been dropped is not spreading.
void ReadRipple(Node& node, const Markup& markup) {
  Ripple& ripple = node.Add<Ripple>();
  ripple.speed = markup.Float("speed", ripple.speed);
  ripple.refraction = markup.Float("refraction", ripple.refraction);
  ripple.reflection = markup.Float("reflection", ripple.reflection);
  ripple.reflectionColor = markup.Colour("color", ripple.reflectionColor);
}

// Takes no attributes: the component's presence is the mark that the scene painter looks for.
void ReadBackdrop(Node& node, const Markup&) { node.Add<Backdrop>(); }

void ReadCached(Node& node, const Markup& markup) {
  // A false value adds no component, the same as leaving the attribute out.
  if (markup.Bool("cached")) node.Add<CachedLayer>();
}

// The mark matters only inside a cached layer: the painter looks for it while a layer is being
// recorded and then pauses the layer around this node.
void ReadMoving(Node& node, const Markup& markup) {
  if (markup.Bool("moving")) node.Add<MovingInLayer>();
}

void ReadSprite(Node& node, const Markup& markup) {
  Sprite& sprite = AddVisual<Sprite>(node, markup);
  sprite.SetPicture(markup.Resource<Picture>("picture"));
  // Without the attribute the size is not touched here.
  if (markup.Has("size")) sprite.size = markup.Vector2("size");
  sprite.blend = ReadBlend(markup);
  sprite.grey = markup.Bool("grey");
  // Both axes are read as one pair, so "xy" sets both flags and an absent attribute clears both.
  const auto flip = markup.Enum<glm::bvec2>("flip", {{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}},
                                            {false, false});
  sprite.flipX = flip.x;
  sprite.flipY = flip.y;
  ReadSwim(markup, sprite.bend, sprite.swim);
  // Unit directions with y up, so "top" is (0, 1).
  sprite.head = markup.Enum<Vec2>("head", {{"right", {1, 0}}, {"left", {-1, 0}}, {"top", {0, 1}}, {"bottom", {0, -1}}},
                                  sprite.head);
  sprite.tiling = markup.Vector2("tiling", sprite.tiling);
  sprite.scroll = markup.Vector2("scroll");
}

void ReadMesh(Node& node, const Markup& markup) {
  MeshView& view = AddVisual<MeshView>(node, markup);
  view.SetMesh(markup.Resource<Mesh>("model"));
  view.look.skin = markup.Resource<Picture>("skin");
  view.look.emission = markup.Colour("emission", kClear);
  view.look.lit = markup.Bool("lit", true);
  view.look.flap = markup.Float("flap", 1);
  // ReadSwim writes only the amount and the waves of the bend, so this flag survives the call
  // below.
  view.look.bend.vertical = markup.Bool("vertical");
  ReadSwim(markup, view.look.bend, view.swim);
}

void ReadLine(Node& node, const Markup& markup) {
  Line& line = AddVisual<Line>(node, markup);
  const std::vector<float>& numbers = markup.Floats("points");
  // Keeps the loop below from reading past the end. Six numbers make two points; seven are
  // refused; none make a line without points.
  if (numbers.size() % 3 != 0) markup.Fail("points", "must be three numbers for each point");
  for (std::size_t i = 0; i < numbers.size(); i += 3)
    line.points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  // Points are in world space unless the markup says "local".
  line.inWorldSpace = markup.Enum("space", {{"world", true}, {"local", false}}, true);
  // One attribute holds both widths, the start in x and the end in y, and each is 1 by default.
  const Vec2 widths = markup.Vector2("width", Vec2(1));
  line.startWidth = widths.x;
  line.endWidth = widths.y;
  // Without a gradient both ends keep the colours that the line was made with.
  ReadGradient(markup, line.startColor, line.endColor);
  line.blend = ReadBlend(markup);
  line.picture = markup.Resource<Picture>("picture");
  line.tiling = markup.Vector2("tiling", line.tiling);
  line.tileLength = markup.Float("tile-length");
  line.scroll = Beat(markup.Float("scroll"));
}

void ReadLabel(Node& node, const Markup& markup) {
  TextStyle style{.bold = markup.Bool("bold"), .wrap = false, .pictureFont = markup.Resource<PictureFont>("font")};
  // The picture font has to be read first, because its height is the default size: with a font of
  // height 40 and no font-size, the text is 40 high and its pictures show at their own size.
  // Without a picture font the style's own size stands.
  style.size = markup.Float("font-size", style.pictureFont ? style.pictureFont->height : style.size);
  // The pivot serves as the alignment of the text.
  style.align = markup.Vector2("pivot", style.align);
  ReadGradient(markup, style.top, style.bottom);
  ReadEdge(markup, "outline", {&style.outline}, style.outlineColor);
  ReadEdge(markup, "shadow", {&style.shadow.x, &style.shadow.y}, style.shadowColor);
  Label& label = AddVisual<Label>(node, markup);
  label.SetStyle(style);
  label.SetText(ReadText(markup));
}

void ReadSolidText(Node& node, const Markup& markup) {
  SolidText& text = AddVisual<SolidText>(node, markup);
  text.SetText(ReadText(markup));
  text.size = markup.Float("font-size", text.size);
  // The default depth is a quarter of the size, so the size must be read first: a size of 40 gives
  // a depth of 10.
  text.depth = markup.Float("depth", text.size / 4);
  text.emission = markup.Colour("emission", kClear);
}

// The initialiser is run for its effect, which is to tie each name to its reader. && stops at the
// first false, so a registration that fails would leave the names after it unregistered. A new
// reader needs an entry here before markup can use it.
const bool kRegistered = RegisterNodeElement("camera", ReadCamera) && RegisterNodeElement("light", ReadLight) &&
                         RegisterComponentElement("ripple", ReadRipple) &&
                         RegisterComponentElement("backdrop", ReadBackdrop) &&
                         RegisterAttribute("cached", ReadCached) && RegisterAttribute("moving", ReadMoving) &&
                         RegisterNodeElement("sprite", ReadSprite) && RegisterNodeElement("mesh", ReadMesh) &&
                         RegisterNodeElement("line", ReadLine) && RegisterNodeElement("label", ReadLabel) &&
                         RegisterNodeElement("solid-text", ReadSolidText);

}  // namespace
}  // namespace ZUVI
