/*
 * Lends chips by a flag that pooledObjects keeps beside each one. GetObject sets it on a free chip
 * or on a new clone of the template, and PoolObject clears it, so giving the same chip back twice
 * does nothing the second time.
 */
#include "games/table/kit/chip_pool.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ZUVI::XARN::TABLE {

Node* ChipPool::GetObject() {
  const Ref<Node> made = node().Find("_template");
  if (!made) return nullptr;
  for (auto& [object, used] : pooledObjects) {
    if (used) continue;
    if (!object) break;
    used = true;
    object->SetActive(true);
    object->SetOpacity(1);
    return object.get();
  }
  Node& object = made->Clone(node());
  object.SetName("Pooled");
  object.SetActive(true);
  pooledObjects.emplace_back(&object, true);
  return &object;
}

void ChipPool::PoolObject(Node& chip) {
  for (auto& [pooled, used] : pooledObjects) {
    if (pooled.get() != &chip || !used) continue;
    // The tweens must end before the chip is free, or an old flight could still move it once it is
    // lent again.
    KillTweens(chip);
    used = false;
    chip.SetActive(false);
    chip.SetScale(1);
    return;
  }
}

void ChipPool::PoolAllObject() {
  for (auto& [pooled, used] : pooledObjects) {
    if (pooled && used) PoolObject(*pooled);
  }
}

std::vector<Node*> ChipPool::Lent() const {
  std::vector<Node*> lent;
  for (const auto& [pooled, used] : pooledObjects) {
    if (pooled && used) lent.push_back(pooled.get());
  }
  return lent;
}

ZUVI_SCRIPT(ChipPool)

}  // namespace ZUVI::XARN::TABLE
