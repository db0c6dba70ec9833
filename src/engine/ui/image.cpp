/*
 * Draws a picture or a plain colour over a node's rectangle and tells how large its content would
 * like to be. The setters store fields that Draw later turns into one paint, and AddDrawnState
 * adds those same fields to the frame's print. SetPicture also reports changed content when the
 * new picture has another size.
 */
#include "engine/ui/image.h"

#include "engine/content/resources.h"
#include "engine/render/damage.h"
#include "engine/render/scene_print.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace ZUVI {

void Image::SetPicture(Picture picture) {
  const bool resized = picture.size() != picture_.size();
  picture_ = std::move(picture);
  if (resized && !node().Peek<Layout>()) ContentChanged();
}

void Image::SetPictureNamed(std::string_view id) {
  SetPicture(id.empty() ? Picture() : Picture(Service<Resources>().Get<Picture>(id, area_)));
}

void Image::SetNativeSize() { node().Need<UiRect>().SetSize(picture_.size()); }

void Image::SetGradient(Color top, Color bottom) {
  top_ = top;
  bottom_ = bottom;
  horizontal_ = false;
}

void Image::SetHorizontalGradient(Color left, Color right) {
  // Both gradients share two fields: here top_ holds the left colour and bottom_ the right one,
  // and the call made last wins.
  top_ = left;
  bottom_ = right;
  horizontal_ = true;
}

void Image::SetFlip(bool x, bool y) {
  flip_x_ = x;
  flip_y_ = y;
}

Vec2 Image::ContentSize(float widthLimit) const {
  const Vec2 natural = picture_.size();
  const UiRect& rect = node().Need<UiRect>();
  if (natural.x <= 0 || natural.y <= 0 || picture_.IsSliced()) return natural;
  // A width not set by the content fixes the height too: a 200 by 100 picture limited to 50 gives
  // 50 by 25. Limits near kAnyWidth stand for no limit.
  if (rect.SizingOf(0) != Sizing::Auto && widthLimit < kAnyWidth / 2) return natural * (widthLimit / natural.x);
  if (rect.SizingOf(1) != Sizing::Auto && rect.Size().y > 0) return natural * (rect.Size().y / natural.y);
  return natural;
}

bool Image::AddDrawnState(FrameHash& print) const {
  AddBaseState(print);
  AddPictureState(print, picture_);
  print.Add(top_);
  print.Add(bottom_);
  print.Add(fill_);
  print.Add(amount_);
  print.Add(solid_);
  print.Add(keep_aspect_);
  print.Add(flip_x_);
  print.Add(flip_y_);
  print.Add(horizontal_);
  return true;
}

void Image::Draw(DrawList& list, const Mat4& world, float opacity) {
  Rect rect = node().Need<UiRect>().LocalRect();
  if (!DrawsAnything() || rect.empty() || amount_ <= 0) return;
  if (keep_aspect_ && picture_) {
    // The smaller zoom fits both ways: a 200 by 100 picture in a 100 by 100 rectangle zooms by 0.5
    // and is centred as 100 by 50.
    const Vec2 zoom = rect.size() / picture_.size();
    rect = Rect::Centred(rect.centre(), picture_.size() * std::min(zoom.x, zoom.y));
  }
  Paint paint = BasePaint(opacity);
  paint.from = top_;
  paint.to = bottom_;
  paint.horizontal = horizontal_;
  paint.flipX = flip_x_;
  paint.flipY = flip_y_;
  if (amount_ < 1) {
    list.Filled(picture_, world, rect, fill_, amount_, paint);
  } else {
    list.Sliced(picture_, world, rect, paint);
  }
}

}  // namespace ZUVI
