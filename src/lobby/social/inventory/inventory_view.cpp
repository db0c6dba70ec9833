/*
 * Draws the bag from what the controller hands it and sends taps back as events; it decides
 * nothing about the choice itself. Bind finds the nodes and hides the templates, CreateTabs clones
 * a tab for each name, and UpdateTab fills a grid of slots that is built once per showing and then
 * reused. HighlightItem depends on the index of ids that UpdateTab leaves behind. The activate
 * button belongs to one running countdown at a time, and OnHidden drops the node references that
 * the later calls test.
 */
#include "lobby/social/inventory/inventory_view.h"

#include "engine/scene/world.h"
#include "engine/tasks/countdown.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "framework/notify/notify.h"
#include "lobby/social/inventory/inventory_model.h"

namespace ZUVI {
namespace {

constexpr char kContent[] = "_BG/_BG2/_groupData/_Viewport/_Content";
constexpr char kInfo[] = "_BG/_BG2/_groupInfo";
constexpr char kDetail[] = "_InfoGun/_Viewport/_txtDetail";
constexpr char kActiveLabel[] = "key_activate";
constexpr float kInfoGrowSeconds = 0.5f;

}  // namespace

void InventoryItemView::UpdateData(const ItemUserGetInfoData& item) {
  Node& slot = node();
  // Slots are reused, so the former item's tap handler must go first; otherwise a slot that turns
  // blank would still send the old id.
  if (Ref<Button> button = slot.Get<Button>()) button->ClearListeners();
  // A record without a name stands for an empty slot, which is how UpdateTab blanks the grid with
  // a default record.
  if (item.Name.empty()) {
    for (const char* part : {"_imgChoose", "_imgAvatar", "_imgBg"})
      if (slot.Find(part)) SetVisible(slot, part, false);
    ID = 0;
    return;
  }
  ID = item.ID;
  if (slot.Find("_imgChoose")) SetVisible(slot, "_imgChoose", false);
  if (slot.Find("_imgBg")) SetVisible(slot, "_imgBg", true);
  if (Ref<Node> icon = slot.Find("_imgAvatar")) {
    icon->SetActive(true);
    if (!item.Image.empty()) ShowWebPicture(*icon, item.Image, item.CheckSum);
    if (icon->Find("_txtValue")) SetText(*icon, "_txtValue", "x" + std::to_string(item.Quantity));
  }
  OnTap(slot, "", this, [id = item.ID] { Notify(KeyAction::Inventory_TapItem, id); });
  ServerConfig(slot);
}

void InventoryItemView::Choose(bool chosen) {
  if (node().Find("_imgChoose")) SetVisible(node(), "_imgChoose", chosen);
}

InventoryView::InventoryView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_Inventory) {}

void InventoryView::Bind(Node& popup) {
  _transShow = popup.Find(kContent);
  _preItem = _transShow ? _transShow->Find("_item") : nullptr;
  if (_preItem) _preItem->SetActive(false);
  _transTab = popup.Find("_BG/_groupTab");
  _preTab = _transTab ? _transTab->Find("_tab") : nullptr;
  if (_preTab) _preTab->SetActive(false);
  if (popup.Find("_BG/_txtLabel")) SetText(popup, "_BG/_txtLabel", Tr("key_lobby_TUIDO"));
  _transGroupInfo = popup.Find(kInfo);
  if (_transGroupInfo) {
    Node& info = *_transGroupInfo;
    _btnActive = info.Find("_btnActive");
    if (_btnActive) {
      NotifyOnTap(*_btnActive, "", KeyAction::Inventory_CalAPIActive);
      _btnActive->SetActive(false);
      if (_btnActive->Find(kActiveLabel)) SetText(*_btnActive, kActiveLabel, Tr(kActiveLabel));
    }
    // The panel starts at zero size and stays unseen until UpdateRightPanel gets its first named
    // item and lets it grow.
    info.SetScale(Vec3(0, 0, 1));
  }
  if (popup.Find("_BG/_btnClose")) NotifyOnTap(popup, "_BG/_btnClose", KeyAction::Inventory_HideUI);
  if (Ref<Node> shop = popup.Find("_BG/_btnShop")) {
    NotifyOnTap(*shop, "", KeyAction::Inventory_TapStore);
    // The shop button appears only if something listens for the shop's opening. This is asked once
    // per Bind, so a receiver added later does not bring the button back.
    const bool sells = HasReceiver(KeyAction::Shop_ShowUI);
    shop->SetActive(sells);
    if (shop->Find("key_lobby_CUAHANG")) SetText(*shop, "key_lobby_CUAHANG", Tr("key_lobby_CUAHANG"));
  }
  if (popup.Find("_BG/_BG2/_txtEmpty")) SetVisible(popup, "_BG/_BG2/_txtEmpty", false);
  ServerConfig(popup);
}

void InventoryView::OnShown() {
  popup().MoveToFront();
  // Draws whatever the model holds by now, which covers an answer that arrived before the popup
  // was loaded.
  Notify(KeyAction::Inventory_UpdateData);
  Notify(KeyAction::Inventory_ShowOK);
}

void InventoryView::OnHidden() {
  // The list must end up empty: UpdateTab clones new slots only then, and would otherwise go on
  // filling slots of the former popup.
  items.clear();
  listTab.clear();
  mapID_InDex.clear();
  lastTapItem = nullptr;
  _transShow = _preItem = _transTab = _preTab = _btnActive = _transGroupInfo = nullptr;
}

void InventoryView::CreateTabs(const std::vector<std::string>& names) {
  for (auto& [name, tab] : listTab)
    if (tab) tab->Destroy();
  listTab.clear();
  if (!IsLoaded()) return;
  if (popup().Find("_BG/_BG2/_txtEmpty")) SetVisible(popup(), "_BG/_BG2/_txtEmpty", names.empty());
  if (names.empty() || !_preTab || !_transTab) return;
  for (const std::string& name : names) {
    Node& tab = _preTab->Clone(*_transTab);
    tab.SetName("_tab_" + name);
    tab.SetActive(true);
    if (tab.Find("_txtValue")) SetText(tab, "_txtValue", KhmerUtil::Convert(name));
    // The event carries the name as the server sent it, because the model compares it with
    // GroupName; only the shown text goes through KhmerUtil::Convert.
    OnTap(tab, "", this, [name] { Notify(KeyAction::Inventory_TapTabType, name); });
    listTab[name] = tab;
  }
}

void InventoryView::UpdateTab(const std::string& name, const std::vector<ItemUserGetInfoData>& records) {
  if (!IsLoaded()) return;
  for (auto& [tabName, tab] : listTab)
    if (Ref<Toggle> toggle = tab ? tab->Get<Toggle>() : nullptr) toggle->SetOnSilently(tabName == name);
  if (!items.empty()) {
    // All slots are blanked before any is filled, so a shorter tab leaves nothing of a longer one:
    // with 5 records, slots 0 to 4 are filled and 5 to 23 stay empty.
    for (Ref<InventoryItemView>& slot : items)
      if (slot) slot->UpdateData({});
  } else if (_preItem && _transShow) {
    for (int index = 0; index < MAX_ITEM; ++index) {
      Node& slot = _preItem->Clone(*_transShow);
      slot.SetName("_item" + std::to_string(index));
      slot.SetActive(true);
      InventoryItemView& view = slot.Add<InventoryItemView>();
      view.UpdateData({});
      items.push_back(view);
    }
  }
  // The old index and mark belong to the former contents. Records beyond the last slot get no
  // entry, so HighlightItem finds nothing for them.
  mapID_InDex.clear();
  lastTapItem = nullptr;
  for (std::size_t index = 0; index < records.size() && index < items.size(); ++index) {
    if (!items[index]) continue;
    items[index]->UpdateData(records[index]);
    mapID_InDex[records[index].ID] = static_cast<int>(index);
  }
}

void InventoryView::HighlightItem(int id) {
  if (!IsLoaded()) return;
  if (lastTapItem) lastTapItem->Choose(false);
  // An id that is not in the grid, such as 0 for an empty tab, just takes the old mark away.
  lastTapItem = nullptr;
  const auto found = mapID_InDex.find(id);
  if (found == mapID_InDex.end() || found->second >= static_cast<int>(items.size())) return;
  lastTapItem = items[found->second];
  if (lastTapItem) lastTapItem->Choose(true);
}

void InventoryView::UpdateButtonActive(int quantity, bool activatable, float timeLeft) {
  // Stopped before anything else, so that the clock of the item chosen before cannot write over
  // this one's button.
  Stop("countdown");
  if (!IsLoaded() || !_btnActive) return;
  if (_btnActive->Find(kActiveLabel)) SetText(*_btnActive, kActiveLabel, Tr(kActiveLabel));
  _btnActive->SetActive(activatable);
  if (!activatable) return;
  if (timeLeft <= 0) {
    SetInteractable(*_btnActive, "", quantity > 0);
    return;
  }
  // No tap is taken while the effect runs; CountDown enables the button again at its end if any of
  // the item is left.
  SetInteractable(*_btnActive, "", false);
  Start(CountDown(timeLeft, quantity), "countdown");
}

Task InventoryView::CountDown(float seconds, int quantity) {
  // It shows the seconds down to 0 and ends a second later, by the clock: time in the background counts.
  bool gone = false;
  // The namespace is spelled out because the member function of the same name hides the free one.
  // The flag is captured by reference, which works since it lives in this coroutine's frame until
  // the wait is over.
  co_await ZUVI::CountDown(Countdown(seconds + 1), [this, &gone](int left) {
    if (!_btnActive || !_btnActive->Find(kActiveLabel)) gone = true;
    // The extra second is taken off again here: for 5 seconds, a left of 6 reads 00:00:05 and 1
    // reads 00:00:00, while 0 writes nothing.
    if (!gone && left > 0) SetText(*_btnActive, kActiveLabel, ClockText(left - 1));
  });
  // Once the button or its label was missing at a tick, as after OnHidden, the task ends without
  // touching the button.
  if (gone) co_return;
  if (!_btnActive) co_return;
  if (_btnActive->Find(kActiveLabel)) SetText(*_btnActive, kActiveLabel, Tr(kActiveLabel));
  SetInteractable(*_btnActive, "", quantity > 0);
}

void InventoryView::UpdateRightPanel(const ItemUserGetInfoData& item) {
  // A nameless record leaves the panel as it is, showing the item before it or still at zero size.
  if (!IsLoaded() || !_transGroupInfo || item.Name.empty()) return;
  Node& info = *_transGroupInfo;
  // A growth still running from the last choice would fight with the scale set below.
  KillTweens(info);
  if (info.Find(kDetail)) SetText(info, kDetail, KhmerUtil::Convert(item.ItemInfo.DetailInfo));
  if (info.Find("_txtTitle")) SetText(info, "_txtTitle", KhmerUtil::Convert(item.Name));
  // The panel shows also when the item has no picture of its own, so that its activate button can be reached.
  const bool ownPicture = !item.ItemInfo.Image.empty() && !item.ItemInfo.CheckSum.empty();
  // Link and checksum are always taken from the same source, since a checksum fits only its own
  // picture; that is why an own picture lacking either one is passed over.
  const std::string& link = ownPicture ? item.ItemInfo.Image : item.Image;
  const std::string& sum = ownPicture ? item.ItemInfo.CheckSum : item.CheckSum;
  if (Ref<Node> picture = info.Find("_imgAvatar"); picture && !link.empty()) ShowWebPicture(*picture, link, sum);
  info.SetScale(Vec3(0, 0, 1));
  ScaleTo(info, 1, kInfoGrowSeconds).Eased(Ease::OutBack).OwnedBy(this);
}

}  // namespace ZUVI
