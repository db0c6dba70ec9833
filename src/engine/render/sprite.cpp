#include "engine/render/sprite.h"

#include "engine/scene/world.h"

namespace ZUVI {

Rect Sprite::Bounds() const {
  const Vec2 extent = size.value_or(picture_.size());
  const Vec2 pivot = glm::mix(picture_.pivot(), 1.0f - picture_.pivot(), glm::bvec2(flipX, flipY));
  return {-extent * pivot, extent * (1.0f - pivot)};
}

void Sprite::Draw(DrawList& list, const Mat4& world, float opacity) {
  if (!picture_ && !size) return;
  const Paint paint{
      .color = color().WithAlpha(color().a * opacity), .blend = blend, .grey = grey, .flipX = flipX, .flipY = flipY};
  const Texture* const texture = picture_.texture();
  if (bend.amount != 0) {
    bend.phase = swim.Phase();
    list.Bent(picture_, world, Bounds(), head * Vec2(flipX ? -1 : 1, flipY ? -1 : 1), bend, paint);
  } else if (texture && texture->wrap() == Texture::Wrap::Repeat) {
    const Vec2 start = offset + Vec2(glm::fract(glm::dvec2(-scroll) * GameTime()));
    list.Region(*texture, {picture_.UvAt(start), picture_.UvAt(start + tiling)}, world, Bounds(), paint);
  } else {
    list.Sliced(picture_, world, Bounds(), paint);
  }
}

void Sprite::OnCreated() {
  // Or a whole school would beat as one.
  if (bend.amount != 0) swim.SetPhase(Rng().Real());
}

}  // namespace ZUVI
