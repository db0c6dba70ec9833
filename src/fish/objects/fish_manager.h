// The registry of the fish that swim now, by the server's fish id.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "base/math.h"
#include "engine/scene/world.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

class BaseObject;

/// One registered fish. `life` tells apart the lives of a pooled object, so that a late removal leaves a later life
/// under the same id alone.
struct DataFish {
  int id = 0;
  FishKind kind{};
  int parentId = -1;
  int life = 0;
  Ref<BaseObject> fish;
};

class FishManager {
 public:
  static FishManager& Instance() { return Service<FishManager>(); }

  /// A new room: forgets every fish.
  void InitData() { fishes_.clear(); }
  /// Replaces what the id held.
  void Register(BaseObject& fish);
  /// The living fish of that id, or null: a dying one counts as gone.
  BaseObject* Find(int id) const;
  /// Whether the id is registered, alive or dying.
  bool Contains(int id) const { return fishes_.contains(id); }
  /// Forgets the id if it still holds the same life of the same object.
  void Forget(int id, const BaseObject& fish, int life);
  /// The living fish, by id.
  std::vector<BaseObject*> Living() const;
  /// The living fish of a kind.
  std::vector<BaseObject*> LivingOfKind(FishKind kind) const;
  int Count() const { return static_cast<int>(fishes_.size()); }
  /// The living fish that a boss carries, by id: they swim nowhere, and a hit on the boss names one of them.
  std::map<int, BaseObject*> ChildrenOf(int parentId) const;
  /// The id that a hit on the boss names: one of its fish, drawn evenly, or 0 when it carries none.
  int RandomChildOf(int parentId) const;
  /// Up to `count` (at most 20) fish of kind `maxKind` or lower, not red, within the inner 80 % of the screen and
  /// within `radius` pixels of a screen point: the registry is walked from a random place onward, with no wrap-around.
  /// The rest of the 20 entries are 0, as a skill hit's list.
  std::array<int, 20> GetRandomFishesInCircle(Vec2 center, float radius, int count, int maxKind) const;
  /// A boss has gone: the fish that bosses carried go with it.
  void RemoveAllChildFishOfBoss();

  /// Sets every living fish of kind 31 or lower burning, or puts every fire out: a boss that sets the sea alight.
  void SetAllFishBurnAnimation(bool isBurn);
  /// Stuns every living fish below kind 32 and the gift box for `seconds`, or ends every stun.
  void SetAllFishStunAnimation(bool isStun, float seconds = 10);
  /// The dragons (kinds 20 and 21) leave the sea; the CC2D view keeps its own.
  void MoveOutAllDragon();
  static constexpr float kDragonLeaveSeconds = 5;

 private:
  std::map<int, DataFish> fishes_;
};

}  // namespace ZUVI
