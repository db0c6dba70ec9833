// The last action of each place of a betting table (raise, call, check, fold, all in), as a badge beside its seat.
//
//   <node name="Badges" script="ActionBadges">
//     <image name="Badge0"><text name="_txt"/></image> ... <image name="Badge4">...</image>
//   </node>
#pragma once

#include <array>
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
  /// The badge of `place` goes `seconds` from now, unless it is shown again meanwhile.
  void HideAfter(int place, float seconds);
  /// Every badge shown until now goes `seconds` from now; one shown meanwhile stays.
  void HideAllAfter(float seconds);
  void HideAll();

 private:
  void OnCreated() override { HideAll(); }

  std::array<int, kPlaces> shownAt_{};
  int shows_ = 0;
};

}  // namespace ZUVI::CARDS::BETTING
