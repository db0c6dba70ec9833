#include "fish/room/red_fish_line.h"

#include <cmath>

#include "engine/scene/node.h"
#include "fish/objects/base_object.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {

void RedFishLine::Join(BaseObject& red, BaseObject& taken) {
  red_ = &red;
  taken_ = &taken;
  Lay();
}

void RedFishLine::OnLateUpdate() { Lay(); }

void RedFishLine::Lay() {
  // A fish that has reached the cannon leaves the line where it last was, until the line goes.
  if (!red_ || !taken_ || !red_->node().IsActive() || !taken_->node().IsActive()) return;
  const Vec2 a = PosConverter::ScreenOf(*red_), b = PosConverter::ScreenOf(*taken_);
  node().SetPosition(Vec3((a + b) * 0.5f, node().position().z));
  node().SetAngle(glm::degrees(std::atan2(b.y - a.y, b.x - a.x)));
  node().SetScale(Vec3(glm::distance(a, b) / kPictureLength, 1, 1));
}

}  // namespace ZUVI
