// Finding colliders by ray and by point: `Service<Physics>().Raycast(camera.ScreenRay(point), 20, LayerBit(9))`.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/coarse_grid.h"
#include "engine/physics/collider.h"

namespace ZUVI {

/// What a query sees: colliders whose node is on one of the layers, and has the tag if one is given.
struct QueryFilter {
  QueryFilter(std::uint32_t layers = ~0u, std::string_view tag = {}) : layers(layers), tag(tag) {}

  std::uint32_t layers;
  std::string_view tag;
};

constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

struct RayHit {
  Ref<Collider> collider;
  float distance = 0;
  Vec3 point{0};
};

/// A service. The first query of a frame notes where every live collider is, and a frame of many queries puts them in
/// a coarse grid, so one that jumps later in that frame may not be found in its new place until the next.
class Physics : public Object {
 public:
  std::optional<RayHit> Raycast(const Ray& ray, float length, QueryFilter filter = {});
  /// Nearest first.
  std::vector<RayHit> RaycastAll(const Ray& ray, float length, QueryFilter filter = {});
  /// The same into `hits`, which is emptied first; a list kept from one call to the next saves allocating each time.
  void RaycastAll(const Ray& ray, float length, std::vector<RayHit>& hits, QueryFilter filter = {});

  /// The collider with the lowest z that covers a point of the world's x-y plane.
  Ref<Collider> AtPoint(Vec2 point, QueryFilter filter = {});
  /// Lowest z first.
  std::vector<Ref<Collider>> AllAtPoint(Vec2 point, QueryFilter filter = {});
  /// The same into `found`, which is emptied first.
  void AllAtPoint(Vec2 point, std::vector<Ref<Collider>>& found, QueryFilter filter = {});

  /// The live colliders whose `entered` somebody listens to.
  std::vector<Ref<Collider>> Triggers() const;

 private:
  friend class Collider;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Place();
  /// Whether this query goes by the grid, which is built at the first query of a frame that asks often enough.
  bool Gridded();
  template <class Found>
  void AlongRay(const Ray& ray, float length, const QueryFilter& filter, Found found);
  template <class Found>
  void UnderPoint(Vec2 point, const QueryFilter& filter, Found found);

  /// In the order they came; a collider that goes leaves a hole until the next query's frame, so that the grid's
  /// numbers stay good.
  std::vector<Collider*> colliders_;
  /// Where each of them was at the first query of the frame.
  std::vector<Sphere> placed_;
  CoarseGrid grid_;
  std::vector<std::uint32_t> near_ray_;
  std::int64_t placed_frame_ = -1;
  bool holes_ = false;
  static constexpr int kQueriesBeforeGrid = 8;
  int queries_ = 0;
  bool gridded_ = false;
};

}  // namespace ZUVI
