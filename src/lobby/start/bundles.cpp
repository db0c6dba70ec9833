#include "lobby/start/bundles.h"

#include "lobby/middle/xarn_games.h"

namespace ZUVI {

std::optional<StateBundle> BundleStateOf(const std::string& name) {
  // A game without a bundle of its own came with the client.
  const AssetBundleModel::BundleModel* bundle = AssetBundleModel::Instance().GetOneDataBundle(name);
  return bundle ? bundle->state : StateBundle::ReadyToUse;
}

std::string DownloadingFishScene() { return AssetBundleModel::Instance().nameSceneDuvEzDownloading().value_or(""); }

std::string RunningDownload() {
  if (auto game = AssetBundleModel::Instance().nameSceneXarnGameDownloading(XarnGames().GetListShowGame()))
    return *game;
  return DownloadingFishScene();
}

}  // namespace ZUVI
