// One leap of the lightning chain, in screen pixels: a crackling line grows from the fish before (or the cannon) to
// the new fish, then pulls that fish a little way back along it, with the chain's counter, and lets the chain hold
// it there; the sphere on a chained fish bursts into blue sparks a second after it appears.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Line;
class Markup;

/// `<script class="LightningChainRay" frames="chain_ray_0 chain_ray_1" uv-time="2"/>` on a node with a line.
class LightningChainRay : public Component {
 public:
  /// How fast the line grows, and how far from its start it pulls the fish, in pixels.
  static constexpr float kSpeed = 1000, kDistance = 100;
  /// In the 3D view the pull's time follows the depth of the world: units a second.
  static constexpr float kWorldSpeed = 8;

  void Read(const Markup& markup);

  /// Starts the leap from `start` to `end` (screen points) onto `fishToFollow`, taking `countObject` along.
  void PlayChainEffect(Vec2 start, Vec2 end, Node& fishToFollow, Node* countObject);

  bool AnimateUV = true;
  /// Lengths of the picture that slide along the line a second.
  float UVTime = 2;
  Vec2 StartPos{0}, DestinationPos{0};
  std::vector<Picture> textures;
  int textureIndex = 0;
  int frameCountToChange = 0;
  float initialBeamOffset = 0;
  bool startedExpand = false, startedCollapse = false, startedMoveFish = false;
  float Speed = kSpeed;
  float Distance = kDistance;
  /// The seconds that the pull takes, once it has started.
  float pullSeconds() const { return pullSeconds_; }

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void StartPull();
  Vec2 End() const;
  void SetEnd(Vec2 end);

  Ref<Line> lineRenderer;
  Vec2 _direction{0};
  Ref<Node> _fishToFollow, _countObject;
  float pullSeconds_ = 0;
  std::vector<std::string> frameNames_;
};

/// The sphere round a chained fish: a second after it is made, its sparks start, in the chain's blue.
class LightningChainSphere : public Component {
 public:
  static constexpr float kSparkDelay = 1;

 private:
  void OnStarted() override;
};

}  // namespace ZUVI
