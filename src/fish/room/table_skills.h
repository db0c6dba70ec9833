// The own seat's skill: it charges with the score of catches, is armed when full, and fires where the player touches
// (or at the centre after ten seconds), taking the fish that the skill's effect reaches.
#pragma once

#include <map>

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/shots.h"

namespace ZUVI {

class Random;

class TableSkills : public Component {
 public:
  /// Seconds from the full bar, and its banner, until the skill is armed.
  static constexpr float kArmDelay = 2;
  /// The share of the bar from which the banner of the skill it charges is made ready.
  static constexpr float kBannerReadyAt = 0.75f;
  /// A skill shot reports at most this many fish.
  static constexpr int kMostFish = 20;

  /// The skill that a full bar fires: the one that the server named, else one drawn from the skills of the list that
  /// `score` has charged, in the list's order; the fishing tutorial always fires the sound wave. `SKILL_UNKNOW` when
  /// none is charged.
  static SkillKind PickSkill(SkillKind named, const std::map<int, CMD_S_Skill_Info>& skills, std::int64_t score,
                             bool tutorial, Random& random);

  void OnStarted() override;
  void onReceiveSkillInfo(const CMD_S_Skill_GetInfo& info);
  /// Every catch of the own seat carries the skill's score so far.
  void UpdateSkillScore(const CMD_S_CatchFish_Skill& caught);
  /// Arms the charged skill: the next touch fires it.
  void UseSkill();
  bool armed() const { return armed_; }
  /// A tap on the bar: until the skill is charged it says that the score is not enough.
  void OnSkillClick();
  /// A seat that the server gives afresh, as after a lost connection, starts with an empty skill.
  void Reset();
  /// Fires the armed skill at a screen point; false when none is armed.
  bool Fire(Vec2 at);
  /// Another seat's skill shot.
  void dealGameSkillFire(const CMD_C_Skill_UserFire& shot, bool mine);
  float charge() const;
  SkillKind CurrentSkillID = SKILL_KIND_SOUND_WAVE;
  /// A skill item: the bar fills with the item's skill, which is armed after its banner; once it is fired the bar
  /// goes back to the skill and the charge that it had.
  void UseSkillItem(SkillKind kind);
  bool useSkillFromItem = false;

 private:
  void ShowCharge();
  /// The bar's icons and its glow: the icon of the skill that a full bar fires lit, the others dimmed.
  void ShowSkillIcons();

  std::map<int, CMD_S_Skill_Info> mapSkillInfo_;
  std::int64_t score_ = 0;
  std::int64_t currentSkillScore_ = 0;
  SkillKind skillBeforeItem_ = SKILL_KIND_SOUND_WAVE;
  /// Gives the own bet buttons back, unless a gift's bullet bonus still holds them.
  void ReleaseBets();
  bool armed_ = false;
  /// The full charge holds the own bet buttons until the skill is over.
  bool betsHeld_ = false;
};

}  // namespace ZUVI
