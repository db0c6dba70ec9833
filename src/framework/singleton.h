// Components of which there is one: for the whole run, or for a scene.
#pragma once

#include <string>

#include "engine/scene/world.h"
#include "framework/remap/full_type_name.h"

namespace ZUVI {

/// The one `T` of the current scene, such as a game's manager. A second one removes itself.
template <class T, class Base = Component>
class SingletonBehaviour : public Base {
 public:
  /// Null when the world holds no `T`; it never makes one. Every `T` in the world has made itself known as it came
  /// in, so none is looked for: a search of the whole scene for one that is not there took a crowded room's frame.
  static T* instance() { return static_cast<T*>(Service<Slot>().known.get()); }

 protected:
  /// In place of `OnCreated`; a duplicate never gets it.
  virtual void OnInstanceCreated() {}

  void OnCreated() override {
    Ref<Component>& known = Service<Slot>().known;
    if (known && known.get() != this && !known->node().IsDoomed()) {
      this->SetEnabled(false);
      return this->Remove();
    }
    known = this;
    OnInstanceCreated();
  }

 private:
  struct Slot {
    Ref<Component> known;
  };
};

/// The one `T` of the whole run, on a persistent node. State that needs no node or task is a plain `Service<T>()`.
template <class T, class Base = Component>
class Singleton : public SingletonBehaviour<T, Base> {
 public:
  /// Takes the `T` that a scene brought, or else makes one. While the program ends, prefer `instance()`.
  static T& Instance() {
    if (T* found = Singleton::instance()) return *found;
    return World::Current().persistent().AddChild("(singleton) " + FullTypeName(typeid(T))).template Add<T>();
  }

 protected:
  void OnCreated() final {
    SingletonBehaviour<T, Base>::OnCreated();
    Node& own = this->node();
    if (Singleton::instance() == this && !own.IsInside(World::Current().persistent())) own.MakePersistent();
  }
};

}  // namespace ZUVI
