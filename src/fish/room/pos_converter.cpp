#include "fish/room/pos_converter.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/room/game_table_ui.h"

namespace ZUVI::PosConverter {
namespace {

/// A bullet's ray reaches this far into the sea.
constexpr float kRayLength = 20;

// Kept from one query to the next: bullets ask every frame, and a fresh list would allocate each time.
/// Room for more fish under one point than ever swim over each other.
constexpr std::size_t kStacked = 64;

template <class T>
std::vector<T> Reserved() {
  std::vector<T> list;
  list.reserve(kStacked);
  return list;
}

std::vector<Ref<Collider>> under_point = Reserved<Ref<Collider>>();
std::vector<RayHit> along_ray = Reserved<RayHit>();

BaseObject* Living(const Collider& collider, int lockFishId) {
  const Ref<BaseObject> fish = collider.node().GetAbove<BaseObject>();
  if (!fish || !fish->IsAlive()) return nullptr;
  if (lockFishId != 0 && fish->id() != lockFishId) return nullptr;
  return fish.get();
}

}  // namespace

bool OnInnerScreen(Vec2 screen, float share) {
  const Vec2 at = screen / Vec2(kScreenWidth, kScreenHeight);
  return at.x >= 1 - share && at.x <= share && at.y >= 1 - share && at.y <= share;
}

bool Is3D() {
  const GameTableUI* table = GameTableUI::Instance();
  return table && table->viewMode == EnumViewMode::View3D;
}

Vec2 ScreenOf(const BaseObject& fish) { return ScreenOf(fish.node().WorldPosition()); }

Vec2 ScreenOf(Vec3 world) {
  if (!Is3D()) return Vec2(world);
  const Ref<Camera> camera = Camera::Main();
  return camera ? Vec2(camera->WorldToScreen(world)) : Vec2(world);
}

Vec3 WorldOf(Vec2 screen, float depth) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->ScreenToWorld(Vec3(screen, depth)) : Vec3(screen, 0);
}

BaseObject* FishAt(Vec2 screen, int lockFishId) {
  Physics& physics = Service<Physics>();
  const QueryFilter filter(LayerBit(BaseObject::kFishLayer));
  // The usual case, an unlocked bullet over a living fish, asks for the nearest alone.
  if (!Is3D()) {
    if (lockFishId == 0) {
      const Ref<Collider> nearest = physics.AtPoint(screen, filter);
      if (!nearest) return nullptr;
      if (BaseObject* fish = Living(*nearest, 0)) return fish;
    }
    std::vector<Ref<Collider>>& found = under_point;
    physics.AllAtPoint(screen, found, filter);
    BaseObject* hit = nullptr;
    for (const Ref<Collider>& collider : found) {
      if ((hit = Living(*collider, lockFishId))) break;
    }
    found.clear();
    return hit;
  }
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  if (lockFishId == 0) {
    const std::optional<RayHit> nearest = physics.Raycast(camera->ScreenRay(screen), kRayLength, filter);
    if (!nearest) return nullptr;
    if (BaseObject* fish = Living(*nearest->collider, 0)) return fish;
  }
  std::vector<RayHit>& hits = along_ray;
  physics.RaycastAll(camera->ScreenRay(screen), kRayLength, hits, filter);
  BaseObject* fish = nullptr;
  for (const RayHit& hit : hits) {
    if ((fish = Living(*hit.collider, lockFishId))) break;
  }
  // Emptied now, so that the list holds no handle to a collider between frames.
  hits.clear();
  return fish;
}

void AdoptLayer(Node& node) {
  const int layer = node.parent() ? node.parent()->layer() : 0;
  node.Walk([layer](Node& each) { each.SetLayer(layer); });
}

}  // namespace ZUVI::PosConverter

namespace ZUVI {

namespace {

/// The world's effect layer, once found.
struct FoundEffectLayer {
  Ref<Node> layer;
};

}  // namespace

Node& EffectLayer() {
  // Each net and coin asks for it: the scene is searched once, and again only when the layer is gone.
  World& world = World::Current();
  Ref<Node>& effects = world.Service<FoundEffectLayer>().layer;
  if (!effects) effects = world.Find("Effects");
  return effects ? *effects : world.scene();
}

}  // namespace ZUVI
