/*
 * Rotates a list through two nodes, the window at rest and a copy of it that slides in. SetUp
 * waits for the root, measures the rest position and the slide's length, then runs the caller's
 * continuation; RestartFromFirst starts Rotate, whose ticks call Chanage. When a slide ends, the
 * copy becomes the window, so one node remains between slides.
 */
#include "lobby/social/boards/sliding_strip.h"

#include <glm/geometric.hpp>

#include "engine/tween/tween.h"
#include "framework/scene_panels.h"

namespace ZUVI {
namespace {

constexpr char kSlide[] = "strip_slide";

}  // namespace

// A call made while the wait is still running replaces that wait, and the earlier continuation
// does not run.
void SlidingStrip::SetUpThen(std::function<void()> then) {
  if (_mainButton) {
    if (then) then();
    return;
  }
  Stop("setup");
  Start(SetUp(std::move(then)), "setup");
}

Task SlidingStrip::SetUp(std::function<void()> then) {
  CurentIndex = 0;
  // The bars are built after the controllers, and again after a language change.
  Ref<Node> root;
  co_await Until([this, &root] {
    const Ref<Node> panel = FindScenePanel(panel_);
    root = panel ? panel->Find(rootPath_) : nullptr;
    return static_cast<bool>(root);
  });
  _mainButton = root;
  Ref<Node> marker;
  Locate(*root, objectCenter, marker);
  if (objectCenter) rest_ = objectCenter->WorldPosition();
  if (marker) {
    // The marker's distance from rest along the slide's axis: direction (-1, 0, 0) with the marker
    // 300 to the right gives 300, so the copy starts at rest + 300 and reaches rest as the window
    // reaches rest - 300.
    offset_ = glm::dot(marker->WorldPosition() - rest_, glm::abs(direction_));
    marker->Destroy();
  }
  if (const Ref<Node> panel = FindScenePanel(panel_)) ServerConfig(*panel);
  if (objectClone) objectClone->SetActive(false);
  if (then) then();
}

void SlidingStrip::RestartFromFirst() {
  if (!objectCenter) return;
  // The strip stays hidden until it has something to show.
  if (Node* window = objectCenter->parent()) window->SetActive(true);
  CurentIndex = 0;
  Fill(*objectCenter, 0);
  Stop("rotate");
  Start(Rotate(), "rotate");
}

Task SlidingStrip::Rotate() {
  while (_mainButton) {
    co_await Seconds(TIME_DELAY);
    Chanage();
  }
}

void SlidingStrip::Chanage() {
  if (Count() == 0 || !objectCenter) return;
  if (!Shows(CurentIndex)) {
    CurentIndex = 0;
    return;
  }
  // The current entry is filled again first, which brings in a picture that arrived since; with
  // three entries the index then goes 0, 1, 2, 0.
  Fill(*objectCenter, CurentIndex);
  CurentIndex = CurentIndex + 1 < Count() ? CurentIndex + 1 : 0;
  if (!Shows(CurentIndex)) return;
  if (objectClone) {
    // A slide still under way is finished at once, so that objectClone is free for the new copy.
    KillTweens({this, kSlide});
    CompleteMove();
  }
  Node& copy = objectCenter->Clone(*objectCenter->parent());
  copy.SetName(objectCenter->name() + "_next");  // takes the window's name when the slide ends
  copy.MoveToBack();
  copy.SetActive(true);
  objectClone = copy;
  Place(0);
  Fill(copy, CurentIndex);
  TweenValue(this, 0, offset_, kSlideSeconds, [this](double value) { Place(static_cast<float>(value)); })
      .Eased(Ease::OutExpo)
      .Id(kSlide)
      .OnComplete([this] { CompleteMove(); });
}

void SlidingStrip::Place(float value) {
  if (!objectCenter) return;
  const Vec3 at = rest_ + direction_ * value;
  objectCenter->SetWorldPosition(at);
  if (objectClone) objectClone->SetWorldPosition(at - direction_ * offset_);
}

void SlidingStrip::CompleteMove() {
  if (!objectClone) return;
  std::string name = objectClone->name();
  if (objectCenter) {
    name = objectCenter->name();
    objectCenter->Destroy();
  }
  objectClone->SetName(name);
  objectCenter = objectClone;
  objectClone = {};
  objectCenter->SetWorldPosition(rest_);
}

void SlidingStrip::ResetAll() {
  StopAllTasks();
  KillTweens({this, kSlide});
  if (objectClone) objectClone->Destroy();
  _mainButton = objectCenter = objectClone = {};
  CurentIndex = 0;
  offset_ = 0;
}

}  // namespace ZUVI
