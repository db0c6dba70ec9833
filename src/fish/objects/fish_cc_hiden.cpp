/*
 * Gathers the fish's active descendants once, then switches them on or off whenever the fish
 * crosses the widened screen's edge.
 */
#include "fish/objects/fish_cc_hiden.h"

#include "engine/scene/node.h"

namespace ZUVI {

void FishCC_Hiden::OnEnabled() {
  // A list made at a later enabling would lack the parts hidden at that moment.
  if (std::exchange(collected_, true)) return;
  Node& fish = node();
  fish.Walk([&](Node& part) {
    if (&part != &fish && part.active()) childs.emplace_back(part);
  });
}

void FishCC_Hiden::OnUpdate() {
  const bool shown = !isOutScreen(node().WorldPosition());
  if (shown == lastState) return;
  for (const Ref<Node>& part : childs) {
    if (part && part->active() != shown) part->SetActive(shown);
  }
  lastState = shown;
}

}  // namespace ZUVI
