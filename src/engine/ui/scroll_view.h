// A clipped view on a larger content, moved by drags and the wheel.
#pragma once

#include <optional>
#include <string>

#include "base/color.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI {

/// The content's origin is its top left corner, and is at (0, 0) when nothing is scrolled. Code may move it freely.
class ScrollView final : public PointerListener {
 public:
  struct Options {
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Whether a drag may pull the content past its ends.
    bool elastic = true;
    /// Whether it comes to rest only at whole viewports.
    bool paging = false;
    /// Whether a content smaller than the view stands in its middle rather than at its top left corner.
    bool centre = false;
    /// Of the thin bar that shows where the view is. Clear for none.
    Color barColor{1, 1, 1, 0.35f};
    std::string viewportName = "Viewport";
    std::string contentName = "Content";
  };

  /// Makes `node` a scroll view with an empty content of that size.
  static ScrollView& AddTo(Node& node, const Options& options, Extent contentWidth, Extent contentHeight);

  explicit ScrollView(Options options) : options_(std::move(options)) {}

  /// Carries the normalised position, whenever the content has moved.
  Signal<Vec2> onValueChanged;
  Signal<int> onPageChanged;
  Signal<PointerEvent> onBeginDrag;
  Signal<PointerEvent> onDrag;
  Signal<PointerEvent> onEndDrag;

  Node& Content() const { return *content_; }
  Node& Viewport() const { return *content_->parent(); }

  /// x is 0 at the left end and 1 at the right; y is 0 at the bottom and 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void ScrollToTop() { SetNormalizedPosition({NormalizedPosition().x, 1}); }
  void ScrollToBottom() { SetNormalizedPosition({NormalizedPosition().x, 0}); }
  /// Scrolls no further than it takes to show a node of the content.
  void Reveal(const Node& item);
  void StopMovement();

  int Page() const { return page_; }
  int PageCount() const;
  void GoToPage(int page, bool glide = true);

 private:
  void OnDisabled() override;
  void OnLateUpdate() override;
  void OnPressInside() override { velocity_ = Vec2(0); }
  bool WantsDrag(Vec2 travel) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

  bool Moves(int axis) const { return axis == 0 ? options_.horizontal : options_.vertical; }
  int MainAxis() const { return options_.vertical ? 1 : 0; }
  /// How far the view is from the content's top left corner, rightwards and downwards, not counting the centring.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  /// Follows a change of the content's or the view's size, keeping the offset.
  void Centre();
  Vec2 ViewSize() const { return viewport_rect_->Size(); }
  Vec2 Range() const { return glm::max(content_rect_->Size() - ViewSize(), 0.0f); }
  void Coast(float seconds);
  void PlaceBar();

  Options options_;
  Ref<Node> content_;
  Ref<UiRect> content_rect_;
  Ref<UiRect> viewport_rect_;
  Ref<UiRect> bar_;
  Vec2 velocity_{0};
  Vec2 drag_start_{0};
  Vec2 seen_offset_{0};
  /// Half the room that a short content leaves in the view, on each axis; zero without centring.
  Vec2 slack_{0};
  std::optional<Vec2> glide_target_;
  int page_ = 0;
  bool dragging_ = false;
};

}  // namespace ZUVI
