/*
 * Makes effects from named prefabs and readies their textures through throwaway copies. The three
 * preparing functions differ only in the step they hand to FromUnseenCopy, which builds its copy
 * with the same SpawnEffect that shown effects come from.
 */
#include "fish/bosses/effect_spawn.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/texture_preparation.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {

Node* SpawnEffect(std::string_view prefab, Node* parent) {
  const auto found = Service<Resources>().Find<Prefab>(prefab);
  if (!found) return nullptr;
  Node& made = found->Instantiate(parent ? *parent : EffectLayer());
  PosConverter::AdoptLayer(made);
  return &made;
}

namespace {

template <typename Prepare>
void FromUnseenCopy(std::string_view prefab, const Prepare& prepare) {
  // Made under a node that is not active, the copy never starts.
  Node& holder = EffectLayer().AddChild("Preparation");
  holder.SetActive(false);
  // An unknown prefab gives null: the step is skipped, and the holder is still destroyed below.
  if (Node* copy = SpawnEffect(prefab, &holder)) prepare(*copy);
  holder.Destroy();
}

}  // namespace

void PrepareEffect(std::string_view prefab, bool growsFromSmall) {
  FromUnseenCopy(prefab, [growsFromSmall](Node& copy) { PrepareTextures(copy, growsFromSmall); });
}

void PrepareEffectSmallerCopies(std::string_view prefab) { FromUnseenCopy(prefab, PrepareSmallerCopies); }

void PrepareEffectSmallerCopiesOnArrival(std::string_view prefab) {
  // Declared first, so that it is in force for the whole life of this call, the copy's making
  // included.
  const EmitterSeedsKept seeds;
  FromUnseenCopy(prefab, PrepareSmallerCopiesOnArrival);
}

}  // namespace ZUVI
