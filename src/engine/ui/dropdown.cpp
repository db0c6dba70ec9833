/*
 * Shows the chosen option in the label, and on a click builds a list of rows on a canvas of its
 * own, which is destroyed when it closes. A row closes the list and then sets the value, so
 * handlers run with the list already closed. Both setters keep the index in range.
 */
#include "engine/ui/dropdown.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

/// Above every popup.
constexpr int kListOrder = 30000;
constexpr float kListPadding = 6;
constexpr float kRowGap = 2;
constexpr float kRowPadding = 14;
constexpr float kBlockerSize = 20 * kScreenWidth;
constexpr Color kPlainList = Color::Hex(0x0b1f45);

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The rows of an open list hold indices into the old options.
  Close();
  options_ = std::move(options);
  SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueSilently(index);
  // Compared after clamping: with three options and the last chosen, asking for 9 reports nothing.
  if (value_ == before) return;
  handler.Call(node());
  onValueChanged.Emit(value_);
}

void Dropdown::SetValueSilently(int index) {
  // The outer `max` comes last, so that an empty list, whose upper limit is -1, gives 0.
  value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
  Label()->SetText(options_.empty() ? std::string() : options_[value_]);
}

void Dropdown::Open() {
  if (list_ || options_.empty()) return;
  const int count = static_cast<int>(options_.size());
  // Three rows of 56 take 3 * 58 - 2 + 12 = 184. Beyond `visibleRows` the list grows no taller and
  // scrolls.
  const float height = std::min(count, look.visibleRows) * (look.rowHeight + kRowGap) - kRowGap + 2 * kListPadding;
  const Rect own = ScreenRectOf(node());
  // `own.min.y` is the room below. The list opens upwards only if it does not fit there and there
  // is more room above.
  const bool upwards = own.min.y < height && kScreenHeight - own.max.y > own.min.y;

  Node& list = AddBox(
      node(), "List",
      {.height = height, .anchor = {0.5f, upwards ? 1 : 0}, .pivot = Vec2(0.5f, upwards ? 0 : 1), .floating = true});
  list_ = list;
  list.Add<Canvas>(Canvas::Space::Screen, kListOrder);
  list.Add<PointerEvents>().onTap.Connect(this, [this] { Close(); });
  // Added before the rows, because a hit test tries the last child first and must reach them
  // before the blocker.
  AddBox(list, "Blocker", {.width = kBlockerSize, .height = kBlockerSize}).Need<UiRect>().SetStopsTouches(true);

  // A glassy picture alone would let the screen behind show through the rows.
  Image& backing = AddBox(list, "Backing", {.margin = {4, 4, 4, 4}}).Add<Image>();
  backing.SetSolid(true);
  backing.SetColor(kPlainList);
  AddBox(list, "Frame").Add<Image>(look.list);

  Node& rows = AddBox(list, "Rows", {.margin = {kListPadding, kListPadding, kListPadding, kListPadding}});
  ScrollView& scroll = ScrollView::AddTo(rows, {.elastic = false}, Sizing::Fill, Sizing::Auto);
  scroll.Content().Add<LineLayout>(LineLayout::Direction::Column).SetGap(kRowGap);
  for (int i = 0; i < count; ++i) AddRow(scroll.Content(), i);
  scroll.Reveal(scroll.Content().Child(value_));
}

void Dropdown::AddRow(Node& content, int index) {
  Node& row = AddBox(content, fmt::format("Option{}", index), {.height = look.rowHeight});
  row.Add<Image>(index == value_ && look.chosenRow ? look.chosenRow : look.row);
  Text& text = AddBox(row, "Text", {.margin = {kRowPadding, 0, kRowPadding, 0}}).Add<Text>(Label()->Style());
  text.SetColor(Label()->color());
  text.SetText(options_[index]);
  row.Add<Button>().onClick.Connect(this, [this, index] {
    Close();
    SetValue(index);
  });
}

void Dropdown::Close() {
  if (const Ref<Node> list = std::exchange(list_, nullptr)) list->Destroy();
}

void Dropdown::OnDisabled() {
  Pressable::OnDisabled();
  Close();
}

}  // namespace ZUVI
