/*
 * Builds an icon node, stores its target in the component and later tweens the node there along a
 * three-point path. After InitWithOutMoving the icon stays where it is until MovingUp or
 * MovingDown is called; Init does both steps. Destruction is scheduled by the flight, so an icon
 * that never flies is not removed here.
 */
#include "framework/widgets/event_progress_icon_fly.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI {

EventProgressIconFly& EventProgressIconFly::InitWithOutMoving(Node& parent, const Picture& picture, Vec3 target,
                                                              Vec2 size, Vec3 start) {
  Node& icon = parent.AddChild("EventProgressIconFly");
  icon.Add<UiRect>().SetSize(size);
  Image& image = icon.Add<Image>(picture);
  image.SetKeepAspect(true);
  icon.SetWorldPosition(start);
  EventProgressIconFly& fly = icon.Add<EventProgressIconFly>();
  fly._target = target;
  return fly;
}

EventProgressIconFly& EventProgressIconFly::Init(Node& parent, const Picture& picture, Vec3 start, Vec3 target) {
  EventProgressIconFly& fly = InitWithOutMoving(parent, picture, target, Vec2(96, 96), start);
  fly.MovingUp();
  return fly;
}

void EventProgressIconFly::Fly(float bend) {
  Node& icon = node();
  const Vec3 from = icon.WorldPosition();
  // From (0, 0) to (200, 0), a bend of +1 puts the middle point at (100, 160), and -1 at (100,
  // -160).
  const Vec3 middle = (from + _target) * 0.5f + Vec3(0, bend * kArc, 0);
  FollowPath(icon, {from, middle, _target}, kFlySeconds / SPEED_MOVING, {.space = Space::World})
      .Eased(Ease::InOutSine)
      .OwnedBy(this);
  icon.DestroyAfter(kLife);
}

}  // namespace ZUVI
