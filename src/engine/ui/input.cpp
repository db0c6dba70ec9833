/*
 * Queues what is fed in as closures and runs them in order in the input phase, turning them into
 * touches, pressed keys and calls on the pointer router and the focused field. A closure that
 * returns false goes back to the front and holds up those behind it until the next frame. This
 * spreads a press and its release over two frames, so code that polls the touches sees both.
 */
#include "engine/ui/input.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"

namespace ZUVI {

Input::Input() : router_(std::make_unique<PointerRouter>()) {
  World::Current().On(Phase::Input).Connect(this, &Input::BeginFrame);
  World::Current().focus_changed.Connect(this, [this](bool focused) {
    if (!focused) CancelTouches();
  });
}

// Defined here because PointerRouter is incomplete in the header and unique_ptr needs the whole
// type to delete it.
Input::~Input() = default;

void Input::PointerDown(Vec2 position, int id) {
  queue_.push_back([=, this] { return Press(id, position); });
}

void Input::PointerMove(Vec2 position, int id) {
  queue_.push_back([=, this] { return Move(id, position); });
}

void Input::PointerUp(Vec2 position, int id) {
  queue_.push_back([=, this] { return Release(id, position, TouchPhase::Ended); });
}

void Input::CancelTouches() {
  queue_.push_back([this] {
    // Stops at the first touch that began in this frame and tries again in the next, when
    // BeginFrame has erased those already cancelled.
    return std::ranges::all_of(
        touches_, [this](const Touch& touch) { return Release(touch.id, touch.position, TouchPhase::Canceled); });
  });
}

void Input::Wheel(Vec2 notches) {
  queue_.push_back([=, this] {
    router_->Wheel(pointer_, notches);
    return true;
  });
}

void Input::PressKey(Key key) {
  queue_.push_back([=, this] {
    // The same key twice in a frame waits, so that neither press is lost to polling. Keys that the
    // field uses never enter keys_, so three backspaces fed together reach it in one frame.
    if (KeyDown(key)) return false;
    if (focused_ && focused_->PressKey(key)) return true;
    keys_.push_back(key);
    onKey.Emit(key);
    return true;
  });
}

void Input::TypeText(std::string text) {
  queue_.push_back([this, text = std::move(text)] {
    if (focused_) focused_->Insert(text);
    return true;
  });
}

void Input::Compose(std::string text) {
  queue_.push_back([this, text = std::move(text)] {
    if (focused_) focused_->Compose(text);
    return true;
  });
}

void Input::BeginFrame() {
  keys_.clear();
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  while (!queue_.empty()) {
    // Taken out before it runs, so that events fed by its listeners queue up behind it even when
    // it has to go back to the front.
    Event event = std::move(queue_.front());
    queue_.pop_front();
    if (!event()) return queue_.push_front(std::move(event));
  }
}

Touch* Input::FindTouch(int id) {
  const auto found = std::ranges::find(touches_, id, &Touch::id);
  return found == touches_.end() ? nullptr : &*found;
}

bool Input::Press(int id, Vec2 position) {
  if (const Touch* earlier = FindTouch(id)) {
    // Its release was lost, or happened in this very frame.
    Release(id, earlier->position, TouchPhase::Canceled);
    // The cancelled touch stays listed until the next BeginFrame erases it, and then the press
    // finds its id free. If the earlier touch began in this frame, Release refuses as well and the
    // press waits one frame more.
    return false;
  }
  pointer_ = position;
  const Ref<Node> hit = HitTest(position);
  touches_.push_back({.id = id, .position = position, .beganOverUi = static_cast<bool>(hit)});
  // Editing ends before the router learns of the press, so the field's end-edit listeners have run
  // by then. A press inside the field's own node keeps the focus.
  if (focused_ && !(hit && hit->IsInside(focused_->node()))) focused_->EndEditing();
  router_->Press(id, position, hit);
  return true;
}

bool Input::Move(int id, Vec2 position) {
  if (Touch* touch = FindTouch(id); touch && position != touch->position) {
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    // Moves within a frame add up: from 0 to 3 and then to 5 gives a delta of 5.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
  }
  pointer_ = position;
  router_->Move(id, position);
  return true;
}

bool Input::Release(int id, Vec2 position, TouchPhase phase) {
  Touch* const touch = FindTouch(id);
  if (!touch || touch->IsOver()) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->delta += position - touch->position;
  touch->position = pointer_ = position;
  touch->phase = phase;
  router_->Release(id, position, phase == TouchPhase::Canceled);
  return true;
}

bool Input::PointerPressed() const {
  return std::ranges::any_of(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

bool Input::KeyDown(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }
bool Input::IsOverUi(Vec2 point) const { return static_cast<bool>(HitTest(point)); }
Ref<Node> Input::Selected() const { return router_->Selected(); }
Ref<InputField> Input::Focused() const { return focused_; }

}  // namespace ZUVI
