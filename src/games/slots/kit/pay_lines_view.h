// The pictures of a line machine's pay lines over its reels, and the line buttons beside them: the lines in play
// while the bet is chosen, a won line lit, a line shown by its button, and all of them put out by a tap elsewhere on
// the machine while it stands still.
//
// The lines are the nodes `PayLinesProfile::path` + index (from 0); the buttons carry the tag `buttonTag`, are named
// "L" + the line's number (from 1), and name the tap "OnLineButton".
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

struct PayLinesProfile {
  std::string path = "Frame/Lines/Line";
  int lines = 25;
  std::string buttonTag = "LineCircle";
};

class PayLinesView : public Component {
 public:
  /// `tap` sounds a button's tap; `still` says whether the machine stands still, so that a tap may put the lines out.
  void Setup(PayLinesProfile profile, std::function<void()> tap, std::function<bool()> still);

  void Show(int line, bool on);
  void HideAll();
  /// The first `count` lines, the ones that the bet plays.
  void ShowInPlay(int count);
  /// A line button's line, on or off.
  void Toggle(int line);

 private:
  void OnUpdate() override;

  PayLinesProfile profile_;
  std::function<void()> tap_;
  std::function<bool()> still_;
};

}  // namespace ZUVI::SLOTS
