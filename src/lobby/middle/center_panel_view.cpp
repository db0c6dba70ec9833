/*
 * Builds the middle panel from prefabs and switches between its two tiles and the fish-room list.
 * The tiles load at the start, the list when it is first opened, both asynchronously, so the
 * methods test their Refs and do nothing for a part that is not there yet. CenterPanelController
 * drives the view, and the rooms come from ConfigRoomGillrunModel. Hidden parts are deactivated
 * and kept for the next showing.
 */
#include "lobby/middle/center_panel_view.h"

#include "engine/content/prefab.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"
#include "framework/loading/map_cache.h"
#include "framework/scene_panels.h"
#include "lobby/lobby_element.h"
#include "lobby/lobby_language_chanage.h"
#include "lobby/lobby_user.h"
#include "lobby/middle/config_room_gillrun_model.h"
#include "lobby/tutorial/tut_checkpoint.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

// Must match the node names inside the panel's prefab; the tiles are looked up below it.
constexpr char kGroup[] = "_ScrollView/_Viewport/_Content/_groupFh_HotGame";

}  // namespace

void CenterPanel_GillrunButton::OnStarted() {
  NotifyOnTap(node(), "", KeyAction::CenterPanel_OnTapButtonOpenListRoomGillrun);
  PlayLanguageClip(node(), {"bc_china", "bc_vietnam", "bc_english"});
  ServerConfig(node(), LOBBY_BUTTON::ButtonFishing);
  Notify(KeyAction::TutorialQelo_AddCheckpoint, TUT_CHECKPOINT::FocusGillrun, &node());
}

void CenterPanel_HotGame::OnStarted() {
  // The image stays hidden until UpdateHotGame brings a picture, so the tile does not show an
  // empty one.
  if ((mainImage = node().Find("_mainImage"))) mainImage->SetActive(false);
  NotifyOnTap(node(), "", KeyAction::CenterSlot_OnTapHotGame);
  ServerConfig(node(), LOBBY_BUTTON::ButtonHotGame);
}

void CenterPanel_HotGame::UpdateHotGame(const Picture& picture) {
  if (!mainImage || !picture) return;
  if (Image* image = mainImage->Peek<Image>()) {
    // Puts the colour back to the default, so a tint set on the image does not carry over to the
    // new picture.
    image->SetColor(Color{});
    image->SetPicture(picture);
  }
  mainImage->SetActive(true);
}

void CenterPanelView::OnStarted() {
  Loader::Instance().LoadAsync<Prefab>(KeyResLobby::LOADER_NewLB_Pre_MidPanelView, this,
                                       [this](std::shared_ptr<const Prefab> prefab) {
                                         if (!prefab) return;
                                         const Ref<Node> panel = FindScenePanel(KeyResLobby::NAME_PanelMid);
                                         // A set tile Ref means that the panel has been built,
                                         // which keeps a second instance out.
                                         if (!gillrunButtonView && panel) {
                                           Node& mid = prefab->Instantiate(*panel);
                                           // CenterSlotController::AttachSlotList finds the panel
                                           // by this name, so the name is part of the contract
                                           // between the two.
                                           mid.SetName(KeyResLobby::LOADER_NewLB_Pre_MidPanelView);
                                           mid.MoveToFront();
                                           transContent = mid.Find("_ScrollView/_Viewport/_Content");
                                           if (Ref<Node> fish = mid.Find(std::string(kGroup) + "/_gillrunButtonView")) {
                                             gillrunButtonView = fish->Add<CenterPanel_GillrunButton>();
                                           }
                                           if (Ref<Node> hot = mid.Find(std::string(kGroup) + "/_hotGame"))
                                             hotGame = hot->Add<CenterPanel_HotGame>();
                                           // The background node lies in another scene panel, not
                                           // in the prefab just made.
                                           if (Ref<Node> sea = FindScenePanel(KeyResLobby::NAME_PanelBackground)) {
                                             background = sea->Add<CenterPanel_Background>();
                                           }
                                           if (Ref<Node> group = mid.Find(kGroup))
                                             ServerConfig(*group, LOBBY_BUTTON::GroupFishingHotGame);
                                           ServerConfig(mid);
                                           // The scene-wide filling may have run before this
                                           // prefab arrived, so its labels are filled here.
                                           LobbyLanguageChanage::FillLabels(mid);
                                         }
                                         if (IsLoggedIn()) Notify(KeyAction::CenterPanel_RenderAlreadyLogin);
                                         // Sent after the nodes exist, because it sets isMidReady
                                         // and lets the slot list attach itself to them.
                                         Notify(KeyAction::CenterPanel_LoadOk);
                                       });
}

void CenterPanelView::ShowFishAndHotGame(bool show) {
  if (gillrunButtonView) gillrunButtonView->node().SetActive(show);
  if (hotGame) hotGame->node().SetActive(show);
}

void CenterPanelView::OnTapButtonOpenListRoomGillrun(const ConfigRoomGillrunModel& rooms) {
  ShowFishAndHotGame(false);
  if (listRoomGillrunView) return ShowList(rooms);
  // The rooms argument is not captured, since the prefab may arrive after the call has ended; the
  // callback reads the model afresh.
  const auto arrived = [this](std::shared_ptr<const Prefab> prefab) {
    const Ref<Node> panel = FindScenePanel(KeyResLobby::NAME_PanelMid);
    // Two openings before the prefab arrives both end up here, and the second finds the list
    // already made.
    if (prefab && panel && !listRoomGillrunView) {
      Node& list = prefab->Instantiate(*panel);
      list.SetName(KeyResLobby::LOADER_NewLb_Pre_LitstRoomGillrun);
      list.MoveToFront();
      listRoomGillrunView = list.Add<CenterPanel_ListRoomGillrun>();
      LobbyLanguageChanage::FillLabels(list);
      // Kept inactive until ShowList, so that a list without a rooms model does not appear empty.
      list.SetActive(false);
    }
    const auto* rooms = GetModule<ConfigRoomGillrunModel>();
    if (listRoomGillrunView && rooms) ShowList(*rooms);
  };
  // Both branches fetch the same prefab and share the callback; they differ in whether it comes
  // through MapCache.
  if (GameConfig::Instance().CanShowBettingUI()) {
    MapCache<Prefab>::Get(KeyResLobby::LOADER_NewLb_Pre_LitstRoomGillrun, this, arrived);
  } else {
    Loader::Instance().LoadAsync<Prefab>(KeyResLobby::LOADER_NewLb_Pre_LitstRoomGillrun, this, arrived);
  }
}

void CenterPanelView::ShowList(const ConfigRoomGillrunModel& rooms) {
  listRoomGillrunView->node().SetActive(true);
  // The rooms are built once. Later openings replay the appearance alone, so a config that changes
  // afterwards does not reach the tiles.
  if (!listRoomGillrunView->hasList) listRoomGillrunView->Build(rooms);
  listRoomGillrunView->PlayAppear();
}

void CenterPanelView::OnListRoomGillrunBackMenu() {
  ShowFishAndHotGame(true);
  if (listRoomGillrunView) listRoomGillrunView->node().SetActive(false);
}

void CenterPanelView::CenterPanel_HideAll() {
  ShowFishAndHotGame(false);
  if (listRoomGillrunView) listRoomGillrunView->node().SetActive(false);
}

void CenterPanelView::HideOnLoading() { ShowFishAndHotGame(false); }

void CenterPanelView::UpdateHotGame(const Picture& picture) {
  if (hotGame) hotGame->UpdateHotGame(picture);
}

void CenterPanelView::UpdatePercentDownload(RoomGroup group, double percent) {
  if (listRoomGillrunView) listRoomGillrunView->UpdatePercentDownload(group, percent);
}

// Zero percent for both groups clears the progress after a failed or stopped download.
void CenterPanelView::ResetAllListRoomHunter() {
  UpdatePercentDownload(RoomGroup::Group3D, 0);
  UpdatePercentDownload(RoomGroup::Group2D, 0);
}

void CenterPanelView::HideButtonBackFromDuvEz() {
  if (listRoomGillrunView && listRoomGillrunView->_btnHome) listRoomGillrunView->_btnHome->SetActive(false);
}

void CenterPanelView::CenterPanel_RestorePosiionContent() {
  if (!transContent) return;
  if (UiRect* rect = transContent->Peek<UiRect>()) {
    Vec2 position = rect->AnchoredPosition();
    // Scrolls back to the horizontal start and leaves the vertical position as it is.
    position.x = 0;
    rect->SetAnchoredPosition(position);
  }
}

// Also false while the list has not been loaded. OnRoomBundlesReady uses it to see whether the
// player is still choosing a room.
bool CenterPanelView::islistRoomGillrunViewActive() const {
  return listRoomGillrunView && listRoomGillrunView->node().active();
}

}  // namespace ZUVI
