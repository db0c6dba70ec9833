// Notices over every scene: the ticker for the server's announcements, toasts, and a notice at a given place.
#pragma once

#include <string_view>

#include "framework/singleton.h"

namespace ZUVI {

class Ticker;
class ToastStack;

/// None of them takes a touch.
class NotifyManager : public Singleton<NotifyManager> {
 public:
  /// Queues a ticker text. It runs `repeat` more times, taking turns with the others.
  void Notify(std::string_view text, int repeat = 0);
  /// Ends the ticker's run.
  void StopNotify();
  /// A toast. It is refused when the screen has no room for another.
  void ShowNotify(std::string_view msg);
  /// Shows `msg` for 1.5 s at a screen position, in place of the last one. Nothing for an empty text.
  Ref<Node> ShowStaticNotify(std::string_view msg, Vec2 position);

 private:
  void OnInstanceCreated() override;

  Ref<Node> canvas_;
  Ref<Ticker> ticker_;
  Ref<ToastStack> toasts_;
  Ref<Node> static_notice_;
};

/// A toast.
inline void ShowNotify(std::string_view msg) { NotifyManager::Instance().ShowNotify(msg); }

}  // namespace ZUVI
