/*
 * Keeps a map from fish id to the object that carries it, together with the kind, parent and life
 * noted at registration. Objects are reused, so an entry can outlast the life it was made for;
 * `Find` compares the lives, and the other queries go through it to leave out stale and dying
 * fish. The group actions walk the same map and act on what `Find` returns.
 */
#include "fish/objects/fish_manager.h"

#include "fish/room/game_table_ui.h"

#include "base/random_picks.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_kinds.h"
#include "fish/room/pos_converter.h"
#include "framework/notify/notify.h"

namespace ZUVI {

// The life number is copied as it stands now, so a fish has to be registered again in each new
// life to be found.
void FishManager::Register(BaseObject& fish) {
  fishes_[fish.id()] = {fish.id(), fish.kind(), fish.parentId(), fish.life(), &fish};
}

BaseObject* FishManager::Find(int id) const {
  const auto found = fishes_.find(id);
  if (found == fishes_.end() || !found->second.fish) return nullptr;
  BaseObject& fish = *found->second.fish;
  // A reused object has another life number than its old entry, so the old id gives null rather
  // than the wrong fish.
  return fish.life() == found->second.life && fish.IsAlive() ? &fish : nullptr;
}

void FishManager::Forget(int id, const BaseObject& fish, int life) {
  const auto found = fishes_.find(id);
  if (found == fishes_.end()) return;
  const DataFish& data = found->second;
  // If life 3 of an object ends late and the id already holds life 4, nothing is erased. An entry
  // whose object is gone needs only the life to match.
  if (data.life == life && (!data.fish || data.fish.get() == &fish)) fishes_.erase(found);
}

std::vector<BaseObject*> FishManager::Living() const {
  std::vector<BaseObject*> living;
  // The map's size is an upper bound, since dying and stale entries stay in it until they are
  // forgotten or replaced.
  living.reserve(fishes_.size());
  for (const auto& [id, data] : fishes_) {
    if (BaseObject* fish = Find(id)) living.push_back(fish);
  }
  return living;
}

std::vector<BaseObject*> FishManager::LivingOfKind(FishKind kind) const {
  std::vector<BaseObject*> living = Living();
  std::erase_if(living, [kind](const BaseObject* fish) { return fish->kind() != kind; });
  return living;
}

std::map<int, BaseObject*> FishManager::ChildrenOf(int parentId) const {
  std::map<int, BaseObject*> children;
  // -1 marks a fish without a parent; looking for it would return all the free swimmers as
  // children.
  if (parentId == -1) return children;
  for (const auto& [id, data] : fishes_) {
    if (data.parentId != parentId) continue;
    if (BaseObject* child = Find(id)) children.emplace(id, child);
  }
  return children;
}

int FishManager::RandomChildOf(int parentId) const {
  const std::map<int, BaseObject*> children = ChildrenOf(parentId);
  return children.empty() ? 0 : RandomKey(Rng(), children);
}

std::array<int, 20> FishManager::GetRandomFishesInCircle(Vec2 center, float radius, int count, int maxKind) const {
  std::array<int, 20> picked{};
  // The result has 20 places, so a larger count is cut to that and a negative one picks nothing.
  count = std::clamp(count, 0, static_cast<int>(picked.size()));
  const int n = static_cast<int>(fishes_.size());
  // The start leaves at least `count` entries to walk: with 50 registered and 20 wanted it is at
  // most 30. Entries that fail the tests below are not made up for, so fewer may be picked even
  // when others before the start would fit.
  const int start = n > count ? Rng().Int(0, n - count) : 0;
  int filled = 0;
  int index = 0;
  for (const auto& [id, data] : fishes_) {
    if (filled >= count) break;
    if (index++ < start) continue;
    const BaseObject* fish = Find(id);
    if (!fish || fish->isRed() || static_cast<int>(fish->kind()) > maxKind) continue;
    const Vec2 at = PosConverter::ScreenOf(*fish);
    // The inner 80 % of the screen on both axes.
    const Vec2 edge = 0.1f * Vec2(kScreenWidth, kScreenHeight);
    if (at.x <= edge.x || at.x >= kScreenWidth - edge.x || at.y <= edge.y || at.y >= kScreenHeight - edge.y) continue;
    if (glm::distance(at, center) >= radius) continue;
    picked[static_cast<std::size_t>(filled++)] = id;
  }
  return picked;
}

void FishManager::RemoveAllChildFishOfBoss() {
  // The children are listed first and sent off afterwards, so the walk over the map is over should
  // leaving change the registry. Children of every boss are taken, not those of one.
  std::vector<BaseObject*> children;
  for (const auto& [id, data] : fishes_) {
    if (data.parentId == -1) continue;
    if (BaseObject* child = Find(id)) children.push_back(child);
  }
  for (BaseObject* child : children) child->Leave();
}

void FishManager::SetAllFishBurnAnimation(bool isBurn) {
  for (const auto& [id, data] : fishes_) {
    BaseObject* fish = Find(id);
    if (fish && static_cast<int>(fish->kind()) <= 31) fish->Burn(isBurn);
  }
  // Whatever still burns, by whatever way it caught fire, is put out too.
  if (!isBurn) Notify(KeyAction::DuvEzSkill_RemoveAllBurns);
}

void FishManager::MoveOutAllDragon() {
  const GameTableUI* table = GameTableUI::Instance();
  // Without a table nothing happens, just as in the CC2D view.
  if (!table || table->viewMode == EnumViewMode::ViewCC2D) return;
  for (const FishKind kind : {FISH_KIND_21, FISH_KIND_22})
    for (BaseObject* dragon : LivingOfKind(kind)) dragon->SendAway(kDragonLeaveSeconds);
}

void FishManager::SetAllFishStunAnimation(bool isStun, float seconds) {
  for (const auto& [id, data] : fishes_) {
    BaseObject* fish = Find(id);
    // Kinds 32 to 34 and those above 35 are passed over, both when a stun starts and when it ends.
    if (!fish || !IsShownKind(static_cast<int>(fish->kind()))) continue;
    if (isStun) {
      fish->Stun(seconds);
    } else {
      fish->EndStun();
    }
  }
  // Sent after the fish have been handled one by one, and only when stuns end; `seconds` plays no
  // part then.
  if (!isStun) Notify(KeyAction::DuvEzSkill_RemoveAllStuns);
}

}  // namespace ZUVI
