/*
 * Greys the graphics below a control that is switched off, and lets a pressable one shrink and
 * darken while it is held. Taps and calls from code both go through `Click`, which checks that the
 * control is interactable before it plays the sound and acts.
 */
#include "engine/ui/control.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_hooks.h"

namespace ZUVI {
namespace {

constexpr float kPressedShade = 0.85f;

}  // namespace

void Control::OnCreated() {
  PointerListener::OnCreated();
  if (!interactable_) ApplyGrey();
}

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) == interactable) return;
  ApplyGrey();
  OnInteractableChanged();
}

void Control::SetGreysOut(bool greys) {
  if (std::exchange(greys_out_, greys) != greys) ApplyGrey();
}

void Control::ApplyGrey() {
  for (const Ref<Graphic>& graphic : node().GetAllBelow<Graphic>()) {
    const Ref<Control> nearest = graphic->node().GetAbove<Control>();
    // With controls nested, switching the outer one on again must not clear the grey of an inner
    // one that is still off.
    graphic->SetGrey((!interactable_ && greys_out_) || (!nearest->interactable_ && nearest->greys_out_));
  }
}

Ref<Text> Control::Label() const { return label_ ? label_ : node().GetBelow<Text>(); }

void Control::PlayClick() const {
  if (const Action& play = Service<UiHooks>().playClick; clicks_ && play) Guard("The click sound", play);
}

void Pressable::Click() {
  if (!IsInteractable()) return;
  PlayClick();
  OnClicked();
}

void Pressable::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) == pressed) return;
  if (press_scale_ != 1) {
    if (pressed) {
      rest_scale_ = node().scale();
      // A rest scale of 1 becomes 0.94 by default, and the release restores it only if that exact
      // value is still set.
      node().SetScale(rest_scale_ * press_scale_);
    } else if (node().scale() == rest_scale_ * press_scale_) {
      // Otherwise a tween has taken the scale over meanwhile.
      node().SetScale(rest_scale_);
    }
    for (const Ref<Graphic>& graphic : node().GetAllBelow<Graphic>()) graphic->SetShade(pressed ? kPressedShade : 1);
  }
  OnPressedChanged();
}

}  // namespace ZUVI
