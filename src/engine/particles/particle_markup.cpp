// The `<particles>` element.
#include "engine/content/markup.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"

namespace ZUVI {
namespace {

// The field's present value goes in as the fallback, so an attribute left out keeps the default
// that `ParticleSettings` gives it.
void Read(const Markup& markup, std::string_view name, float& value) { value = markup.Float(name, value); }
void Read(const Markup& markup, std::string_view name, bool& value) { value = markup.Bool(name, value); }

// Two numbers, the low end first; the present ends are the fallback here too.
void Read(const Markup& markup, std::string_view name, ParticleSettings::Range& range) {
  const Vec2 ends = markup.Vector2(name, {range.low, range.high});
  range = {ends.x, ends.y};
}

// An empty list changes nothing, so a list that starts with entries still has some after this.
void Read(const Markup& markup, std::string_view name, std::vector<float>& values) {
  if (const auto& read = markup.Floats(name); !read.empty()) values = read;
}

void Read(const Markup& markup, std::string_view name, std::vector<Color>& values) {
  if (auto read = markup.Colours(name); !read.empty()) values = std::move(read);
}

ParticleSettings ReadSettings(const Markup& markup) {
  using Then = ParticleSettings::Then;
  ParticleSettings settings;
  // The names keep their order, which is the order of `pictures` and so of the frames when `fps`
  // is above 0.
  for (const std::string& name : markup.Require("picture").Words("picture")) {
    settings.pictures.emplace_back(markup.ResourceNamed<Picture>(name));
  }
  settings.blend = markup.Enum("blend", {{"normal", Blend::Normal}, {"add", Blend::Add}}, Blend::Normal);
  settings.then =
      markup.Enum("then", {{"stay", Then::Stay}, {"hide", Then::Hide}, {"destroy", Then::Destroy}}, Then::Stay);
  settings.burst = markup.Int("burst");
  settings.area = markup.Vector3("area");
  // A single number is a strength along `kUp`, so -5 gives `kUp * -5`, a pull downwards. Any other
  // count is read as a vector.
  settings.gravity = markup.Floats("gravity").size() == 1 ? kUp * markup.Float("gravity") : markup.Vector3("gravity");
  Read(markup, "fps", settings.fps);
  Read(markup, "rate", settings.rate);
  Read(markup, "interval", settings.interval);
  Read(markup, "delay", settings.delay);
  Read(markup, "duration", settings.duration);
  Read(markup, "prewarm", settings.prewarm);
  // Some attributes have names unlike their fields: `play` here, and `turn` and `twirl` below for
  // `rotation` and `spin`.
  Read(markup, "play", settings.playOnEnable);
  Read(markup, "radius", settings.radius);
  Read(markup, "trail", settings.trail);
  Read(markup, "life", settings.life);
  Read(markup, "speed", settings.speed);
  Read(markup, "angle", settings.angle);
  Read(markup, "spread", settings.spread);
  Read(markup, "depth", settings.depth);
  Read(markup, "drag", settings.drag);
  Read(markup, "wobble", settings.wobble);
  Read(markup, "size", settings.size);
  Read(markup, "turn", settings.rotation);
  Read(markup, "twirl", settings.spin);
  Read(markup, "flip", settings.flip);
  Read(markup, "stretch", settings.stretch);
  Read(markup, "grow", settings.grow);
  Read(markup, "fade", settings.fade);
  Read(markup, "colors", settings.colors);
  Read(markup, "tints", settings.tints);
  // Checked once the attribute and the defaults are merged. Equal ends pass, as in 1 and 1; 0 and
  // 1 fails for its low end, 2 and 1 for falling.
  if (settings.life.low <= 0 || settings.life.high < settings.life.low)
    markup.Fail("life", "must be above 0, and rise");
  return settings;
}

// Colour and draw order are not among the settings, so they are set on the component once it
// exists.
void ReadEmitter(Node& node, const Markup& markup) {
  auto& emitter = node.Add<ParticleEmitter>(ReadSettings(markup));
  emitter.SetColor(markup.Colour("color"));
  emitter.SetOrder(markup.Int("order"));
}

// Nothing here reads the constant: its initialiser is what registers the element, while the
// program's statics are set up.
const bool kRegistered = RegisterNodeElement("particles", ReadEmitter);

}  // namespace
}  // namespace ZUVI
