// The bundle actions of every scene: digest tests, downloads, loads and unloads, and the bundle groups of scenes.
#pragma once

#include <functional>
#include <string>

#include "framework/notify/controller.h"

namespace ZUVI {

class AssetBundleController : public Controller {
 public:
  AssetBundleController();

 private:
  void DownloadFile(const Args& args);
  void Load2RamFile(const Args& args);
  /// Fetches what a scene's group lacks; `done` has the error text, empty on success.
  void DownloadGroup(const std::vector<std::string>* group, const Args& args);
  /// Opens a scene's group, then changes to the scene.
  void LoadSceneGroup(std::vector<std::string>* group, const std::string& scene, bool multiTouch);
};

}  // namespace ZUVI
