/*
 * Keeps one ring of copies for each prefab name and lends them out in turn. A take looks only at
 * the copy at `next`, the longest unused, and makes a new one if that is busy. Nothing is handed
 * back: a copy is free once it is switched off, and references to destroyed copies stay until a
 * later take or prewarm sweeps them out.
 */
#include "fish/weapons/effect_pool.h"

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {

Node* EffectPool::Make(std::string_view prefab, Node& layer) {
  const auto made = Service<Resources>().Find<Prefab>(prefab);
  if (!made) return nullptr;
  Node& copy = made->Instantiate(layer);
  PosConverter::AdoptLayer(copy);
  return &copy;
}

Node* EffectPool::Take(std::string_view prefab, Node& layer, int most) {
  auto found = rings_.find(prefab);
  if (found == rings_.end()) found = rings_.emplace(std::string(prefab), Ring{}).first;
  Ring& ring = found->second;
  if (!ring.copies.empty() && !ring.copies[ring.next]) {
    // Copies go with their scene: start again in the new one.
    std::erase_if(ring.copies, [](const Ref<Node>& copy) { return !copy; });
    ring.next = 0;
  }
  Node* copy = ring.copies.empty() ? nullptr : ring.copies[ring.next].get();
  const bool full = static_cast<int>(ring.copies.size()) >= most;
  // A copy already due for destruction is passed over even at the limit, as it would vanish under
  // its new user.
  if (copy && (full || !copy->active()) && !copy->IsDoomed()) {
    ring.next = (ring.next + 1) % ring.copies.size();
    if (copy->parent() != &layer) {
      copy->SetParent(layer);
      PosConverter::AdoptLayer(*copy);
    }
    copy->SetSiblingIndex(layer.ChildCount() - 1);
  } else {
    // The oldest is still showing, so all are: a new copy joins the ring as the newest.
    copy = Make(prefab, layer);
    if (!copy) return nullptr;
    // Inserted just behind the oldest, the new copy comes up last: with A, B, C and `next` at B,
    // the ring becomes A, N, B, C and `next` moves on to B again.
    ring.copies.insert(ring.copies.begin() + static_cast<std::ptrdiff_t>(ring.next), Ref<Node>(copy));
    ring.next = (ring.next + 1) % ring.copies.size();
  }
  copy->SetActive(true);
  return copy;
}

void EffectPool::Prewarm(std::string_view prefab, Node& layer, int count) {
  auto found = rings_.find(prefab);
  if (found == rings_.end()) found = rings_.emplace(std::string(prefab), Ring{}).first;
  Ring& ring = found->second;
  std::erase_if(ring.copies, [](const Ref<Node>& copy) { return !copy; });
  ring.next = 0;
  // A negative count would turn into a huge size in the cast.
  ring.copies.reserve(static_cast<std::size_t>(std::max(count, 0)));
  while (static_cast<int>(ring.copies.size()) < count) {
    Node* copy = Make(prefab, layer);
    if (!copy) return;
    copy->SetActive(false);
    ring.copies.emplace_back(copy);
  }
}

int EffectPool::Count(std::string_view prefab) const {
  const auto found = rings_.find(prefab);
  return found == rings_.end()
             ? 0
             : static_cast<int>(std::ranges::count_if(found->second.copies,
                                                      [](const Ref<Node>& copy) { return static_cast<bool>(copy); }));
}

}  // namespace ZUVI
