// The rectangle of a user-interface node, and how it follows its parent and its content.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/math.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace ZUVI {

class Layout;

/// As a width: no limit.
inline constexpr float kAnyWidth = 1e6f;

enum class Sizing { Fixed, Auto, Fill };

/// A width or a height.
struct Extent {
  constexpr Extent(float pixels) : length(pixels) {}
  constexpr Extent(Sizing how) : sizing(how) {}

  Sizing sizing = Sizing::Fixed;
  float length = 0;
};

/// Points of a rectangle run from (0, 0), bottom left, to (1, 1).
struct Placement {
  Extent width = Sizing::Fill;
  Extent height = Sizing::Fill;
  /// This point of the rectangle sits on the same point of the parent's.
  Vec2 anchor{0.5f};
  /// The node's origin; the centre when absent. When given, it is the point that sits on the anchor.
  std::optional<Vec2> pivot{};
  Vec2 offset{0};
  Insets margin{};
  /// Limits of an automatic size; 0 for none.
  Vec2 minSize{0};
  Vec2 maxSize{0};
  float grow = 1;
  /// Left alone by the parent's layout.
  bool floating = false;
};

/// A component whose content gives an automatic rectangle its size.
class Measurable {
 public:
  virtual Vec2 ContentSize(float widthLimit) const = 0;

 protected:
  ~Measurable() = default;
};

/// The node's position stays the truth: the rectangle lies around it, and the anchor only moves it by as much as the
/// parent's rectangle changes. A node without a rectangle passes its parent's size on, centred on itself.
class UiRect final : public Component {
 public:
  explicit UiRect(const Placement& placement = {});

  Vec2 Size() const { return size_; }
  /// Each makes the size a fixed one.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  /// `axis` is 0 for the width and 1 for the height.
  Sizing SizingOf(int axis) const { return sizing_[axis]; }

  /// Moves the node along with its anchor.
  void SetAnchor(Vec2 anchor);
  /// How far the anchored point is from the parent's anchor: markup's `pos`.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 offset);

  /// In the node's own space.
  Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
  /// The upright rectangle around it on the screen.
  Rect ScreenRect() const;

  /// Whether it takes the touches that land on it, which then reach nothing behind.
  bool StopsTouches() const { return stops_touches_; }
  void SetStopsTouches(bool stops) { stops_touches_ = stops; }

  // For layouts and for what is measured.

  bool IsFloating() const { return floating_; }
  void SetFloating(bool floating);
  float Grow() const { return grow_; }
  /// The size it asks for when it may be `widthLimit` wide. A filling side asks for what its content needs.
  Vec2 WantedSize(float widthLimit) const;
  /// Gives it a size, and a place for its bottom left corner in the parent's space.
  void Occupy(Vec2 corner, Vec2 size);
  /// Has the content measured again before the next frame, if the size depends on it.
  void ContentChanged();
  /// Has it measured and its children arranged again before the next frame.
  void MarkDirty();

 private:
  friend class LayoutPass;
  friend void LayoutNow(Node& node);

  void OnCreated() override;
  void OnEnabled() override;

  /// The parent's rectangle, in the parent's space.
  Rect Frame() const;
  /// The parent's rectangle when its layout places this one, else null.
  UiRect* Manager() const;
  bool DependsOnContent() const { return sizing_[0] != Sizing::Fixed || sizing_[1] != Sizing::Fixed; }
  void SetLength(int axis, float length);
  void Start();
  void MoveBy(Vec2 shift);
  void Resize(Vec2 size);
  void FollowFrame();
  void FitContent();
  void JoinParent();
  void Settle();
  void NoticeTreeChanges();

  Vec2 size_{0};
  std::array<Sizing, 2> sizing_;
  Vec2 pivot_;
  Vec2 anchor_;
  /// The point that stays put when the size changes.
  Vec2 held_;
  /// By how much a filling side is shorter than the parent's.
  Vec2 inset_;
  Vec2 min_size_;
  Vec2 max_size_;
  float grow_;
  /// The offset from the anchor, until the node has been moved there.
  std::optional<Vec2> first_shift_;
  /// The parent's rectangle that the node's position goes with.
  Rect frame_{Vec2(0), Vec2(0)};
  /// Where this put the node, to tell when someone else has moved it.
  Vec2 placed_{0};
  const Node* seen_parent_ = nullptr;
  unsigned seen_children_ = 0;
  bool floating_;
  bool stops_touches_ = false;
  bool dirty_ = true;
  bool watched_ = false;

  friend UiRect& AddRect(Node& node, const Placement& placement);
};

/// Gives `node` a rectangle and moves it to its place.
UiRect& AddRect(Node& node, const Placement& placement = {});
/// A new last child of `parent` with a rectangle.
Node& AddBox(Node& parent, std::string name, const Placement& placement = {});

/// Settles sizes and places under `node`, and in the layouts it is part of, now instead of before the next frame.
void LayoutNow(Node& node);
/// The same for whatever has changed anywhere.
void LayoutNow();

}  // namespace ZUVI
