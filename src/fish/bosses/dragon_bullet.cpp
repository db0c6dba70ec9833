#include "fish/bosses/dragon_bullet.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/base_boss.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {

float BulletDragon::TurnOf(int index, int count) {
  // Bullet 0 flies straight at the aim; the others step out right and left of it by the spread over one less than
  // the bullets. An odd fan pairs its bullets from the first one out, an even fan from the straight one on, so that
  // its second bullet flies straight too.
  if (count <= 1 || index <= 0) return 0;
  const float spacing = kSpread / static_cast<float>(count - 1);
  const int step = count % 2 == 1 ? (index + 1) / 2 : index / 2;
  return (index % 2 == 1 ? -1.0f : 1.0f) * static_cast<float>(step) * spacing;
}

std::vector<BulletDragon*> BulletDragon::Fan(const Gun& gun, Vec2 target, std::span<const int> ids, bool mine) {
  std::vector<BulletDragon*> fan;
  const Vec2 muzzle = SkillManager::MuzzleOf(gun);
  const float aim = glm::length(target - muzzle) < 1 ? gun.angle() : AngleOf(target - muzzle);
  const int count = static_cast<int>(ids.size());
  for (int i = 0; i < count; ++i) {
    Node* made = SpawnEffect("BulletDragonMoving");
    if (!made) break;
    BulletDragon& bullet = made->GetOrAdd<BulletDragon>();
    bullet.bulletId = ids[i];
    bullet.isMe = mine;
    bullet.seatNo = gun.seatNo;
    bullet.started_ = GameTime();
    const float angle = aim + TurnOf(i, count);
    made->SetPosition(Vec3(muzzle, -5));
    made->SetAngle(angle - 90);
    // Out from the muzzle along its lane, far past the edge of the screen.
    MoveTo(*made, muzzle + DirectionOf(angle) * (kReach * kScreenWidth), kFlight).Id("flight");
    made->DestroyAfter(kLife);
    fan.push_back(&bullet);
  }
  return fan;
}

void BulletDragon::OnUpdate() {
  if (exploded_ || GameTime() - started_ < kFirstLook) return;
  // What lies under the bullet: a ray into the 3D sea, a point of the flat ones. Any part of the dragon counts as
  // the dragon.
  BaseObject* met = PosConverter::FishAt(Vec2(node().position()));
  if (!met) return;
  met->Hurt(bulletId);
  if (isMe) {
    BattleManager& battle = BattleManager::Instance();
    // A boss takes a plain boss hit; the dragon's carries no value, as the server expects of it.
    if (IsBossKind(met->kind())) {
      battle.SendHitBossFish(FishManager::Instance().RandomChildOf(met->id()), met->id(), bulletId, 0);
    } else {
      CMD_C_Skill_CatchFish hit{
          .chair_id = static_cast<std::uint16_t>(seatNo), .bullet_kind = GUN_SKILL_DRAGON, .bullet_id = bulletId};
      hit.fish_id[0] = met->id();
      // The value is the seat's when it reports, as for every skill.
      GameTableUI* table = GameTableUI::Instance();
      const GamePlayer* seat = table ? table->getPlayerFromSeatNo(seatNo) : nullptr;
      if (seat && seat->gun()) hit.bullet_mulriple = seat->gun()->bet;
      battle.SendSkillHitFish(hit);
    }
  }
  SoundManager::Instance().PlaySFX("hit_normal_fish");
  Explode();
}

void BulletDragon::Explode() {
  exploded_ = true;
  // The flight stops where the bullet met its fish, and a net of fire opens there.
  KillTweens({&node(), "flight"});
  if (const Ref<Node> body = node().Find("Body")) body->SetActive(false);
  if (const Ref<Node> net = node().Find("Net")) {
    net->SetActive(true);
    net->SetScale(0.3f);
    ScaleTo(*net, 0.7f, 0.3f).Eased(Ease::OutBack).OwnedBy(this);
    FadeTo(*net, 0, 0.5f).Delay(1.2f).OwnedBy(this);
  }
  node().DestroyAfter(2);
}

}  // namespace ZUVI
