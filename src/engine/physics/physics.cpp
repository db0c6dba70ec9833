/*
 * Answers ray and point queries in two steps: a cheap test against bounding spheres noted once a
 * frame, then the collider's own exact test. Each query first goes through `Gridded`, which has
 * `Place` refresh the spheres if they are old, so that one index means the same collider in
 * `colliders_`, `placed_` and the grid. The first eight queries after a placing pass over the
 * whole list; from the ninth on, the grid picks the candidates. `AlongRay` and `UnderPoint` do
 * this work, and the public queries only choose or sort what they are handed.
 */
#include "engine/physics/physics.h"

#include <tuple>

#include "engine/scene/world.h"

namespace ZUVI {
namespace {

// A collider on layer 3 needs bit 3, the value 8, in the mask. An empty tag lets every tag
// through.
bool Passes(const Collider& collider, const QueryFilter& filter) {
  const Node& node = collider.node();
  return (filter.layers & LayerBit(node.layer())) != 0 && (filter.tag.empty() || node.tag() == filter.tag);
}

}  // namespace

void Physics::Add(Collider& collider) {
  colliders_.push_back(&collider);
  // Makes the next query place everything again, even in the same frame, so a newcomer can be
  // found at once.
  placed_frame_ = -1;
}

void Physics::Remove(Collider& collider) {
  const auto place = std::ranges::find(colliders_, &collider);
  // Removing a collider that is not listed does nothing.
  if (place == colliders_.end()) return;
  *place = nullptr;
  holes_ = true;
  // One added since the last placing has no sphere yet. For the others the negative reach keeps
  // them out of a grid built later in the frame.
  if (const auto index = static_cast<std::size_t>(place - colliders_.begin()); index < placed_.size()) {
    placed_[index].reach = -1;
  }
}

// With a few hundred colliders that all move, a grid built afresh each frame beats keeping any tree up to date; and
// in a frame with only a few queries, a pass over them all beats building the grid.
void Physics::Place() {
  // Notes the frame and compares it with the last one noted, so later queries of a frame return
  // here.
  if (std::exchange(placed_frame_, TheClock().frame()) == TheClock().frame()) return;
  // Holes are closed only here, where everything that goes by index is about to be redone. It must
  // come before the loop below, which follows each pointer without a check.
  if (std::exchange(holes_, false)) std::erase(colliders_, nullptr);
  // As much room as the list of colliders has, so that frames in which they only move allocate nothing.
  placed_.reserve(colliders_.capacity());
  near_ray_.reserve(colliders_.capacity());
  grid_.Reserve(colliders_.capacity());
  placed_.resize(colliders_.size());
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    placed_[i] = {colliders_[i]->WorldCentre(), colliders_[i]->Reach()};
  }
  queries_ = 0;
  gridded_ = false;
}

// `Place` has to come first, as it resets the count and the flag that are read next.
bool Physics::Gridded() {
  Place();
  if (!gridded_ && ++queries_ > kQueriesBeforeGrid) {
    grid_.Build(placed_);
    gridded_ = true;
  }
  return gridded_;
}

template <class Found>
void Physics::AlongRay(const Ray& ray, float length, const QueryFilter& filter, Found found) {
  const Ray line = ray;
  const auto test = [&](std::uint32_t i) {
    Collider* const collider = colliders_[i];
    const Sphere& placed = placed_[i];
    // Needed for colliders removed since the placing: their reach of -1 squares to 1, so the
    // sphere test alone could let them by.
    if (!collider) return;
    // With a direction of length 1, the cross product is as long as the centre's distance from the
    // line. A centre 3 away with reach 2 is dropped, as 9 is above 4. The line also runs backwards
    // from the origin, which `Intersect` sorts out.
    const Vec3 miss = glm::cross(placed.centre - line.origin, line.direction);
    if (glm::dot(miss, miss) > placed.reach * placed.reach || !Passes(*collider, filter)) return;
    if (const auto distance = collider->Intersect(line); distance && *distance <= length) {
      found(i, RayHit{collider, *distance, line.At(*distance)});
    }
  };
  if (!Gridded()) {
    for (std::uint32_t i = 0; i < colliders_.size(); ++i) test(i);
    return;
  }
  // The list of candidates is shared by all ray queries, so `found` must not start another one.
  // They come in no order, unlike in the pass above.
  grid_.AlongRay(line, length, near_ray_);
  for (const std::uint32_t i : near_ray_) test(i);
}

template <class Found>
void Physics::UnderPoint(Vec2 point, const QueryFilter& filter, Found found) {
  const auto test = [&](std::uint32_t i) {
    Collider* const collider = colliders_[i];
    const Sphere& placed = placed_[i];
    if (!collider) return;
    const Vec2 miss = Vec2(placed.centre) - point;
    if (glm::dot(miss, miss) > placed.reach * placed.reach || !Passes(*collider, filter)) return;
    if (collider->Contains(point)) found(*collider, placed);
  };
  if (!Gridded()) {
    for (std::uint32_t i = 0; i < colliders_.size(); ++i) test(i);
    return;
  }
  // The grid lists a cell's items in ascending order, so colliders are visited in the same order
  // with or without it.
  for (const std::uint32_t i : grid_.AtPoint(point)) test(i);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, QueryFilter filter) {
  std::optional<RayHit> nearest;
  std::uint32_t first = 0;
  // Of two at the same distance, the one that came first, as a pass over all of them in order would find.
  AlongRay(ray, length, filter, [&](std::uint32_t i, RayHit hit) {
    if (!nearest || hit.distance < nearest->distance || (hit.distance == nearest->distance && i < first)) {
      nearest = std::move(hit);
      first = i;
    }
  });
  return nearest;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, QueryFilter filter) {
  std::vector<RayHit> hits;
  RaycastAll(ray, length, hits, filter);
  return hits;
}

void Physics::RaycastAll(const Ray& ray, float length, std::vector<RayHit>& hits, QueryFilter filter) {
  hits.clear();
  AlongRay(ray, length, filter, [&](std::uint32_t, RayHit hit) { hits.push_back(std::move(hit)); });
  // The sort is not stable, so hits at equal distances come in no set order.
  std::ranges::sort(hits, {}, &RayHit::distance);
}

Ref<Collider> Physics::AtPoint(Vec2 point, QueryFilter filter) {
  Collider* front = nullptr;
  float depth = 0;
  UnderPoint(point, filter, [&](Collider& collider, const Sphere& placed) {
    // At equal depth the earlier collider stays in front, which relies on the ascending visits of
    // `UnderPoint`.
    if (!front || placed.centre.z < depth) std::tie(front, depth) = std::tuple(&collider, placed.centre.z);
  });
  return front;
}

std::vector<Ref<Collider>> Physics::AllAtPoint(Vec2 point, QueryFilter filter) {
  std::vector<Ref<Collider>> found;
  AllAtPoint(point, found, filter);
  return found;
}

void Physics::AllAtPoint(Vec2 point, std::vector<Ref<Collider>>& found, QueryFilter filter) {
  found.clear();
  UnderPoint(point, filter, [&](Collider& collider, const Sphere&) { found.emplace_back(&collider); });
  std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->WorldCentre().z; });
}

// Reads the list without placing anything, so it has to step over the holes itself.
std::vector<Ref<Collider>> Physics::Triggers() const {
  std::vector<Ref<Collider>> triggers;
  for (Collider* const collider : colliders_) {
    if (collider && collider->entered.HasListeners()) triggers.emplace_back(collider);
  }
  return triggers;
}

}  // namespace ZUVI
