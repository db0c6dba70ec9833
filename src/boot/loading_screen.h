// A plain progress bar for a scene that holds one: it fills in two seconds, with a fish that swims along its end, and
// says when it is full.
#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ZUVI {

class Image;

/// On the bar's filled image; an optional child "fish" is the marker.
class LoadingScreen : public Component {
 public:
  /// The scene's bar, or a new one on a node of its own.
  static LoadingScreen& Instance();

  /// Each frame until the bar is full.
  Signal<> onLobbyUpdateProgress;
  Signal<> onLobbyLoadCompleteEvent;
  Signal<> onRoomLoadCompleteEvent;

  /// From 0 to 100; 0 without an image.
  float Value() const;
  void SetValue(float value);
  void Pause();
  void Resume();

  static constexpr float kFillSeconds = 2;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void OnFull();

  Ref<Image> foregroundImage;
  Ref<Node> fish;
  float widthScale = 1;
  float startX = 0;
  float barWidth_ = 0;
  bool isPause = false;
  Tween fill_;
};

}  // namespace ZUVI
