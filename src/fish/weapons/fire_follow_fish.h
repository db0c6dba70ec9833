// Keeps an effect on a moving fish, upright and facing the camera whichever way the fish turns.
#pragma once

#include "fish/bosses/fish_state_look.h"

namespace ZUVI {

class FireFollowFish : public FishStateLook {
 public:
  /// Follows `fish` from now on while it is active; a later call follows another.
  void FollowFish(Node& fish);
  bool isPlay = false;

  void PutOn(BaseObject& fish) override;
  void TakeOff() override;

 private:
  void OnLateUpdate() override;
  Ref<Node> fishToFollow;
};

}  // namespace ZUVI
