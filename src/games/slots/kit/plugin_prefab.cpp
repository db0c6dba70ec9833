/*
 * Lets one node of a name persist: a new node destroys itself when a live namesake with this
 * script is already kept, and otherwise becomes persistent.
 */
#include "games/slots/kit/plugin_prefab.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI::SLOTS {

void PluginPrefabScript::OnCreated() {
  Node& kept = World::Current().persistent();
  for (int i = 0; i < kept.ChildCount(); ++i) {
    const Node& other = kept.Child(i);
    if (&other != &node() && other.name() == node().name() && other.Get<PluginPrefabScript>() && !other.IsDoomed()) {
      node().Destroy();
      return;
    }
  }
  node().MakePersistent();
}

ZUVI_SCRIPT(PluginPrefabScript)

}  // namespace ZUVI::SLOTS
