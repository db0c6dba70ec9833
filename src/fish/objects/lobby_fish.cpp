/*
 * Sends groups of pooled fish across the lobby's sea, on formations and paths read from built-in
 * JSON texts. OnCreated fills those lists and makes the pool; the repeating task begun in
 * OnStarted then calls ReleaseGroup. A fish gets its own points from LobbyPath and is carried by
 * its FishMover, whose end callback switches it off and hands it back to the pool.
 */
#include "fish/objects/lobby_fish.h"

#include "base/json.h"
#include "base/log.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/object_pool.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

/// Path units across the lobby's sea, as in the room: x from -7 to 7 and y from -4 to 4 fill the screen.
constexpr Vec2 kUnit{640.0f / 7, 360.0f / 4};
/// How far beyond the side a lobby fish enters, in pixels.
constexpr float kBeyond = 110;
/// The kinds that swim behind the lobby: the ordinary creatures, none of the grand ones.
constexpr int kKinds = 20;

// Parses into a value of its own and moves it over only on success, so a missing or broken text
// leaves `into` as it was.
template <class T>
bool ReadText(const std::string& id, T& into) {
  const auto raw = Service<Resources>().FindIn<RawData>(Resources::kBuiltIn, id);
  if (!raw) return false;
  auto parsed = json::Parse<T>(raw->bytes);
  if (!parsed) return false;
  into = std::move(*parsed);
  return true;
}

}  // namespace

// A middle point at (3.5, 1) with an offset of (0.7, -1) becomes (4.2, 0) and lands at (384, 0) in
// pixels. A first point at x = -8 is put at -750, whatever its scaled value. A fish for which the
// layout lists no offset follows the bare path.
std::vector<Vec3> SpawnFishLobbyScene::LobbyPath(const PathEditorData& path, const FishToSpawnData& layout, int index) {
  std::vector<Vec3> points;
  const int count = static_cast<int>(path.pathList.size());
  const Vec3 offset = index < static_cast<int>(layout.listOffsets.size()) ? layout.listOffsets[index].vec() : Vec3(0);
  for (int p = 0; p < count; ++p) {
    Vec2 point(path.pathList[p].x, path.pathList[p].y);
    if (p > 0 && p + 1 < count) point += Vec2(offset);
    points.emplace_back(point * kUnit, 0);
  }
  if (!points.empty()) points.front().x = points.front().x < 0 ? -640 - kBeyond : 640 + kBeyond;
  return points;
}

void SpawnFishLobbyScene::OnCreated() {
  PathEditorDataWrapper paths;
  // The reads stop at the first that fails and the paths come last, so any failure leaves
  // arrayAllPath empty and ReleaseGroup sends nothing.
  const bool read = ReadText("fish/Lobby/array3Fishs", array3Fishs) &&
                    ReadText("fish/Lobby/array4Fishs", array4Fishs) && ReadText("fish/Lobby/arrayAllPath", paths);
  if (!read) Log::Error("lobby fish: a text of fish/Lobby is missing or broken");
  arrayAllPath = std::move(paths.data);
  Node& pool = node().AddChild("LobbyFishPool");
  pool_ = &pool.Add<ObjectPool>();
  pool_->view = EnumViewMode::ViewCC2D;
  pool_->hideOffScreenParts = false;
}

void SpawnFishLobbyScene::OnStarted() {
  Start(
      [this]() -> Task {
        for (;;) {
          ReleaseGroup();
          co_await Seconds(kGroupEvery);
        }
      },
      "groups");
}

void SpawnFishLobbyScene::OnDisabled() { StopAllTasks(); }

void SpawnFishLobbyScene::ReleaseGroup() {
  if (!pool_ || arrayAllPath.empty()) return;
  const int kind = Rng().Int(0, kKinds);
  if (!pool_->HasTemplate(kind)) return;
  const int count = Rng().Int(3, 5);
  const auto& layouts = (count == 3 ? array3Fishs : array4Fishs).data;
  if (layouts.empty()) return;
  // Draws from the first two layouts at most, or takes the one there is.
  const FishToSpawnData& layout = layouts[Rng().Index(std::min<std::size_t>(layouts.size(), 2))];
  const PathEditorData& path = arrayAllPath[Rng().Index(arrayAllPath.size())];
  for (int i = 0; i < count; ++i) {
    BaseObject* fish = pool_->Take(kind);
    if (!fish) continue;
    std::vector<Vec3> points = LobbyPath(path, layout, i);
    // No bullet looks for these fish, and they swim on the lobby's own layer.
    fish->Load(0, static_cast<FishKind>(kind), false, -1);
    fish->node().SetLayer(node().layer());
    fish->node().SetPosition(points.front());
    fish->node().SetActive(true);
    FishMover& mover = fish->node().Need<FishMover>();
    // The mover is reused with its fish, so each release sets the callback anew. The fish goes
    // inactive before onReturn puts it on the free list.
    mover.onEnd = [fish] {
      fish->node().SetActive(false);
      if (fish->onReturn) fish->onReturn(*fish);
    };
    mover.Play(std::move(points), kSwimSeconds);
  }
}

ZUVI_SCRIPT(SpawnFishLobbyScene)

}  // namespace ZUVI
