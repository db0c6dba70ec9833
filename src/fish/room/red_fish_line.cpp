/*
 * Stretches, turns and animates one light picture between two fish. Join stores both fish and lays
 * the line at once; after that each late update moves the trailing end and lays it again. The
 * trailing end is kept in world units and turned into screen pixels only for drawing.
 */
#include "fish/room/red_fish_line.h"

#include <algorithm>
#include <cmath>

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {

void RedFishLine::Read(const Markup& markup) {
  // At least one row and column, since ShowFrame divides by both.
  rows_ = std::max(1, markup.Int("rows", 1));
  columns_ = std::max(1, markup.Int("columns", 1));
}

void RedFishLine::Join(BaseObject& red, BaseObject& taken) {
  red_ = &red;
  taken_ = &taken;
  from_ = taken.node().WorldPosition();
  frame_ = 0;
  Lay();
}

Vec2 RedFishLine::From() const { return PosConverter::ScreenOf(from_); }

void RedFishLine::OnLateUpdate() {
  // A fish that has reached the cannon leaves its end where it last was, until the line goes.
  if (taken_ && taken_->node().IsActive()) {
    const Vec3 to = taken_->node().WorldPosition();
    const float step = speed * DeltaTime();
    const float left = glm::distance(from_, to);
    // At 15 units a second and 0.02 seconds the step is 0.3, so a gap of 1.2 closes by a quarter.
    // A gap within the step is closed outright, which also avoids dividing by zero.
    from_ = left <= step ? to : from_ + (to - from_) * (step / left);
  }
  Lay();
}

void RedFishLine::Lay() {
  if (!red_ || !red_->node().IsActive()) return;
  const Vec2 a = PosConverter::ScreenOf(*red_), b = From();
  node().SetPosition(Vec3((a + b) * 0.5f, node().position().z));
  node().SetAngle(glm::degrees(std::atan2(b.y - a.y, b.x - a.x)));
  // Only the length is scaled: ends 250 pixels apart give 2.5.
  node().SetScale(Vec3(glm::distance(a, b) / kPictureLength, 1, 1));
  ShowFrame();
}

void RedFishLine::ShowFrame() {
  if (const Ref<Sprite> sprite = node().GetBelow<Sprite>()) {
    sprite->tiling = Vec2(1.0f / static_cast<float>(columns_), 1.0f / static_cast<float>(rows_));
    // With 4 rows and 2 columns, frame 5 lies in column 1, row 2, an offset of (0.5, 0.5).
    sprite->offset = Vec2(static_cast<float>(frame_ % columns_) / static_cast<float>(columns_),
                          static_cast<float>(frame_ / columns_) / static_cast<float>(rows_));
  }
  frame_ = (frame_ + 1) % (rows_ * columns_);
}

ZUVI_SCRIPT(RedFishLine)

}  // namespace ZUVI
