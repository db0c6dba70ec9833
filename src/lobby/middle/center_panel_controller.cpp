/*
 * Takes the player from the fish-room list to a seat in a loaded scene. A tap passes the login,
 * coin and download checks; then the bundles are fetched, a room list is requested, the game
 * server is connected and logged on to, and the player's own sit loads the scene. Callbacks join
 * these steps, so what must survive between them lives in GameConfig and FishRoomEntry. The
 * waiting popup spans several steps and is hidden by whichever callback ends the wait. The
 * tutorial room skips the servers and goes straight to DeskSit.
 */
#include "lobby/middle/center_panel_controller.h"

#include <functional>

#include "base/log.h"
#include "boot/tracking.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "framework/loading/loading_logic.h"
#include "framework/popups/popup_manager.h"
#include "framework/stores/static_model.h"
#include "lobby/ask_stop_download.h"
#include "lobby/lobby_user.h"
#include "lobby/middle/center_panel_view.h"
#include "lobby/middle/center_slot_model.h"
#include "lobby/middle/config_room_gillrun_model.h"
#include "lobby/start/bundles.h"
#include "lobby/start/check_resources_lobby.h"
#include "net/config/fish_room_entry.h"
#include "net/game_server_manager.h"
#include "net/gamer_manager.h"
#include "net/master_server_manager.h"
#include "net/room_manager.h"
#include "net/servers.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

// A missing key reads as 0, and while it is 0 a room tap starts the tutorial instead.
constexpr char kFirstFishingKey[] = "key_is_first_fishing";
// CenterSlotController reads these two flags when the lobby opens again and spells the same
// strings itself, so both places must change together.
constexpr char kRoomListReturn[] = "bacbFBC";
constexpr char kCardListReturn[] = "backFCard";

/// What a scene group's download calls back with: an error text, empty on success; and the part done, from 0 to 1.
using GroupDone = std::function<void(const std::string&)>;
using GroupProgress = std::function<void(float)>;

// A value outside the three views gives an empty name, which DeskSit takes as nothing to load.
std::string SceneOf(EnumViewMode view) {
  switch (view) {
    case EnumViewMode::View2D: return "TestScene_kpd_updownview";
    case EnumViewMode::View3D: return "TestScene";
    case EnumViewMode::ViewCC2D: return "TestScene_kpd_CC";
  }
  return {};
}

// Erases every NUL wherever it stands, not just at the end, so that the 2D room's address can be
// used as a host.
std::string WithoutNul(std::string text) {
  std::erase(text, '\0');
  return text;
}

void NetworkError() {
  HideWaiting();
  ShowPopupOneBtn(Tr("key_popup_err_network"));
}

}  // namespace

CenterPanelController::CenterPanelController() {
  AddEvent(KeyAction::CenterPanel_GetMyData, [] {});
  AddEvent(KeyAction::CenterPanel_OnLoadingShow, [this] {
    if (centerPanelView) centerPanelView->HideOnLoading();
  });
  AddEvent(KeyAction::CenterPanel_RenderNotLogin, [] {});
  AddEvent(KeyAction::CenterPanel_RenderAlreadyLogin, [] {});
  AddEvent(KeyAction::CenterPanel_OnTapButtonOpenListRoomGillrun,
           &CenterPanelController::OnTapButtonOpenListRoomGillrun);
  AddEvent(KeyAction::CenterPanel_OnTapRoomGillrun, &CenterPanelController::OnTapRoomGillrun);
  AddEvent(KeyAction::CenterPanel_OnListRoomGillrunBackMenu, &CenterPanelController::OnListRoomGillrunBackMenu);
  // An empty picture is ignored, so the tile keeps the one it has.
  AddEvent(KeyAction::CenterPanel_UpdateHotGame, [this](Picture picture) {
    if (centerPanelView && picture) centerPanelView->UpdateHotGame(picture);
  });
  AddEvent(KeyAction::CenterPanel_LoadOk, [] {
    // CenterSlotController::StartLists waits for this flag, because its list is attached to a node
    // inside the middle panel.
    if (auto* check = GetModule<CheckResourcesLobbyModel>()) check->isMidReady = true;
    const auto* slots = GetModule<CenterSlotModel>();
    // The fish-room list may have been chosen while the panel was still loading; the slot and card
    // lists are then hidden again.
    if (slots && slots->StateViewShow == CenterSlotStateShow::DuvEzChoose) Notify(KeyAction::CenterSlot_HideAll);
  });
  AddEvent(KeyAction::CenterPanel_HideAll, [this] {
    if (centerPanelView) centerPanelView->CenterPanel_HideAll();
  });
  AddEvent(KeyAction::CenterPanel_HideHome, [this] {
    StaticModel::Instance().updateValue(KeySatticModel::isNotDisplaySlot, true);
    if (centerPanelView) centerPanelView->HideButtonBackFromDuvEz();
  });
  AddEvent(KeyAction::CenterPanel_UpdateViewCancleDownload, [this] {
    if (centerPanelView) centerPanelView->ResetAllListRoomHunter();
  });
  AddEvent(KeyAction::CenterPanel_OpenFishingTutorialRoom, &CenterPanelController::OpenFishingTutorialRoom);
  AddEvent(KeyAction::CenterPanel_RestorePosiionContent, [this] {
    if (centerPanelView) centerPanelView->CenterPanel_RestorePosiionContent();
  });
}

// The view stands on the same node and loads its prefab later, so a set centerPanelView does not
// mean that its tiles exist yet.
void CenterPanelController::OnCreated() { centerPanelView = node().Add<CenterPanelView>(); }

// Connections are keyed by this object and undone in OnDisabled. A signal added here needs its
// Disconnect there, or a disabled panel would still react to it.
void CenterPanelController::OnEnabled() {
  GameServerManager& game = GameServerManager::Instance();
  game.onGameUserSitCallback.Connect(this, &CenterPanelController::onGameUserSitCallback);
  // A confirmed connection is followed by the logon, whose answer arrives in onGameLogonCallback.
  game.onGameConfirmConnect.Connect(this, [] { GameServerManager::Instance().LoginToListedRoom(); });
  game.onGameLoginFinishCallback.Connect(this, [] {});
  RoomManager::Instance().onGetListRoomCallback.Connect(this, &CenterPanelController::onGetListRoomCallback);
  game.onGameLogonCallback.Connect(this, &CenterPanelController::onGameLogonCallback);
  // The popup windows stand above the loading overlay; the lobby's own popups lie under it.
  Loading_Logic::Instance().onLoadingTimeOut.Connect(this, [this] {
    const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr("key_error_open_game_slot"));
    if (!popup) return;
    popup->onPopupClickOKCallback.Connect(this, [] {
      Loading_Logic::Instance().HideLoadingUI();
      PopupManager::Instance().DismissAllPopup();
      HideAllPopup();
    });
  });
}

void CenterPanelController::OnDisabled() {
  GameServerManager& game = GameServerManager::Instance();
  game.onGameUserSitCallback.Disconnect(this);
  game.onGameConfirmConnect.Disconnect(this);
  game.onGameLoginFinishCallback.Disconnect(this);
  RoomManager::Instance().onGetListRoomCallback.Disconnect(this);
  game.onGameLogonCallback.Disconnect(this);
  // Find may give null when there is no loading overlay, and then there is nothing to disconnect.
  if (Loading_Logic* loading = Loading_Logic::Find()) loading->onLoadingTimeOut.Disconnect(this);
}

void CenterPanelController::OnTapButtonOpenListRoomGillrun() {
  Tracking::LogEvent("QELO_SHOW_FISH_ROOM");
  auto* rooms = GetModule<ConfigRoomGillrunModel>();
  if (centerPanelView && rooms) centerPanelView->OnTapButtonOpenListRoomGillrun(*rooms);
  Notify(KeyAction::CenterSlot_HideAll);
  // This state and isShowInUI work together: the state makes late slot and card steps hide their
  // lists again, and the flag makes ShowSlots return before it shows anything.
  if (auto* slots = GetModule<CenterSlotModel>()) slots->StateViewShow = CenterSlotStateShow::DuvEzChoose;
  if (rooms) rooms->isShowInUI = true;
}

void CenterPanelController::OnTapRoomGillrun(std::optional<int> index) {
  if (Service<KeyValueStore>().GetInt(kFirstFishingKey, 0) == 0) return Notify(KeyAction::FishingTutorial_Start);
  // Sends the same action again after the login, with the index when there was one, so the retry
  // passes through this method's checks from the start.
  const auto again = [index] {
    index ? Notify(KeyAction::CenterPanel_OnTapRoomGillrun, *index) : Notify(KeyAction::CenterPanel_OnTapRoomGillrun);
  };
  if (!PassLoginGate(again)) return;
  ShowWaiting(NetworkError);
  const auto* rooms = GetModule<ConfigRoomGillrunModel>();
  // A tap without an index means the first room.
  const int room = index.value_or(0);
  if (!rooms || room < 0 || room >= static_cast<int>(rooms->config.size())) return;
  OpenRoom(rooms->config[static_cast<std::size_t>(room)]);
}

void CenterPanelController::OpenRoom(const OneRoomGillrunDatal& room) {
  // Holding exactly the minimum is enough: for a minimum of 1000, 999 coins are refused and 1000
  // pass.
  if (CurrentUser().Coin < room.minCoin()) {
    HideWaiting();
    return ShowPopupTwoBtn(Tr("key_run_out_of_coin"), "minCoin", [] {
      Notify(KeyAction::PopupGroupTabIAP_TabIAP);
      HideAllPopup();
    });
  }
  // A fish scene already downloading blocks a second one; the player is asked about stopping it,
  // and the callback resets the progress shown in both lists.
  if (!DownloadingFishScene().empty()) {
    HideWaiting();
    return AskStopDownload([] {
      Notify(KeyAction::CenterPanel_UpdateViewCancleDownload);
      Notify(KeyAction::CenterSlot_UpdateViewCancleDownload);
    });
  }
  // Set before the download because onGetListRoomCallback and DeskSit read it later to choose the
  // server and the scene.
  GameConfig::Instance().ViewMode = room.viewMode;
  const int index = room.index;
  // Rooms 0 and 1 belong to the 2D group, rooms from 2 on to the 3D group. The group decides which
  // tiles show the progress; the download itself is picked by the view mode below.
  const RoomGroup group = index > 1 ? RoomGroup::Group3D : RoomGroup::Group2D;
  // The download can outlast this panel, so its callbacks hold a Ref and test it before use.
  const Ref<CenterPanelController> self(this);
  GroupDone done = [self, index](const std::string& error) {
    if (self) self->OnRoomBundlesReady(index, error);
  };
  GroupProgress progress = [self, group](float fraction) {
    // The fraction becomes a percentage, so 0.25 shows as 25.
    if (self && self->centerPanelView) self->centerPanelView->UpdatePercentDownload(group, fraction * 100);
  };
  HideWaiting();
  Notify(room.viewMode == EnumViewMode::ViewCC2D ? KeyAction::AssetBundle_Download2DScene
                                                 : KeyAction::AssetBundle_Download3DScene,
         std::move(done), std::move(progress));
}

void CenterPanelController::OnRoomBundlesReady(int index, const std::string& error) {
  if (!error.empty()) {
    if (centerPanelView) centerPanelView->ResetAllListRoomHunter();
    HideWaiting();
    Log::Warn("The fish room's bundles could not be downloaded: {}", error);
    return ShowPopupOneBtn(Tr("key_error_open_game_slot"));
  }
  const auto* rooms = GetModule<ConfigRoomGillrunModel>();
  // A player who has left the room list during the download is not pulled into a room.
  if (!centerPanelView || !centerPanelView->islistRoomGillrunViewActive() || !rooms) return HideWaiting();
  // The room's own index serves as its position in the config, so the two must agree.
  const OneRoomGillrunDatal& room = rooms->config[static_cast<std::size_t>(index)];
  FishRoomEntry& entry = FishRoomEntry::Instance();
  entry.viewMode = room.viewMode;
  entry.minCoin = room.minCoin();
  entry.listBulletValue = room.ListCoin();
  // The entry is one shared object that OpenFishingTutorialRoom also writes, so a mark left by the
  // tutorial has to be cleared here.
  entry.tutorial = false;
  GameConfig::Instance().CurrentMinCoin = room.minCoin();
  ShowWaiting([] {
    HideWaiting();
    ShowPopupOneBtn(Tr("key_error_open_game_slot"));
  });
  const bool flat = room.viewMode == EnumViewMode::ViewCC2D;
  // A flat room with isDaiGia set logs QELO_PLAY_2DVIP_SHOTFISH; a 3D room without it logs
  // QELO_PLAY_3D_SHOTFISH.
  const std::string event = room.isDaiGia ? (flat ? "QELO_PLAY_2DVIP_SHOTFISH" : "QELO_PLAY_3DVIP_SHOTFISH")
                                          : (flat ? "QELO_PLAY_2D_SHOTFISH" : "QELO_PLAY_3D_SHOTFISH");
  Tracking::LogEvent(event, std::nullopt, "MethodName", event);
  if (room.isDaiGia) {
    MasterServerManager::Instance().GetRichRoomList(room.viewMode);
  } else {
    MasterServerManager::Instance().GetFreeRoomList(room.viewMode);
  }
  // The next lobby start opens the fish-room list again. The card flag is cleared so that the two
  // returns do not compete.
  StaticModel::Instance().updateValue(kRoomListReturn, true);
  StaticModel::Instance().updateValue(kCardListReturn, false);
}

void CenterPanelController::onGetListRoomCallback(bool success) {
  HideWaiting();
  if (!success) return ShowPopupOneBtn(Tr("key_error_open_game_slot"));
  RoomManager& rooms = RoomManager::Instance();
  // An empty list is an error for the 3D view; the other views fall back to the address in
  // RoomInfo2D. A list with entries uses its first room.
  if (rooms.ComRoomInfos.empty()) {
    if (GameConfig::Instance().ViewMode == EnumViewMode::View3D) return ShowPopupOneBtn(Tr("key_error_open_game_slot"));
    ConnectGameServer(WithoutNul(rooms.RoomInfo2D.IP.str()), static_cast<int>(rooms.RoomInfo2D.uWsSocket));
  } else {
    const ComRoomInfo& first = rooms.ComRoomInfos.front();
    ConnectGameServer(first.szServiceIP.str(), static_cast<int>(first.uServicePort));
  }
}

// The wait is shown before connecting, so the catch has something to hide when Connect throws. On
// success the road goes on in the connection callbacks.
void CenterPanelController::ConnectGameServer(const std::string& ip, int port) {
  ShowWaitingForRoom();
  try {
    GameServer::Instance().Connect(ip, port);
  } catch (const std::exception& error) {
    Log::Warn("The game server could not be reached: {}", error.what());
    HideWaiting();
    ShowPopupOneBtn(Tr("key_error_open_game_slot"));
  }
}

void CenterPanelController::ShowWaitingForRoom() {
  ShowWaiting([] {
    // Disconnecting first ends the attempt together with the wait.
    GameServer::Instance().Disconnect();
    NetworkError();
  });
}

void CenterPanelController::onGameLogonCallback(bool success, int, const std::string& messageKey) {
  // The waiting popup stays up after a successful logon, until the player's own sit arrives.
  if (success) return GameServer::Instance().SendCurrentLanguage();
  // The room refused the logon: say why now rather than after the waiting popup's time-out.
  GameServer::Instance().Disconnect();
  HideWaiting();
  // A message that is no language key is shown as the server sent it.
  const std::string* text = LanguageManager::Instance().Find(messageKey);
  ShowPopupOneBtn(text ? *text : messageKey);
}

void CenterPanelController::onGameUserSitCallback(const MSG_GR_R_UserSit& sit, const UserInfoStruct&) {
  // Every sit in the room is told; only the own one ends the wait.
  if (sit.dwUserID != GamerManager::Instance().UserInfo.dwUserID) return;
  HideWaiting();
  FishRoomEntry& entry = FishRoomEntry::Instance();
  entry.MySeatNo = sit.bDeskStation;
  entry.MyDeskNo = sit.bDeskIndex;
  // kNoSeat in either number means that no place was given, so no scene is loaded although the
  // entry has been updated.
  if (sit.bDeskIndex != FishRoomEntry::kNoSeat && sit.bDeskStation != FishRoomEntry::kNoSeat) {
    DeskSit(true, sit.dwUserID, false);
  }
}

// The tutorial goes straight to its scene, without the check of success and user id that a
// server's sit must pass.
void CenterPanelController::DeskSit(bool success, std::int32_t userId, bool tutorial) {
  std::string scene;
  if (tutorial) {
    scene = "FishingTutorialScene";
  } else {
    if (!success || userId != GamerManager::Instance().UserInfo.dwUserID) return;
    scene = SceneOf(GameConfig::Instance().ViewMode);
  }
  if (scene.empty()) return;
  // Both 2D scenes share the last action; the 3D and tutorial scenes have their own.
  const int action = scene == "TestScene"              ? KeyAction::AssetBundle_Add2Ram_LoadScene3DGame
                     : scene == "FishingTutorialScene" ? KeyAction::AssetBundle_Add2Ram_LoadSceneFishingTutorial
                                                       : KeyAction::AssetBundle_Add2Ram_LoadScene2DGame;
  // The action goes through After instead of being sent straight from the callback that brought
  // the sit.
  After(0, [action] { Notify(action); });
}

void CenterPanelController::OnListRoomGillrunBackMenu() {
  const auto* slots = GetModule<CenterSlotModel>();
  // Without a sorted slot list there is nothing to go back to, so the fish-room list stays.
  if (!slots || !slots->ListSlotSorted || slots->ListSlotSorted->empty()) return;
  // Must be cleared before CenterSlot_Show is sent below, since ShowSlots returns early while it
  // is set.
  if (auto* rooms = GetModule<ConfigRoomGillrunModel>()) rooms->isShowInUI = false;
  if (centerPanelView) centerPanelView->OnListRoomGillrunBackMenu();
  Notify(KeyAction::CenterSlot_Show);
}

void CenterPanelController::OpenFishingTutorialRoom() {
  if (!PassLoginGate([] { Notify(KeyAction::CenterPanel_OpenFishingTutorialRoom); })) return;
  const auto* rooms = GetModule<ConfigRoomGillrunModel>();
  GameConfig::Instance().ViewMode = EnumViewMode::ViewCC2D;
  FishRoomEntry& entry = FishRoomEntry::Instance();
  // Assigning a whole new entry also drops the values of an earlier room, such as its minimum
  // coins.
  entry = {.viewMode = EnumViewMode::ViewCC2D, .MySeatNo = 0, .tutorial = true};
  // The tutorial borrows the first room's bullet values, so a config model that exists must hold
  // at least one room.
  if (rooms) entry.listBulletValue = rooms->config[0].ListCoin();
  // No server seats the tutorial player, so a local record with a fixed 100000 coins is made. Its
  // station 0 matches MySeatNo above, and it is stored before DeskSit asks for the scene.
  UserInfoStruct player{};
  player.dwUserID = StaticModel::Instance().getValue<int>("userID");
  player.i64Money = 100000;
  player.bDeskNO = FishRoomEntry::kNoSeat;
  player.bDeskStation = 0;
  player.szFullNameInfo = StaticModel::Instance().getValue<std::string>("userName");
  GamerManager::Instance().UpdateGamer(player);
  DeskSit(true, player.dwUserID, true);
}

}  // namespace ZUVI
