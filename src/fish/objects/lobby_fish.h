// The fish that swim behind the lobby: every 3 s a group of three or four of one kind crosses the sea on one of the
// lobby's paths. They are the room's own creatures, but nothing hits them and no server knows them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fish/objects/path_data.h"

namespace ZUVI {

class ObjectPool;

class SpawnFishLobbyScene : public Component {
 public:
  static constexpr float kGroupEvery = 3, kSwimSeconds = 25;

  /// The way points of fish `index` of a group on `path` with `layout`, in the lobby's pixels about its middle: the
  /// offset moves every point but the ends, and the fish enters from just beyond the side it comes from.
  static std::vector<Vec3> LobbyPath(const PathEditorData& path, const FishToSpawnData& layout, int index);

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDisabled() override;
  void ReleaseGroup();

  FishToSpawnWrapper array3Fishs, array4Fishs;
  std::vector<PathEditorData> arrayAllPath;
  Ref<ObjectPool> pool_;
};

}  // namespace ZUVI
