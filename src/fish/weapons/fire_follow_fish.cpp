#include "fish/weapons/fire_follow_fish.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "fish/objects/base_object.h"

namespace ZUVI {

void FireFollowFish::FollowFish(Node& fish) {
  if (!fish.IsActive()) return;
  fishToFollow = &fish;
  isPlay = true;
}

void FireFollowFish::PutOn(BaseObject& fish) { FollowFish(fish.node()); }

void FireFollowFish::TakeOff() {
  fishToFollow = nullptr;
  isPlay = false;
}

void FireFollowFish::OnLateUpdate() {
  if (!isPlay || !fishToFollow) return;
  node().SetWorldPosition(fishToFollow->WorldPosition());
  // Flames rise: the fish may roll and turn, its fire does not.
  node().SetWorldRotation(Quat(1, 0, 0, 0));
}

ZUVI_SCRIPT(FireFollowFish)

}  // namespace ZUVI
