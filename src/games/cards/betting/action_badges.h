// The last action of each place of a betting table (raise, call, check, fold, all in), as a badge beside its seat.
//
//   <node name="Badges" script="ActionBadges">
//     <image name="Badge0"><text name="_txt"/></image> ... <image name="Badge4">...</image>
//   </node>
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ZUVI::CARDS::BETTING {

class ActionBadges : public Component {
 public:
  static constexpr int kPlaces = 5;

  /// The badge of `place` shows `text` on the picture `picture`; it stays until hidden.
  void Show(int place, std::string_view text, std::string_view picture);
  void Hide(int place);
  /// Every badge goes `seconds` from now; a badge shown meanwhile goes too.
  void HideAllAfter(float seconds);
  void HideAll();

 private:
  void OnCreated() override { HideAll(); }
};

}  // namespace ZUVI::CARDS::BETTING
