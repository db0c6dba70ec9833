// The lightning chain: an item that lets lightning leap from fish to fish for a while. The owner's client picks one
// fish at a time near the middle of the sea and reports it; every client draws each fish that the server confirms
// with a sphere, a ray from the fish before it (the first from the cannon) and a counter, keeps the awards, and
// pays them all together when the chain's time is over. Each user's chain is kept apart, by user id.
#pragma once

#include <map>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/wire/records/catches.h"

namespace ZUVI {

class LightningChain : public Component {
 public:
  /// The chain of the current room's table, made on first use; null outside a fish room.
  static LightningChain* Instance();

  /// A pick looks this far from the middle of the screen, for fish of this kind or smaller.
  static constexpr float kPickRadius = 500;
  static constexpr int kPickKind = 15;
  /// Seconds between two tries of a pick, and without a confirmation before a new pick.
  static constexpr float kRetry = 1;
  static constexpr int kRepickAfter = 3;
  /// Seconds after the chain's time until its awards are paid.
  static constexpr float kPayDelay = 1.5f;

  /// Seconds that the own chain makes picks: that of the last chain item used by anyone.
  int LightningChainEffectTime = 20;

  /// A user used the chain item, which lasts `seconds`: the own one fires the chain's shot.
  void ItemUsed(std::int32_t userId, int seconds);
  /// The server's catch notice of a special skill: the chain's only.
  void dealSpecialSkillCatchFish(const CMD_S_SpecialSkillCatchFishResult& result);
  /// A user's chain starts: its effect at the cannon and a darker sea; the own chain also starts picking.
  void UseLightningChain(int bulletId, std::int32_t userId);
  /// The server confirmed a fish for the chain of a seat's player.
  void dealCatchFishByLightningChain(int chairId, int fishId);
  /// Keeps a confirmed catch's award until the chain ends.
  void StoreAwardForLightningChain(int seatNo, const CMD_S_SpecialSkillCatchFishResult& data);
  void RemoveLightningChainStartEffect(std::int32_t userId, float delay);
  /// (Re)starts the end of a user's chain: its awards are paid `effectTime` and a moment later.
  void EndEffectOfLightningChain(std::int32_t userId, float effectTime);
  void ClearDataAboutLightningChain(std::int32_t userId);
  /// A ray has pulled the fish into the chain, which holds it until the chain pays.
  void SendFishAffectByLightningChain(int fishId);

  /// The fish of a user's chain, in the order they were confirmed.
  std::vector<int> ChainOf(std::int32_t userId) const;
  int CountShown(std::int32_t userId) const;
  bool IsRunning(std::int32_t userId) const { return chains_.contains(userId); }

 private:
  struct Chain {
    std::vector<int> fish;
    int last = -1;
    int count = 1;
    std::vector<CMD_S_SpecialSkillCatchFishResult> awards;
    Ref<Node> counter;
    Ref<Node> start;
    std::map<int, Ref<Node>> spheres;
  };

  void OnUpdate() override;
  void StartPicking();
  bool PickOnce();
  void CountDown();
  void AddSphere(Chain& chain, int fishId);
  void AddStartEffect(std::int32_t userId);

  std::map<std::int32_t, Chain> chains_;
  int bulletId_ = -1;
  float elapsed_ = 0;
  int sinceCatch_ = 0;
  bool caughtSincePick_ = false;
};

}  // namespace ZUVI
