// Changing the scene, by name or by its place in the build order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "engine/scene/node.h"

namespace ZUVI {

/// A scene on its way. A task can `co_await` it.
class SceneLoad {
 public:
  /// 0.9 once the scene is built, 1 once it is in place.
  float progress() const;
  /// Also true for a load that failed, or that a later one replaced.
  bool IsDone() const;
  bool failed() const { return state_ && state_->failed; }
  /// While held, the built scene waits and the old one plays on.
  void Hold(bool held) const;

 private:
  friend class Scenes;

  struct State {
    std::string name;
    std::unique_ptr<Node> built;
    bool immediate = false;
    bool held = false;
    bool done = false;
    bool failed = false;
  };
  std::shared_ptr<State> state_;
};

/// A service. The change always waits for the end of a frame, so it can be asked for anywhere; the newest request wins.
class Scenes : public Object {
 public:
  /// Builds the named scene apart from the world, as the children of the node it returns. Throws when it cannot.
  using Source = std::function<std::unique_ptr<Node>(const std::string& name)>;

  Scenes();
  ~Scenes() override;

  void SetSource(Source source) { source_ = std::move(source); }
  void SetBuildOrder(std::vector<std::string> names) { build_order_ = std::move(names); }

  /// At the end of this frame.
  SceneLoad Load(std::string name);
  SceneLoad Load(int index);
  /// Built at the end of this frame and put in place at the end of the next, unless it is held.
  SceneLoad LoadAsync(std::string name);

  const std::string& current() const;
  /// -1 for a scene outside the build order.
  int current_index() const;
  bool IsLoading() const { return !pending_.IsDone(); }

 private:
  void Advance();
  void Abandon();

  Source source_;
  std::vector<std::string> build_order_;
  SceneLoad pending_;
};

}  // namespace ZUVI
