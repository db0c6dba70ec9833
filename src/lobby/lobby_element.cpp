/*
 * Helpers for the lobby's views: one plays the animation that fits the current language, the other
 * hands a server's web link to the device and returns the device's answer.
 */
#include "lobby/lobby_element.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "framework/language/language_manager.h"
#include "platform/device_bridge.h"

namespace ZUVI {

void PlayLanguageClip(Node& node, const LanguageClips& clips) {
  Animator* animator = node.Peek<Animator>();
  if (!animator) {
    const Ref<Animator> below = node.GetBelow<Animator>();
    animator = below ? below.get() : nullptr;
  }
  if (!animator) return;
  const LANGType language = LanguageManager::Instance().CurrentType();
  const std::string_view state = language == LANGType::Chinese      ? clips.chinese
                                 : language == LANGType::Vietnamese ? clips.vietnamese
                                                                    : clips.other;
  // A state that the animator does not have is not played, so art without that clip keeps what it
  // was showing.
  if (animator->HasState(state)) animator->Play(state);
}

bool OpenServerLink(std::string_view link) {
  if (!IsHttpLink(link)) {
    Log::Warn("A server link that is not a web page was not opened");
    return false;
  }
  return Service<DeviceBridge>().OpenURL(link);
}

}  // namespace ZUVI
