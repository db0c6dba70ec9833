// The rising notices of a notify-slot machine. A notice comes up from below the screen to a little above its middle,
// stays a second and flies off upwards. Notices that come while one is up stack below it, each one notice lower, and
// move up in turn as the one above leaves; a stack that has reached the bottom takes no more.
//   <panel name="Toasts" script="NotifyToasts" hit="false">       (over the whole screen)
//     <panel name="_toast" picture="..." active="false"><text name="Text"/></panel>
//   </panel>
// The notice takes the size of its text and a margin round it. Without a template of its own, it is the kit's
// "SlotNotice".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ZUVI::SLOTS {

class NotifyToasts : public Component {
 public:
  /// The share of the screen's height, from its bottom, at which the first notice stands.
  static constexpr float kLine = 0.35f;
  /// Seconds for each pixel a notice travels up.
  static constexpr float kSecondsAPixel = 0.002f;

  /// False when there is no room left below the notices already up.
  bool ShowNotify(const std::string& text);
  std::size_t OpenCount() const { return toasts_.size(); }
  /// How high the notice stands, in pixels from the bottom of the screen.
  float HeightOf(const Node& toast) const;

 private:
  struct Toast {
    Ref<Node> node;
    Tween move;
  };
  Node& Template();
  Vec2 ScreenSize() const;
  Tween MoveUp(Node& toast, float y);
  void RollUp();
  void Remove(const Node* toast);

  std::vector<Toast> toasts_;
};

}  // namespace ZUVI::SLOTS
