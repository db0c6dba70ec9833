// A scene's composition root: it binds the scene's models and controllers, and routes the actions to them.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"
#include "framework/notify/controller.h"

namespace ZUVI {

/// Binds in its first frame and begins in its second. The concrete ones are in `app/`.
class Boostrap : public Component {
 public:
  /// The newest bootstrap, or null once that is destroyed.
  static Boostrap* root();

  /// Binds a new model, which ends with the scene.
  template <std::derived_from<IModel> T>
  T& BindingModel() {
    return BindingModel(static_cast<T&>(*own_models_.emplace_back(std::make_unique<T>())));
  }
  /// Binds a model that outlives the scene: `BindingModel(Service<StaticModel>())`.
  template <std::derived_from<IModel> T>
  T& BindingModel(T& model) {
    modules_[typeid(T)] = model;
    return model;
  }

  /// Adds a controller to this node and binds it. A later one of the same type takes its place.
  template <std::derived_from<Controller> T>
  T& BindingController() {
    return BindingController(node().Add<T>());
  }
  /// Binds a controller that lives elsewhere.
  template <std::derived_from<Controller> T>
  T& BindingController(T& controller) {
    Register(typeid(T), controller);
    return controller;
  }

  /// Applies the server's remap, and hands the action to the controller that serves its block.
  void Route(int id, const Args& args);
  Object* Module(const std::type_info& type) const;
  /// Whether an action of this id, after the remap, reaches a handler here.
  bool Serves(int id) const;
  /// Unbinds everything.
  void ResetAll();

  virtual bool ShowsPopupNoBtn() const { return false; }

 protected:
  virtual void Bind() = 0;
  /// One frame after `Bind`, when every controller has started.
  virtual void Begin() {}

  void OnCreated() final;
  void OnStarted() final;

 private:
  Task Compose();
  void Register(const std::type_info& type, Controller& controller);
  void Deliver(int id, const Args& args);

  std::unordered_map<std::type_index, Ref<Object>> modules_;
  std::vector<Ref<Controller>> controllers_;
  std::vector<std::unique_ptr<IModel>> own_models_;
};

/// Puts the bootstrap of the card, table and slot games into the current scene, unless that has a bootstrap.
void EnsureBoostrapSlot();

}  // namespace ZUVI
