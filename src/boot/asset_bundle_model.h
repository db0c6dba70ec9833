// The content bundles that the client may download: where each comes from, whether a good copy is on disk or open,
// and the queues that load and download them one at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/notify/notify.h"
#include "platform/http.h"

namespace ZUVI {

enum class StateBundle : std::int32_t { NotDownload = 0, Not_Decryption = 1, ReadyToUse = 2 };

/// The bundle's name, and an error text: empty on success, `AssetBundleModel::FULL` when the phone's storage could not
/// take it, and `AssetBundleModel::ERROR` on any other failure.
using BundleDone = std::function<void(const std::string&, const std::string&)>;
/// The bundle's name and the share of it that has arrived, from 0 to 1.
using BundleProgress = std::function<void(const std::string&, float)>;

class AssetBundleModel : public Component {
 public:
  static constexpr char ERROR[] = "ER";
  static constexpr char FULL[] = "FULL";

  struct BundleModel {
    std::string name, link, checksumServer;
    std::optional<std::string> checksumLocal;
    bool bundle = false;  ///< Open among the resources, under its name.
    StateBundle state = StateBundle::NotDownload;
  };

  /// On a node named "ABDownloader" that outlives scenes.
  static AssetBundleModel& Instance();

  /// Whether a bundle's file arrives scrambled: the games' bundles, named by their ids. Start-up puts the game
  /// catalogue's answer here.
  static inline std::function<bool(const std::string&)> IsScrambled = [](const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
  };

  /// From the content configuration's bundles and the game resource list; the first entry of a name wins.
  void Init();
  BundleModel* GetOneDataBundle(const std::string& name);
  void AddBundleModelopenLinkWeb(const std::string& name);
  /// Compares the copy on disk with the server's digest.
  void CheckSum(const std::string& name);
  /// Answers at once when the bundle is open, else after its load.
  void AddLoad2Ram(const std::string& name, BundleDone done);
  void AssetBundle_UnloadFile(const std::string& name);
  void AssetBundle_UnloadALLFile();
  void AddDownload(const std::string& name, BundleDone done, BundleProgress progress);
  void StopDownload(const std::string& name);
  void StopDownloadAll(bool isStopSlientInclude);
  std::vector<std::string> listDownLoadCurent() const;
  /// The lobby or fish scene that a queued download serves, if any.
  std::optional<std::string> nameSceneDuvEzDownloading() const;
  /// The first queued download that is one of the shown games, which the game catalogue lists.
  std::optional<std::string> nameSceneXarnGameDownloading(const std::vector<std::string>& shownGames) const;

  /// Where the bundle's copy is kept.
  static std::filesystem::path PathOf(const std::string& name);
  const std::string& nameDownloadCurent() const { return downloading_; }

  /// Set by a scene-group download.
  std::vector<std::string> listNameBundleForGroupDownload;
  std::function<void(float)> OnDownloadGroupPercent;
  float percentDownloadgroupCurent = 0;

 private:
  struct Add2RamPack {
    std::string NamePack;
    std::vector<BundleDone> callback;
  };
  struct DownloadContent {
    std::string NamePack;
    std::vector<BundleDone> callback;
    std::vector<BundleProgress> progress;
  };

  void OnUpdate() override;
  void Load(const std::string& name);
  void Download(const std::string& name);
  void Downloaded(const std::string& name, const HttpResponse& response);
  void Report(const std::string& name, float fraction);
  void Fail(const std::string& name, const char* error = ERROR);
  void Finish(const std::string& name);

  std::map<std::string, BundleModel> map;
  std::vector<Add2RamPack> mapAdd2Ram;
  std::vector<DownloadContent> DownloadContents;
  bool isCanLoad2Ram = true;
  bool canOpenThreadDownload = true;
  bool isAlowDownload = true;
  std::string downloading_;
  std::shared_ptr<HttpCall> transfer_;
  float groupStart_ = 0;
};

}  // namespace ZUVI
