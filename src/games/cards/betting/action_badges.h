// The last action of each place of a betting table (raise, call, check, fold, all in), as a badge beside its seat.
//
//   <node name="Badges" script="ActionBadges">
//     <image name="Badge0"><text name="_txt"/></image> ... <image name="Badge4">...</image>
//   </node>
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/object.h"
#include "engine/scene/component.h"

namespace ZUVI::CARDS::BETTING {

class ActionBadges : public Component {
 public:
  static constexpr int kPlaces = 5;

  /// The badge of `place` shows `text` on the picture `picture`; it stays until hidden. `covered`, such as the name of
  /// the seat that the badge lies on, is hidden while the badge shows and comes back when it goes.
  void Show(int place, std::string_view text, std::string_view picture, Node* covered = nullptr);
  void Hide(int place);
  /// The badge of `place` goes `seconds` from now, unless it is shown again meanwhile.
  void HideAfter(int place, float seconds);
  /// Every badge shown until now goes `seconds` from now; one shown meanwhile stays.
  void HideAllAfter(float seconds);
  void HideAll();

 private:
  void OnCreated() override { HideAll(); }

  void Uncover(int place);

  std::array<int, kPlaces> shownAt_{};
  std::array<Ref<Node>, kPlaces> covered_{};
  int shows_ = 0;
};

}  // namespace ZUVI::CARDS::BETTING
