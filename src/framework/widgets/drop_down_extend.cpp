/*
 * Shows the chosen option on its head and unfolds a panel with one row per option. A tap on the
 * head toggles between `Show` and `Close`. A tap on a row goes through `SetValue`, which also
 * closes the panel, and then emits `onValueChanged`; calling `SetValue` directly does not emit it.
 */
#include "framework/widgets/drop_down_extend.h"

#include "engine/content/prefab.h"
#include "engine/content/script.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr char kPanel[] = "_template";

void ShowOption(Node& place, const DropDownExtend::OptionData& option) {
  place.At<Image>("_itemImage").SetPicture(option.image);
  SetVisible(place, "_itemImage", static_cast<bool>(option.image));
  SetText(place, "_itemText", option.text);
}

}  // namespace

ZUVI_SCRIPT(DropDownExtend)

void DropDownExtend::Read(const Markup& markup) {
  row_prefab_ = markup.ResourceNamed<Prefab>(markup.String("row", "DropdownOptionItem"));
}

void DropDownExtend::SetValue(int value) {
  // -1 becomes 0, while an index past the last option is kept but leaves the head unchanged.
  value_ = std::max(0, value);
  if (value_ < std::ssize(options_)) ShowOption(node().At("_activeDropDown"), options_[value_]);
  Close();
}

void DropDownExtend::Show() {
  open_ = true;
  // Rows are reused between openings and removed only from the end, so the index that a row
  // captured stays its position.
  for (; rows_.size() > options_.size(); rows_.pop_back()) rows_.back()->Destroy();
  while (rows_.size() < options_.size()) AddRow();
  for (int i = 0; i < std::ssize(rows_); ++i) {
    ShowOption(*rows_[i], options_[i]);
    SetVisible(*rows_[i], "_togSelected", i == value_);
  }
  if (!options_.empty()) Unfold(true);
}

void DropDownExtend::Close() {
  open_ = false;
  Unfold(false);
}

void DropDownExtend::OnCreated() {
  ZUVI::OnTap(node(), "_activeDropDown", this, [this] {
    open_ ? Close() : Show();
    OnTap.Emit();
  });
}

void DropDownExtend::OnEnabled() { Close(); }

void DropDownExtend::AddRow() {
  const int index = static_cast<int>(rows_.size());
  Node& row = row_prefab_->Instantiate(node().At<ScrollView>(kPanel).Content());
  row.SetName(fmt::format("Option{}", index));
  ZUVI::OnTap(row, "", this, [this, index] {
    SetValue(index);
    onValueChanged.Emit(index);
  });
  rows_.emplace_back(row);
}

void DropDownExtend::Unfold(bool open) {
  Node& panel = node().At(kPanel);
  // A fold still under way could otherwise switch the panel off on completing, even after a
  // reopening.
  KillTweens(panel);
  SetTouchable(panel, open);
  if (open) panel.SetActive(true);
  // A closing panel stays active until it is flat, though its touches are already cut off.
  ScaleTo(panel, Vec3(1, open ? 1 : 0, 1), TIME_EFFECT).OnComplete([&panel, open] { panel.SetActive(open); });
}

}  // namespace ZUVI
