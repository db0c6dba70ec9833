/*
 * Hands out fish objects from a free list for each kind and makes a new one when that list runs
 * dry. The onReturn callback set in Make puts a fish back. Answers about templates are kept by
 * kind alone, so `view` has to be set before the first question.
 */
#include "fish/objects/object_pool.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_cc_hiden.h"
#include "fish/objects/fish_kinds.h"
#include "fish/objects/fish_mover.h"

namespace ZUVI {

bool ObjectPool::HasTemplate(int kind) const {
  const auto known = known_.find(kind);
  if (known != known_.end()) return known->second;
  return known_[kind] = Service<Resources>().Find<Prefab>(FishTemplateName(view, kind)) != nullptr;
}

BaseObject* ObjectPool::Take(int kind) {
  auto& free = free_[kind];
  while (!free.empty()) {
    const Ref<BaseObject> fish = free.back();
    free.pop_back();
    if (fish) return fish.get();
  }
  return Make(kind);
}

// Makes one object a call at most, so a caller can spread the cost over frames: with 1 free and a
// count of 3, two calls return true and the third false.
bool ObjectPool::MakeSpare(int kind, int count) {
  auto& free = free_[kind];
  std::erase_if(free, [](const Ref<BaseObject>& fish) { return !fish; });
  if (static_cast<int>(free.size()) >= count) return false;
  BaseObject* fish = Make(kind);
  if (!fish) return false;
  free.emplace_back(fish);
  return true;
}

// The onReturn set here only lists the fish, so its caller must switch the fish off first and call
// it once a life; a second call would let Take give one fish to two users.
BaseObject* ObjectPool::Make(int kind) {
  if (!HasTemplate(kind)) return nullptr;
  auto& free = free_[kind];
  Node& made = Service<Resources>().Get<Prefab>(FishTemplateName(view, kind))->Instantiate(node());
  made.SetActive(false);
  made.GetOrAdd<FishMover>();
  if (view == EnumViewMode::ViewCC2D && hideOffScreenParts) made.GetOrAdd<FishCC_Hiden>();
  BaseObject& fish = made.GetOrAdd<BaseObject>();
  fish.onReturn = [this, kind](BaseObject& returned) { free_[kind].push_back(&returned); };
  // Room for every object of the kind, so that a fish coming back never grows the list in the middle of play.
  free.reserve(static_cast<std::size_t>(++made_[kind]));
  return &fish;
}

int ObjectPool::Made(int kind) const {
  const auto found = made_.find(kind);
  return found == made_.end() ? 0 : found->second;
}

}  // namespace ZUVI
