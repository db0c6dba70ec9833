#include "engine/physics/physics.h"

#include "engine/scene/world.h"

namespace ZUVI {
namespace {

bool Passes(const Collider& collider, const QueryFilter& filter) {
  const Node& node = collider.node();
  return (filter.layers & LayerBit(node.layer())) != 0 && (filter.tag.empty() || node.tag() == filter.tag);
}

}  // namespace

void Physics::Add(Collider& collider) {
  entries_.push_back({&collider});
  placed_frame_ = -1;
}

void Physics::Remove(Collider& collider) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.collider == &collider; });
}

// With a few hundred colliders that all move, a pass over their bounding spheres beats keeping any tree up to date.
const std::vector<Physics::Entry>& Physics::Placed() {
  if (std::exchange(placed_frame_, TheClock().frame()) != TheClock().frame()) {
    for (Entry& entry : entries_) {
      entry.centre = entry.collider->WorldCentre();
      entry.reach = entry.collider->Reach();
    }
  }
  return entries_;
}

template <class Found>
void Physics::AlongRay(const Ray& ray, float length, const QueryFilter& filter, Found found) {
  const Ray line = ray;
  for (const Entry& entry : Placed()) {
    const Vec3 miss = glm::cross(entry.centre - line.origin, line.direction);
    if (glm::dot(miss, miss) > entry.reach * entry.reach || !Passes(*entry.collider, filter)) continue;
    if (const auto distance = entry.collider->Intersect(line); distance && *distance <= length) {
      found(RayHit{entry.collider, *distance, line.At(*distance)});
    }
  }
}

template <class Found>
void Physics::UnderPoint(Vec2 point, const QueryFilter& filter, Found found) {
  for (const Entry& entry : Placed()) {
    const Vec2 miss = Vec2(entry.centre) - point;
    if (glm::dot(miss, miss) > entry.reach * entry.reach || !Passes(*entry.collider, filter)) continue;
    if (entry.collider->Contains(point)) found(entry);
  }
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, QueryFilter filter) {
  std::optional<RayHit> nearest;
  AlongRay(ray, length, filter, [&](RayHit hit) {
    if (!nearest || hit.distance < nearest->distance) nearest = std::move(hit);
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
  AlongRay(ray, length, filter, [&](RayHit hit) { hits.push_back(std::move(hit)); });
  std::ranges::sort(hits, {}, &RayHit::distance);
}

Ref<Collider> Physics::AtPoint(Vec2 point, QueryFilter filter) {
  const Entry* front = nullptr;
  UnderPoint(point, filter, [&](const Entry& entry) {
    if (!front || entry.centre.z < front->centre.z) front = &entry;
  });
  return front ? front->collider : nullptr;
}

std::vector<Ref<Collider>> Physics::AllAtPoint(Vec2 point, QueryFilter filter) {
  std::vector<Ref<Collider>> found;
  AllAtPoint(point, found, filter);
  return found;
}

void Physics::AllAtPoint(Vec2 point, std::vector<Ref<Collider>>& found, QueryFilter filter) {
  found.clear();
  UnderPoint(point, filter, [&](const Entry& entry) { found.emplace_back(entry.collider); });
  std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->WorldCentre().z; });
}

std::vector<Ref<Collider>> Physics::Triggers() const {
  std::vector<Ref<Collider>> triggers;
  for (const Entry& entry : entries_) {
    if (entry.collider->entered.HasListeners()) triggers.emplace_back(entry.collider);
  }
  return triggers;
}

}  // namespace ZUVI
