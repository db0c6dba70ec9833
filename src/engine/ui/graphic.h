// What images and texts have in common: they draw in their node's rectangle, and a control may dim them.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/visual.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI {

class Graphic : public Visual, public Measurable {
 public:
  void SetGrey(bool grey) { grey_ = grey; }
  /// Multiplies the brightness without touching the colour.
  void SetShade(float shade) { shade_ = shade; }
  void SetBlend(Blend blend) { blend_ = blend; }

 protected:
  /// Gives a node without a rectangle one that fits the content.
  void OnCreated() override;
  Paint BasePaint(float opacity) const;
  /// What `BasePaint` reads, and the node's rectangle.
  void AddBaseState(FrameHash& print) const;
  void ContentChanged() const;

 private:
  Blend blend_ = Blend::Normal;
  float shade_ = 1;
  bool grey_ = false;
};

}  // namespace ZUVI
