// Everything that exists while the client runs: the node trees, the clock, the services and the frame loop.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/random.h"
#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"

namespace ZUVI {

class Scheduler;

/// Where in a frame a service can do its work, in order.
enum class Phase {
  Network,     ///< What arrived from outside is delivered.
  Input,       ///< Touches and keys; new components start after it.
  FixedStep,   ///< After the components' fixed step, once for each step.
  Update,      ///< After the components' updates and the tasks: tweens and clips.
  LateUpdate,  ///< After the components' late updates: layout.
  EndOfFrame,  ///< After the end-of-frame tasks, before destruction: scene changes.
};

/// There is one world at a time. A test makes its own, and so starts from nothing.
class World {
 public:
  explicit World(std::uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// Throws when there is none.
  static World& Current();
  static bool Exists();

  /// Runs one frame that took `seconds`. Draws nothing.
  void Step(double seconds = 1.0 / 60);
  /// Runs frames of 1/60 s until `seconds` have passed.
  void Run(double seconds);
  Signal<>& On(Phase phase) { return phases_[static_cast<int>(phase)]; }

  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return *scheduler_; }

  /// The parent of the current scene's top nodes. Its name is the scene's.
  Node& scene() { return *scene_; }
  /// The parent of the nodes that outlive scene changes.
  Node& persistent() { return *persistent_; }
  /// Destroys the current scene and puts the children of `scene` in its place. Only between frames or at
  /// `Phase::EndOfFrame`; game code asks `Scenes`.
  void ReplaceScene(std::unique_ptr<Node> scene);
  Signal<std::string> scene_loaded;

  /// In the scene or else among the persistent nodes. A path may begin at any depth.
  Ref<Node> Find(std::string_view path);
  Ref<Node> FindTagged(std::string_view tag);
  template <class T>
  Ref<T> FindComponent() {
    const Ref<T> found = scene_->GetBelow<T>();
    return found ? found : persistent_->GetBelow<T>();
  }

  bool focused() const { return focused_; }
  void SetFocused(bool focused);
  bool paused() const { return paused_; }
  void SetPaused(bool paused);
  Signal<bool> focus_changed;
  Signal<bool> pause_changed;

  /// Asks whoever runs the frames to end the program.
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  /// Tells the components that the program ends. The destructor does it if nobody has.
  void Quit();
  bool quitting() const { return quitting_; }
  Signal<> quit;

  /// The world's one `T`: made on first use, destroyed after the nodes, newest first. An interface, or a class that
  /// needs arguments, must have been provided.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide<T>(std::make_unique<T>());
    } else {
      ThrowUnprovided(typeid(T));
    }
  }
  template <class T>
  T* FindService() {
    const std::size_t slot = SlotOf<T>();
    return slot < service_slots_.size() ? static_cast<T*>(service_slots_[slot]) : nullptr;
  }
  /// Makes `service` the world's `T`. One that it replaces lives on until the world ends.
  template <class T>
  T& Provide(std::type_identity_t<std::unique_ptr<T>> service) {
    T* const provided = service.release();
    AddService(SlotOf<T>(), provided, [](void* held) { delete static_cast<T*>(held); });
    return *provided;
  }

 private:
  friend class Component;
  friend class Node;

  struct HeldService {
    std::size_t slot;
    void* service;
    void (*destroy)(void*);
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  static std::size_t NextSlot();
  void AddService(std::size_t slot, void* service, void (*destroy)(void*));
  [[noreturn]] static void ThrowUnprovided(const std::type_info& type);

  void Enlist(Component& component);
  void StartComponents();
  void Tick(Component::Tick tick, const char* what, void (Component::*callback)());
  std::vector<Ref<Component>>& ListOf(Component::Tick tick);
  template <class... Parameters, class... Args>
  void Broadcast(const char* what, void (Component::*callback)(Parameters...), const Args&... arguments);
  void DestroyDoomed();
  void Empty(Node& root);

  Clock clock_;
  Random random_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Node> scene_;
  std::unique_ptr<Node> persistent_;
  std::array<Signal<>, 6> phases_;
  std::vector<Ref<Component>> unstarted_;
  std::array<std::vector<Ref<Component>>, 3> ticking_;
  std::vector<Ref<Node>> doomed_nodes_;
  std::vector<Ref<Component>> removed_components_;
  std::vector<void*> service_slots_;
  std::vector<HeldService> services_;
  bool focused_ = true;
  bool paused_ = false;
  bool quit_requested_ = false;
  bool quitting_ = false;
};

// Short forms for the current world.

template <class T>
T& Service() {
  return World::Current().Service<T>();
}
inline Clock& TheClock() { return World::Current().clock(); }
inline float DeltaTime() { return TheClock().delta(); }
inline double GameTime() { return TheClock().game_time(); }
inline double RealTime() { return TheClock().real_time(); }
inline Random& Rng() { return World::Current().random(); }
inline Node& SceneRoot() { return World::Current().scene(); }

}  // namespace ZUVI
