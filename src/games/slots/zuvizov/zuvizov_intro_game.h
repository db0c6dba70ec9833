// The intro's demonstration of the machine's three features, each on its own card: the red envelopes (blue), the free
// spins (green) and the heroes (red). The cards play in turn for as long as the intro stays; a tap on one jumps to it.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovIntroGame : public Component {
 public:
  void ChooseBlue() { Choose(0); }
  void ChooseGreen() { Choose(1); }
  void ChooseRed() { Choose(2); }
  void Choose(int group);
  int currentIndex() const { return currentIndex_; }

 private:
  void OnStarted() override;
  Task ShowBlueGroup();
  Task ShowGreenGroup();
  Task ShowRedGroup();
  void ResetBlueGroup();
  void ResetGreenGroup();
  void ReSetRedGroup();
  void Reset(int group);
  void Grow(int group, float scale);

  int currentIndex_ = -1;
};

}  // namespace ZUVI::XARN::ZUVIZOV
