/*
 * Reads a scene's named templates from its markup and looks names up in the container created
 * last.
 */
#include "framework/loading/object_container.h"

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

struct NewestContainer {
  Ref<ObjectContainer> container;
};

}  // namespace

ZUVI_SCRIPT(ObjectContainer)

std::shared_ptr<const Prefab> ObjectContainer::GetObjectSave(std::string_view nameSave) {
  const ObjectContainer* container = Service<NewestContainer>().container.get();
  if (!container) return nullptr;
  // Entries keep the markup's order, so of two with the same name the earlier one is found.
  const auto found = std::ranges::find(container->entries_, nameSave, &MemObjectContainer::saveName);
  return found != container->entries_.end() ? found->prefab : nullptr;
}

void ObjectContainer::Read(const Markup& markup) {
  for (const Markup& object : markup.Children("object")) {
    entries_.push_back({object.Require("name").String("name"), object.Require("prefab").Resource<Prefab>("prefab")});
  }
}

// Replaces the previous container outright: names held only by that one are no longer found.
void ObjectContainer::OnCreated() { Service<NewestContainer>().container = this; }

}  // namespace ZUVI
