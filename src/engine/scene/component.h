// A piece of behaviour on a node: its callbacks, its timed tasks and its delayed calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/guard.h"
#include "base/object.h"
#include "engine/tasks/task.h"

namespace ZUVI {

class Node;

/// The callbacks come in this order: created, enabled, scene loaded, started; then each frame fixed step, update and
/// late update; at last disabled and destroyed. `node()` is not there yet in the constructor.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& node() const { return *node_; }
  /// Whether it changes how the nodes below it are drawn. Each frame asks it of the components of every node drawn,
  /// so it is known without looking the type up.
  bool scopes_drawing() const { return scopes_drawing_; }

  /// The component's own switch. Turning it off stops the callbacks, but not the tasks.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node.
  bool IsLive() const { return live_; }
  /// Removes this component, not its node, at the end of the frame.
  void Remove();

  /// Runs `task` up to its first wait. It stops when the node is deactivated or the component destroyed, and does not
  /// start on an inactive node.
  TaskHandle Start(Task task, std::string_view name = {});
  /// The same for a coroutine lambda, whose captures are kept for as long as it runs.
  TaskHandle Start(std::function<Task()> body, std::string_view name = {});
  /// Calls `call` after game `seconds`, also when the node is inactive by then.
  TaskHandle After(double seconds, Action call, std::string_view name = {});
  /// Calls `call` after `first` seconds and then every `interval`, without drift.
  TaskHandle Every(double first, double interval, Action call, std::string_view name = {});

  /// Stops the tasks and delayed calls started under `name`.
  void Stop(std::string_view name);
  bool IsRunning(std::string_view name) const;
  void StopAllTasks();
  void CancelAllCalls();

 protected:
  struct ScopesDrawing {};
  explicit Component(ScopesDrawing) : scopes_drawing_(true) {}

  /// Once, when the node joins the world, active or not. The whole prefab or scene is in place by then.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// For every live component, persistent ones too, when a scene has been put in place.
  virtual void OnSceneLoaded(const std::string& scene) {}
  /// Once, before the first update.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnFocus(bool focused) {}
  virtual void OnPause(bool paused) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;

  enum Tick : std::uint8_t { kFixedTick = 1, kUpdateTick = 2, kLateTick = 4 };

  // Override these freely. The defaults take the component off the frame's lists, so one that does not override
  // them costs nothing; they are private so that no override can call them.
  virtual void OnFixedStep() { wanted_ticks_ &= ~kFixedTick; }
  virtual void OnUpdate() { wanted_ticks_ &= ~kUpdateTick; }
  virtual void OnLateUpdate() { wanted_ticks_ &= ~kLateTick; }

  template <class... Parameters, class... Args>
  void Run(const char* what, void (Component::*callback)(Parameters...), const Args&... arguments) {
    try {
      (this->*callback)(arguments...);
    } catch (...) {
      LogCaught(what, this);
    }
  }

  void Create();
  /// Brings `live_` in line with the two switches, and says so.
  void Refresh();
  void Finish();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool has_tasks_ = false;
  bool has_calls_ = false;
  bool scopes_drawing_ = false;
  std::uint8_t wanted_ticks_ = kFixedTick | kUpdateTick | kLateTick;
  std::uint8_t listed_ticks_ = 0;
};

}  // namespace ZUVI
