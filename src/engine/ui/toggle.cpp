/*
 * Keeps an on or off state, shows it through child nodes, pictures and label colour, and holds a
 * group to one chosen toggle. Clicks and code both go through `Set`, which updates the look before
 * it touches the group or reports.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/image.h"

namespace ZUVI {

void Toggle::OnCreated() {
  Pressable::OnCreated();
  ShowState();
}

void Toggle::SetGroup(std::string name, bool allowOff) {
  group_ = std::move(name);
  allow_off_ = allowOff;
}

void Toggle::SetLook(Look look) {
  look_ = std::move(look);
  ShowState();
}

void Toggle::OnClicked() {
  if (!on_ || group_.empty() || allow_off_) SetOn(!on_);
}

void Toggle::Set(bool on, bool report) {
  if (std::exchange(on_, on) == on) return;
  ShowState();
  if (on && node().IsInWorld()) {
    // Turning the others off does not reach back into the group, so this ends after one level.
    // Their reports come before this toggle's own.
    for (const Ref<Toggle>& other : RestOfGroup()) other->Set(false, report);
  }
  if (!report) return;
  handler.Call(node());
  onValueChanged.Emit(on);
}

std::vector<Ref<Toggle>> Toggle::RestOfGroup() const {
  if (group_.empty()) return {};
  // Climbs until an ancestor holds another member, so two panels can use the same group name
  // without affecting each other if each has several.
  for (Node* above = node().parent(); above; above = above->parent()) {
    std::vector<Ref<Toggle>> others = above->GetAllBelow<Toggle>();
    std::erase_if(others, [this](const Ref<Toggle>& other) { return other == this || other->group_ != group_; });
    if (!others.empty()) return others;
  }
  return {};
}

void Toggle::ShowState() {
  for (const auto& [path, shown] : {std::pair{"On", on_}, {"Box/Check", on_}, {"Off", !on_}}) {
    if (const Ref<Node> part = node().Find(path)) part->SetActive(shown);
  }
  // `onPicture` decides whether pictures are used at all; without it the image is left alone.
  if (look_.onPicture) node().GetOrAdd<Image>().SetPicture(on_ ? look_.onPicture : look_.offPicture);
  if (const Ref<Text> label = Label(); label && look_.onText) label->SetColor(on_ ? *look_.onText : look_.offText);
}

}  // namespace ZUVI
