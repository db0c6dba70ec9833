// What the lobby asks of the content bundles: where a game's bundle stands, and which download runs.
#pragma once

#include <optional>
#include <string>

#include "boot/asset_bundle_model.h"

namespace ZUVI {

/// A bundle that the content configuration does not list is part of the client, and ready.
std::optional<StateBundle> BundleStateOf(const std::string& name);
/// The game being downloaded, else the lobby or fish scene; empty when no download runs.
std::string RunningDownload();
std::string DownloadingFishScene();

}  // namespace ZUVI
