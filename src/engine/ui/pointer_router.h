// Turns the moves of each finger into presses, taps, hovers and drags of the nodes under it.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/pointer.h"

namespace ZUVI {

class PointerRouter {
 public:
  /// `hit` is the node under the finger.
  void Press(int id, Vec2 position, Ref<Node> hit);
  void Move(int id, Vec2 position);
  void Release(int id, Vec2 position, bool canceled);
  void Wheel(Vec2 position, Vec2 notches);

  Ref<Node> Selected() const { return selected_; }

 private:
  struct Finger {
    PointerEvent event;
    Ref<Node> hit;
    Ref<Node> pressed;
    Ref<Node> dragged;
    std::vector<Ref<Node>> hovered;
    bool down = false;
    /// Whether it has left the spot where it pressed.
    bool travelled = false;
  };

  Finger& Track(int id, Vec2 position, Ref<Node> over);
  void Hover(Finger& finger);
  void BeginDrag(Finger& finger);
  /// Whether a finger presses or drags the node.
  bool IsHeld(const Ref<Node>& node) const;

  std::map<int, Finger> fingers_;
  Ref<Node> selected_;
};

}  // namespace ZUVI
