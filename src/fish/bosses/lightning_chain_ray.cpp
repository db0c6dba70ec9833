/*
 * Draws a ray that grows from a start point to a fish, then moves the fish with the ray's end
 * pinned to it, and at last destroys its own node. PlayChainEffect stores the goal and raises the
 * first flag; OnUpdate then passes from growing to pulling by flags, and StartPull runs once. The
 * line itself holds the current end, which End reads back and SetEnd writes. A second small
 * component delays and tints a sphere's particles.
 */
#include "fish/bosses/lightning_chain_ray.h"

#include "engine/content/markup.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/lightning_chain.h"
#include "fish/objects/base_object.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {
namespace {

/// The ray stands in front of the sea and the spheres.
constexpr float kDepth = -5.5f;
/// Within this many pixels of its goal the line has arrived.
constexpr float kArrived = 0.05f;
/// The counter stands above its fish.
const Vec2 kCounterOffset(0, 70);

}  // namespace

void LightningChainRay::Read(const Markup& markup) {
  frameNames_ = markup.Words("frames");
  AnimateUV = markup.Bool("animate-uv", true);
  UVTime = markup.Float("uv-time", UVTime);
}

void LightningChainRay::OnCreated() {
  lineRenderer = node().GetBelow<Line>();
  for (const std::string& name : frameNames_)
    if (const auto picture = Service<Resources>().Find<Picture>(name, "fish")) textures.push_back(*picture);
  initialBeamOffset = Rng().Real(0, 5);
  textureIndex = textures.size() > 1 ? Rng().Int(0, static_cast<int>(textures.size()) - 1) : 0;
}

Vec2 LightningChainRay::End() const {
  return lineRenderer && lineRenderer->points.size() >= 2 ? Vec2(lineRenderer->points.back()) : StartPos;
}

void LightningChainRay::SetEnd(Vec2 end) {
  if (lineRenderer) lineRenderer->SetEnds(Vec3(StartPos, kDepth), Vec3(end, kDepth));
}

void LightningChainRay::PlayChainEffect(Vec2 start, Vec2 end, Node& fishToFollow, Node* countObject) {
  StartPos = start;
  DestinationPos = end;
  _direction = end - start;
  _fishToFollow = &fishToFollow;
  _countObject = countObject;
  // StartPos must be stored by now, as SetEnd draws from it; both ends meet here, so growth begins
  // from nothing.
  SetEnd(start);
  startedExpand = true;
}

void LightningChainRay::OnUpdate() {
  if (!lineRenderer) return;
  if (AnimateUV) lineRenderer->offset.x = static_cast<float>(GameTime()) * UVTime + initialBeamOffset;
  // The picture changes on every fifth update, not by time; textureIndex only climbs, and the
  // modulo wraps it round the list.
  if (!textures.empty() && ++frameCountToChange % 5 == 0) {
    lineRenderer->picture = textures[textureIndex % textures.size()];
    ++textureIndex;
  }
  if (startedExpand) {
    const Vec2 end = End();
    // It grows at an even speed until it reaches the fish or would pass it.
    if (glm::distance(end, DestinationPos) > kArrived && glm::dot(_direction, DestinationPos - end) >= 0 &&
        glm::length(_direction) > 0) {
      const Vec2 step = glm::normalize(_direction) * DeltaTime() * Speed;
      // With 30 left and a step of 40, the end lands on the goal; the next update finds distance 0
      // and starts the pull.
      SetEnd(glm::length(step) >= glm::distance(end, DestinationPos) ? DestinationPos : end + step);
    } else {
      startedExpand = false;
      startedCollapse = true;
    }
  }
  if (!startedCollapse) return;
  // Must precede StartPull, which dereferences the fish; a fish gone or inactive ends the ray,
  // even in mid-pull.
  if (!_fishToFollow || !_fishToFollow->IsActive()) {
    node().Destroy();
    return;
  }
  if (!startedMoveFish) StartPull();
  if (const BaseObject* fish = _fishToFollow->Peek<BaseObject>()) SetEnd(PosConverter::ScreenOf(*fish));
}

void LightningChainRay::StartPull() {
  startedMoveFish = true;
  const Vec2 end = End();
  // For a line from (0, 0) to (300, 400), length is 500; were Distance 100, the target would be
  // (60, 80).
  const float length = glm::distance(StartPos, end);
  // A short leap pulls the fish to where the line ends; a longer one to a fixed way from its start.
  const Vec2 target = length < Distance || length <= 0 ? end : StartPos + glm::normalize(end - StartPos) * Distance;
  Node& fish = *_fishToFollow;
  Vec3 world(target, fish.WorldPosition().z);
  if (PosConverter::Is3D()) {
    const Ref<Camera> camera = Camera::Main();
    // The fish's present depth from the camera goes into the target, so the pull shifts it across
    // the screen at that depth.
    const float depth = camera ? camera->WorldToScreen(fish.WorldPosition()).z : 0;
    world = PosConverter::WorldOf(target, depth);
    pullSeconds_ = 5 * glm::length(world) / kWorldSpeed;
  } else {
    pullSeconds_ = 5 * glm::length(target) / Speed;
  }
  BaseObject* object = fish.Peek<BaseObject>();
  MoveTo(fish, world, pullSeconds_, Space::World).Eased(Ease::Linear).OwnedBy(object);
  if (_countObject) {
    const int fishId = object ? object->id() : 0;
    // Captures the id alone, since the ray may be gone when this runs.
    MoveTo(*_countObject, target + kCounterOffset, pullSeconds_).Eased(Ease::Linear).OnComplete([fishId] {
      if (LightningChain* chain = LightningChain::Instance()) chain->SendFishAffectByLightningChain(fishId);
    });
  }
  // A pull of 2 seconds keeps the ray for 2.1, so the line still joins the fish as it arrives.
  node().DestroyAfter(pullSeconds_ + 0.1);
}

void LightningChainSphere::OnStarted() {
  After(kSparkDelay, [this] {
    const Ref<ParticleEmitter> particle = node().GetBelow<ParticleEmitter>();
    if (!particle) return;
    particle->settings().colors = {Color(0, 0.254f, 1, 1)};
    particle->Play();
  });
}

ZUVI_SCRIPT(LightningChainRay)
ZUVI_SCRIPT(LightningChainSphere)

}  // namespace ZUVI
