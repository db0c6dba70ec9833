/*
 * Swaps the list button's picture; until Show has found the button, both looks do nothing.
 */
#include "lobby/commerce/achievements/tab_list_type_achievement.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace ZUVI {

void TabListTypeAchievement::Show() {
  // A second read could take the picture set by ViewShowUnTap for the normal one.
  if (_imgOpen) return;
  const Ref<Node> list = node().Find("_listBtn");
  if (!list) return;
  if (const Ref<Button> button = list->Get<Button>()) {
    if (const Ref<Image> image = list->Get<Image>()) _spriteNor = image->GetPicture();
    _spriteOpen = button->pictures.pressed;
  }
  _imgOpen = list->Get<Image>();
}

void TabListTypeAchievement::ViewShowOnTap() {
  if (_spriteNor && _imgOpen) _imgOpen->SetPicture(_spriteNor);
}

void TabListTypeAchievement::ViewShowUnTap() {
  if (_spriteOpen && _imgOpen) _imgOpen->SetPicture(_spriteOpen);
}

}  // namespace ZUVI
