// The base of what the player operates: it can be switched off, clicks, and may have a label.
#pragma once

#include "engine/ui/handlers.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace ZUVI {

class Control : public PointerListener {
 public:
  bool IsInteractable() const { return interactable_; }
  /// One that is not interactable is grey, and swallows presses.
  void SetInteractable(bool interactable);
  /// Whether it greys out while it is not interactable.
  void SetGreysOut(bool greys);
  void SetClickSound(bool clicks) { clicks_ = clicks; }

  /// Its own label, or else the first text under it.
  Ref<Text> Label() const;
  void SetLabel(Text& label) { label_ = label; }

  /// What markup's `tap` or `change` names.
  NamedHandler handler;

  bool WantsPress() const override { return true; }

 protected:
  void OnCreated() override;
  virtual void OnInteractableChanged() {}
  void PlayClick() const;

 private:
  void ApplyGrey();

  Ref<Text> label_;
  bool interactable_ = true;
  bool greys_out_ = true;
  bool clicks_ = true;
};

/// A control that sinks and darkens under the finger, and acts on a tap.
class Pressable : public Control {
 public:
  /// 1 for a control that neither sinks nor darkens.
  void SetPressScale(float scale) { press_scale_ = scale; }
  bool IsPressed() const { return pressed_; }
  /// Does what a tap does, unless it is not interactable.
  void Click();

 protected:
  virtual void OnClicked() = 0;
  virtual void OnPressedChanged() {}
  void OnDisabled() override { SetPressed(false); }

 private:
  void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerTap(const PointerEvent&) override { Click(); }
  void SetPressed(bool pressed);

  float press_scale_ = 0.94f;
  Vec3 rest_scale_{1};
  bool pressed_ = false;
};

}  // namespace ZUVI
