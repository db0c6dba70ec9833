/*
 * A tab shows one of two pictures and reports being chosen or released through callbacks. A tap
 * goes through OnTap, which repaints the other members of the group and then calls SetStateTab on
 * this tab. Group members are told nothing else, so their release callbacks run only when
 * SetStateTab(false) is called on them.
 */
#include "framework/widgets/multi_tab.h"

#include "engine/content/script.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr float kHeight = 75;

void ShowPicture(Node& tab, const Picture& picture) {
  // Without a picture the button keeps the one it has.
  if (picture) tab.Need<Button>().SetNormalPicture(picture);
}

}  // namespace

ZUVI_SCRIPT(UIMultiTab_MemTab)

void UIMultiTab_MemTab::Read(const Markup& markup) {
  chosen_picture_ = markup.Resource<Picture>("chosen-picture");
  plain_picture_ = markup.Resource<Picture>("plain-picture");
}

void UIMultiTab_MemTab::InitData(Data data, Node& parent) {
  data_ = std::move(data);
  node().SetParent(parent);
  node().SetScale(1);
  node().Need<UiRect>().SetHeight(kHeight);
  SetText(node(), "", data_.nameShow);
}

void UIMultiTab_MemTab::AddGroupMem(UIMultiTab_MemTab& tab) {
  // Removing it first keeps a tab that is added twice from being listed twice.
  std::erase(data_.groupMem, &tab);
  data_.groupMem.emplace_back(tab);
}

void UIMultiTab_MemTab::SetStateTab(bool chosen) {
  // Calling a copy keeps the action alive even if it replaces the callbacks through InitCalback.
  if (const Action callback = chosen ? callbacks_.onTapThisTab : callbacks_.onReleaseThisTab) callback();
  ShowPicture(node(), chosen ? chosen_picture_ : plain_picture_);
}

void UIMultiTab_MemTab::OnTap() {
  for (const Ref<UIMultiTab_MemTab>& tab : data_.groupMem) {
    if (tab && tab != this) ShowPicture(tab->node(), plain_picture_);
  }
  SetStateTab(true);
}

void UIMultiTab_MemTab::OnCreated() {
  ShowPicture(node(), plain_picture_);
  // The qualifier is needed because the member OnTap hides the free function of that name.
  ZUVI::OnTap(node(), "", this, [this] { OnTap(); });
}

}  // namespace ZUVI
