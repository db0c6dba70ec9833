/*
 * Runs the bag popup by events: opening it asks the web service for the items, and the answer
 * passes through the model to the shared UserItemStore and then to the view. UpdateData rebuilds
 * the tabs, TapTabType fills the grid and settles which item is chosen, and TapItem marks that
 * item and paints its panel, so the steps must run in that order. The choice lives in the model
 * and is recorded even while no view is loaded. Activating an item ends in a fresh request for the
 * bag.
 */
#include "lobby/social/inventory/inventory_controller.h"

#include <algorithm>

#include "account/login_model.h"
#include "boot/deep_link_controller.h"
#include "boot/tracking.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/notices/notify_manager.h"
#include "net/web/web_service.h"
#include "session/session.h"

namespace ZUVI {

InventoryController::InventoryController() : PopupController(KeyAction::Inventory_ShowUI, KeyAction::Inventory_HideUI) {
  AddEvent(KeyAction::Inventory_ShowUI, [this](const Args&) { ShowUI(); });
  AddEvent(KeyAction::Inventory_HideUI, &InventoryController::HideUI);
  AddEvent(KeyAction::Inventory_CallAPI, &InventoryController::CallAPI);
  AddEvent(KeyAction::Inventory_UpdateData, &InventoryController::UpdateData);
  AddEvent(KeyAction::Inventory_CalAPIActive, &InventoryController::CallAPIActive);
  AddEvent(KeyAction::Inventory_TapStore, [] {
    Notify(KeyAction::Inventory_HideUI);
    Notify(KeyAction::Shop_ShowUI);
  });
  AddEvent(KeyAction::Inventory_TapItem, [this](const Args& args) {
    if (const auto id = args.Get<int>(0)) TapItem(*id);
  });
  AddEvent(KeyAction::Inventory_TapTabType, [this](const Args& args) {
    if (const auto name = args.Get<std::string>(0)) TapTabType(*name);
  });
  AddEvent(KeyAction::Inventory_ShowOK, [this] { model_.isViewShow = true; });
  AddEvent(KeyAction::Inventory_UpdateRightPanel, &InventoryController::UpdateRightPanel);
  // The next player's bag is not this one's.
  Session::Instance().onLogOut.Connect(this, [] { Service<UserItemStore>().Clear(); });
}

void InventoryController::ShowUI() {
  Tracking::LogEvent("QELO_SHOW_BAG");
  Open();
  CallAPI();
}

void InventoryController::HideUI() {
  // This also forgets the chosen tab and item, so the next opening starts at the first tab.
  // UserItemStore is not touched here and keeps its list.
  model_.ClearDataServer();
  model_.isViewShow = false;
  Close();
  Notify(KeyAction::BannerAds_Show);
}

void InventoryController::CallAPI() {
  // A slow list that lands after a newer one would take away what was bought in between.
  requests_.Newest("bag", WebService::Instance().GetItemUserGetInfo(), [this](const WebCall& call) {
    const auto answer = call.Answer<std::vector<ItemUserGetInfoData>>();
    LoginModel* login = GetModule<LoginModel>();
    if (!login) return;
    // Set for a failed answer too: it tells that the call came back, not that a bag was loaded.
    login->Inventory_CallAPI = true;
    // A transfer error leaves the bag as it was; any answer replaces it.
    if (answer.error.empty() || answer.Result != 0) {
      if (model_.UpdateOverViewInventory(answer, RealTime())) {
        UserItemStore& store = Service<UserItemStore>();
        // The store takes the list as it came, repeated ids included, while the model has merged
        // them.
        store.items = answer.Data;
        store.loaded = true;
        UpdateToItemIngameManager();
      }
    }
    Notify(KeyAction::Inventory_UpdateData);
  });
}

void InventoryController::UpdateToItemIngameManager() {
  for (const ItemUserGetInfoData& item : model_.ListData) {
    // The loop's item refers into ListData, which may be emptied before the download lands, so the
    // callback carries its own copy of the type.
    Loader::Instance().DownloadRuntime<Picture>(item.Image, item.CheckSum, this,
                                                [type = item.Type](std::shared_ptr<const Picture> picture) {
                                                  if (!picture) return;
                                                  Picture& held = Service<UserItemStore>().pictures[type];
                                                  // The first picture to arrive for a type stays; a
                                                  // second item of the same type does not replace it.
                                                  if (!held) held = Picture(picture);
                                                });
  }
}

void InventoryController::UpdateData() {
  // The choice is made before the view is looked up, so an answer that comes ahead of the popup
  // still leaves a tab chosen for the update that OnShown asks for.
  if (!model_.pageShowCurent || model_.pageShowCurent->empty()) model_.pageShowCurent = model_.getFirstKey();
  InventoryView* view = Loaded();
  if (!view) return;
  view->CreateTabs(model_.mapTab());
  if (model_.pageShowCurent) TapTabType(*model_.pageShowCurent);
  DeepLinkModel& link = DeepLinkModel::Instance();
  if (const int target = std::exchange(link.idTargetInventory, 0); target != 0) {
    const ItemUserGetInfoData item = model_.getItemDataByID(target);
    if (item.ID == target && !item.Name.empty()) {
      // The tab goes first: it refills the grid and may choose an item of its own, and TapItem can
      // only mark an item that is in the grid.
      TapTabType(item.GroupName);
      TapItem(target);
    }
  }
}

void InventoryController::TapTabType(const std::string& name) {
  // When UpdateData calls this, the name is a reference to the string inside pageShowCurent
  // itself, so resetting that field earlier in this function would destroy the argument.
  model_.pageShowCurent = name;
  const std::vector<ItemUserGetInfoData> records = model_.listItemInTab(name);
  // A refresh keeps the chosen item as long as the tab still has it. With item 7 chosen, a tab
  // holding 3 and 9 moves the choice to 3, and an empty tab gives 0.
  if (std::ranges::find(records, model_.idItemViewDetailCurent, &ItemUserGetInfoData::ID) == records.end())
    model_.idItemViewDetailCurent = model_.getFirstIdInPage(name);
  if (InventoryView* view = Loaded()) {
    view->UpdateTab(name, records);
    TapItem(model_.idItemViewDetailCurent);
  }
}

void InventoryController::TapItem(int id) {
  if (InventoryView* view = Loaded()) {
    view->HighlightItem(id);
    const ItemUserGetInfoData item = model_.getItemDataByID(id);
    // The name is tested as well because an unknown id yields an all-zero record, whose ID would
    // match an id of 0.
    if (item.ID == id && !item.Name.empty())
      view->UpdateButtonActive(item.Quantity, item.IsActiveItem, model_.TimeLeft(item, RealTime()));
  }
  model_.idItemViewDetailCurent = id;
  UpdateRightPanel(std::nullopt);
}

void InventoryController::UpdateRightPanel(std::optional<int> id) {
  if (id) model_.idItemViewDetailCurent = *id;
  if (InventoryView* view = Loaded()) view->UpdateRightPanel(model_.getItemDataByID(model_.idItemViewDetailCurent));
}

void InventoryController::CallAPIActive() {
  const std::string name = GetModule<LoginModel>() ? LoginModel::username : std::string();
  if (name.empty()) return;
  const int item = model_.idItemViewDetailCurent;
  requests_.OneAtATime(
      "activate", [&] { return WebService::Instance().UserActiveItem(item, name); },
      [](const WebCall& call) {
        const auto answer = call.Answer<ActiveItemInfoData>();
        // A lost answer may hide an item that the server did start: the bag is asked again whatever the answer.
        Notify(KeyAction::Inventory_CallAPI);
        if (!answer.Ok() || answer.Data.ExpiredTime <= 0) ShowNotify(FailureWords(answer));
      });
}

}  // namespace ZUVI
