// What the bosses bring with them: the fish that a boss carries, and the small fish that the god of wealth keeps and
// gives back as gold bars that can be shot.
#include <algorithm>
#include <array>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/tween/path.h"
#include "fish/bosses/boss_walk.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/gold_bar.h"
#include "fish/objects/object_pool.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/game_table_ui.h"

namespace ZUVI {
namespace {

/// Where a carried fish waits, out of every view's sight.
constexpr Vec3 kParkedDeep{100, 100, 100};
constexpr Vec3 kParkedFlat{-4000, -4000, 0};
/// Samples of the bar's flight curve.
constexpr int kFlightSamples = 16;

EnumViewMode ViewNow() {
  const GameTableUI* table = GameTableUI::Instance();
  return table ? table->viewMode : EnumViewMode::ViewCC2D;
}

Vec3 Bezier(const std::array<Vec3, 4>& p, float t) {
  const float u = 1 - t;
  return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

}  // namespace

void SpawnManager::ReleaseChildFish(int parentId, std::span<const CMD_S_ChildFishTrace> children) {
  if (!pool_ || !FishManager::Instance().Contains(parentId)) return;
  const EnumViewMode view = ViewNow();
  pool_->view = view;
  for (const CMD_S_ChildFishTrace& child : children) {
    if (child.fish_id == 0 || FishManager::Instance().Contains(child.fish_id) || !pool_->HasTemplate(child.fish_kind))
      continue;
    BaseObject* fish = pool_->Take(child.fish_kind);
    if (!fish) continue;
    fish->Load(child.fish_id, child.fish_kind, false, parentId);
    fish->node().SetPosition(view == EnumViewMode::View3D ? kParkedDeep : kParkedFlat);
    fish->node().SetActive(true);
    FishManager::Instance().Register(*fish);
  }
}

std::vector<CMD_S_FishTrace> SpawnManager::KeepForGoldBars(std::span<const CMD_S_FishTrace> traces) {
  std::vector<CMD_S_FishTrace> shown;
  for (const CMD_S_FishTrace& trace : traces) {
    const bool small = trace.fish_kind >= FISH_KIND_1 && trace.fish_kind <= FISH_KIND_3;
    if (small && listFishBecomeGoldBar.size() < CountFishNeedToKeepForGoldBar) {
      listFishBecomeGoldBar.emplace_back(trace.fish_id, trace.fish_kind);
    } else {
      shown.push_back(trace);
    }
  }
  return shown;
}

void SpawnManager::ForgetKeptFish(int fishId) {
  std::erase_if(listFishBecomeGoldBar, [fishId](const auto& kept) { return kept.first == fishId; });
}

BaseObject* SpawnManager::SpawnGoldBar(Vec3 startPos, Vec3 endPos) {
  const auto made = Service<Resources>().Find<Prefab>(GoldBar::kPrefab);
  if (!made || listFishBecomeGoldBar.empty()) return nullptr;
  const auto [id, kind] = listFishBecomeGoldBar.front();
  if (id == 0) return nullptr;
  listFishBecomeGoldBar.erase(listFishBecomeGoldBar.begin());
  // A fish that something else took meanwhile stays taken.
  if (FishManager::Instance().Contains(id)) return nullptr;
  const EnumViewMode view = ViewNow();
  Node& bar = made->Instantiate(node());
  bar.SetPosition(startPos);
  if (view == EnumViewMode::View2D) bar.SetScale(BossWalk::kTopViewFigure * GoldBar::kTopScale);
  BaseObject& fish = bar.GetOrAdd<BaseObject>();
  bar.GetOrAdd<FishMover>();
  fish.Load(id, kind, false, -1);
  fish.onReturn = [](BaseObject& gone) { gone.node().Destroy(); };
  bar.SetActive(true);
  FishManager::Instance().Register(fish);
  bar.GetOrAdd<GoldBar>().Fly(endPos, view == EnumViewMode::View2D);
  return &fish;
}

void GoldBar::Fly(Vec3 endPos, bool flat) {
  const Vec3 p = node().position();
  const Vec3 e = endPos;
  const float unit = flat ? BossWalk::kTopViewStep : 1;
  const float zm = (e.z + p.z) / 2;
  rightToLeft_ = e.x < p.x;
  flat_ = flat;
  // The curve rises over the boss before it falls where the bar lands; seen from above it bends toward the camera.
  const float side = rightToLeft_ ? 1.0f : -1.0f;
  const float sideZ = flat ? (rightToLeft_ ? 1.0f : -1.0f) : 0.0f;
  const std::array<Vec3, 4> control{p, Vec3(p.x + side * 2 * unit, p.y - 0.5f * unit, zm + sideZ * unit),
                                    flat ? Vec3(p.x - unit, p.y + 2 * unit, zm + unit) : Vec3(p.x - 1, p.y + 4, zm), e};
  std::vector<Vec3> samples;
  for (int i = 0; i <= kFlightSamples; ++i) samples.push_back(Bezier(control, float(i) / kFlightSamples));
  flight_.emplace(std::move(samples));
  away_.emplace(WayOut(e));
  progress_ = 0;
}

void GoldBar::OnUpdate() {
  if (!flight_) return;
  // The first frame that begins with the flight over hands the bar to its mover, which swims it away.
  if (progress_ >= 1) return SwimAway();
  progress_ += kFlightRate * DeltaTime();
  node().SetPosition(flight_->At(progress_));
}

void GoldBar::SwimAway() {
  flight_.reset();
  const Ref<FishMover> mover = node().Get<FishMover>();
  const Ref<BaseObject> fish = node().Get<BaseObject>();
  if (!mover || !fish || !fish->IsAlive() || !away_) return;
  mover->face3D = !flat_;
  mover->turns = false;
  mover->Play(std::move(*away_), kSwimSeconds);
  away_.reset();
}

Path GoldBar::WayOut(Vec3 from) const {
  const float x = from.x, y = from.y, z = from.z;
  Vec3 q1, q2;
  if (flat_) {
    // Seen from above the way out ends past the side of the screen.
    const float u = BossWalk::kTopViewStep, out = rightToLeft_ ? kFlatRightExit : kFlatLeftExit;
    q1 = rightToLeft_ ? Vec3(x + 2 * u, y + u, z - u) : Vec3(x - 2 * u, y - u, z + u);
    q2 = rightToLeft_ ? Vec3(out, y - u, z + 0.5f * u) : Vec3(out, y + u, z - 0.5f * u);
  } else {
    q1 = rightToLeft_ ? Vec3(x + 2, y - 1, z - 2) : Vec3(x - 2, y + 1, z - 2);
    q2 = rightToLeft_ ? Vec3(9, y + 1, z - 0.5f) : Vec3(-9, y - 1, z + 0.5f);
  }
  return Path({from, q1, q2});
}

}  // namespace ZUVI
