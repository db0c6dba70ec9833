/*
 * Routes numbered actions to the controller that answers for the id's block, after the server's
 * configuration has had the chance to change the id and the arguments. Controllers get in through
 * Register, which keeps them both by type and in a list that is searched in order of registration.
 */
#include "framework/notify/boostrap.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/remap/server_config_model.h"

namespace ZUVI {
namespace {

struct CurrentRoot {
  Ref<Boostrap> boostrap;
};

// The bootstraps stand above every other library, so the scene loader reaches them through their prefabs.
void AddToScene(std::string_view prefab) { Service<Resources>().Get<Prefab>(prefab)->Instantiate(SceneRoot()); }

}  // namespace

Boostrap* Boostrap::root() { return Service<CurrentRoot>().boostrap.get(); }

void Boostrap::Route(int id, const Args& args) {
  const ServerConfigModel& config = ServerConfigModel::Instance();
  const int remapped = config.RemapAction(id);
  // Looked up under the new id, and only if the id changed: with 5 remapped to 9, the parameters
  // for 9 replace the caller's, which stay if there are none.
  const std::optional<Args> replacement = remapped != id ? config.RemapParam(remapped) : std::nullopt;
  Deliver(remapped, replacement ? *replacement : args);
}

Object* Boostrap::Module(const std::type_info& type) const {
  const auto found = modules_.find(type);
  return found != modules_.end() ? found->second.get() : nullptr;
}

bool Boostrap::Serves(int id) const {
  const int remapped = ServerConfigModel::Instance().RemapAction(id);
  // Stricter than Deliver, which goes by the block alone: here the controller must also handle the
  // id.
  return std::ranges::any_of(controllers_, [remapped](const Ref<Controller>& controller) {
    return controller && controller->block() == BlockOfAction(remapped) && controller->Handles(remapped);
  });
}

void Boostrap::ResetAll() {
  modules_.clear();
  controllers_.clear();
}

void Boostrap::OnCreated() { Service<CurrentRoot>().boostrap = this; }

void Boostrap::OnStarted() { Start(Compose()); }

Task Boostrap::Compose() {
  Bind();
  // Begin runs a frame after Bind.
  co_await NextFrame();
  Begin();
}

void Boostrap::Register(const std::type_info& type, Controller& controller) {
  Ref<Object>& entry = modules_[type];
  // This must come before `entry` is overwritten, since it finds the type's former controller
  // through it; a type thus has one controller in the list.
  std::erase_if(controllers_, [&](const Ref<Controller>& bound) { return bound.get() == entry.get(); });
  entry = controller;
  controllers_.emplace_back(controller);
}

void Boostrap::Deliver(int id, const Args& args) {
  for (const Ref<Controller>& controller : controllers_) {
    // The first live controller of the block takes the action and ends the search; with none, the
    // action is dropped silently.
    if (controller && controller->block() == BlockOfAction(id)) return controller->NotifySingle(id, args);
  }
}

void EnsureBoostrapSlot() {
  if (!SceneRoot().GetBelow<Boostrap>()) AddToScene("app/Boostrap");
}

}  // namespace ZUVI
