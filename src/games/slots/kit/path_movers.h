// Effects that fly along a path: a fireball that calls a feature, coins that a win sends off.
//   <image picture="zv_fireball" script="PathMover" points="-700 -200, 0 120, 700 -200" time="1.4"/>
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::SLOTS {

/// Moves along its path each time it is shown, and is gone again 2 s later, whatever the path's time.
class PathMover : public Component {
 public:
  void Read(const Markup& markup);
  void MoveToPath();

 private:
  void OnEnabled() override { MoveToPath(); }

  std::vector<Vec3> points_;
  float moveTime_ = 1;
};

/// Shows itself a moment after it starts along its path, and hides when the path is done.
class PathParticle : public Component {
 public:
  void Read(const Markup& markup);
  void Run();

 private:
  void OnStarted() override { Run(); }

  std::vector<Vec3> points_;
  float time_ = 1;
};

/// "x y, x y, ...": the points of a path, in the node's parent's space.
std::vector<Vec3> ReadPath(const Markup& markup);

}  // namespace ZUVI::SLOTS
