// The cover of start-up: version, status text and the progress of the lobby's load, and the start-up's popups. It
// outlives the change to the lobby, and goes once the lobby says it is ready and the bar is full.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/scenes.h"
#include "framework/notify/element.h"

namespace ZUVI {

class Image;

class LoadingView : public Element {
 public:
  /// Set by the first run of start-up; the cover fades only then.
  static inline std::optional<bool> isFirst;

  /// Made on first use, on a node that outlives scene changes.
  static LoadingView& Instance();
  static bool isStateLoading();

  void UpdateText(std::string_view text);
  void UpdatePercentLoading(SceneLoad operation);
  /// An empty message stands for the usual one. OK starts start-up again.
  void ShowError(std::string_view message);
  void ShowMustUpdate();
  void ShowShoudUpdate();
  void ShowPopupRequestPermision();
  void DestroyLoading() { isCanDestroy = true; }

  /// The bar's fill, from 0 to 1.
  float fill() const { return fill_; }

 private:
  void OnStarted() override;
  void OnUpdate() override;
  Task Adopt();
  Task Fade();

  Ref<Node> loadObjectCrosssScene;
  Ref<Node> logo_;
  Ref<Node> progress_;
  Ref<Image> imgFull;
  Ref<Node> scrollbar;
  Ref<Node> indicator;
  Ref<Image> imgPercent;
  Vec2 initPosIndicator{0};
  float barWidth_ = 0;
  std::optional<SceneLoad> operationLoading;
  float fill_ = 0;
  bool isCanDestroy = false;
};

}  // namespace ZUVI
