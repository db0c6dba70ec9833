#include "fish/bosses/effect_spawn.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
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

void PrepareEffect(std::string_view prefab) {
  // Made under a node that is not active, the copy never starts.
  Node& holder = EffectLayer().AddChild("Preparation");
  holder.SetActive(false);
  if (Node* copy = SpawnEffect(prefab, &holder)) PrepareTextures(*copy);
  holder.Destroy();
}

}  // namespace ZUVI
