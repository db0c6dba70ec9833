// Rows, columns and grids: components that place their node's children.
#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace ZUVI {

/// Places the active children that have a rectangle and do not float. While it is disabled they stay where they are.
class Layout : public Component, public Measurable {
 public:
  void SetPadding(const Insets& padding);
  /// Between neighbours, across and down. May be negative.
  void SetGap(Vec2 gap);
  void SetGap(float gap) { SetGap(Vec2(gap)); }
  Vec2 Gap() const { return gap_; }
  /// Where the children gather when there is room to spare.
  void SetAlign(Vec2 align);

  virtual void Arrange(const Rect& outer) const = 0;

 protected:
  void OnEnabled() override { Changed(); }
  void Changed() const;
  std::vector<UiRect*> Items() const;
  Vec2 PaddingSize() const { return {padding_.left + padding_.right, padding_.top + padding_.bottom}; }
  Rect Inner(const Rect& outer) const;
  Vec2 Align() const { return align_; }

 private:
  Insets padding_;
  Vec2 gap_{0};
  Vec2 align_{0.5f};
};

/// Children that fill share the room left; when there is too little, those sized by their content give way.
class LineLayout final : public Layout {
 public:
  enum class Direction { Row, Column };

  explicit LineLayout(Direction direction, bool reverse = false)
      : axis_(direction == Direction::Row ? 0 : 1), reverse_(reverse) {}

  Vec2 ContentSize(float widthLimit) const override;
  void Arrange(const Rect& outer) const override;

 private:
  std::vector<Vec2> Sizes(const std::vector<UiRect*>& items, Vec2 room, bool fill) const;
  float Length(const std::vector<Vec2>& sizes) const;

  int axis_;
  bool reverse_;
};

class GridLayout final : public Layout {
 public:
  /// A `cell` of 0 is as large as the largest child. With `rows` the grid fills column by column; with neither count
  /// it has as many columns as fit.
  GridLayout(Vec2 cell, int columns, int rows) : cell_(cell), columns_(columns), rows_(rows) {}

  Vec2 ContentSize(float widthLimit) const override;
  void Arrange(const Rect& outer) const override;

 private:
  struct Shape {
    Vec2 cell;
    int columns;
    int rows;
    Vec2 size;
  };

  Shape ShapeFor(const std::vector<UiRect*>& items, float width) const;

  Vec2 cell_;
  int columns_;
  int rows_;
};

}  // namespace ZUVI
