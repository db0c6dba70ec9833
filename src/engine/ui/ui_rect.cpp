/*
 * Keeps interface rectangles in step with their parents, content and layouts. A change marks a
 * rectangle dirty and wakes LayoutPass, which settles it late in the frame, starting from its
 * highest dirty manager and working down. Resize hands a new size on at once to the children that
 * place themselves by anchor, while those under an active layout wait for its Arrange.
 * seen_parent_, frame_ and placed_ record what the last placement was based on, so a new parent or
 * a move made by other code can be told apart.
 */
#include "engine/ui/ui_rect.h"

#include <vector>

#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout.h"

namespace ZUVI {
namespace {

/// Calls `visit` for the nearest rectangles below `node`.
template <class Visit>
void ForEachChildRect(const Node& node, const Visit& visit) {
  for (const auto& child : node.children()) {
    if (UiRect* rect = child->Peek<UiRect>()) {
      visit(*rect);
    } else {
      // Only nodes without a rectangle are looked through; one that has a rectangle answers for
      // those below it.
      ForEachChildRect(*child, visit);
    }
  }
}

const Layout* ActiveLayout(const Node& node) {
  const Layout* layout = node.Peek<Layout>();
  return layout && layout->enabled() ? layout : nullptr;
}

}  // namespace

/// Settles the live rectangles that have changed, late in each frame.
class LayoutPass : public Object {
 public:
  LayoutPass() {
    World::Current().On(Phase::LateUpdate).Connect(this, [this] { Run(); });
    World::Current().On(Phase::EndOfFrame).Connect(this, [this] { SettleDirty(); });
  }

  void Watch(UiRect& rect) {
    if (!std::exchange(rect.watched_, true)) watched_.emplace_back(rect);
    Wake();
  }

  void Wake() { awake_ = true; }

  void Run() {
    // The flag is cleared along with the entry, so that Watch can add the rectangle again when it
    // is next enabled.
    std::erase_if(watched_, [](const Ref<UiRect>& rect) { return !rect || !(rect->watched_ = rect->IsLive()); });
    for (const Ref<UiRect>& rect : watched_) rect->NoticeTreeChanges();
    SettleDirty();
  }

 private:
  void SettleDirty() {
    if (!awake_) return;
    for (const Ref<UiRect>& rect : watched_) {
      // The end-of-frame call does not prune the list first, so an entry may be gone or no longer
      // live here.
      if (!rect || !rect->dirty_ || !rect->IsLive()) continue;
      // A managed rectangle gets its size from above, so a dirty manager has to settle first. Its
      // Settle reaches the dirty children too, which are then skipped at their own turn.
      UiRect* top = rect.get();
      while (top->Manager() && top->Manager()->dirty_) top = top->Manager();
      top->Settle();
    }
    awake_ = false;
  }

  std::vector<Ref<UiRect>> watched_;
  bool awake_ = false;
};

UiRect::UiRect(const Placement& placement)
    : size_(placement.width.length, placement.height.length),
      sizing_{placement.width.sizing, placement.height.sizing},
      pivot_(placement.pivot.value_or(Vec2(0.5f))),
      anchor_(placement.anchor),
      held_(placement.pivot.value_or(placement.anchor)),
      min_size_(placement.minSize),
      max_size_(placement.maxSize),
      grow_(placement.grow),
      floating_(placement.floating) {
  const Vec2 before(placement.margin.left, placement.margin.bottom);
  const Vec2 after(placement.margin.right, placement.margin.top);
  inset_ = before + after;
  for (const int axis : {0, 1}) {
    // A filling side is placed by its pivot alone. With pivot 0.5, margins of 10 left and 30 right
    // and a parent 200 wide, the inset is 40 and the shift 10 * 0.5 - 30 * 0.5 = -10: 160 wide,
    // from -90 to 70.
    if (sizing_[axis] == Sizing::Fill) anchor_[axis] = held_[axis] = pivot_[axis];
  }
  first_shift_ = placement.offset + before * (1.0f - anchor_) - after * anchor_ + (pivot_ - held_) * size_;
}

void UiRect::Start() {
  // The shift is used up by the first call, so the several callers cannot apply it twice.
  if (!first_shift_) return;
  node().SetPosition(Vec2(node().position()) + *std::exchange(first_shift_, std::nullopt));
  placed_ = node().position();
}

void UiRect::OnCreated() {
  // A layout or the parent's Settle has already placed it.
  if (seen_parent_) return;
  Start();
  // A position that code gave the node before it joined the world, as a clone has, is meant for the new parent.
  const Vec2 given = node().position();
  const bool moved = given != placed_;
  JoinParent();
  FitContent();
  Settle();
  if (moved) node().SetPosition(given);
}

void UiRect::OnEnabled() { Service<LayoutPass>().Watch(*this); }

void UiRect::SetSize(Vec2 size) {
  sizing_ = {Sizing::Fixed, Sizing::Fixed};
  Resize(size);
  if (UiRect* manager = Manager()) manager->MarkDirty();
}

void UiRect::SetWidth(float width) { SetLength(0, width); }
void UiRect::SetHeight(float height) { SetLength(1, height); }

void UiRect::SetLength(int axis, float length) {
  if (sizing_[axis] == Sizing::Fixed && size_[axis] == length) return;
  sizing_[axis] = Sizing::Fixed;
  Vec2 size = size_;
  size[axis] = length;
  Resize(size);
  // The other side may still be automatic, and a height can depend on the width just set.
  MarkDirty();
  if (UiRect* manager = Manager()) manager->MarkDirty();
}

void UiRect::SetFloating(bool floating) {
  // Manager() is null while floating, so one of the two calls finds the layout that is left or
  // joined.
  if (UiRect* manager = Manager()) manager->MarkDirty();
  floating_ = floating;
  if (UiRect* manager = Manager()) manager->MarkDirty();
}

void UiRect::SetAnchor(Vec2 anchor) {
  MoveBy((anchor - anchor_) * frame_.size());
  anchor_ = anchor;
}

Vec2 UiRect::AnchoredPosition() const {
  // The held point less the anchor point. In a centred parent 200 wide with anchor 0, a left edge
  // held at -90 gives -90 - (-100) = 10.
  const Rect frame = Frame();
  return Vec2(node().position()) + (held_ - pivot_) * size_ - (frame.min + frame.size() * anchor_);
}

void UiRect::SetAnchoredPosition(Vec2 offset) {
  // A new parent is joined first; joining it later could shift the node off the position set here.
  if (node().IsInWorld()) NoticeTreeChanges();
  node().SetPosition(Vec2(node().position()) + offset - AnchoredPosition());
}

Rect UiRect::ScreenRect() const {
  const Rect local = LocalRect();
  const Vec2 first = LocalToScreen(node(), local.min);
  Rect bounds{first, first};
  // Under rotation any corner can be the outermost, so all four are taken.
  for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = LocalToScreen(node(), corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

Vec2 UiRect::WantedSize(float widthLimit) const {
  if (!DependsOnContent()) return size_;
  float width = max_size_.x > 0 ? std::min(widthLimit, max_size_.x) : widthLimit;
  width = sizing_[0] == Sizing::Fixed ? size_.x : std::max(width, min_size_.x);

  const Measurable* content = node().Peek<Layout>();
  if (!content) content = node().Peek<Measurable>();
  Vec2 wanted = glm::max(content ? content->ContentSize(width) : Vec2(0), min_size_);
  for (const int axis : {0, 1}) {
    // The maximum is applied after the minimum and wins over it: content 30, minimum 50 and
    // maximum 40 give 40. A fixed side ignores both.
    if (max_size_[axis] > 0) wanted[axis] = std::min(wanted[axis], max_size_[axis]);
    if (sizing_[axis] == Sizing::Fixed) wanted[axis] = size_[axis];
  }
  return wanted;
}

void UiRect::Occupy(Vec2 corner, Vec2 size) {
  Start();
  // Parent and frame are recorded so that the next pass does not take the node for a new one and
  // move it to its anchor.
  seen_parent_ = node().parent();
  frame_ = Frame();
  Resize(size);
  placed_ = corner + size * pivot_;
  node().SetPosition(placed_);
}

void UiRect::ContentChanged() {
  if (DependsOnContent()) MarkDirty();
}

void UiRect::MarkDirty() {
  // The climb ends at the first rectangle of fixed size, which is marked itself but cannot change
  // its manager's arrangement. An inactive one stays dirty until OnEnabled wakes the pass.
  for (UiRect* rect = this; rect; rect = rect->DependsOnContent() ? rect->Manager() : nullptr) rect->dirty_ = true;
  if (node().IsActive()) Service<LayoutPass>().Wake();
}

Rect UiRect::Frame() const {
  for (const Node* above = node().parent(); above; above = above->parent()) {
    if (const UiRect* rect = above->Peek<UiRect>()) {
      return above == node().parent() ? rect->LocalRect() : Rect::Centred(Vec2(0), rect->size_);
    }
  }
  const Canvas* canvas = node().Peek<Canvas>();
  if (canvas && canvas->space() == Canvas::Space::Screen) return Rect::Screen();
  return Rect::Centred(Vec2(0), Rect::Screen().size());
}

UiRect* UiRect::Manager() const {
  const Node* parent = node().parent();
  return parent && !floating_ && node().active() && ActiveLayout(*parent) ? parent->Peek<UiRect>() : nullptr;
}

void UiRect::MoveBy(Vec2 shift) {
  if (shift == Vec2(0)) return;
  // placed_ follows only if it still matched, so a move by other code stays noticeable.
  const bool untouched = Vec2(node().position()) == placed_;
  node().SetPosition(Vec2(node().position()) + shift);
  if (untouched) placed_ = node().position();
}

void UiRect::Resize(Vec2 size) {
  size = glm::max(size, 0.0f);
  if (size == size_) return;
  // Needs the old size_, so it comes before the assignment. With pivot 0.5 and held point 0,
  // growing from 100 to 140 moves the node by 20 and the left edge stays.
  MoveBy((pivot_ - held_) * (size - size_));
  size_ = size;
  dirty_ = true;
  if (node().IsActive()) Service<LayoutPass>().Wake();
  ForEachChildRect(node(), [](UiRect& child) {
    // A child that has not joined this parent yet is left to JoinParent, which compares against
    // its own old frame.
    if (child.seen_parent_ == child.node().parent() && !child.Manager()) child.FollowFrame();
  });
}

void UiRect::FollowFrame() {
  const Rect frame = Frame();
  // When a centred parent grows from 200 to 300, anchor 1 gives -50 + 100 = 50, just as far as the
  // right edge went.
  MoveBy(frame.min - frame_.min + (frame.size() - frame_.size()) * anchor_);
  frame_ = frame;
  Vec2 size = size_;
  for (const int axis : {0, 1}) {
    if (sizing_[axis] == Sizing::Fill) size[axis] = frame.size()[axis] - inset_[axis];
  }
  Resize(size);
}

void UiRect::FitContent() {
  if (sizing_[0] != Sizing::Auto && sizing_[1] != Sizing::Auto) return;
  // An automatic height is measured at the current width, unless the width is automatic too.
  const Vec2 wanted = WantedSize(sizing_[0] == Sizing::Auto ? kAnyWidth : size_.x);
  Resize({sizing_[0] == Sizing::Auto ? wanted.x : size_.x, sizing_[1] == Sizing::Auto ? wanted.y : size_.y});
}

void UiRect::JoinParent() {
  Start();
  // Only a new node goes to its anchor. One that changes parents, or that code has moved, keeps its position.
  if (std::exchange(seen_parent_, node().parent()) || Vec2(node().position()) != placed_) frame_ = Frame();
  // With frame_ just refreshed the shift is zero and only filling sides change. A new node's
  // frame_ is still empty, so the shift is the whole way to the anchor.
  FollowFrame();
}

void UiRect::Settle() {
  // The size must be final before the layout divides it among the children. dirty_ is cleared only
  // afterwards, since Resize sets it.
  if (!Manager()) FitContent();
  if (const Layout* layout = ActiveLayout(node())) layout->Arrange(LocalRect());
  seen_children_ = node().children_version();
  dirty_ = false;
  ForEachChildRect(node(), [](UiRect& child) {
    if (child.seen_parent_ != child.node().parent()) child.JoinParent();
    if (child.dirty_) child.Settle();
  });
}

void UiRect::NoticeTreeChanges() {
  if (seen_parent_ != node().parent()) JoinParent();
  if (std::exchange(seen_children_, node().children_version()) != node().children_version() && ActiveLayout(node())) {
    MarkDirty();
  }
}

UiRect& AddRect(Node& node, const Placement& placement) {
  UiRect& rect = node.Add<UiRect>(placement);
  rect.Start();
  if (UiRect* manager = rect.Manager()) manager->MarkDirty();
  return rect;
}

Node& AddBox(Node& parent, std::string name, const Placement& placement) {
  Node& box = parent.AddChild(std::move(name));
  AddRect(box, placement);
  return box;
}

void LayoutNow(Node& node) {
  Node* top = &node;
  while (top->parent() && ActiveLayout(*top->parent())) top = top->parent();
  const std::vector<Ref<UiRect>> rects = top->GetAllBelow<UiRect>();
  // All changes in the tree are noticed before anything settles, because noticing can mark
  // rectangles further up.
  for (const Ref<UiRect>& rect : rects) rect->NoticeTreeChanges();
  for (const Ref<UiRect>& rect : rects) {
    if (rect->dirty_) rect->Settle();
  }
}

void LayoutNow() { Service<LayoutPass>().Run(); }

}  // namespace ZUVI
