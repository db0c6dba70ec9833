/*
 * Deals a boss's blows to the whole room: stone for fish and cannons, fire on the fish, and a
 * shaking view. Both stone attacks on fish end in one search that picks them by their direction
 * from a screen point, at whatever distance. Cannons turn by rows of three seats, and a timed
 * second call of the same method frees them.
 */
#include "fish/bosses/boss_room_effects.h"

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_gun_effects.h"
#include "fish/bosses/boss_walk.h"
#include "fish/bosses/camera_shake.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "framework/notify/notify.h"

namespace ZUVI {
namespace {

constexpr int kArrows = 9;
constexpr float kArrowFlight = 0.9f;

}  // namespace

BossRoomEffects* BossRoomEffects::Instance() {
  GameTableUI* table = GameTableUI::Instance();
  return table ? &table->node().GetOrAdd<BossRoomEffects>() : nullptr;
}

void BossRoomEffects::PlayFishTurnStonedEffectWhenShot(Vec2 start, bool fromLeft, bool drawVolley) {
  const Vec2 direction(fromLeft ? 1.0f : -1.0f, 0);
  // A volley of arrows fans out over the side she looks at.
  Random& random = Rng();
  for (int i = 0; drawVolley && i < kArrows; ++i) {
    Node* arrow = SpawnEffect("MedusaArrow");
    if (!arrow) break;
    // Runs from -40 to 40 in steps of 10, so arrow 4 of 0 to 8 flies straight along the direction.
    const float spread = (static_cast<float>(i) / (kArrows - 1) - 0.5f) * 80;
    const Vec2 way = DirectionOf(AngleOf(direction) + spread);
    arrow->SetPosition(Vec3(start, -5));
    arrow->SetAngle(AngleOf(way));
    MoveTo(*arrow, start + way * (kScreenWidth * random.Real(0.9f, 1.2f)), kArrowFlight).Delay(0.04f * i);
    // Counts the arrow's own delay, so it goes just as its flight ends: 1.22 seconds for the last
    // one.
    arrow->DestroyAfter(kArrowFlight + 0.04f * i);
  }
  // The fish turn at once, without waiting for the arrows, and also when none are drawn.
  StoneAlong(start, direction, kArrowCone);
}

void BossRoomEffects::PlayFishTurnStonedEffectWhenLaser(Vec2 start, bool toBottom) {
  // Fish are looked up only after the half second, so where they are then decides, while the
  // starting point stays as given.
  After(0.5, [this, start, toBottom] { StoneAlong(start, Vec2(0, toBottom ? -1.0f : 1.0f), kGazeCone); });
}

void BossRoomEffects::StoneAlong(Vec2 start, Vec2 direction, float cone) {
  for (BaseObject* fish : FishManager::Instance().Living()) {
    const Vec2 to = PosConverter::ScreenOf(*fish) - start;
    // A fish within a pixel of the start has no usable direction and is passed over before the
    // normalizing. With a cone of 0.7 to the right, an offset of (100, 100) gives 0.707 and is
    // struck; (100, 110) gives 0.67 and is not.
    if (glm::length(to) < 1 || glm::dot(glm::normalize(to), direction) <= cone || !CanTakeSkill(*fish)) continue;
    fish->Stone(kStoneSeconds);
    PlayStoneDust(PosConverter::ScreenOf(*fish));
  }
}

void BossRoomEffects::SetPlayerToStone(bool toBottom, bool isStone) {
  GameTableUI* table = GameTableUI::Instance();
  if (!table) return;
  const int first = toBottom ? 0 : 3;
  for (int seatNo = first; seatNo < first + 3; ++seatNo) {
    GamePlayer* seat = table->getPlayerFromSeatNo(seatNo);
    Gun* gun = seat ? seat->gun() : nullptr;
    if (!gun) continue;
    // The own seat lets go of its lock, and of picking one, with its lock buttons as they were.
    if (seat->isMe) table->onClickUnlockFish();
    seat->ChangeToStoneState(isStone);
    if (!isStone) continue;
    // Her gaze sweeps the cannon as it turns.
    if (Node* gaze = SpawnEffect("MedusaGaze")) {
      gaze->SetPosition(Vec3(gun->Position() + Vec2(0, toBottom ? 300.0f : -300.0f), -6));
      gaze->SetOpacity(0);
      FadeTo(*gaze, 1, 0.2f);
      FadeTo(*gaze, 0, 0.4f).Delay(0.6f);
      gaze->DestroyAfter(1);
    }
    PlayStoneDust(gun->Position());
  }
  // The freeing call stops here, or it would set a timer of its own.
  if (!isStone) return;
  // Each gaze sets its own end: a second gaze on a row of stone keeps the ten seconds from the first.
  After(kStoneSeconds, [this, toBottom] { SetPlayerToStone(toBottom, false); });
}

void BossRoomEffects::SetAllFishBurn() { FishManager::Instance().SetAllFishBurnAnimation(true); }

void BossRoomEffects::handleRemoveBurnAllFish(float delay) {
  // Drops the waiting end first: a 5 second call repeated after 3 seconds puts the fires out at 8,
  // not at 5.
  Stop("burn");
  After(delay, [] { FishManager::Instance().SetAllFishBurnAnimation(false); }, "burn");
}

void BossRoomEffects::ShakeEffect(float seconds) {
  CameraShake* shake = CameraShake::OfMainCamera();
  if (!shake) return;
  const float strength = BossWalk::IsTopView() ? 10.0f : 0.12f;
  shake->Shake(Vec3(strength, strength, 0), seconds);
}

bool BossRoomEffects::IsStone(int seatNo) const {
  GameTableUI* table = GameTableUI::Instance();
  // The range is checked before the table is asked; a seat outside 0 to 5 or without a player
  // counts as not stone.
  const GamePlayer* seat = table && seatNo >= 0 && seatNo < 6 ? table->getPlayerFromSeatNo(seatNo) : nullptr;
  return seat && seat->StoneState;
}

}  // namespace ZUVI
