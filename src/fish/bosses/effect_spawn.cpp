#include "fish/bosses/effect_spawn.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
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

}  // namespace ZUVI
