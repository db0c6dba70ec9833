/*
 * Measures and places a node's children in rows, columns and grids. ContentSize answers how much
 * room the children want, padding included; Arrange takes the rectangle really given, strips the
 * padding and hands out places through Occupy. Both gather the children with Items and share one
 * sizing step, Sizes for lines and ShapeFor for grids. In lines, axis_ is 0 for x or 1 for y and
 * indexes the vectors, so one piece of code serves both directions.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"

namespace ZUVI {
namespace {

/// Texts wrap and shrink, and a layout passes a lack of width on to its own children. Pictures keep their size.
bool GivesWay(const UiRect& item, int axis) {
  return item.SizingOf(axis) == Sizing::Auto && (item.node().Peek<Text>() || (axis == 0 && item.node().Peek<Layout>()));
}

// Rounds up: 7 items by 3 make 3 lines.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void Layout::SetPadding(const Insets& padding) {
  padding_ = padding;
  Changed();
}

void Layout::SetGap(Vec2 gap) {
  gap_ = gap;
  Changed();
}

void Layout::SetAlign(Vec2 align) {
  align_ = align;
  Changed();
}

void Layout::Changed() const {
  if (UiRect* rect = node().Peek<UiRect>()) rect->MarkDirty();
}

std::vector<UiRect*> Layout::Items() const {
  std::vector<UiRect*> items;
  for (const auto& child : node().children()) {
    UiRect* const rect = child->active() ? child->Peek<UiRect>() : nullptr;
    // A doomed child gives up its place at once, but when the node itself is doomed its children
    // keep theirs instead of collapsing.
    if (rect && !rect->IsFloating() && (!child->IsDoomed() || node().IsDoomed())) items.push_back(rect);
  }
  return items;
}

Rect Layout::Inner(const Rect& outer) const {
  const Vec2 min = outer.min + Vec2(padding_.left, padding_.bottom);
  // Padding wider than the rectangle leaves an empty one, never a negative size.
  return {min, glm::max(min, outer.max - Vec2(padding_.right, padding_.top))};
}

float LineLayout::Length(const std::vector<Vec2>& sizes) const {
  // Starting one gap short cancels the gap added after the last child: 10 and 20 with a gap of 5
  // give -5 + 15 + 25 = 35.
  float length = sizes.empty() ? 0 : -Gap()[axis_];
  for (const Vec2& size : sizes) length += size[axis_] + Gap()[axis_];
  return length;
}

// The first pass collects wanted sizes and the second hands out what is left or takes back what is
// lacking. With fill false, for measuring, children that fill count with their wanted size and may
// shrink.
std::vector<Vec2> LineLayout::Sizes(const std::vector<UiRect*>& items, Vec2 room, bool fill) const {
  const auto fills = [&](const UiRect& item, int axis) { return fill && item.SizingOf(axis) == Sizing::Fill; };
  const auto yields = [&](const UiRect& item) {
    return GivesWay(item, axis_) || (!fill && item.SizingOf(axis_) == Sizing::Fill);
  };

  std::vector<Vec2> sizes;
  float weights = 0;
  float yielding = 0;
  for (const UiRect* item : items) {
    Vec2& size = sizes.emplace_back(item->WantedSize(axis_ == 0 ? kAnyWidth : room.x));
    if (fills(*item, axis_)) {
      size[axis_] = 0;
      weights += item->Grow();
    } else if (yields(*item)) {
      yielding += size[axis_];
    }
  }

  const float spare = room[axis_] - Length(sizes);
  const int across = 1 - axis_;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const UiRect& item = *items[i];
    Vec2& size = sizes[i];
    const float wanted = size[axis_];
    if (fills(item, axis_)) {
      // With 60 to spare, children that grow by 1 and 3 get 15 and 45.
      size[axis_] = weights > 0 ? std::max(spare, 0.0f) * item.Grow() / weights : 0;
    } else if (spare < -0.01f && yielding > 0 && yields(item)) {
      // Those that yield shrink in proportion: 80 and 40 in a room of 90 lack 30 of 120, so both
      // keep three quarters, 60 and 30. The small tolerance ignores rounding errors.
      size[axis_] *= std::max(1 + spare / yielding, 0.0f);
    }
    // A new width can wrap a text differently, so the height is asked for again. The limits across
    // the line must come after this, since it overwrites size.y.
    if (axis_ == 0 && size.x != wanted) size.y = item.WantedSize(size.x).y;
    if (fills(item, across)) size[across] = room[across];
    if (GivesWay(item, across)) size[across] = std::min(size[across], room[across]);
  }
  return sizes;
}

Vec2 LineLayout::ContentSize(float widthLimit) const {
  const std::vector<Vec2> sizes = Sizes(Items(), {std::max(widthLimit - PaddingSize().x, 0.0f), kAnyWidth}, false);
  Vec2 content(0);
  for (const Vec2& size : sizes) content = glm::max(content, size);
  content[axis_] = Length(sizes);
  return content + PaddingSize();
}

void LineLayout::Arrange(const Rect& outer) const {
  std::vector<UiRect*> items = Items();
  // Places are handed out along the axis, and y points up.
  if (reverse_ != (axis_ == 1)) std::ranges::reverse(items);
  const Rect inner = Inner(outer);
  const std::vector<Vec2> sizes = Sizes(items, inner.size(), true);

  // Room left over is split by the alignment: 40 to spare at 0.5 starts 20 in. A lack makes this
  // negative, and the line then sticks out on both sides.
  float along = inner.min[axis_] + (inner.size()[axis_] - Length(sizes)) * Align()[axis_];
  for (std::size_t i = 0; i < items.size(); ++i) {
    Vec2 corner = inner.min + (inner.size() - sizes[i]) * Align();
    corner[axis_] = along;
    items[i]->Occupy(corner, sizes[i]);
    along += sizes[i][axis_] + Gap()[axis_];
  }
}

GridLayout::Shape GridLayout::ShapeFor(const std::vector<UiRect*>& items, float width) const {
  Shape shape{.cell = cell_, .columns = columns_, .rows = rows_, .size = Vec2(0)};
  const int count = static_cast<int>(items.size());
  // Without items the code below would divide by zero rows or clamp to an upturned range.
  if (count == 0) return shape;
  if (cell_ == Vec2(0)) {
    for (const UiRect* item : items) shape.cell = glm::max(shape.cell, item->WantedSize(width));
  }
  const Vec2 step = shape.cell + Gap();
  if (rows_ > 0) {
    shape.rows = std::min(rows_, count);
    shape.columns = DivideUp(count, shape.rows);
  } else {
    // The last column needs no gap, so one is added to the width: 100 wide with cells of 30 and
    // gaps of 5 gives 105 / 35 = 3. The 0.01 saves a column that just fits from rounding, and the
    // floor of 1 prevents a division by zero.
    if (columns_ <= 0) shape.columns = static_cast<int>((width + Gap().x + 0.01f) / std::max(step.x, 1.0f));
    shape.columns = std::clamp(shape.columns, 1, count);
    shape.rows = DivideUp(count, shape.columns);
  }
  shape.size = step * Vec2(shape.columns, shape.rows) - Gap();
  return shape;
}

Vec2 GridLayout::ContentSize(float widthLimit) const {
  return ShapeFor(Items(), widthLimit - PaddingSize().x).size + PaddingSize();
}

void GridLayout::Arrange(const Rect& outer) const {
  const std::vector<UiRect*> items = Items();
  const Rect inner = Inner(outer);
  const Shape shape = ShapeFor(items, inner.width());
  const Vec2 origin = inner.min + (inner.size() - shape.size) * Align();

  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    // With three rows, item 4 goes to column 1, row 1; with three columns it lands in the same
    // cell, but item 1 is below item 0 in the first case and beside it in the second.
    const int column = rows_ > 0 ? i / shape.rows : i % shape.columns;
    const int row = rows_ > 0 ? i % shape.rows : i / shape.columns;
    UiRect& item = *items[i];
    Vec2 size = item.WantedSize(shape.cell.x);
    for (const int axis : {0, 1}) {
      const bool stretches =
          item.SizingOf(axis) == Sizing::Fill || (item.SizingOf(axis) == Sizing::Auto && cell_ != Vec2(0));
      // A cell sized after the largest child leaves automatic children at their own size; a fixed
      // cell stretches them.
      if (stretches) size[axis] = shape.cell[axis];
    }
    // Rows are counted from the top while y points up, hence the flip.
    const Vec2 cell = origin + (shape.cell + Gap()) * Vec2(column, shape.rows - 1 - row);
    item.Occupy(cell + (shape.cell - size) * 0.5f, size);
  }
}

}  // namespace ZUVI
