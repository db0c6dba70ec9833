/*
 * Answers the bundle actions by passing them to AssetBundleModel, which owns the registry, both
 * queues and the files. The handlers for one bundle settle what can be answered at once and queue
 * the rest. A scene takes two steps: DownloadGroup fetches the missing members of its group, then
 * LoadSceneGroup opens those on disk and changes the scene. The second step downloads nothing, so
 * the fetch has to come first. Both steps treat the bundles of the configuration's Silent list as
 * optional.
 */
#include "boot/asset_bundle_controller.h"

#include "boot/asset_bundle_model.h"
#include "boot/get_config_model.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/loading/loading_logic.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

AssetBundleModel& Model() { return AssetBundleModel::Instance(); }

// A missing silent bundle never holds a scene back: DownloadGroup passes over it and
// LoadSceneGroup strikes it from the group.
bool IsSilent(const std::string& name) {
  const std::vector<std::string>& silent = GetConfigModel::Instance().dataJsonServer.data.Silent;
  return std::ranges::find(silent, name) != silent.end();
}

}  // namespace

AssetBundleController::AssetBundleController() {
  AddEvent(KeyAction::AssetBundle_GetCheckSum, [](const std::string& name) { Model().CheckSum(name); });
  AddEvent(KeyAction::AssetBundle_DownloadFile, &AssetBundleController::DownloadFile);
  AddEvent(KeyAction::AssetBundle_Load2RamFile, &AssetBundleController::Load2RamFile);
  AddEvent(KeyAction::AssetBundle_UnloadFile, [](const std::string& name) { Model().AssetBundle_UnloadFile(name); });
  AddEvent(KeyAction::AssetBundle_Init, [] { Model().Init(); });
  AddEvent(KeyAction::AssetBundle_StopDownloadOneFile, [](const std::string& name) { Model().StopDownload(name); });
  AddEvent(KeyAction::AssetBundle_StopDownloadAll,
           [](std::optional<bool> silentToo) { Model().StopDownloadAll(silentToo.value_or(false)); });
  AddEvent(KeyAction::AssetBundle_UnloadALLFile, [] { Model().AssetBundle_UnloadALLFile(); });

  // The group handlers keep a reference into the configuration, not a copy, so an action works on
  // the lists as they stand when it arrives, without the names that LoadSceneGroup has struck out.
  JSONAssetBundlePackDefault& data = GetConfigModel::Instance().dataJsonServer.data;
  AddEvent(KeyAction::AssetBundle_Download3DScene,
           [this, &data](const Args& args) { DownloadGroup(&data.Game3D, args); });
  AddEvent(KeyAction::AssetBundle_DownloadLobby, [this, &data](const Args& args) { DownloadGroup(&data.Lobby, args); });
  AddEvent(KeyAction::AssetBundle_Download2DScene,
           [this, &data](const Args& args) { DownloadGroup(&data.Game2D, args); });
  AddEvent(KeyAction::AssetBundle_Add2Ram_LoadSceneLobby,
           [this, &data] { LoadSceneGroup(&data.Lobby, "NewLobby", false); });
  AddEvent(KeyAction::AssetBundle_Add2Ram_LoadScene3DGame,
           [this, &data] { LoadSceneGroup(&data.Game3D, "TestScene", true); });
  AddEvent(KeyAction::AssetBundle_Add2Ram_LoadScene2DGame, [this, &data] {
    // The 2D view and the CC2D view share their bundles and this action.
    const bool fromAbove = GameConfig::Instance().ViewMode == EnumViewMode::View2D;
    LoadSceneGroup(&data.Game2D, fromAbove ? "TestScene_kpd_updownview" : "TestScene_kpd_CC", true);
  });
  AddEvent(KeyAction::AssetBundle_Add2Ram_LoadSceneFishingTutorial,
           [this, &data] { LoadSceneGroup(&data.Game2D, "FishingTutorialScene", true); });
}

// Takes the name, the verdict callback and an optional progress callback; without a name or a
// callable verdict it does nothing. Success means that a good copy is on disk, not that the bundle
// is open.
void AssetBundleController::DownloadFile(const Args& args) {
  const std::string name = args.Get<std::string>(0).value_or("");
  const std::optional<BundleDone> done = args.Get<BundleDone>(1);
  if (name.empty() || !done || !*done) return;
  AssetBundleModel& model = Model();
  const AssetBundleModel::BundleModel* entry = model.GetOneDataBundle(name);
  // A bundle that the registry does not know can never arrive.
  if (!entry) return (*done)(name, AssetBundleModel::ERROR);
  // The state can lag behind the disk, so the digest is tested before a download is queued.
  // CheckSum changes the entry in place, which is why the same state is read again below: a good
  // copy has moved to Not_Decryption and is reported as a success without a transfer.
  if (entry->state == StateBundle::NotDownload) model.CheckSum(name);
  if (entry->state == StateBundle::NotDownload) {
    return model.AddDownload(name, *done, args.Get<BundleProgress>(2).value_or(BundleProgress()));
  }
  (*done)(name, "");
}

// Unlike DownloadFile, this accepts an empty callback and still queues the load. A bundle that is
// not on disk is queued as well; its turn to open comes only after a download has brought it.
void AssetBundleController::Load2RamFile(const Args& args) {
  const std::string name = args.Get<std::string>(0).value_or("");
  const std::optional<BundleDone> done = args.Get<BundleDone>(1);
  if (name.empty() || !done) return;
  AssetBundleModel& model = Model();
  const AssetBundleModel::BundleModel* entry = model.GetOneDataBundle(name);
  // An unknown bundle gets its verdict instead of a silence that would hold its caller for ever.
  if (!entry) {
    if (*done) (*done)(name, AssetBundleModel::ERROR);
    return;
  }
  if (entry->state == StateBundle::ReadyToUse) {
    if (*done) (*done)(name, "");
    return;
  }
  model.AddLoad2Ram(name, *done);
}

// A group with nothing to fetch succeeds at once. Members that are silent or unknown to the
// registry are left out, so they neither delay the verdict nor fail it.
void AssetBundleController::DownloadGroup(const std::vector<std::string>* group, const Args& args) {
  const std::optional<std::function<void(const std::string&)>> done =
      args.Get<std::function<void(const std::string&)>>(0);
  if (!done || !*done) return;
  AssetBundleModel& model = Model();
  std::vector<std::string> fetch;
  for (const std::string& name : *group) {
    if (IsSilent(name)) continue;
    model.CheckSum(name);
    if (const auto* entry = model.GetOneDataBundle(name); entry && entry->state == StateBundle::NotDownload) {
      fetch.push_back(name);
    }
  }
  if (fetch.empty()) return (*done)("");
  const auto progress = args.Get<std::function<void(float)>>(1);
  // The model has room for one group's progress, so a new group replaces the previous one's, even
  // when it brings no progress callback itself.
  model.listNameBundleForGroupDownload.clear();
  model.OnDownloadGroupPercent = {};
  if (progress && *progress) {
    model.percentDownloadgroupCurent = 0;
    model.OnDownloadGroupPercent = *progress;
    model.listNameBundleForGroupDownload = fetch;
  }
  // One verdict for the whole group: the first failure, or success once every member has arrived.
  auto state = std::make_shared<std::pair<std::size_t, bool>>(fetch.size(), false);
  const auto clear = [] {
    Model().listNameBundleForGroupDownload.clear();
    Model().OnDownloadGroupPercent = {};
  };
  // With three members the count starts at 3; two successes leave 1, and the third brings 0 and
  // reports success. If the second fails instead, its error is reported at once and the third's
  // verdict is ignored, though its download goes on.
  const BundleDone member = [state, done = *done, clear](const std::string&, const std::string& error) {
    if (state->second) return;
    if (!error.empty() || --state->first == 0) {
      state->second = true;
      // Cleared before the caller hears the verdict, because the caller may start another group
      // from there, whose progress a later clearing would wipe.
      clear();
      done(error);
    }
  };
  for (const std::string& name : fetch) Notify(KeyAction::AssetBundle_DownloadFile, name, member);
}

void AssetBundleController::LoadSceneGroup(std::vector<std::string>* group, const std::string& scene, bool) {
  AssetBundleModel& model = Model();
  // The list belongs to the configuration, so a name struck out here is also absent from later
  // scene changes that use the same list, even if the bundle arrives afterwards.
  std::erase_if(*group, [&](const std::string& name) {
    const auto* entry = model.GetOneDataBundle(name);
    return IsSilent(name) && (!entry || entry->state == StateBundle::NotDownload);
  });
  // Only once, after every member is open.
  const auto change = [scene] {
    // The change closes the old scene's popups. Those that the new scene opened behind the overlay, such as a
    // reconnect's wait, are its own and stay.
    Loading_Logic::Instance().LoadScene(scene);
  };
  auto waiting = std::make_shared<std::size_t>(0);
  for (const std::string& name : *group) {
    const auto* entry = model.GetOneDataBundle(name);
    // Only copies that are on disk and not yet open are counted. Open ones need nothing, and a
    // missing one would block the load queue once it reached the head.
    if (entry && entry->state == StateBundle::Not_Decryption) ++*waiting;
  }
  if (*waiting == 0) return change();
  auto failed = std::make_shared<bool>(false);
  for (const std::string& name : *group) {
    const auto* entry = model.GetOneDataBundle(name);
    if (!entry || entry->state != StateBundle::Not_Decryption) continue;
    model.AddLoad2Ram(name, [waiting, failed, change](const std::string&, const std::string& error) {
      if (*failed) return;
      if (!error.empty()) {
        *failed = true;
        // One failure gives up the scene: open bundles are closed, the load queue is emptied and
        // scene 0 is loaded. The flag set above turns a further answer for this group into a
        // no-op.
        Model().AssetBundle_UnloadALLFile();
        Service<Scenes>().Load(0);
        return;
      }
      if (--*waiting == 0) change();
    });
  }
}

}  // namespace ZUVI
