// Screen effects that come and go many times a second, made once and shown again: a bullet's net, a catch's coins and
// amount. A copy that is showing is busy; one that has switched itself off is free for the next use.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace ZUVI {

class Node;

/// A service of the world.
class EffectPool : public Object {
 public:
  /// A copy of the prefab under `layer`, switched on: the longest unused one that is free, or a new one when all are
  /// busy. Once there are `most` copies, the longest unused is taken even though it shows. Null when there is no such
  /// prefab.
  Node* Take(std::string_view prefab, Node& layer, int most = std::numeric_limits<int>::max());
  /// Makes switched-off copies under `layer` until the prefab has `count`, so that play need not make them.
  void Prewarm(std::string_view prefab, Node& layer, int count);
  /// How many copies of the prefab there are, busy or free.
  int Count(std::string_view prefab) const;

 private:
  /// Copies in the order they were last taken, from `next` on round the ring.
  struct Ring {
    std::vector<Ref<Node>> copies;
    std::size_t next = 0;
  };

  Node* Make(std::string_view prefab, Node& layer);

  std::map<std::string, Ring, std::less<>> rings_;
};

}  // namespace ZUVI
