/*
 * Runs the item bag from the tap on its button to the use of an item. A tap takes the item
 * manager's list, or fetches it from the web service, and SetData filters it into shown_, derives
 * the tabs in groups_ and opens the panel; onSelectTab and FillSlots then draw one group. Using an
 * item lowers its count in both the manager's list and shown_, then sends it or opens the target
 * choice. isShowing_ flips only when the panel's tween ends, so isPlayingAnim_ guards the time
 * between.
 */
#include "fish/room/button_item_ingame.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/item_ingame_manager.h"
#include "fish/weapons/gun.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "framework/notices/notify_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

// Half of this is subtracted from a seat's place to turn corner-based coordinates into the
// centre-based ones that the node uses.
constexpr Vec2 kScreen{1280, 720};
/// The bag stands beside the own seat's plate, a little into the sea.
constexpr float kBesideCannon = 320, kIntoSea = 92;
/// The panel opens over the bag, towards the middle of the screen.
constexpr float kPanelRise = 220;

ItemIngameManager* Items() { return ItemIngameManager::Instance(); }

}  // namespace

// Gives null when there is no world, so callers have to check the result before using it.
ButtonItemIngame* ButtonItemIngame::Instance() { return World::Exists() ? instance() : nullptr; }

void ButtonItemIngame::OnInstanceCreated() {
  BindTap(node(), "OnTapItemBag", this, [this] { onClickButtonItem(); });
  if (const Ref<Node> panel = node().FindNamed("popupPanel")) panel->SetActive(false);
  // The button stays hidden until Init finds the own player on a seat with a cannon.
  SetVisible(node(), "buttonItem", false);
}

void ButtonItemIngame::OnStarted() { Init(); }

// Reads the seat once and does not follow it, so it has to be called again when the own seat
// changes.
void ButtonItemIngame::Init() {
  GameTableUI* table = GameTableUI::Instance();
  const GamePlayer* me = table ? table->Me() : nullptr;
  if (!me || !HasCannon(me->SeatNo())) return SetVisible(node(), "buttonItem", false);
  const int seat = me->SeatNo();
  // Seats 0 and 5 have the bag on their right, the other seats on their left, so that it lies
  // towards the middle of the screen.
  const bool left = seat == 0 || seat == 5;
  const Vec2 at =
      SeatPosition(seat) + Vec2(left ? kBesideCannon : -kBesideCannon, IsTopSeat(seat) ? -kIntoSea : kIntoSea);
  // A point at (640, 360) becomes (0, 0). If a left seat stood at x 300, the bag would be at 620
  // and its node at -20.
  node().SetPosition(Vec3(at - kScreen * 0.5f, 0));
  if (const Ref<Node> panel = node().FindNamed("popupPanel"))
    panel->SetPosition(Vec3(0, IsTopSeat(seat) ? -kPanelRise : kPanelRise, 0));
  SetVisible(node(), "buttonItem", true);
}

void ButtonItemIngame::SetButtonClickable(bool clickable) { SetInteractable(node(), "buttonItem", clickable); }

void ButtonItemIngame::onClickButtonItem() {
  // Taps are ignored while a fetch or the panel's tween runs, so a second tap can neither start
  // another request nor reverse the movement.
  if (isGettingData_ || isPlayingAnim_) return;
  SoundManager::Instance().PlaySoundButtonClick();
  if (isShowing_) return ToggleUI();
  ItemIngameManager* items = Items();
  // An empty list does not count as cached: a player without items causes a new fetch at each
  // opening, which lets newly gained items appear.
  if (items && items->loaded && !items->UserItemInfo.empty()) return SetData(items->UserItemInfo);
  const Ref<Popup> waiting = PopupManager::Instance().CreatePopup_Wating(kFetchWait, "");
  isGettingData_ = true;
  WebService::Instance().GetItemUserGetInfo().Then<std::vector<ItemUserGetInfoData>>(
      this, [this, waiting](const auto& answer) {
        // Cleared before the answer is judged, so that a failed fetch leaves the button ready for
        // another try.
        isGettingData_ = false;
        if (waiting) PopupManager::Instance().RemovePopup(*waiting, true);
        if (answer.Ok()) return SetData(answer.Data);
        // The transport's own words are for the log: the player reads the network message in his language.
        if (!answer.error.empty()) Log::Warn("fish room: the bag could not be fetched: {}", answer.error);
        PopupManager::Instance().CreatePopup_ErrNetwork();
      });
}

// The manager receives the full list, while shown_ holds just the items that IsShownInBag accepts.
// Called while the panel is open, this refreshes the contents without closing it.
void ButtonItemIngame::SetData(std::vector<ItemUserGetInfoData> items) {
  if (ItemIngameManager* manager = Items()) {
    manager->UserItemInfo = items;
    manager->loaded = true;
  }
  shown_.clear();
  for (const ItemUserGetInfoData& item : items)
    if (IsShownInBag(item)) shown_.push_back(item);
  // Groups keep the order in which their first item appears: items of groups 3, 1, 3 give the tabs
  // 3, 1.
  groups_.clear();
  for (const ItemUserGetInfoData& item : shown_)
    if (std::ranges::find(groups_, item.GroupID) == groups_.end()) groups_.push_back(item.GroupID);
  if (const Ref<Node> tabs = node().FindNamed("Tabs")) {
    FillList(*tabs, groups_.size(), [this](Node& tab, std::size_t index) {
      const int group = groups_[index];
      for (const ItemUserGetInfoData& item : shown_)
        if (item.GroupID == group) SetText(tab, "Label", item.GroupName);
      OnTap(tab, "", this, [this, group] { onSelectTab(group); });
    });
  }
  // A selected group that has no items left is forgotten, and the first group is selected below.
  // One that is still there stays selected, and just its slots are filled again.
  if (std::ranges::find(groups_, currentGroupSelected_) == groups_.end()) currentGroupSelected_ = -1;
  SetVisible(node(), "popupPanel/NoItem", shown_.empty());
  if (shown_.empty()) return ShowNotify(Tr("key_not_have_any_item"));
  if (currentGroupSelected_ < 0) {
    // With groups 4 and 7 the selection becomes 3 for a moment, so onSelectTab(4) passes its early
    // return and draws the tab and the slots.
    currentGroupSelected_ = groups_.front() - 1;  // So that selecting it is not "again".
    onSelectTab(groups_.front());
  } else {
    FillSlots();
  }
  if (!isShowing_) ToggleUI();
}

void ButtonItemIngame::onSelectTab(int groupId) {
  if (groupId == currentGroupSelected_) return;
  currentGroupSelected_ = groupId;
  if (const Ref<Node> tabs = node().FindNamed("Tabs")) {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      // Tabs are found by their row name, whose number is the index in groups_, so SetData has to
      // fill the tabs before a selection is drawn.
      const Ref<Node> tab = tabs->Find(fmt::format("Row{}", i));
      if (!tab) continue;
      tab->SetScale(Vec3(groups_[i] == groupId ? 1.15f : 1.0f));
      SetVisible(*tab, "Selected", groups_[i] == groupId);
    }
  }
  FillSlots();
}

void ButtonItemIngame::FillSlots() {
  // These pointers lead into shown_ and serve only this call. The handlers below copy the id and
  // the text instead, because SetData rebuilds shown_ while slots may still be on screen.
  std::vector<const ItemUserGetInfoData*> slots;
  for (const ItemUserGetInfoData& item : shown_)
    if (item.GroupID == currentGroupSelected_) slots.push_back(&item);
  const Ref<Node> row = node().FindNamed("Slots");
  if (!row) return;
  FillList(*row, slots.size(), [this, &slots](Node& slot, std::size_t index) {
    const ItemUserGetInfoData& item = *slots[index];
    // The lobby's bag may have brought the server's own icon of the type.
    const auto& icons = Service<UserItemStore>().pictures;
    if (const auto icon = icons.find(item.Type); icon != icons.end() && icon->second) {
      SetPicture(slot, "Picture", icon->second);
    } else {
      // Else the item's own picture, which the server names, is fetched and kept for its type; the type's picture
      // stands in until it comes.
      ShowServerPicture(
          slot.At("Picture"), item.Image, item.CheckSum, ItemPicture(item.Type),
          [type = item.Type](const Picture& picture) { Service<UserItemStore>().pictures[type] = picture; });
    }
    SetPicture(slot, "Frame", fmt::format("item_frame_{}", FrameIndex(item.ItemLevel, 3)));
    SetText(slot, "Name", item.Name);
    SetText(slot, "Quantity", fmt::format("x{}", item.Quantity));
    // An item that has been used up keeps its slot, showing x0, but can't be tapped.
    SetInteractable(slot, "", item.Quantity > 0);
    OnTap(slot, "", this, [this, id = item.ID] {
      // A finger that was held to read the item lifts without using it.
      if (!std::exchange(describing_, false)) onClickItemIngame(id);
    });
    // A finger held on an item shows what it does, just over the slot.
    PointerEvents& pointer = slot.GetOrAdd<PointerEvents>();
    pointer.onDown.Connect(this, [this, detail = item.ItemInfo.DetailInfo, at = Ref<Node>(&slot)](const PointerEvent&) {
      // One hold at a time: a second finger that comes down on another slot meanwhile is ignored.
      if (currentHold_ || !at) return;
      currentHold_ = true;
      // Reset at each press, so that an earlier hold which ended without a tap does not swallow
      // the next tap.
      describing_ = false;
      After(
          kHoldToDescribe,
          [this, detail, at] {
            // Checked again after the delay, as the finger may have lifted or the slot may have
            // gone by then.
            if (!currentHold_ || !at) return;
            describing_ = true;
            const float height = at->Get<UiRect>() ? at->Get<UiRect>()->Size().y : 0;
            description_ =
                NotifyManager::Instance().ShowStaticNotify(detail, Vec2(at->WorldPosition()) + Vec2(0, height));
          },
          "hold");
    });
    // Lifting cancels a description still waiting to show and removes one that is shown.
    // describing_ is left as it is, because the tap handler reads and clears it.
    pointer.onUp.Connect(this, [this](const PointerEvent&) {
      currentHold_ = false;
      Stop("hold");
      if (description_) description_->Destroy();
      description_ = {};
    });
  });
}

void ButtonItemIngame::ToggleUI() {
  const Ref<Node> panel = node().FindNamed("popupPanel");
  if (!panel || isPlayingAnim_) return;
  if (!isShowing_ && shown_.empty()) return ShowNotify(Tr("key_not_have_any_item"));
  isPlayingAnim_ = true;
  panel->SetActive(true);
  // Opening starts from scale 0 so that the panel grows from nothing; closing starts from its
  // present scale.
  if (!isShowing_) panel->SetScale(Vec3(0, 0, 1));
  ScaleTo(*panel, isShowing_ ? 0.0f : 1.0f, kToggleSeconds)
      .Eased(isShowing_ ? Ease::InBack : Ease::OutBack)
      .OwnedBy(this)
      .OnComplete([this, panel] {
        // Cleared before the pending close is looked at, since ToggleUI returns at once while this
        // flag is set.
        isPlayingAnim_ = false;
        isShowing_ = !isShowing_;
        if (ItemIngameManager* items = Items()) items->IsShowingItemPanel = isShowing_;
        if (!isShowing_ && panel) panel->SetActive(false);
        // The request is used up either way, but acts only if the panel has just opened. A Close
        // that came during a closing tween has nothing left to do.
        if (std::exchange(pendingClose_, false) && isShowing_) ToggleUI();
      });
}

void ButtonItemIngame::Close() {
  if (isPlayingAnim_) {
    pendingClose_ = true;
  } else if (isShowing_) {
    ToggleUI();
  }
}

void ButtonItemIngame::onClickItemIngame(int itemId) {
  ItemIngameManager* items = Items();
  const auto slot = std::ranges::find(shown_, itemId, &ItemUserGetInfoData::ID);
  // CanClickUseItem blocks a further use while an earlier one is unsettled, and the quantity is
  // tested here again besides the slot's own disabled state.
  if (!items || slot == shown_.end() || slot->Quantity <= 0 || !items->CanClickUseItem) return;
  SoundManager::Instance().PlaySoundButtonClick();
  // The manager's entry and the slot in shown_ are separate copies, so both are lowered: the first
  // for the next opening of the bag, the second for the slots redrawn now. This happens before the
  // use is sent.
  ItemUserGetInfoData* entry = items->FindItem(itemId);
  if (entry) --entry->Quantity;
  --slot->Quantity;
  FillSlots();
  items->currentItemIDSelect = itemId;
  // Before the target panel opens: with nobody to throw at, it gives the item back and lets the bag be used again.
  items->CanClickUseItem = false;
  if (entry && IsThrowingItem(TypeItemSuport(entry->Type))) {
    // The bag closes first so that it does not stand over the choice of a target. No use is sent
    // from here on this path; other items are sent at once and leave the panel open.
    Close();
    items->DisplayPanelSelectTargetUser();
  } else {
    items->SendUserUseItem(itemId);
  }
}

ZUVI_SCRIPT(ButtonItemIngame)

}  // namespace ZUVI
