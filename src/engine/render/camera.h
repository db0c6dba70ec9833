// A view of the world, and the conversions between world, screen and viewport.
#pragma once

#include <cstdint>
#include <optional>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// Looks along its node's +z, ignoring the node's scale, and fills the logical screen.
///
/// A screen point is in logical pixels and a viewport point runs from 0 to 1, both from the bottom left. Their z is the
/// depth: the distance from the camera along its axis.
class Camera : public Component {
 public:
  enum class Projection { Perspective, Orthographic };

  Projection projection = Projection::Perspective;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height that an orthographic camera sees.
  float halfHeight = kScreenHeight / 2;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  /// A higher order is drawn later, over the earlier cameras' images.
  int order = 0;
  /// Bit n shows the nodes of layer n.
  std::uint32_t layers = ~0u;
  /// Without one, the earlier cameras' images show through.
  std::optional<Color> background;

  /// The live camera on a node tagged "MainCamera", or else the one that is drawn first. Empty when there is none.
  static Ref<Camera> Main();

  Vec3 WorldToScreen(const Vec3& world) const;
  Vec3 ScreenToWorld(const Vec3& screen) const;
  Vec3 WorldToViewport(const Vec3& world) const;
  Vec3 ViewportToWorld(const Vec3& viewport) const;
  /// Starts on the near plane.
  Ray ScreenRay(Vec2 screen) const;

  /// World space to the device's clip space.
  Mat4 ViewProjection() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// Half the width and height of what is seen at `depth`.
  Vec2 HalfExtent(float depth) const;
};

}  // namespace ZUVI
