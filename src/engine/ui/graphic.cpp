#include "engine/ui/graphic.h"

namespace ZUVI {

void Graphic::OnCreated() {
  if (!node().Peek<UiRect>()) AddRect(node(), {.width = Sizing::Auto, .height = Sizing::Auto});
}

Paint Graphic::BasePaint(float opacity) const {
  return {.color = color() * Color{shade_, shade_, shade_, opacity}, .blend = blend_, .grey = grey_};
}

void Graphic::ContentChanged() const {
  if (UiRect* rect = node().Peek<UiRect>()) rect->ContentChanged();
}

}  // namespace ZUVI
