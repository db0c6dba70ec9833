// The light that plays over the CC2D sea: frames of a caustic web shown one after another, twenty a second.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

class CCCaustic : public Component {
 public:
  static constexpr float kFrameSeconds = 0.05f;

  /// `frames="caustic_" count="8"`: the frames' picture names without their number, and how many there are.
  void Read(const Markup& markup);
  int frameIndex() const { return frameIndex_; }

 private:
  void OnStarted() override;
  void NextFrame();

  std::vector<std::string> listCaustic_;
  int frameIndex_ = 0;
};

}  // namespace ZUVI
