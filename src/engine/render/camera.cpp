/*
 * Converts points between world, viewport and logical screen, and picks the main camera among the
 * live ones. The conversions pass through camera space, where z is the depth, and use `HalfExtent`
 * for how much is seen there; the screen forms scale the viewport ones. The enable and disable
 * hooks keep the list that `Main` searches.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/live_list.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

constexpr float kAspect = kScreenWidth / kScreenHeight;
const Vec3 kScreenScale{kScreenWidth, kScreenHeight, 1};

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : Service<LiveList<Camera>>().all) {
    if (camera->node().tag() == "MainCamera") return camera;
    // Among equal orders the one enabled earlier stays, as the comparison is strict.
    if (!first || camera->order < first->order) first = camera;
  }
  return first;
}

Vec2 Camera::HalfExtent(float depth) const {
  // With a field of view of 60 degrees, a depth of 10 gives 10 * tan(30°), about 5.77.
  const float half =
      projection == Projection::Orthographic ? halfHeight : depth * std::tan(glm::radians(fieldOfView) / 2);
  return {half * kAspect, half};
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
  // The conjugate of a unit rotation is its inverse, so this undoes the camera's place and turn.
  const Vec3 seen = glm::conjugate(node().WorldRotation()) * (world - node().WorldPosition());
  const Vec2 half = HalfExtent(seen.z);
  // A perspective camera sees no extent at depth 0; the middle is given there to avoid dividing by
  // zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const {
  const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(viewport.z), viewport.z);
  return node().WorldPosition() + node().WorldRotation() * seen;
}

Vec3 Camera::WorldToScreen(const Vec3& world) const { return WorldToViewport(world) * kScreenScale; }

Vec3 Camera::ScreenToWorld(const Vec3& screen) const { return ViewportToWorld(screen / kScreenScale); }

Ray Camera::ScreenRay(Vec2 screen) const {
  // The growth of the view per unit of depth. It is zero for an orthographic camera, whose rays
  // thus run parallel to its axis.
  const Vec2 spread = (screen / Vec2(kScreenScale) * 2.0f - 1.0f) * (HalfExtent(1) - HalfExtent(0));
  return {ScreenToWorld(Vec3(screen, nearPlane)), node().WorldRotation() * glm::normalize(Vec3(spread, 1))};
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfExtent(nearPlane);
  const Mat4 lens = projection == Projection::Orthographic
                        ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), kAspect, nearPlane, farPlane);
  // Read from the right: move the world by the camera's position, undo its turn, then project.
  return glm::translate(lens * glm::mat4_cast(glm::conjugate(node().WorldRotation())), -node().WorldPosition());
}

void Camera::OnEnabled() { Service<LiveList<Camera>>().all.push_back(this); }

void Camera::OnDisabled() { std::erase(Service<LiveList<Camera>>().all, this); }

}  // namespace ZUVI
