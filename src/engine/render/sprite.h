// A flat picture in the world.
#pragma once

#include <optional>
#include <utility>

#include "engine/render/beat.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/sorted_visual.h"

namespace ZUVI {

/// Lies in its node's xy plane around the picture's pivot, one unit to a logical pixel unless it has a size.
class Sprite : public SortedVisual {
 public:
  explicit Sprite(Picture picture = {}) : picture_(std::move(picture)) {}

  /// A sprite that has a size but no picture is plain colour.
  std::optional<Vec2> size;
  Blend blend = Blend::Normal;
  bool grey = false;
  bool flipX = false;
  bool flipY = false;

  /// The sprite swims when `bend.amount` is not 0. `swim` sets `bend.phase`.
  Bend bend;
  Beat swim{1.5f};
  /// The side of the picture that the head is on, before flipping.
  Vec2 head{1, 0};

  /// For a picture whose texture repeats: how often it does, where it starts, and how fast it slides.
  Vec2 tiling{1};
  Vec2 offset{0};
  Vec2 scroll{0};

  const Picture& picture() const { return picture_; }
  void SetPicture(Picture picture) { picture_ = std::move(picture); }
  /// In the node's own space.
  Rect Bounds() const;

  void Draw(DrawList& list, const Mat4& world, float opacity) override;

 protected:
  void OnCreated() override;

 private:
  /// About how many of the window's pixels it covers, facing the view.
  float Shown(const DrawList& list, const Mat4& world) const;

  Picture picture_;
};

}  // namespace ZUVI
