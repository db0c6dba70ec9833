/*
 * Shows part of a larger content through a clipped viewport by moving the content node. Scrolling
 * is worked out as an offset that runs from 0 to the content's size minus the view's, and is read
 * back from the node's position rather than stored. Input handlers set the offset, a velocity or a
 * glide target; the late update then recentres, coasts or measures the drag, places the bar and
 * reports a change, in that order. Calls that jump somewhere run the layout and recentre first,
 * since the range and the slack depend on current sizes.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"

namespace ZUVI {
namespace {

constexpr Vec2 kTopLeft{0, 1};
/// Turns a move of the content into a change of the offset, and back.
constexpr Vec2 kContentToOffset{-1, 1};
constexpr float kWheelStep = 80;
/// The share of a pull past the end that the content follows.
constexpr float kStretch = 0.35f;
// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocityBlend = 20;
constexpr float kRestSpeed = 10;
constexpr float kMaxSpeed = 5000;
/// The share of a page that a drag must cover to turn it.
constexpr float kPageTurn = 0.08f;
constexpr float kBarWidth = 5;
constexpr float kShortestBar = 32;

// Closes the gap at a rate that does not depend on the frame rate: in 1/60 s a gap of 100 shrinks
// to about 79. The exponential alone would only creep closer, so the last half unit is snapped,
// which is what lets a glide end.
float Approach(float from, float to, float seconds) {
  const float next = to + (from - to) * std::exp(-kSpring * seconds);
  return std::abs(next - to) < 0.5f ? to : next;
}

}  // namespace

ScrollView& ScrollView::AddTo(Node& node, const Options& options, Extent contentWidth, Extent contentHeight) {
  Node& viewport = AddBox(node, options.viewportName, {.pivot = kTopLeft});
  SetClipping(viewport, true);
  Node& content = AddBox(viewport, options.contentName,
                         {.width = contentWidth, .height = contentHeight, .anchor = kTopLeft, .pivot = kTopLeft});
  ScrollView& view = node.Add<ScrollView>(options);
  view.content_ = content;
  view.content_rect_ = content.Need<UiRect>();
  view.viewport_rect_ = viewport.Need<UiRect>();
  // The bar is a sibling of the viewport, so it does not travel with the content. It has no size
  // until `PlaceBar` gives it one.
  if (options.barColor.a > 0 && !options.paging) {
    Node& bar = AddBox(node, "Bar", {.width = 0, .height = 0});
    Image& image = bar.Add<Image>();
    image.SetSolid(true);
    image.SetColor(options.barColor);
    view.bar_ = bar.Need<UiRect>();
  }
  return view;
}

Vec2 ScrollView::Offset() const { return Vec2(content_->position()) * kContentToOffset + slack_; }

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 now = Offset();
  // An axis that may not scroll keeps its present offset, so callers can pass both axes.
  content_->SetPosition((Vec2(Moves(0) ? offset.x : now.x, Moves(1) ? offset.y : now.y) - slack_) * kContentToOffset);
}

void ScrollView::Centre() {
  if (!options_.centre) return;
  const Vec2 slack = glm::max(ViewSize() - content_rect_->Size(), 0.0f) * 0.5f;
  if (slack == slack_) return;
  // The offset is read with the old slack and written back with the new one, so it survives a
  // resize. A content of 200 in a view of 300 gets a slack of 50 and, at offset 0, stands 50 in
  // from the edge.
  const Vec2 offset = Offset();
  slack_ = slack;
  content_->SetPosition((offset - slack_) * kContentToOffset);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range();
  const Vec2 offset = Offset();
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  LayoutNow(node());
  Centre();
  StopMovement();
  SetOffset(Range() * Vec2(position.x, 1 - position.y));
}

void ScrollView::Reveal(const Node& item) {
  LayoutNow(node());
  Centre();
  StopMovement();
  const Rect local = item.Peek<UiRect>() ? item.Need<UiRect>().LocalRect() : Rect{Vec2(0), Vec2(0)};
  const auto inContent = [&](float x, float y) {
    return Vec2(content_->ToLocal(item.ToWorld({x, y, 0}))) * -kContentToOffset;
  };
  // `far` is the least offset that shows the item's right and bottom edges, `near` the greatest
  // that still shows its left and top ones. In a view 400 high at offset 0, an item from 500 to
  // 600 down gives 200 and 500, so the view moves to 200. `near` is applied after `far`, so an
  // item larger than the view shows its top left part.
  const Vec2 far = inContent(local.max.x, local.min.y) - ViewSize();
  const Vec2 near = inContent(local.min.x, local.max.y);
  SetOffset(glm::clamp(glm::min(glm::max(Offset(), far), near), Vec2(0), Range()));
}

void ScrollView::StopMovement() {
  velocity_ = Vec2(0);
  glide_target_.reset();
}

int ScrollView::PageCount() const {
  const float view = ViewSize()[MainAxis()];
  // Taking off 0.05 ignores a sliver of a page: a view of 400 and a content of 1210 give 2.025 -
  // 0.05, hence 3 pages and not 4.
  return view > 0 ? 1 + static_cast<int>(std::ceil(Range()[MainAxis()] / view - 0.05f)) : 1;
}

void ScrollView::GoToPage(int page, bool glide) {
  LayoutNow(node());
  Centre();
  StopMovement();
  page = std::clamp(page, 0, PageCount() - 1);
  const Vec2 target = page == PageCount() - 1 ? Range() : glm::min(ViewSize() * static_cast<float>(page), Range());
  if (glide) {
    glide_target_ = target;
  } else {
    SetOffset(target);
  }
  // The page changes and is reported when a glide starts, not when it arrives.
  if (std::exchange(page_, page) != page) onPageChanged.Emit(page);
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  // Finishes a glide at once. This has to precede `StopMovement`, which drops the target.
  if (glide_target_) SetOffset(*glide_target_);
  StopMovement();
}

bool ScrollView::WantsDrag(Vec2 travel) const {
  const int axis = std::abs(travel.y) > std::abs(travel.x);
  if (Moves(axis)) return true;
  // A drag across is left to an outer view that moves that way.
  const Ref<ScrollView> outer = node().parent()->GetAbove<ScrollView>();
  return !outer || !outer->Moves(axis);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  StopMovement();
  drag_start_ = Offset();
  onBeginDrag.Emit(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> from = ScreenToLocal(Viewport(), event.pressPosition);
  const std::optional<Vec2> to = ScreenToLocal(Viewport(), event.position);
  if (!dragging_ || !from || !to) return;
  // Measured from the press and not from the last event, so steps do not add up errors. An elastic
  // view pulled to -100 stands at -35, any other at 0.
  const Vec2 pulled = drag_start_ + (*to - *from) * kContentToOffset;
  const Vec2 inside = glm::clamp(pulled, Vec2(0), Range());
  SetOffset(inside + (pulled - inside) * (options_.elastic ? kStretch : 0));
  onDrag.Emit(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(dragging_, false)) return;
  if (!options_.inertia) velocity_ = Vec2(0);
  if (const float view = ViewSize()[MainAxis()]; options_.paging && view > 0) {
    const float pages = (Offset() - drag_start_)[MainAxis()] / view;
    // A drag over 0.05 of a page gives no turn and glides back, 0.3 gives one page and 1.1 gives
    // two.
    GoToPage(page_ + static_cast<int>(std::copysign(std::ceil(std::abs(pages) - kPageTurn), pages)));
  }
  onEndDrag.Emit(event);
}

bool ScrollView::OnWheel(Vec2 notches) {
  const float forwards = notches.x - notches.y;
  if (dragging_ || forwards == 0 || Range()[MainAxis()] <= 0) return false;
  if (options_.paging) {
    if (!glide_target_) GoToPage(page_ + (forwards > 0 ? 1 : -1));
    return true;
  }
  // Starts from the glide under way, so quick notches add up: three from offset 0 aim at 240.
  Vec2 target = glide_target_.value_or(Offset());
  target[MainAxis()] += forwards * kWheelStep;
  velocity_ = Vec2(0);
  glide_target_ = glm::clamp(target, Vec2(0), Range());
  return true;
}

void ScrollView::OnLateUpdate() {
  Centre();
  const float seconds = TheClock().real_delta();
  if (!dragging_) {
    Coast(seconds);
  } else if (seconds > 0) {
    const Vec2 speed = glm::clamp((Offset() - seen_offset_) / seconds, -kMaxSpeed, kMaxSpeed);
    velocity_ = Lerp(velocity_, speed, kVelocityBlend * seconds);
  }
  PlaceBar();
  if (std::exchange(seen_offset_, Offset()) != Offset()) onValueChanged.Emit(NormalizedPosition());
}

// On each axis that moves, a glide goes before the return from past an end, and that before
// inertia.
void ScrollView::Coast(float seconds) {
  const Vec2 before = Offset();
  const Vec2 inside = glm::clamp(before, Vec2(0), Range());
  Vec2 offset = before;
  for (const int axis : {0, 1}) {
    if (!Moves(axis)) continue;
    float& speed = velocity_[axis];
    if (glide_target_) {
      offset[axis] = Approach(offset[axis], (*glide_target_)[axis], seconds);
    } else if (offset[axis] != inside[axis]) {
      speed = 0;
      offset[axis] = options_.elastic ? Approach(offset[axis], inside[axis], seconds) : inside[axis];
    } else if (speed != 0) {
      offset[axis] += speed * seconds;
      if (!options_.elastic) offset[axis] = std::clamp(offset[axis], 0.0f, Range()[axis]);
      speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::exp(-kFriction * seconds);
    }
  }
  if (offset != before) {
    SetOffset(offset);
  } else if (seconds > 0) {
    // A frame without movement means that the target is reached. When no time has passed nothing
    // moves either, so such a frame must not end the glide.
    glide_target_.reset();
  }
}

void ScrollView::PlaceBar() {
  if (!bar_) return;
  const int axis = MainAxis();
  const float range = Range()[axis];
  bar_->node().SetActive(range >= 1);
  if (range < 1) return;

  const Rect track = node().Need<UiRect>().LocalRect();
  const float room = track.size()[axis] - 4 * kBarWidth;
  Vec2 size(kBarWidth);
  // The bar's share of the room is the view's share of the content: a view of 400 on a content of
  // 1600, with a track of 400, gives 380 * 400 / 1600 = 95.
  size[axis] = std::max(room * ViewSize()[axis] / (ViewSize()[axis] + range), kShortestBar);
  Vec2 corner(track.max.x - 2 * kBarWidth, track.min.y + kBarWidth);
  // The normalised y is 1 at the top and the track's y also runs upwards, so neither axis needs a
  // flip. Clamping holds the bar on its track while the content is pulled past an end.
  corner[axis] = track.min[axis] + 2 * kBarWidth + (room - size[axis]) * Clamp01(NormalizedPosition()[axis]);
  bar_->Occupy(corner, size);
}

}  // namespace ZUVI
