/*
 * Keeps the button's image in step with its state, which each change of hover, press or
 * interactability has `ShowState` work out anew.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace ZUVI {

void Button::OnCreated() {
  Pressable::OnCreated();
  ShowState();
}

void Button::SetNormalPicture(Picture picture) {
  pictures.normal = std::move(picture);
  if (shows_normal_) node().GetOrAdd<Image>().SetPicture(pictures.normal);
}

void Button::ClearListeners() {
  onClick.DisconnectAll();
  handler = {};
}

void Button::OnClicked() {
  handler.Call(node());
  onClick.Emit();
}

void Button::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ShowState();
}

void Button::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  ShowState();
}

void Button::ShowState() {
  Image* const image = node().Peek<Image>();
  if (!image) return;
  Picture special;
  if (hovered_) special = pictures.hover;
  // Pressed without a picture keeps the hover one, but disabled without one falls back to normal.
  if (IsPressed() && pictures.pressed) special = pictures.pressed;
  if (!IsInteractable()) special = pictures.disabled;

  // Code may have given the image another picture, which is then the one to come back to.
  if (shows_normal_) pictures.normal = image->GetPicture();
  shows_normal_ = !special;
  image->SetPicture(special ? special : pictures.normal);
  // `Control` greys the graphics before it reports the change, so this can undo it for a picture
  // made for the state.
  if (special) image->SetGrey(false);
}

}  // namespace ZUVI
