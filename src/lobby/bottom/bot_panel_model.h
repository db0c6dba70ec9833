// What the bottom bar keeps for others: where the avatar is, and whether the chat is open.
#pragma once

#include "base/math.h"
#include "framework/notify/notify.h"

namespace ZUVI {

class BotPanelModel : public IModel {
 public:
  /// The world position of the avatar, to which the lobby's rewards fly.
  Vec3 userProfilePosition{};
  bool isChatShowing = false;
};

}  // namespace ZUVI
