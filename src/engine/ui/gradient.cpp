/*
 * Works out the two end colours of a gradient and hands them to the node's image, or to its text
 * if it has no image. `Read` only stores the settings; they show once `Apply` runs, as it does on
 * enabling.
 */
#include "engine/ui/gradient.h"

#include <algorithm>

#include "base/log.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ZUVI {
namespace {

Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

std::pair<Color, Color> GradientEnds(float offset, Color start, Color end) {
  // With an offset of 0.25 the low end is clamped to pure `end`, and the high end lies three
  // quarters of the way to `start`. From 1 upwards both are `end`.
  return {Mix(end, start, std::clamp(0 - offset, 0.f, 1.f)), Mix(end, start, std::clamp(1 - offset, 0.f, 1.f))};
}

void Gradient::Read(const Markup& markup) {
  type = markup.Enum("gradient-type", {{"vertical", GradientType::Vertical}, {"horizontal", GradientType::Horizontal}},
                     GradientType::Vertical);
  offset = markup.Float("gradient-offset", 0);
  startColor = markup.Colour("gradient-start", Color{1, 1, 1, 1});
  endColor = markup.Colour("gradient-end", Color{0, 0, 0, 1});
}

void Gradient::Apply() {
  const auto [low, high] = GradientEnds(offset, startColor, endColor);
  if (Image* image = node().Peek<Image>()) {
    if (type == GradientType::Vertical) {
      // The vertical call takes the top colour first, the horizontal one the left.
      image->SetGradient(high, low);
    } else {
      image->SetHorizontalGradient(low, high);
    }
  } else if (Text* text = node().Peek<Text>()) {
    if (type == GradientType::Horizontal) Log::Warn("{}: a text's gradient runs down its lines only", node().Path());
    TextStyle style = text->Style();
    style.top = high;
    style.bottom = low;
    text->SetStyle(style);
  }
}

ZUVI_SCRIPT(Gradient)

}  // namespace ZUVI
