// One icon of the more-games list: its frames for the normal and the pressed state, and the tap that opens the
// game's page in the browser.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ZUVI {

class MemMiniGameIcon : public Component {
 public:
  static constexpr double kFrameSeconds = 0.18;

  void Init();
  void SetData(std::vector<Picture> normal, std::vector<Picture> selected, std::string articleType);
  void OnTap();
  void SetStateNormal(bool normal);
  const Picture& ShownFrame() const { return shown_; }

 protected:
  void OnCreated() override;
  void OnEnabled() override { SetStateNormal(true); }

 private:
  void OnLateUpdate() override;
  void Show(const Picture& picture);

  std::string articleType;
  bool isStateNormal = true;
  std::vector<Picture> ImagesNormalSprite;
  std::vector<Picture> ImagesSelectSprite;
  bool isSwapSpriteNormal = false;
  bool isSwapSpriteSelect = false;
  double timeNow = 0;
  std::size_t index = 0;
  Picture shown_;
};

}  // namespace ZUVI
