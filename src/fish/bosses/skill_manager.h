// The room's player of skill shots: it turns the seat's cannon, draws the skill's effect, keeps the own cannon quiet
// while an own effect plays, and tells the shot's owner when the effect is over so that it can report the hit fish.
#pragma once

#include <functional>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "fish/room/table_background.h"
#include "net/wire/records/kinds.h"
#include "net/wire/records/shots.h"

namespace ZUVI {

class BaseObject;
class Gun;

/// Whether skills, boss guns and their states may take a fish: a living small fish, not the bomb fish nor a red one.
bool CanTakeSkill(const BaseObject& fish);

class SkillManager : public Component {
 public:
  /// The manager of the current room's table, made on first use; null outside a fish room.
  static SkillManager* Instance();

  /// When an effect ends and when its cannon may fire again, in seconds after the shot.
  struct Timing {
    float completion = 1;
    float gunRelease = 0;
  };
  static Timing TimingOf(SkillKind kind, bool cc2d);

  /// How far from the touch each skill reaches, in logical pixels, and the least cosine between the aim and a fish
  /// seen from the cannon for the beams (the laser and the Mermaid's rings) and the sound wave's cone.
  static constexpr float kLaserReach = 1.5f * kScreenWidth;
  static constexpr float kMermaidReach = kScreenWidth;
  static constexpr float kWaveReach = 0.5f * kScreenWidth;
  static constexpr float kBombReach = 0.35f * kScreenHeight;
  static constexpr float kBeamCos = 0.9f;
  static constexpr float kWaveCos = 0.7f;
  /// A skill takes at most this many fish.
  static constexpr int kMostFish = 20;
  /// Around where the Centaur's arrow lands, it splits onto this many of the fish within its reach.
  static constexpr float kCentaurReach = 0.35f * kScreenHeight;
  static constexpr int kCentaurTargets = 5;

  /// While an own effect plays, the own cannon does not fire and every further skill shot is only dropped.
  bool IsPlayingEffect() const { return playing_; }
  void SetIsPlayingEffect(bool playing) { playing_ = playing; }

  /// Plays a seat's skill shot at a screen point. `completed` runs once, when this shot's effect is over; it is
  /// where the own seat reports its hit fish. False when the shot was dropped: nothing is drawn and nothing runs.
  bool PlaySkillEffect(int seatNo, SkillKind kind, Vec2 pos, std::function<void()> completed = {});

  /// The living fish that a skill fired from a muzzle at a point takes, in the registry's order, at most `kMostFish`
  /// (the Centaur's arrow `kCentaurTargets` of them, drawn at random).
  static std::vector<BaseObject*> HitFish(SkillKind kind, Vec2 muzzle, Vec2 pos);

  /// The own shot's report of the fish it took, once its effect is over.
  static void ReportHit(const CMD_C_Skill_UserFire& shot, Vec2 at);
  /// The fish that the own Centaur arrow split onto, until its report takes them.
  std::vector<int> deadFishListOfCentaur;

  /// Darkens the sea for a while and brings the light back: behind a skill, and under a boss's attack. The CC2D
  /// view's sea cannot dim, so a veil darkens it there.
  void DimSea(float hold, const Dimming& how = kLaserDimming);
  /// As `DimSea` where the sea itself can darken; the CC2D view's sea stays as it is, with no veil over it.
  void DarkenBackground(float hold, const Dimming& how = kLaserDimming);

  /// Where a gun's shots leave it.
  static Vec2 MuzzleOf(const Gun& gun);

  /// Starts decoding the pages that firing a skill of the own seat draws, once it is armed and the next touch, or
  /// the countdown, fires it: the first shot of a visit then finds them ready, on the device with the smaller copies
  /// that the growing beam, waves and blast draw from.
  void PrepareEffects(SkillKind kind);
  /// Another seat's skill shows unannounced: the pages of its effects that the room draws anyway get their smaller
  /// copies ahead, since the effects grow in from small. Nothing is decoded for them.
  void PrepareOtherSeatsEffects();

 private:
  void PlayLaser(Vec2 muzzle, float angle, bool cc2d);
  void PlayWaves(Vec2 muzzle, float angle);
  /// The bomb's flight, in seconds.
  float PlayBomb(int seatNo, bool mine, Vec2 muzzle, Vec2 pos);
  void PlayCentaur(Vec2 muzzle, Vec2 pos, bool mine);

  /// The blast of a bomb in the current view.
  static std::string_view BlastOf(bool cc2d) { return cc2d ? "BoomCCEffect" : "Explosion_001"; }

  bool playing_ = false;
  /// Whether this visit's first bomb has had the page of its blast decoded ahead.
  bool blastPrepared_ = false;
};

}  // namespace ZUVI
