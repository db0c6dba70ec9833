/*
 * Fetches the jackpot winners, keeps them in a model and feeds them to the sliding strip. The call
 * event parses the answer into the model and raises the update event, which passes the map to the
 * view; the view takes its own copy, requests the faces and restarts the rotation. A tap sends the
 * current key back to the controller, which looks the winner up in the model and asks for the
 * profile.
 */
#include "lobby/social/boards/top_jackpot.h"

#include "base/coin_text.h"
#include "base/digest.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/notify/notify.h"
#include "lobby/lobby_user.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kStrip[] = "NewLB_Pre_TopPnl_Global/_listButtonView/_topJackpotView";

}  // namespace

void TopJackpotModel::ConvertData(std::string_view jsonData) {
  mapData.clear();
  if (jsonData.empty()) return;
  const auto document = json::ParseValue(jsonData);
  if (!document || !document->is_object()) return;
  const json::Value* data = json::Find(*document, "Data");
  const json::Value* list = data && data->is_object() ? json::Find(*data, "ArrListTop") : nullptr;
  // Read into a list first, so a failed read leaves the map empty and not half filled; the keys
  // then run from 0 without gaps, as the strip's index expects.
  std::vector<DataTopJackpot> winners;
  if (!list || !json::ReadInto(*list, winners)) return;
  for (std::size_t i = 0; i < winners.size(); ++i) mapData[static_cast<int>(i)] = winners[i];
}

TopJackpotView::TopJackpotView() : SlidingStrip(KeyResLobby::NAME_PanelTop, kStrip, Vec3(-1, 0, 0)) {}

void TopJackpotView::Locate(Node& root, Ref<Node>& window, Ref<Node>& marker) {
  // The index is read at the time of the tap; during a slide it is already the key of the incoming
  // entry.
  OnTap(root, "", this, [this] { Notify(KeyAction::TopJackpot_TapBanner, CurentIndex); });
  // The window's entry and the marker of a slide's end are the strip's first two children.
  if (root.ChildCount() >= 2) {
    window = root.Child(0);
    marker = root.Child(1);
  }
  if (!window) return;
  // Taken before the first Fill puts a winner's face there; it stands in for faces that are not
  // loaded.
  if (Ref<Node> avatar = window->Find("_maskAvatar/_avatar"))
    if (const Image* image = avatar->Peek<Image>()) _spriteDefaultAvatar = image->GetPicture();
  window->SetActive(false);
}

void TopJackpotView::TopJackpot_UpdateData(const std::map<int, DataTopJackpot>* map) {
  if (!IsSetUp()) {
    // The wait can outlast the caller's map, so the continuation carries a copy; the flag keeps a
    // null map distinct from an empty one.
    std::map<int, DataTopJackpot> copy = map ? *map : std::map<int, DataTopJackpot>();
    const bool given = map != nullptr;
    SetUpThen([this, copy, given] { TopJackpot_UpdateData(given ? &copy : nullptr); });
    return;
  }
  if (!map) return;
  mapData = *map;
  for (const auto& [key, winner] : mapData) {
    if (winner.Image.empty()) continue;
    Loader::Instance().DownloadRuntime<Picture>(winner.Image, MD5String(winner.Image), this,
                                                [this, key](std::shared_ptr<const Picture> picture) {
                                                  if (picture) mapSprite[key] = Picture(picture);
                                                });
    // The turn does not wait for the download: a face that comes after this fill shows when the
    // next tick fills the window again.
    if (key == 0) RestartFromFirst();
  }
  // A first winner without a face turns all the same.
  if (!mapData.empty() && mapData.begin()->second.Image.empty()) RestartFromFirst();
}

bool TopJackpotView::Shows(int key) const {
  const auto found = mapData.find(key);
  return found != mapData.end() && found->second.UserID != 0;
}

void TopJackpotView::Fill(Node& entry, int key) {
  entry.SetActive(true);
  const auto found = mapData.find(key);
  const DataTopJackpot winner = found != mapData.end() ? found->second : DataTopJackpot();
  if (Ref<Node> avatar = entry.Find("_maskAvatar/_avatar")) {
    const auto face = mapSprite.find(key);
    SetPicture(*avatar, "", face != mapSprite.end() ? face->second : _spriteDefaultAvatar);
  }
  if (entry.Find("_nameUser")) SetText(entry, "_nameUser", ShownName(winner.NickName));
  if (entry.Find("_coin")) SetText(entry, "_coin", ShortGold(winner.WinCoin));
}

TopJackpotController::TopJackpotController() {
  AddEvent(KeyAction::TopJackpot_UpdateData, [this] {
    if (view_) view_->TopJackpot_UpdateData(&model_.mapData);
  });
  AddEvent(KeyAction::TopJackpot_CallAPI, [this] {
    if (!GameConfig::Instance().CanShowBettingUI()) return;
    WebService::Instance().Jackpot2GetAllTopLobby().WhenDone(this, [this](const WebCall& call) {
      // A failed call leaves the last winners in place, while a received text replaces or empties
      // them.
      if (!call.error().empty()) return;
      model_.ConvertData(call.text());
      Notify(KeyAction::TopJackpot_UpdateData);
    });
  });
  AddEvent(KeyAction::TopJackpot_TapBanner, [this](const Args& args) {
    const auto key = args.Get<int>(0);
    if (!key) return;
    if (!GameConfig::Instance().CanShowBettingUI()) return ShowPopupOneBtn(Tr("key_coming_soon"));
    // The key comes from the view's copy, so it is checked against the model, which may have
    // changed since.
    const auto found = model_.mapData.find(*key);
    if (found != model_.mapData.end() && found->second.UserID != 0)
      Notify(KeyAction::PopupUserProfile_TabUserInfoViaID, found->second.UserID);
  });
}

void TopJackpotController::OnStarted() {
  if (!view_) view_ = node().Add<TopJackpotView>();
}

}  // namespace ZUVI
