// The bundle downloads that the lobby has asked for and that have not ended: only one runs at a time, and a tap on
// another room or game first asks whether to stop it.
#pragma once

#include <string>

namespace ZUVI {

struct LobbyDownloads {
  /// The fish scene whose bundles are downloading; empty when none.
  std::string nameSceneDuvEzDownloading;
  /// The game whose bundle is downloading; empty when none.
  std::string nameSceneXarnGameDownloading;

  static LobbyDownloads& Instance();
  /// The download under way, a game's first; empty when none.
  const std::string& Running() const {
    return nameSceneXarnGameDownloading.empty() ? nameSceneDuvEzDownloading : nameSceneXarnGameDownloading;
  }
  void Clear() { *this = {}; }
};

}  // namespace ZUVI
