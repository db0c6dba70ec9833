// Shows the burn, stun and ice of the fish that have them, with effects taken from pools of idle ones.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/picture.h"
#include "framework/notify/element.h"

namespace ZUVI {

class MeshView;
class Prefab;

/// The states that an effect can stand for.
enum class FishState { Burn, Freeze, Stun, Stone };

/// Each state keeps the effect shown for each fish and a last-in first-out pool of idle effects. An effect is taken
/// from the pool before a new one is made, and goes back to the pool when its fish loses the state, unless the pool
/// is full. Templates are looked up by name the first time they are needed:
///   "Effect_DebuffBurn"        the fire on a burning fish, in the 3D view only
///   "Effect_DebuffStun"        the stars over a stunned fish, in every view, on the effect layer
///   "Effect_PrefabsCCViewIce"  the block of ice over a fish drawn as a sprite
///   "Effect_Pic3DViewIce"      the picture that covers a fish drawn as a mesh while it is iced
/// Stone shows nothing here: the fish wears its own stone look.
class DuvEzSkillView : public Element {
 public:
  static constexpr int MAX_COUNT_POOL = 20;

  void DuvEzSkill_BurnActive(Node& fish);
  void DuvEzSkill_StunActive(Node& fish);
  void DuvEzSkill_FreezeActive(Node& fish);
  void DuvEzSkill_StoneActive(Node& fish);
  void DuvEzSkill_BurnDeactive(Node& fish) { Deactivate(FishState::Burn, &fish); }
  void DuvEzSkill_StunDeactive(Node& fish) { Deactivate(FishState::Stun, &fish); }
  void DuvEzSkill_FreezeDeactive(Node& fish);
  void DuvEzSkill_StoneDeactive(Node& fish) { Deactivate(FishState::Stone, &fish); }
  void DuvEzSkill_RemoveAllBurns() { RemoveAll(FishState::Burn); }
  void DuvEzSkill_RemoveAllStuns() { RemoveAll(FishState::Stun); }
  void DuvEzSkill_RemoveAllFreezes();
  void DuvEzSkill_RemoveAllStones() { RemoveAll(FishState::Stone); }

  /// The effect shown on `fish` for a state, or null.
  Node* EffectOn(FishState state, const Node& fish) const;
  int ShownCount(FishState state) const { return static_cast<int>(Of(state).shown.size()); }
  int PoolCount(FishState state) const { return static_cast<int>(Of(state).pool.size()); }

 private:
  /// One state's shown effects and idle pool.
  struct Kind {
    std::map<const Node*, Ref<Node>>& shown;
    std::vector<Ref<Node>>& pool;
  };
  Kind Of(FishState state);
  Kind Of(FishState state) const { return const_cast<DuvEzSkillView*>(this)->Of(state); }

  /// The effect for the fish: the one it wears, else one from the pool, else a new one made under `parent`.
  Node* Acquire(FishState state, Node& fish, Node& parent);
  void Release(Kind kind, Node& effect);
  /// Takes the state's effect off the fish at that address, which may be gone already.
  void Deactivate(FishState state, const Node* fish);
  void Thaw(const Node* fish);
  void RemoveAll(FishState state);
  const Prefab* Template(FishState state);
  /// The pool's layer: idle effects wait there, out of sight.
  Node& PoolLayer();

  std::map<const Node*, Ref<Node>> mapFishBurn, mapFishFreeze, mapFishStun, mapFishStone;
  std::vector<Ref<Node>> listBurnPool, listFreezePool, listStunPool, listStonePool;
  std::array<std::shared_ptr<const Prefab>, 4> templates_;
  std::array<bool, 4> looked_{};
  /// Width and height of the ice block's picture; looked at again while 0.
  Vec2 iceSize_{0};
  Picture iceSkin_;
  bool iceSkinLooked_ = false;
  /// The fish that wear the ice picture, with the skins they wore before.
  std::map<const Node*, std::vector<std::pair<Ref<MeshView>, Picture>>> icedMeshes_;
  Ref<Node> poolLayer_;
};

}  // namespace ZUVI
