#include "engine/scene/node.h"

namespace ZUVI {

void Node::SetPosition(const Vec3& position) {
  position_ = position;
  MarkMoved();
}

void Node::SetRotation(const Quat& rotation) {
  rotation_ = rotation;
  MarkMoved();
}

void Node::SetScale(const Vec3& scale) {
  scale_ = scale;
  MarkMoved();
}

// A moved node's descendants are always marked too, so the walk can end at the first marked one.
void Node::MarkMoved() {
  if (std::exchange(moved_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
  if (std::exchange(moved_, false)) {
    const glm::mat3 turn = glm::mat3_cast(rotation_);
    const Mat4 local(Vec4(turn[0] * scale_.x, 0), Vec4(turn[1] * scale_.y, 0), Vec4(turn[2] * scale_.z, 0),
                     Vec4(position_, 1));
    world_matrix_ = parent_ ? parent_->WorldMatrix() * local : local;
  }
  return world_matrix_;
}

void Node::SetWorldPosition(const Vec3& position) { SetPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetWorldRotation(const Quat& rotation) {
  SetRotation(glm::normalize(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation));
}

Vec3 Node::ToLocal(const Vec3& world) const {
  glm::mat3 axes(WorldMatrix());
  // Flat things are often scaled to no depth, which must not lose their x and y.
  if (axes[2] == Vec3(0)) axes[2] = Normalized(glm::cross(axes[0], axes[1]));
  if (glm::determinant(axes) == 0) return Vec3(0);
  return glm::inverse(axes) * (world - WorldPosition());
}

void Node::LookAt(const Vec3& target, const Vec3& up) {
  const Vec3 forward = Normalized(target - WorldPosition());
  if (forward != Vec3(0)) SetWorldRotation(LookRotation(forward, up));
}

void Node::RotateAround(const Vec3& centre, const Vec3& axis, float angle) {
  const Quat turn = AngleAxis(angle, axis);
  SetWorldPosition(centre + turn * (WorldPosition() - centre));
  SetWorldRotation(turn * WorldRotation());
}

}  // namespace ZUVI
