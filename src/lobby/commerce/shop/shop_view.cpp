/*
 * Draws the shop popup and turns taps into notifications: a page of offers becomes cloned tiles,
 * and a choice, a purchase, a tab change or a refresh leaves here as a KeyAction. Bind caches the
 * nodes and hides the templates that RebuildTabs and ShowPage clone later. Each tile holds its own
 * quantity and asks for confirmation before it announces a purchase. ShowPage selects the first
 * tile, and that selection requests an update of the detail panel. The public methods of the view
 * cope with a popup that is not loaded, because OnHidden drops the cached nodes and tiles.
 */
#include "lobby/commerce/shop/shop_view.h"

#include "base/coin_text.h"
#include "engine/tasks/countdown.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

constexpr char kContent[] = "_BG/_BG2/_groupData/_Viewport/_Content";
constexpr char kInfo[] = "_BG/_BG2/_groupInfo";
constexpr char kCoin[] = "_BG/_groupCoin/_txtCoin";
constexpr char kCountdown[] = "_BG/_txtCountDownServer";
constexpr char kConfirmPopup[] = "conf_buy";
constexpr float kFlySeconds = 1;
constexpr float kShrinkDelay = 0.5f;
constexpr float kShrinkSeconds = 1.5f;

std::string Grouped(double amount) { return GoldToStringWithComma(amount); }

}  // namespace

// Children are looked up before use, so a tile layout may leave parts out. An offer without a name
// destroys the tile before any handler is attached, and the caller must not use the tile after
// that.
void ShopItemView::UpdateDataItem(const JSONSHOP_ItemInfoData& offer) {
  Node& tile = node();
  if (offer.Name.empty()) {
    tile.Destroy();
    return;
  }
  // Two ids with different uses: ItemID goes out when the tile is tapped and keys the view's
  // items_, while ID is what ConfirmBuy sends with the purchase.
  ItemID = offer.ItemID;
  ID = offer.ID;
  name = KhmerUtil::Convert(offer.Name);
  ItemInfo = offer.ItemInfo;
  // The count starts at 1 even when NumberBuy is 0; ConfirmBuy catches that case through
  // maxItemBuy.
  quantity = {.countBuy = 1, .maxItemBuy = offer.NumberBuy, .price = offer.UnitPrice()};
  OnTap(tile, "", this, [this] { Notify(KeyAction::Shop_TapItem, ItemID); });
  if (Ref<Node> gun = tile.Find("_bg/_gun")) {
    // Hidden first, so that the template's own picture does not show for an offer without a
    // checksum. FlyToBag reads this active state and flies nothing when it is off.
    gun->SetActive(false);
    if (!offer.CheckSum.empty()) {
      gun->SetActive(true);
      ShowWebPicture(*gun, offer.Image, offer.CheckSum);
    }
  }
  if (tile.Find("_btnBuy")) {
    OnTap(tile, "_btnBuy", this, [this] { ConfirmBuy(); });
    if (tile.Find("_btnBuy/key_shop_Mua")) SetText(tile, "_btnBuy/key_shop_Mua", Tr("key_shop_Mua"));
  }
  if (tile.Find("_bg/_PriceCount/_btnPlus")) {
    OnTap(tile, "_bg/_PriceCount/_btnPlus", this, [this] {
      quantity.Plus();
      ShowQuantity();
    }).SetClickSound(false);
  }
  if (tile.Find("_bg/_PriceCount/_btnMinus")) {
    OnTap(tile, "_bg/_PriceCount/_btnMinus", this, [this] {
      quantity.Minus();
      ShowQuantity();
    });
  }
  if (Ref<InputField> field = tile.Find<InputField>("_bg/_PriceCount/_txtCount")) {
    field->onEndEdit.Connect(this, [this](const std::string& text) {
      // The count is written back after typing, so the field ends up showing what the quantity
      // holds and not the raw text.
      quantity.Typed(text);
      ShowQuantity();
    });
  }
  if (tile.Find("_bg/_txtName")) SetText(tile, "_bg/_txtName", KhmerUtil::Convert(offer.Name));
  const bool discounted = offer.Promotion > 0;
  if (tile.Find("_bg/_txtPrice")) SetText(tile, "_bg/_txtPrice", Grouped(offer.UnitPrice()));
  if (tile.Find("_bg/_txtPricePromotion")) {
    // _txtPrice already carries the unit price that the quantity uses; this label adds offer.Price
    // beside it only under a promotion.
    SetVisible(tile, "_bg/_txtPricePromotion", discounted);
    if (discounted) SetText(tile, "_bg/_txtPricePromotion", Grouped(offer.Price));
  }
  if (tile.Find("_bg/_saleGroup")) {
    SetVisible(tile, "_bg/_saleGroup", offer.NumberPromotion >= 1);
    if (tile.Find("_bg/_saleGroup/_txtValue")) {
      SetText(tile, "_bg/_saleGroup/_txtValue", GroupDigits(offer.NumberPromotion) + "%");
    }
  }
  if (tile.Find("_bg/_bulletGroup")) {
    SetVisible(tile, "_bg/_bulletGroup", offer.NumberBullet >= 1);
    if (tile.Find("_bg/_bulletGroup/_txtValue")) {
      SetText(tile, "_bg/_bulletGroup/_txtValue", std::to_string(offer.NumberBullet));
    }
  }
  if (tile.Find("_bg/_dateGroup")) {
    SetVisible(tile, "_bg/_dateGroup", offer.ExpiredDate > 0);
    if (tile.Find("_bg/_dateGroup/_txtValue")) {
      SetText(tile, "_bg/_dateGroup/_txtValue", Tr("key_shop_days", fmt::format("{}", offer.ExpiredDate)));
    }
  }
  ShowQuantity();
  Select(false);
}

void ShopItemView::ShowQuantity() {
  Node& tile = node();
  if (tile.Find("_bg/_PriceCount/_txtCount")) {
    SetText(tile, "_bg/_PriceCount/_txtCount", std::to_string(quantity.countBuy));
  }
  if (tile.Find("_bg/_txtPriceAll")) SetText(tile, "_bg/_txtPriceAll", GroupDigits(quantity.Total()));
}

void ShopItemView::Select(bool selected) {
  if (node().Find("_bg/_selected")) SetVisible(node(), "_bg/_selected", selected);
}

void ShopItemView::ConfirmBuy() {
  // The quantity can only be 0 when the offer allows none: nothing is sent then.
  if (quantity.countBuy < 1 || quantity.maxItemBuy < 1) {
    ShowPopupOneBtn(Tr("key_shop_none_left"));
    return;
  }
  // Copied out so that the callback does not touch the tile: a new page may destroy it while the
  // question is still open.
  const int offer = ID;
  const int count = quantity.countBuy;
  // The question names what is bought and what it costs, so that OK is never a guess.
  const std::string what = count > 1 ? fmt::format("{} ×{}", name, count) : name;
  const std::string question =
      fmt::format("{}\n{}: {} {}", Tr("key_confirm_buy_item"), what, GroupDigits(quantity.Total()), Tr("key_Xu"));
  ShowPopupTwoBtn(question, kConfirmPopup, [offer, count] {
    HidePopup(kConfirmPopup);
    Notify(KeyAction::Shop_CalAPIBuy, offer, count);
  });
}

ShopView::ShopView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_Shop) {}

// Fills the node references that the other methods test. A missing parent leaves its template null
// too, and then RebuildTabs or ShowPage builds nothing. The templates are switched off here, which
// is why each clone is switched on after cloning.
void ShopView::Bind(Node& popup) {
  content_ = popup.Find(kContent);
  template_ = content_ ? content_->Find("_item") : nullptr;
  if (template_) template_->SetActive(false);
  tabBar_ = popup.Find("_BG/_groupTab");
  tabTemplate_ = tabBar_ ? tabBar_->Find("_tab") : nullptr;
  if (tabTemplate_) tabTemplate_->SetActive(false);
  if (popup.Find("_BG/_txtLabel")) SetText(popup, "_BG/_txtLabel", Tr("key_lobby_CUAHANG"));
  bag_ = popup.Find("_BG/_btnInventory");
  if (bag_) {
    OnTap(*bag_, "", this, [] {
      Notify(KeyAction::BotPanel_OnClickInventory);
      Notify(KeyAction::Shop_HideUI);
    });
    if (bag_->Find("key_lobby_TUIDO")) SetText(*bag_, "key_lobby_TUIDO", Tr("key_lobby_TUIDO"));
  }
  if (popup.Find("_BG/_btnrefresshServer"))
    NotifyOnTap(popup, "_BG/_btnrefresshServer", KeyAction::Shop_CallRefreshServer);
  if (popup.Find("_BG/_btnClose")) {
    NotifyOnTap(popup, "_BG/_btnClose", KeyAction::Shop_HideUI);
  }
  // Blanks the detail panel so that nothing from the layout shows there until FillDetail runs.
  if (popup.Find(kInfo)) {
    Node& info = popup.At(kInfo);
    if (info.Find("_imgAvatar")) SetVisible(info, "_imgAvatar", false);
    if (info.Find("_txtTitle")) SetText(info, "_txtTitle", "");
    if (info.Find("_InfoGun/_Viewport/_txtDetail")) SetText(info, "_InfoGun/_Viewport/_txtDetail", "");
  }
}

void ShopView::OnShown() {
  popup().MoveToFront();
  Notify(KeyAction::Shop_UpdateData);
  Notify(KeyAction::Shop_ShowOK);
}

// Only the references are dropped here; no node is destroyed by these lines. A late call to
// RebuildTabs, SelectItem or FlyToBag then finds nothing to work on.
void ShopView::OnHidden() {
  items_.clear();
  order_.clear();
  listTab_.clear();
  content_ = template_ = tabBar_ = tabTemplate_ = bag_ = nullptr;
}

// A name that has no tab switches the toggles off, since each tab's name is compared with it.
void ShopView::MarkTab(const std::string& name) {
  for (auto& [tabName, tab] : listTab_) {
    if (Ref<Toggle> toggle = tab ? tab->Get<Toggle>() : nullptr) toggle->SetOnSilently(tabName == name);
  }
}

void ShopView::RebuildTabs(const ShopModel& model) {
  if (!IsLoaded() || !tabBar_ || !tabTemplate_) return;
  for (auto& [name, tab] : listTab_) {
    if (tab) tab->Destroy();
  }
  listTab_.clear();
  for (const auto& [group, name] : model.mapNamesTab) {
    // Groups that share a name share one tab, because the tap sends the name and not the group.
    if (listTab_.contains(name)) continue;
    Node& tab = tabTemplate_->Clone(*tabBar_);
    tab.SetActive(true);
    if (tab.Find("_txtValue")) SetText(tab, "_txtValue", name);
    OnTap(tab, "", this, [name] { Notify(KeyAction::Shop_TapTabType, name); });
    listTab_[name] = tab;
  }
}

// The old tiles go first, even when the popup cannot be drawn, so that no stale tile stays
// selectable. An empty page leaves order_ empty and selects nothing.
void ShopView::ShowPage(const std::vector<JSONSHOP_ItemInfoData>& offers) {
  for (auto& [id, tile] : order_) {
    if (tile) tile->node().Destroy();
  }
  items_.clear();
  order_.clear();
  if (!IsLoaded() || !content_ || !template_) return;
  for (const JSONSHOP_ItemInfoData& offer : offers) {
    if (offer.Name.empty()) continue;
    Node& tile = template_->Clone(*content_);
    tile.SetName("_item" + std::to_string(offer.ItemID));
    tile.SetActive(true);
    ShopItemView& item = tile.Add<ShopItemView>();
    item.flyParent = popup();
    item.UpdateDataItem(offer);
    // order_ keeps the sequence of the offers and every tile, while items_ finds a tile by id. A
    // repeated ItemID replaces its entry here but adds a second one to order_, which is why the
    // clean-up above walks order_.
    items_[offer.ItemID] = item;
    order_.emplace_back(offer.ItemID, item);
  }
  // The first offer as listed, not the lowest id: offers 30 and 12 select 30, where the sorted
  // items_ would begin with 12.
  if (!order_.empty()) SelectItem(order_.front().first);
}

void ShopView::SelectItem(int itemId) {
  const auto found = items_.find(itemId);
  // An unknown id returns before the loop, so the present selection stays.
  if (found == items_.end() || !found->second) return;
  for (auto& [id, tile] : items_) {
    if (tile) tile->Select(id == itemId);
  }
  // The detail has an id of its own, apart from the tile's ItemID; below 1 the panel is not asked
  // to change.
  if (found->second->ItemInfo.ItemID >= 1) Notify(KeyAction::Shop_UpdateRightPanel, found->second->ItemInfo.ItemID);
}

void ShopView::FillDetail(const JSONSHOP_ItemInfoData& offer) {
  if (!IsLoaded() || !popup().Find(kInfo)) return;
  Node& info = popup().At(kInfo);
  if (offer.ItemInfo.ItemID >= 1 && info.Find("_InfoGun/_Viewport/_txtDetail")) {
    SetText(info, "_InfoGun/_Viewport/_txtDetail", KhmerUtil::Convert(offer.ItemInfo.DetailInfo));
  }
  if (info.Find("_txtTitle")) SetText(info, "_txtTitle", KhmerUtil::Convert(offer.Name));
  if (Ref<Node> picture = info.Find("_imgAvatar")) {
    // Switched off without a checksum, so that the picture of the item chosen before does not stay
    // beside the new title.
    picture->SetActive(!offer.ItemInfo.CheckSum.empty());
    if (!offer.ItemInfo.CheckSum.empty()) ShowWebPicture(*picture, offer.ItemInfo.Image, offer.ItemInfo.CheckSum);
  }
}

void ShopView::ShowCoin(std::int64_t coin) {
  if (IsLoaded() && popup().Find(kCoin)) SetText(popup(), kCoin, GoldToStringWithComma(coin));
}

void ShopView::FlyToBag(int itemId) {
  const auto found = items_.find(itemId);
  if (!IsLoaded() || !bag_ || found == items_.end() || !found->second) return;
  // A purchase is heard also when its picture has not arrived to fly.
  SoundManager::Instance().PlaySFX("CoinCollectSmall");
  const Ref<Node> picture = found->second->node().Find("_bg/_gun");
  if (!picture || !picture->IsActive()) return;
  // The copy hangs under the popup and not under the tile, so a page rebuilt during the flight
  // does not take it away. The position is set in world space because the parent has changed.
  Node& copy = picture->Clone(popup());
  copy.SetWorldPosition(picture->WorldPosition());
  MoveTo(copy, bag_->WorldPosition(), kFlySeconds, Space::World).Eased(Ease::OutExpo).OwnedBy(&copy);
  ScaleTo(copy, 0, kShrinkSeconds)
      .Delay(kShrinkDelay)
      .Eased(Ease::OutExpo)
      .OwnedBy(&copy)
      .OnComplete([copy = Ref<Node>(copy)] {
        if (copy) copy->Destroy();
      });
}

void ShopView::StartCountdown(int seconds) {
  if (!IsLoaded()) return;
  // A new time replaces the running count; two counts side by side would write to the same label
  // and each ask for a refresh.
  Stop("countdown");
  Start(CountDown(seconds), "countdown");
}

Task ShopView::CountDown(int seconds) {
  // Zero or less clears the label and ends without a refresh request. Asking here could repeat
  // without a pause for as long as the answer brings no time left.
  if (seconds <= 0) {
    if (IsLoaded() && popup().Find(kCountdown)) SetText(popup(), kCountdown, "");
    co_return;
  }
  // By the clock: the shop renews on time after a while in the background.
  co_await ZUVI::CountDown(Countdown(seconds), [this](int left) {
    if (left > 0 && IsLoaded() && popup().Find(kCountdown)) SetText(popup(), kCountdown, ShopCountdownText(left));
  });
  Notify(KeyAction::Shop_CallRefreshServer);
}

}  // namespace ZUVI
