#include "lobby/start/bundles.h"

#include <algorithm>

#include "lobby/middle/xarn_games.h"

namespace ZUVI {

std::optional<StateBundle> BundleStateOf(const std::string& name) {
  const AssetBundleModel::BundleModel* bundle = AssetBundleModel::Instance().GetOneDataBundle(name);
  if (!bundle) return std::nullopt;
  return bundle->state;
}

std::string DownloadingFishScene() { return AssetBundleModel::Instance().nameSceneDuvEzDownloading().value_or(""); }

std::string RunningDownload() {
  const std::vector<std::string> games = XarnGames().GetListShowGame();
  for (const std::string& name : AssetBundleModel::Instance().listDownLoadCurent()) {
    if (std::ranges::find(games, name) != games.end()) return name;
  }
  return DownloadingFishScene();
}

}  // namespace ZUVI
