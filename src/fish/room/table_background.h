// The sea behind the fish, dimmed while a skill or a boss plays and brightened again: the 2D view's floor fades as a
// whole, the 3D view's sea darkens its colour, and the CC2D view stays as it is.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class TableBackground : public Component {
 public:
  /// Per second, of the sea's colour, in the 3D view.
  static constexpr float kDarkenRate = 0.4f, kBrightenRate = 0.7f, kDarkest = 0.1f;

  /// The table's background, made on first use; null outside a fish room.
  static TableBackground* Instance();

  /// Starts dimming, unless the sea is dark already.
  void MakeBackgroundDarker();
  /// Brightens the sea after `delay` seconds; a later call replaces a waiting one.
  void MakeBackgroundBrighter(float delay);
  bool isBackgroundDark = false;

 private:
  Task Darken();
  Task Brighten(float delay);
};

}  // namespace ZUVI
