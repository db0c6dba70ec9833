/*
 * Draws the VIP table and the progress bar from a model that is passed in and not kept. Bind finds
 * the two containers and hides their templates, and UpdateData clones these into tabs and rows,
 * replacing the ones from the call before. OnShown reports the popup as shown and asks for the
 * data, which comes back through UpdateData. UpdateMyVipData then fills the top bar, if the
 * player's level lies within the known links.
 */
#include "lobby/commerce/vip/popup_vip_view.h"

#include <fmt/format.h>

#include "base/digest.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"

namespace ZUVI {
namespace {

constexpr char kTable[] = "_BG/_table/_Scroll View/_Viewport/_Content";
constexpr char kTop[] = "_BG/_table/_top";
constexpr char kTopBar[] = "_BG/_TopBar";

// An empty link leaves the node with the picture it has.
void ShowIcon(Node& node, const std::string& link) {
  if (!link.empty()) ShowWebPicture(node, link, MD5String(link));
}

std::string LinkOf(const PopupVipModel& model, int level) {
  const auto found = model.imglink.find(level);
  return found != model.imglink.end() ? found->second : std::string();
}

}  // namespace

PopupVipView::PopupVipView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_PopupVip) {}

void PopupVipView::Bind(Node& popup) {
  if (popup.Find("_BG/_btnClose")) NotifyOnTap(popup, "_BG/_btnClose", KeyAction::PopupVip_Hide);
  if (popup.Find("_BG/_TopBar/_btnBuy")) {
    OnTap(popup, "_BG/_TopBar/_btnBuy", this, [] {
      // The VIP popup is asked to hide before the purchase tab is asked to open.
      Notify(KeyAction::PopupVip_Hide);
      Notify(KeyAction::PopupGroupTabIAP_TabIAP);
    });
  }
  transTable_ = popup.Find(kTable);
  // The template is looked up inside its container, so a missing container leaves both null and
  // UpdateData draws nothing.
  preGroupDetail_ = transTable_ ? transTable_->Find("_Cell") : nullptr;
  if (preGroupDetail_) preGroupDetail_->SetActive(false);
  transTop_ = popup.Find(kTop);
  preTab_ = transTop_ ? transTop_->Find("_Item") : nullptr;
  if (preTab_) preTab_->SetActive(false);
}

void PopupVipView::OnShown() {
  // The order matters: this notification sets the controller's isShowing, and without it the
  // update below would skip the view.
  Notify(KeyAction::PopupVip_ShowSuccess);
  Notify(KeyAction::PopupVip_UpdateData);
}

// With these null, UpdateData returns at its first check until Bind has run again.
void PopupVipView::OnHidden() { transTop_ = transTable_ = preTab_ = preGroupDetail_ = nullptr; }

// Safe to repeat, as the former tabs and rows are removed first. They are known by the prefixes
// _tab and _row, so the templates _Item and _Cell and other children of the containers survive.
void PopupVipView::UpdateData(const PopupVipModel& model) {
  if (!IsLoaded() || !transTable_ || !transTop_ || !preTab_ || !preGroupDetail_) return;
  for (const Ref<Node>& child : transTop_->ChildList()) {
    if (child->name().starts_with("_tab")) child->Destroy();
  }
  for (const Ref<Node>& child : transTable_->ChildList()) {
    if (child->name().starts_with("_row")) child->Destroy();
  }
  int level = 0;
  for (const auto& [vip, name] : model.nameVip) {
    Node& tab = preTab_->Clone(*transTop_);
    tab.SetName("_tab" + std::to_string(level));
    tab.SetActive(true);
    if (tab.Find("_imgCurent")) SetVisible(tab, "_imgCurent", level == model.VipLevel);
    if (Ref<Node> icon = tab.Find("_img")) ShowIcon(*icon, LinkOf(model, level));
    if (tab.Find("_txt")) SetText(tab, "_txt", KhmerUtil::Convert(name));
    ++level;
  }
  int row = 0;
  for (const auto& [name, values] : model.data) {
    Node& line = preGroupDetail_->Clone(*transTable_);
    line.SetName("_row" + std::to_string(row));
    line.SetActive(true);
    if (line.Find("_label/_txt")) SetText(line, "_label/_txt", KhmerUtil::Convert(name));
    // Every second row gets the alternate background: rows 1, 3 and 5, counted from 0.
    if (line.Find("_label/_alt")) SetVisible(line, "_label/_alt", row % 2 == 1);
    for (int i = 0; i < PopupVipModel::MAX_LENGHT; ++i) {
      // Cells are numbered from 1 and values from 0: values[0] goes to _item_1 and values[5] to
      // _item_6. A layout with fewer cells just skips the rest.
      const std::string cell = "_item_" + std::to_string(i + 1);
      if (!line.Find(cell)) continue;
      if (line.Find(cell + "/_txt")) SetText(line, cell + "/_txt", KhmerUtil::Convert(values[i]));
      if (line.Find(cell + "/_mine")) SetVisible(line, cell + "/_mine", i == model.VipLevel);
      if (line.Find(cell + "/_alt")) SetVisible(line, cell + "/_alt", row % 2 == 1);
    }
    ++row;
  }
  // The size serves as the upper bound of the level: with six links, levels 0 to 5 pass and 6
  // leaves the bar as it was.
  if (!model.imglink.empty() && model.VipLevel < static_cast<int>(model.imglink.size())) UpdateMyVipData(model);
}

void PopupVipView::UpdateMyVipData(const PopupVipModel& model) {
  if (!popup().Find(kTopBar)) return;
  Node& bar = popup().At(kTopBar);
  const int current = model.VipLevel;
  // Held at the last link, so the top level has itself as the next one. With six links, level 2
  // gives min(3, 5) = 3 and level 5 gives min(6, 5) = 5, and both gems then look the same.
  const int next = std::min(current + 1, static_cast<int>(model.imglink.size()) - 1);
  if (bar.Find("_txtPercent")) SetText(bar, "_txtPercent", fmt::format("{}/{}", model.VipPoint, model.VippointNext));
  if (bar.Find("_Gem_1/_txt")) SetText(bar, "_Gem_1/_txt", KhmerUtil::Convert(model.GetNameVip(current)));
  if (bar.Find("_Gem_2/_txt")) SetText(bar, "_Gem_2/_txt", KhmerUtil::Convert(model.GetNameVip(next)));
  if (Ref<Node> gem = bar.Find("_Gem_1/_icon")) ShowIcon(*gem, LinkOf(model, current));
  if (Ref<Node> gem = bar.Find("_Gem_2/_icon")) ShowIcon(*gem, LinkOf(model, next));
  // Avoids a division by zero; the slider then keeps its former fill, although the text above is
  // still written. With 150 of 300 points the fill is 0.5.
  if (model.VippointNext != 0) {
    if (Ref<Image> fill = bar.Find<Image>("_slider/_percent")) fill->SetFillAmount(model.VipPoint / model.VippointNext);
  }
}

}  // namespace ZUVI
