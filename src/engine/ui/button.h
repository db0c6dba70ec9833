// A control that reports taps.
#pragma once

#include "engine/render/picture.h"
#include "engine/ui/control.h"

namespace ZUVI {

class Button final : public Pressable {
 public:
  /// What its image shows in each state. A state without a picture leaves the normal one.
  struct Pictures {
    Picture normal;
    Picture hover;
    Picture pressed;
    Picture disabled;
  };

  Pictures pictures;
  Signal<> onClick;

  void SetNormalPicture(Picture picture);
  /// Forgets the connections to `onClick` and the handler that markup named.
  void ClearListeners();

 private:
  void OnCreated() override;
  void OnClicked() override;
  void OnPressedChanged() override { ShowState(); }
  void OnInteractableChanged() override { ShowState(); }
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void ShowState();

  bool hovered_ = false;
  bool shows_normal_ = true;
};

}  // namespace ZUVI
