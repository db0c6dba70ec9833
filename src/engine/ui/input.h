// Touches, keys and typing: what the window or a journey feeds in, and what the game reads each frame.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/touch.h"

namespace ZUVI {

class InputField;
class PointerRouter;

/// `Service<Input>()`. What is fed in takes effect in order at the start of the next frame. A finger changes phase once
/// a frame, so a press and a release fed together take two.
class Input : public Object {
 public:
  Input();
  ~Input() override;

  // Feeding. Positions are logical pixels from the bottom left.

  void PointerDown(Vec2 position, int id = 0);
  /// While the finger is up, this is the mouse hovering.
  void PointerMove(Vec2 position, int id = 0);
  void PointerUp(Vec2 position, int id = 0);
  /// Ends every touch without a tap.
  void CancelTouches();
  /// In notches, y away from the player; it turns whatever is under the pointer.
  void Wheel(Vec2 notches);
  void PressKey(Key key);
  /// Typed or pasted into the focused field.
  void TypeText(std::string text);
  /// What an input method is composing and has not committed yet.
  void Compose(std::string text);
  /// Whether everything fed in has taken effect.
  bool IsIdle() const { return queue_.empty(); }

  // This frame.

  /// In the order they began. One that has ended is listed for one last frame.
  std::span<const Touch> Touches() const { return touches_; }
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerPressed() const;
  bool KeyDown(Key key) const;
  /// For the keys that no focused field has used.
  Signal<Key> onKey;

  bool IsOverUi(Vec2 point) const;
  bool IsOverUi() const { return IsOverUi(pointer_); }
  /// The control that was pressed last, until a press lands anywhere else.
  Ref<Node> Selected() const;

  /// The field that typing goes to.
  Ref<InputField> Focused() const;

 private:
  friend class InputField;

  /// Returns false to wait for the next frame.
  using Event = std::function<bool()>;

  void BeginFrame();
  Touch* FindTouch(int id);
  bool Press(int id, Vec2 position);
  bool Move(int id, Vec2 position);
  bool Release(int id, Vec2 position, TouchPhase phase);

  std::unique_ptr<PointerRouter> router_;
  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<Key> keys_;
  Vec2 pointer_{0};
  Ref<InputField> focused_;
};

}  // namespace ZUVI
