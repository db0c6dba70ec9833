/*
 * Registers prefabs and scenes as resources that hold a compiled blueprint, and has the world's
 * scenes built from them by name.
 */
#include "engine/content/prefab.h"

#include "engine/content/markup_element.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

template <class T>
std::shared_ptr<const T> Compile(const ResourceSource& source) {
  return std::make_shared<const T>(source.Name(), source.CompileNodes());
}

const bool kRegistered =
    RegisterResource<Prefab>("prefab", Compile<Prefab>) && RegisterResource<SceneMarkup>("scene", Compile<SceneMarkup>);

}  // namespace

std::unique_ptr<Node> Prefab::Build() const { return root_->Build(); }

void OpenContent(const std::filesystem::path& folder) {
  Service<Resources>().OpenFile(Resources::kBuiltIn, folder / kBuiltInFile);
  // Looks the scene up at each call, without an area. An unknown name throws a ContentError, so
  // the dereference never meets null.
  Service<Scenes>().SetSource(
      [](const std::string& name) { return Service<Resources>().Get<SceneMarkup>(name)->Build(); });
}

}  // namespace ZUVI
