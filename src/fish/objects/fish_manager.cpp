#include "fish/objects/fish_manager.h"

#include "fish/room/game_table_ui.h"

#include "base/random_picks.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_kinds.h"
#include "framework/notify/notify.h"

namespace ZUVI {

void FishManager::Register(BaseObject& fish) {
  fishes_[fish.id()] = {fish.id(), fish.kind(), fish.parentId(), fish.life(), &fish};
}

BaseObject* FishManager::Find(int id) const {
  const auto found = fishes_.find(id);
  if (found == fishes_.end() || !found->second.fish) return nullptr;
  BaseObject& fish = *found->second.fish;
  return fish.life() == found->second.life && fish.IsAlive() ? &fish : nullptr;
}

void FishManager::Forget(int id, const BaseObject& fish, int life) {
  const auto found = fishes_.find(id);
  if (found == fishes_.end()) return;
  const DataFish& data = found->second;
  if (data.life == life && (!data.fish || data.fish.get() == &fish)) fishes_.erase(found);
}

std::vector<BaseObject*> FishManager::Living() const {
  std::vector<BaseObject*> living;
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

void FishManager::RemoveAllChildFishOfBoss() {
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
  if (!table || table->viewMode == EnumViewMode::ViewCC2D) return;
  for (const FishKind kind : {FISH_KIND_21, FISH_KIND_22})
    for (BaseObject* dragon : LivingOfKind(kind)) dragon->SendAway(kDragonLeaveSeconds);
}

void FishManager::SetAllFishStunAnimation(bool isStun, float seconds) {
  for (const auto& [id, data] : fishes_) {
    BaseObject* fish = Find(id);
    if (!fish || !IsShownKind(static_cast<int>(fish->kind()))) continue;
    if (isStun) {
      fish->Stun(seconds);
    } else {
      fish->EndStun();
    }
  }
  if (!isStun) Notify(KeyAction::DuvEzSkill_RemoveAllStuns);
}

}  // namespace ZUVI
