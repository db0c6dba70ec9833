// The intro's demonstration: the envelopes, the free spins and the heroes, shown in turn for as long as the intro
// stays; a tap on a group jumps to it.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovIntroGame : public Component {
 public:
  void Choose(int group);
  int currentIndex() const { return currentIndex_; }

 private:
  void OnStarted() override;
  Task Blue();
  Task Green();
  Task Red();
  void Reset(int group);
  void Grow(int group, float scale);

  int currentIndex_ = -1;
};

}  // namespace ZUVI::XARN::ZUVIZOV
