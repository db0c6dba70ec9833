#include "fish/room/table_skills.h"

#include "fish/room/item_ingame_manager.h"

#include <utility>
#include <vector>

#include "base/random.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "fish/bosses/lightning_chain.h"
#include "fish/bosses/skill_bullets.h"
#include "fish/bosses/skill_come.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/canvas_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/item_ingame_manager.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gift_award_item.h"
#include "fish/weapons/gun.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "framework/sound/sound_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

/// The bar's icons, by the skill that each stands for.
constexpr std::pair<SkillKind, const char*> kSkillIcons[] = {
    {SKILL_KIND_LAZER, "SkillBar/Laser"}, {SKILL_KIND_BOMB, "SkillBar/Bomb"}, {SKILL_KIND_SOUND_WAVE, "SkillBar/Wave"}};
/// An icon whose skill is not the one to fire.
constexpr Color kDimIcon{0.35f, 0.35f, 0.35f, 0.83f};

}  // namespace

SkillKind TableSkills::PickSkill(SkillKind named, const std::map<int, CMD_S_Skill_Info>& skills, std::int64_t score,
                                 bool tutorial, Random& random) {
  if (tutorial) return SKILL_KIND_SOUND_WAVE;
  if (skills.contains(named)) return named;
  std::vector<SkillKind> charged;
  for (const auto& [kind, skill] : skills) {
    if (kind > SKILL_UNKNOW && skill.iScoreGetSkill <= score) charged.push_back(static_cast<SkillKind>(kind));
  }
  return charged.empty() ? SKILL_UNKNOW : charged[random.Index(charged.size())];
}

void TableSkills::OnStarted() {
  if (SkillManager* skills = SkillManager::Instance()) skills->PrepareOtherSeatsEffects();
}

void TableSkills::onReceiveSkillInfo(const CMD_S_Skill_GetInfo& info) {
  // A table names the skills it changes or adds; only an empty one takes every skill away.
  if (info.iListSkill.empty()) mapSkillInfo_.clear();
  for (const CMD_S_Skill_Info& skill : info.iListSkill) mapSkillInfo_[skill.iID] = skill;
  if (mapSkillInfo_.contains(info.iCurrentSkill)) CurrentSkillID = static_cast<SkillKind>(info.iCurrentSkill);
  // A room without skills shows no bar.
  if (const Ref<Node> bar = World::Current().Find("SkillBar")) bar->SetActive(!mapSkillInfo_.empty());
  ShowCharge();
}

float TableSkills::charge() const {
  if (useSkillFromItem) return 1;
  const auto skill = mapSkillInfo_.find(CurrentSkillID);
  if (skill == mapSkillInfo_.end() || skill->second.iScoreGetSkill <= 0) return 0;
  return std::clamp(static_cast<float>(score_) / static_cast<float>(skill->second.iScoreGetSkill), 0.0f, 1.0f);
}

void TableSkills::UpdateSkillScore(const CMD_S_CatchFish_Skill& caught) {
  GameTableUI* table = GameTableUI::Instance();
  if (!table || caught.chair_id != BattleManager::Instance().MySeatNo || caught.detail.iScoreSkill < 0) return;
  if (useSkillFromItem) {
    // The item's skill holds the bar until it is fired; the catch charges the seat's own skill behind it.
    if (mapSkillInfo_.contains(caught.detail.skill_kind)) skillBeforeItem_ = caught.detail.skill_kind;
    currentSkillScore_ = caught.detail.iScoreSkill;
    return;
  }
  const float was = charge();
  const bool wasFull = was >= 1;
  // The catch names the skill that the score charges; a full bar whose catch names none fires one drawn by lot.
  if (!armed_ && mapSkillInfo_.contains(caught.detail.skill_kind)) CurrentSkillID = caught.detail.skill_kind;
  score_ = caught.detail.iScoreSkill;
  if (!armed_ && !wasFull && charge() >= 1) {
    const SkillKind pick =
        PickSkill(caught.detail.skill_kind, mapSkillInfo_, score_, GameConfig::Instance().IsOnFakeFishDie, Rng());
    if (mapSkillInfo_.contains(pick)) CurrentSkillID = pick;
  }
  ShowCharge();
  // The banner's pages are decoded while the last catches fill the bar.
  if (!armed_ && was < kBannerReadyAt && charge() >= kBannerReadyAt) SkillCome::PrepareSkillComeEffect(CurrentSkillID);
  if (!wasFull && charge() >= 1 && !armed_) {
    // The cannon rests while the banner plays, and the bet stays put until the skill has gone off.
    if (GamePlayer* me = table->Me()) {
      if (Gun* gun = me->gun()) gun->DisableShootInTime(kArmDelay);
      me->SetCanChangeGun(false);
      betsHeld_ = true;
    }
    // The banner first; the skill is armed once it has had its moment. The tutorial guides the player at once, and
    // its own step says how to fire: no countdown runs there to fire the skill by itself, as the room's notice says.
    if (GameConfig::Instance().IsOnFakeFishDie) return UseSkill();
    // The notice comes with the charging catch; the skill is armed once the banner has had its moment.
    ShowNotify(Tr("key_noti_skill_active", CanvasManager::kChargeCount, CanvasManager::kChargeCount));
    SkillCome::PlaySkillComeEffect(CurrentSkillID);
    After(kArmDelay, [this] { UseSkill(); }, "arm");
  }
}

void TableSkills::UseSkillItem(SkillKind kind) {
  if (armed_ && useSkillFromItem) return;
  if (!useSkillFromItem) {
    currentSkillScore_ = score_;
    skillBeforeItem_ = CurrentSkillID;
  }
  useSkillFromItem = true;
  CurrentSkillID = kind;
  Stop("arm");
  ShowCharge();
  SkillCome::PrepareSkillComeEffect(kind);
  SkillCome::PlaySkillComeEffect(kind);
  After(
      kArmDelay,
      [this] {
        ShowNotify(Tr("key_noti_skill_active", CanvasManager::kChargeCount, CanvasManager::kChargeCount));
        UseSkill();
      },
      "arm");
}

void TableSkills::ShowCharge() {
  const Ref<Node> bar = World::Current().Find("SkillBar/Fill");
  if (bar) bar->Need<Image>().SetFillAmount(charge());
  ShowSkillIcons();
}

void TableSkills::ShowSkillIcons() {
  const bool full = charge() >= 1;
  if (const Ref<Node> glow = World::Current().Find("SkillBar/Glow")) glow->SetActive(full);
  for (const auto& [kind, path] : kSkillIcons) {
    if (const Ref<Node> icon = World::Current().Find(path))
      icon->Need<Image>().SetColor(full && kind == CurrentSkillID ? Color{1, 1, 1, 1} : kDimIcon);
  }
}

void TableSkills::UseSkill() {
  if (charge() < 1) return;
  armed_ = true;
  if (GameConfig::Instance().IsOnFakeFishDie) {
    After(2, [] { Notify(KeyAction::FishingTutorial_HowToFireSkill); });
  } else if (CanvasManager* canvas = CanvasManager::Instance()) {
    canvas->PlayChargingAnim();
  }
  if (const Ref<Node> sight = World::Current().Find("SkillArmed")) sight->SetActive(true);
  if (GamePlayer* me = GameTableUI::Instance() ? GameTableUI::Instance()->Me() : nullptr)
    me->setSkillGunType(CurrentSkillID);
  // The next touch, or the countdown, fires it.
  if (SkillManager* skills = SkillManager::Instance()) skills->PrepareEffects(CurrentSkillID);
}

void TableSkills::Reset() {
  Stop("arm");
  armed_ = false;
  score_ = 0;
  if (useSkillFromItem) {
    useSkillFromItem = false;
    CurrentSkillID = skillBeforeItem_;
  }
  ShowCharge();
  if (CanvasManager* canvas = CanvasManager::Instance()) canvas->StopChargingAnim();
  if (const Ref<Node> sight = World::Current().Find("SkillArmed")) sight->SetActive(false);
  GameTableUI* table = GameTableUI::Instance();
  if (GamePlayer* me = table ? table->Me() : nullptr) me->ResetSkillGunType();
  ReleaseBets();
}

void TableSkills::ReleaseBets() {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* me = table ? table->Me() : nullptr;
  if (!me || !std::exchange(betsHeld_, false)) return;
  // A gift's bullet bonus holds the bet too, until its own end.
  const bool giftHolds =
      table->IsOnGiftBulletFastOrX2 || (table->IsFreeFire && World::Current().FindComponent<GiftAwardItem>());
  if (!giftHolds) me->SetCanChangeGun(true);
}

void TableSkills::OnSkillClick() {
  if (!armed_) ShowNotify(Tr("key_skill_not_enough_score"));
}

bool TableSkills::Fire(Vec2 at) {
  if (!armed_) return false;
  armed_ = false;
  const SkillKind fired = CurrentSkillID;
  score_ = 0;
  if (useSkillFromItem) {
    // The item's skill is spent: the bar has its own skill and charge again.
    useSkillFromItem = false;
    score_ = currentSkillScore_;
    CurrentSkillID = skillBeforeItem_;
  }
  ShowCharge();
  if (CanvasManager* canvas = CanvasManager::Instance()) canvas->StopChargingAnim();
  if (const Ref<Node> sight = World::Current().Find("SkillArmed")) sight->SetActive(false);
  ReleaseBets();
  GameTableUI* table = GameTableUI::Instance();
  const GamePlayer* me = table ? table->Me() : nullptr;
  const int bet = me && me->gun() ? me->gun()->bet : 0;
  const CMD_C_Skill_UserFire shot{.chair_id = static_cast<std::uint16_t>(BattleManager::Instance().MySeatNo),
                                  .bullet_id = BattleManager::Instance().NextBulletId(),
                                  .skillKind = fired,
                                  .posX = at.x,
                                  .posY = at.y,
                                  .bullet_mulriple = bet};
  BattleManager::Instance().SendOpenSkillFire(shot);
  dealGameSkillFire(shot, true);
  return true;
}

void TableSkills::dealGameSkillFire(const CMD_C_Skill_UserFire& shot, bool mine) {
  const Vec2 at(shot.posX, shot.posY);
  SkillManager* skills = SkillManager::Instance();
  if (!skills) return;
  if (shot.skillKind == SKILL_KIND_LIGHTNING_CHAIN) {
    GameTableUI* table = GameTableUI::Instance();
    GamePlayer* seat = table ? table->getPlayerFromSeatNo(shot.chair_id) : nullptr;
    if (seat && seat->IsSeated()) LightningChain::Instance()->UseLightningChain(shot.bullet_id, seat->UserID);
    return;
  }
  // Another seat's shot is only drawn; the own shot reports what it took once its effect is over.
  std::function<void()> report;
  // The own cannon took the skill's look when the skill was armed; another seat's takes it as it fires.
  if (!mine) {
    GameTableUI* table = GameTableUI::Instance();
    if (GamePlayer* seat = table ? table->getPlayerFromSeatNo(shot.chair_id) : nullptr)
      seat->setSkillGunType(shot.skillKind);
  }
  // The torpedo is a bullet that reports what it meets by itself.
  const bool torpedo = shot.skillKind == SKILL_KIND_TORPEDO;
  if (mine && !torpedo) report = [shot, at] { SkillManager::ReportHit(shot, at); };
  // Once the shot is over, the badge of the skill item that fired it goes.
  std::function<void()> over = [report = std::move(report), seat = static_cast<int>(shot.chair_id)] {
    if (report) report();
    if (ItemIngameManager* items = ItemIngameManager::Instance()) items->SkillShotOver(seat);
  };
  if (!skills->PlaySkillEffect(shot.chair_id, shot.skillKind, at, std::move(over)) || !torpedo) return;
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* seat = table ? table->getPlayerFromSeatNo(shot.chair_id) : nullptr;
  if (seat && seat->gun())
    SkillBullet::Launch(SKILL_KIND_TORPEDO, *seat->gun(), shot.bullet_id, shot.bullet_mulriple, mine);
}

}  // namespace ZUVI
