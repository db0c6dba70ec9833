// A picture, or a plain colour, stretched over a node's rectangle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace ZUVI {

class Image final : public Graphic {
 public:
  explicit Image(Picture picture = {}) : picture_(std::move(picture)) {}

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture picture);
  /// Looks `id` up from the area whose markup made the image. The empty id clears it; an unknown one throws.
  void SetPictureNamed(std::string_view id);
  void SetArea(std::string area) { area_ = std::move(area); }
  const std::string& Area() const { return area_; }
  /// Makes the rectangle as large as the picture.
  void SetNativeSize();

  /// Whether it draws plain colour while it has no picture, rather than nothing.
  void SetSolid(bool solid) { solid_ = solid; }
  void SetKeepAspect(bool keep) { keep_aspect_ = keep; }
  void SetGradient(Color top, Color bottom);
  /// From the left to the right.
  void SetHorizontalGradient(Color left, Color right);
  void SetFlip(bool x, bool y);

  void SetFill(Fill fill) { fill_ = fill; }
  float FillAmount() const { return amount_; }
  /// Shows only that share, from 0 to 1; from the left unless `SetFill` says otherwise.
  void SetFillAmount(float amount) { amount_ = Clamp01(amount); }

  bool DrawsAnything() const { return (picture_ || solid_) && color().a > 0; }
  Vec2 ContentSize(float widthLimit) const override;
  void Draw(DrawList& list, const Mat4& world, float opacity) override;
  bool AddDrawnState(FrameHash& print) const override;

 private:
  Picture picture_;
  std::string area_;
  Color top_;
  Color bottom_;
  Fill fill_ = Fill::Left;
  float amount_ = 1;
  bool solid_ = false;
  bool keep_aspect_ = false;
  bool flip_x_ = false;
  bool flip_y_ = false;
  bool horizontal_ = false;
};

}  // namespace ZUVI
