// Presses, hovers and drags as the nodes under a finger receive them.
#pragma once

#include "base/math.h"
#include "base/signal.h"
#include "engine/scene/node.h"

namespace ZUVI {

/// Positions are logical pixels on the screen.
struct PointerEvent {
  int id = 0;
  Vec2 position{0};
  /// Since the last event of this finger.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// The topmost node under the finger now.
  Ref<Node> over{};
};

/// An event starts at the node under the finger and goes up to the first node with a listener that wants it; all of
/// that node's listeners then hear it.
class PointerListener : public Component {
 public:
  virtual bool WantsPress() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Ends every press: also one that is cancelled, or that another node takes over as a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerTap(const PointerEvent&) {}
  /// For every listener from the pressed node up, whoever gets the press.
  virtual void OnPressInside() {}

  /// For every listener from the node under the pointer up.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

  /// `travel` is the finger's way since the press.
  virtual bool WantsDrag(Vec2 travel) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  /// Whether it used the turn of the wheel, given in notches, y away from the player.
  virtual bool OnWheel(Vec2 notches) { return false; }

 protected:
  /// Makes the node's rectangle stop touches.
  void OnCreated() override;
};

/// The same events as signals. It asks only for those that something is connected to.
class PointerEvents final : public PointerListener {
 public:
  Signal<PointerEvent> onDown;
  Signal<PointerEvent> onUp;
  Signal<PointerEvent> onTap;
  Signal<PointerEvent> onEnter;
  Signal<PointerEvent> onExit;
  Signal<PointerEvent> onBeginDrag;
  Signal<PointerEvent> onDrag;
  Signal<PointerEvent> onEndDrag;

 private:
  bool WantsPress() const override { return onDown.HasListeners() || onUp.HasListeners() || onTap.HasListeners(); }
  bool WantsDrag(Vec2) const override {
    return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
  }
  void OnPointerDown(const PointerEvent& event) override { onDown.Emit(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Emit(event); }
  void OnPointerTap(const PointerEvent& event) override { onTap.Emit(event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter.Emit(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit.Emit(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Emit(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Emit(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Emit(event); }
};

}  // namespace ZUVI
