// The row of an achievement category, whose list button shows whether the category is open.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace ZUVI {

/// Takes its list button's two looks on its first `Show`: the normal one for an open category, the pressed one for a
/// closed one.
class TabListTypeAchievement : public Component {
 public:
  void Show();
  void ViewShowOnTap();
  void ViewShowUnTap();

  Picture _spriteNor, _spriteOpen;
  Ref<Image> _imgOpen;
};

}  // namespace ZUVI
