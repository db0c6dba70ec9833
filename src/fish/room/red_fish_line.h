// One light line of a caught red fish, in screen pixels: from a fish that it took to the red fish itself, laid anew
// each frame while both glide to the catcher's cannon. The line's end at the taken fish goes after it at a set speed,
// so the light trails a fish that moves fast, and the line crackles through the frames of its sheet.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class BaseObject;
class Markup;

class RedFishLine : public Component {
 public:
  /// The line picture's length, in pixels, at a scale of one.
  static constexpr float kPictureLength = 100;
  /// How fast the end at the taken fish follows it, in the fish's own units a second.
  static constexpr float speed = 15;

  /// `rows="4" columns="2"`: the frame grid of the line's sheet.
  void Read(const Markup& markup);
  void Join(BaseObject& red, BaseObject& taken);

  /// The end at the taken fish, on the screen.
  Vec2 From() const;
  /// The frame of the sheet shown, counted along the rows.
  int frame() const { return frame_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

 private:
  void OnLateUpdate() override;
  void Lay();
  void ShowFrame();
  Ref<BaseObject> red_, taken_;
  int rows_ = 1, columns_ = 1;
  int frame_ = 0;
  /// The end at the taken fish, where that fish swims.
  Vec3 from_{0};
};

}  // namespace ZUVI
