/*
 * Places the walk points of bosses in the current view and starts the tweens that move and turn
 * them. The view is asked for at each call, so a walk keeps the target worked out when it began.
 * WalkTo marks its tween with kWalk, and StopWalking ends tweens by that mark alone.
 */
#include "fish/bosses/boss_walk.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"

namespace ZUVI::BossWalk {
namespace {

constexpr const char* kWalk = "boss-walk";
const Vec2 kMiddle(kScreenWidth / 2, kScreenHeight / 2);

}  // namespace

bool IsTopView() {
  const GameTableUI* table = GameTableUI::Instance();
  return table && table->viewMode == EnumViewMode::View2D;
}

Vec3 Place(Vec3 point) {
  if (!IsTopView()) return point;
  // The point (2, 0, 3) lands 200 pixels right of the middle at depth 3 * 100 - 300 = 0.
  return Vec3(kMiddle + Vec2(point) * kTopViewStep, point.z * kTopViewStep - kTopViewLift);
}

Vec3 UnderScreen(Vec2 screen, float depth) {
  if (IsTopView()) return Vec3(screen, 0);
  return PosConverter::WorldOf(screen, depth);
}

Vec2 ScreenOf(Vec3 world) {
  if (IsTopView()) return Vec2(world);
  const Ref<Camera> camera = Camera::Main();
  return camera ? Vec2(camera->WorldToScreen(world)) : Vec2(world);
}

float FigureScale() { return IsTopView() ? kTopViewFigure : 1; }

float XUnderScreen(float screenX) {
  const Vec3 world = UnderScreen(Vec2(screenX, kScreenHeight / 2), 3);
  // Undoes Place's step for x: 100 pixels right of the middle gives 1.
  return IsTopView() ? (world.x - kMiddle.x) / kTopViewStep : world.x;
}

Tween WalkTo(Node& boss, Vec3 point, float seconds) {
  return MoveTo(boss, Place(point), seconds).Eased(Ease::Linear).Id(kWalk);
}

void StopWalking(Node& boss) { KillTweens({boss, kWalk}); }

Tween TurnTo(Node& boss, Vec3 angles, float seconds, Space space) {
  if (seconds <= 0) {
    boss.SetEuler(angles);
    return {};
  }
  return RotateTo(boss, angles, seconds, space);
}

Tween LookAlong(Node& boss, Vec3 direction, float seconds) {
  return TurnTowards(boss, boss.WorldPosition() + direction, seconds);
}

Tween Spin(Node& boss, float degrees, float seconds, Space space) {
  return RotateBy(boss, Vec3(0, degrees, 0), seconds, space).Eased(Ease::Linear);
}

void DropTilt(Node& boss) {
  Quat turn = boss.rotation();
  turn.x = 0;
  const float length = glm::length(turn);
  // A half turn purely about x leaves nothing once x is dropped, and dividing by that length would
  // give NaN.
  boss.SetRotation(length > 1e-6f ? turn / length : kNoRotation);
}

}  // namespace ZUVI::BossWalk
