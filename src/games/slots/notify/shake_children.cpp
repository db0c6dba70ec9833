/*
 * A shake is one tween for each chosen part plus a timer under one key, and that timer alone tells
 * whether a shake is running. Still ends both.
 */
#include "games/slots/notify/shake_children.h"

#include <algorithm>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kShake[] = "shake";

}  // namespace

bool ShakeChildren::IsShaking() const { return IsRunning(kShake); }

bool ShakeChildren::ShakeUI() { return ShakeUI(profile_.seconds); }

bool ShakeChildren::ShakeUI(double seconds) {
  if (IsShaking()) {
    // The stilling call also returns false and starts no new shake.
    if (profile_.secondStills) Still();
    return false;
  }
  std::vector<Node*> shaken;
  int index = 0;
  for (const Ref<Node>& child : node().ChildList()) {
    // By default children 0 to 7 and 10 to 14 shake.
    if (index < profile_.most && std::ranges::find(profile_.still, index) == profile_.still.end()) {
      shaken.push_back(child.get());
    }
    ++index;
  }
  if (!profile_.also.empty()) {
    if (const Ref<Node> holder = node().Find(profile_.also)) {
      for (const Ref<Node>& child : holder->ChildList()) shaken.push_back(child.get());
    }
  }
  // The shake leaves every part where it stood, also when it is cut short.
  const auto time = static_cast<float>(seconds);
  for (Node* part : shaken) Shake(*part, Vec3(profile_.amount, profile_.amount, 0), time).OwnedBy(this);
  // The empty callback is there for its key, which keeps IsShaking true for `seconds`.
  After(seconds, [] {}, kShake);
  return true;
}

void ShakeChildren::Still() {
  KillTweens(this);
  Stop(kShake);
}

ZUVI_SCRIPT(ShakeChildren)

}  // namespace ZUVI::SLOTS
