/*
 * Supplies the paint, the frame hash and the default rectangle that drawn interface elements
 * share.
 */
#include "engine/ui/graphic.h"

#include "engine/render/damage.h"

namespace ZUVI {

void Graphic::OnCreated() {
  if (!node().Peek<UiRect>()) AddRect(node(), {.width = Sizing::Auto, .height = Sizing::Auto});
}

Paint Graphic::BasePaint(float opacity) const {
  // The shade scales red, green and blue only, and the opacity only alpha.
  return {.color = color() * Color{shade_, shade_, shade_, opacity}, .blend = blend_, .grey = grey_};
}

void Graphic::AddBaseState(FrameHash& print) const {
  print.Add(color());
  print.Add(shade_);
  print.Add(blend_);
  print.Add(grey_);
  const UiRect* const rect = node().Peek<UiRect>();
  // A node without a rectangle adds a fixed one.
  print.Add(rect ? rect->LocalRect() : Rect{Vec2(1), Vec2(0)});
}

void Graphic::ContentChanged() const {
  if (UiRect* rect = node().Peek<UiRect>()) rect->ContentChanged();
}

}  // namespace ZUVI
