/*
 * Sets up the client's services in one pass: the transports first, then the framework, the loader
 * and the fish room, then the hooks between modules and the display settings. The request for a
 * scene comes last, so that everything provided above it is in place by then.
 */
#include "app/services.h"

#include "boot/boot_loader.h"
#include "boot/tracking.h"
#include "engine/scene/frame_rate.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "fish/room/fish_room_sink.h"
#include "fish/room/room_reports.h"
#include "framework/install.h"
#include "framework/loading/loading_logic.h"
#include "framework/scene_panels.h"
#include "launcher/xarn_app_manager.h"
#include "lobby/social/chat/chat_lobby_data.h"
#include "platform/desktop/beast_websockets.h"
#include "platform/desktop/curl_http.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"
#include "session/session.h"

namespace ZUVI {

void StartServices(World& world) {
  world.Provide<Http>(MakeCurlHttp());
  world.Provide<WebSockets>(MakeBeastWebSockets());
  InstallFramework();
  world.Provide<Loader>(std::make_unique<BootLoader>());
  InstallFishRoom(world);
  RoomReports& reports = world.Service<RoomReports>();
  reports.ownLevelUp.Connect(&reports, [](int level) { Tracking::LogLevelUp(level); });
  // Leaves the server before the data is cleared.
  Loading_Logic::closeXarnGame = [] {
    XarnAppManager::Instance().DisconnectServer();
    XarnAppManager::Instance().ClearXarnData();
  };
  // The results of this call and the next are dropped; both are made for their effect alone.
  world.Service<Session>();
  ChatLobbyManager::Instance();
  // Without a stored value the default of 1 gives 60; any stored value but 1 gives 30.
  world.Service<FrameRate>().limit = world.Service<KeyValueStore>().GetInt("fps_high", 1) == 1 ? 60 : 30;
  world.Service<DeviceBridge>().SetLandscapeOrientation();
  // The first scene moves on to the next one in this order.
  world.Service<Scenes>().SetBuildOrder({"SplitApk", KeyScene::kLoading, KeyScene::kLobby});
  // An index into the order set just above, which therefore has to come first.
  world.Service<Scenes>().Load(0);
}

}  // namespace ZUVI
