/*
 * Keeps one record for each finger and turns its positions into calls on the listeners of nodes.
 * Press, Move and Release go through Track, which updates the record and sends exits and enters
 * before anything else. A press belongs to the node that PressTarget finds, until a drag by
 * another node takes it over or the finger lifts. Release ends the press, then sends either the
 * end of the drag or a tap.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/ui/control.h"
#include "engine/ui/hit_test.h"

namespace ZUVI {
namespace {

// In logical pixels: a way of (6, 8) is 10 long and already counts.
constexpr float kDragThreshold = 10;
constexpr int kMouse = 0;

// The list is built before anyone is called, so a handler may change the node's components. A null
// node gives an empty list, which makes Send do nothing; Move and Release rely on that.
std::vector<Ref<PointerListener>> ListenersOf(const Ref<Node>& node) {
  std::vector<Ref<PointerListener>> listeners;
  if (!node) return listeners;
  for (const auto& component : node->components()) {
    auto* const listener = dynamic_cast<PointerListener*>(component.get());
    if (listener && listener->IsLive()) listeners.emplace_back(listener);
  }
  return listeners;
}

void Send(const Ref<Node>& node, void (PointerListener::*hear)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<PointerListener>& listener : ListenersOf(node)) {
    Guard("A pointer event", [&] { ((*listener).*hear)(event); });
  }
}

// Runs from the node itself up to the root, so the nearest comes first.
std::vector<Ref<Node>> NodeAndAncestors(const Ref<Node>& start) {
  std::vector<Ref<Node>> chain;
  for (Node* node = start.get(); node; node = node->parent()) chain.emplace_back(node);
  return chain;
}

bool Holds(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

PointerRouter::Finger& PointerRouter::Track(int id, Vec2 position, Ref<Node> over) {
  Finger& finger = fingers_[id];
  finger.event.id = id;
  finger.event.delta = position - finger.event.position;
  finger.event.position = position;
  finger.event.over = std::move(over);
  Hover(finger);
  return finger;
}

void PointerRouter::Hover(Finger& finger) {
  // Only the difference is sent: going from one child of a panel to another sends an exit and an
  // enter to the children and nothing to the panel.
  const std::vector<Ref<Node>> before = std::exchange(finger.hovered, NodeAndAncestors(finger.event.over));
  for (const Ref<Node>& node : before) {
    if (!Holds(finger.hovered, node)) Send(node, &PointerListener::OnPointerExit, finger.event);
  }
  for (const Ref<Node>& node : finger.hovered) {
    if (!Holds(before, node)) Send(node, &PointerListener::OnPointerEnter, finger.event);
  }
}

bool PointerRouter::IsHeld(const Ref<Node>& node) const {
  return std::ranges::any_of(
      fingers_, [&](const auto& entry) { return entry.second.pressed == node || entry.second.dragged == node; });
}

void PointerRouter::Press(int id, Vec2 position, Ref<Node> hit) {
  Finger& finger = Track(id, position, hit);
  // Track measured from the last known position, which for a new finger is (0, 0), so its delta
  // means nothing here.
  finger.event.delta = Vec2(0);
  finger.event.pressPosition = position;
  finger.hit = hit;
  finger.down = true;
  finger.travelled = false;

  const Ref<Node> target = hit ? PressTarget(*hit) : nullptr;
  // A press on anything but a control clears the selection.
  selected_ = target && target->Peek<Control>() ? target : nullptr;
  for (const Ref<Node>& node : finger.hovered) {
    for (const Ref<PointerListener>& listener : ListenersOf(node)) listener->OnPressInside();
  }
  // A second finger on the same button must not buy twice.
  if (!target || IsHeld(target)) return;
  finger.pressed = target;
  Send(target, &PointerListener::OnPointerDown, finger.event);
}

void PointerRouter::Move(int id, Vec2 position) {
  Finger& finger = Track(id, position, HitTest(position));
  if (!finger.down) return;
  // Stays true when the finger comes back, so a late drag can still begin.
  finger.travelled |= glm::distance(position, finger.event.pressPosition) >= kDragThreshold;
  // Tried again on each move until a node wants the drag, since the travel may turn its way later.
  if (finger.travelled && !finger.dragged) BeginDrag(finger);
  Send(finger.dragged, &PointerListener::OnDrag, finger.event);
}

void PointerRouter::BeginDrag(Finger& finger) {
  const Vec2 travel = finger.event.position - finger.event.pressPosition;
  for (const Ref<Node>& node : NodeAndAncestors(finger.hit)) {
    if (std::ranges::none_of(ListenersOf(node), [&](const auto& listener) { return listener->WantsDrag(travel); })) {
      continue;
    }
    // The pressed node may drag and keep its press. Any other node ends that press first, unless
    // another finger holds it; then no drag begins and the press stays.
    if (node != finger.pressed) {
      if (IsHeld(node)) return;
      Send(std::exchange(finger.pressed, nullptr), &PointerListener::OnPointerUp, finger.event);
    }
    finger.dragged = node;
    // The first delta covers the whole way: pressed at (100, 100) and now at (100, 112) gives (0,
    // 12).
    finger.event.delta = travel;
    return Send(node, &PointerListener::OnBeginDrag, finger.event);
  }
}

void PointerRouter::Release(int id, Vec2 position, bool canceled) {
  // Lifting at a new place counts as a move first, so the last stretch can still begin or continue
  // a drag.
  if (position != fingers_[id].event.position) Move(id, position);
  Finger& finger = Track(id, position, HitTest(position));
  finger.down = false;
  // Both are cleared before anything is sent, so handlers find the nodes no longer held by this
  // finger.
  const Ref<Node> pressed = std::exchange(finger.pressed, nullptr);
  const Ref<Node> dragged = std::exchange(finger.dragged, nullptr);
  Send(pressed, &PointerListener::OnPointerUp, finger.event);

  if (dragged) {
    Send(dragged, &PointerListener::OnEndDrag, finger.event);
  } else if (pressed && !canceled) {
    // Looked up again, because a pressed button has shrunk away from a finger at its edge.
    const Ref<Node> over = HitTest(position);
    if (over && PressTarget(*over) == pressed) Send(pressed, &PointerListener::OnPointerTap, finger.event);
  }
  // The mouse goes on hovering without a button and keeps its record. Other fingers are gone: an
  // empty `over` sends the remaining exits before the record is erased.
  if (id == kMouse) return;
  finger.event.over = nullptr;
  Hover(finger);
  fingers_.erase(id);
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
  for (const Ref<Node>& node : NodeAndAncestors(HitTest(position))) {
    for (const Ref<PointerListener>& listener : ListenersOf(node)) {
      // The first listener that uses the turn ends the search, even for others on the same node.
      if (listener->OnWheel(notches)) return;
    }
  }
}

}  // namespace ZUVI
