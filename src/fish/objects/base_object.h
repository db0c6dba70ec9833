// A fish on screen: its id and kind for this life, its hurt flash, its frozen state and its death.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/math.h"

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/notify/args.h"
#include "net/wire/records/catches.h"

namespace ZUVI {

class FishMover;
class MeshView;
class Sprite;

class BaseObject : public Component {
 public:
  /// Seconds from a catch until the object goes back to its pool, and until the registry forgets the id.
  static constexpr float kDeathSeconds = 1.0f;
  static constexpr float kForgetSeconds = 0.5f;
  /// The layer of the fish that bullets and touches look for.
  static constexpr int kFishLayer = 9;

  /// A new life of the pooled object.
  void Load(int id, FishKind kind, bool isRed, int parentId);
  int id() const { return id_; }
  FishKind kind() const { return kind_; }
  int parentId() const { return parentId_; }
  bool isRed() const { return isRed_; }
  int life() const { return life_; }
  bool IsAlive() const { return alive_; }
  /// On its way to a cannon, caught: nothing sets it swimming again.
  bool IsPaused() const { return paused_; }

  /// A hit: a short red flash each time, and the fish's injured reaction (the octopus's ink) for a bullet whose id
  /// its kind answers (`PlaysInjuredAnim`), or for any hit of no bullet.
  void Hurt(std::optional<int> bulletId = std::nullopt);
  bool IsHurt() const { return hurt_; }
  /// A fish holds one of freeze, stun and stone at a time: while it holds one, the others do not start.
  /// Stops the fish where it is for `seconds`, tinted like ice. A later call sets the end.
  void Freeze(float seconds);
  bool IsFrozen() const { return frozen_; }
  /// Stuns the fish where it is for `seconds`, stars circling over its head. A later call sets the end.
  void Stun(float seconds);
  bool IsStunned() const { return stunned_; }
  /// Ends a stun now; the fish swims on unless something else holds it.
  void EndStun();
  /// Turns the fish to stone where it is for `seconds`: it neither swims nor flashes. A later call sets the end. The
  /// Medusa's gaze leaves a burn burning (`keepBurn`); any other stone puts it out.
  void Stone(float seconds, bool keepBurn = false);
  bool IsStone() const { return stone_; }
  /// Sets the fish burning, at twice its speed, until it is put out. The bomb fish, red fish and kinds above 30 do
  /// not burn, nor does a fish that is held still; a stun or a freeze puts the fire out.
  void Burn(bool burning);
  bool IsBurning() const { return burning_; }
  /// Whether the fish may take a burn, stun, freeze or stone: not the bomb fish, a red fish or kinds above 30.
  bool TakesStates() const;
  /// Held by a lightning chain until it is paid: it stops, spins slowly where it is, bullets pass it by and it takes
  /// no burn, stun or freeze.
  void AffectByLightningChain();
  bool IsAffectByLightningChain() const { return chained_; }
  /// Caught: the fish turns and fades, then goes back to its pool.
  void Die();
  /// The end of its path: back to the pool without a death.
  void Leave();
  /// Sent out of the sea, as the dragons are when a tide comes: it stops, writhes and rises away, fading, and goes
  /// back to its pool after `seconds`.
  void SendAway(float seconds);

  /// Flies at the glass: at the end of its path it cracks the screen, stands stunned while it sinks back, and after
  /// `kMoveOutWait` swims off to `exit` (a world point) in `kMoveOutSeconds`.
  void SetBrokenScreen(Vec3 exit);
  bool isBrokenScreen() const { return isBrokenScreen_; }
  static constexpr float kFallBackSeconds = 2, kMoveOutWait = 3, kMoveOutSeconds = 5;
  /// One of the stopping school of clown fish: it crawls through a stretch of its path.
  bool isSpecialNemo = false;
  /// A boss that plays its own death: a catch only ends its life and its place in the registry, and the boss
  /// takes its object away.
  bool playsOwnDeath = false;

  /// Stops it where it is, without a death: a bomb or red fish waits so for the server's result.
  void Pause();
  /// Shrinks and glides to a world point, and dies there.
  void FlyAndDie(Vec3 target, float delay);
  /// After `delay`, glides to `target`, each frame a frame's time of the way that is left, so slower and slower,
  /// shrinking alike, and dies once it is within `near` of it.
  void GlideAndDie(Vec3 target, float delay, float near);
  /// Rocks to and fro a quarter turn, fast, until it goes: a fish that a red fish took along, in the CC2D view.
  void Rock();
  /// Takes a red fish's colour for the rest of its life: one that a red fish took along.
  void TurnRed();
  /// Flies to a point growing to `scale`, then runs `arrived`; the gift box's way of dying.
  void FlyTo(Vec3 target, float scale, float seconds, std::function<void()> arrived);
  /// The fish that the server says a bomb or red fish took with it.
  std::vector<FishResult> deadFishIds;
  /// A gift box's catch, kept until it opens.
  std::optional<CMD_S_CatchFish_Skill> catchFishData;

  /// Called when the object is free for another life.
  std::function<void(BaseObject&)> onReturn;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void OnUpdate() override;
  void Release(float after);
  void Tint();
  /// Stops the fish for a while under one of its holds (frozen, stone); it swims on once none holds it.
  void HoldStill(bool& state, float seconds, const char* task, int endAction = 0);
  /// Whether a chain or a hold other than `state` keeps the fish.
  bool HeldOtherThan(const bool& state) const;
  /// Takes every state's effect off the fish, as it dies, leaves or starts a new life.
  void DropLooks();
  /// Beats its fins and tail, or holds them still.
  void SetSwimming(bool swimming);
  void BreakGlass();
  /// Tells the scene that one of the fish's states came on or off.
  void TellState(int action);

  int id_ = 0;
  FishKind kind_{};
  int parentId_ = -1;
  int life_ = 0;
  bool isRed_ = false;
  bool alive_ = false;
  bool frozen_ = false;
  bool stone_ = false;
  bool stunned_ = false;
  bool burning_ = false;
  bool chained_ = false;
  Tween chainSpin_;
  bool hurt_ = false;
  bool paused_ = false;
  bool redLook_ = false;
  /// Whether a hit's blink shows its red now, and whether a dying fish's flash does.
  bool hurtRed_ = false;
  bool deathRed_ = false;
  bool dying_ = false;
  Tween wiggle_;
  bool isBrokenScreen_ = false;
  Vec3 exit_{0};
  double hurtStart_ = 0;
  double hurtUntil_ = 0;
  double deathStart_ = 0;
  /// A hit octopus spills ink at most this often.
  double inkAfter_ = 0;
  Ref<Sprite> sprite_;
  /// The own picture while a stone one stands in for it.
  std::optional<Picture> normalLook_;
  Ref<FishMover> mover_;
  Ref<MeshView> mesh_;
  float meshRate_ = 0;
  /// The fish itself as an action's argument, made when a state first comes on and kept, so that a fish that leaves
  /// or dies while it burns tells it without allocating.
  Args self_;
};

}  // namespace ZUVI
