// A machine's notices over its reels: short lines that leave by themselves, the oldest making room for a new one, and
// countdowns that say how many seconds are left of something.
//   <column name="Notices" script="SlotNotices">
//     <panel name="_notice"><text name="Text"/></panel>
//     <panel name="_countdown"><text name="Text"/></panel>
//   </column>
// Without lines of its own, a notice is the kit's "SlotNotice".
#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

struct NoticeProfile {
  std::size_t most = 6;  ///< Lines on show at once; a new plain notice makes room, a countdown does not.
  double life = 3;
  bool dropsFraction = false;  ///< A countdown shows the whole seconds left with the fraction cut off, not rounded.
  double zeroLinger = 0;       ///< A countdown that has run out still shows its 0 this long.
  std::string secondsColour = "#ff5a4a";
  /// A countdown reads its text, `countGap`, the seconds and `countUnit` in `secondsColour`, then `countAfter`.
  std::string countGap = "  ";
  std::string countUnit = "s";
  std::string countAfter;
};

class SlotNotices : public Component {
 public:
  void SetProfile(const NoticeProfile& profile) { profile_ = profile; }
  void Show(const std::string& text) { Show(text, profile_.life); }
  /// A plain notice that stays `seconds` rather than the profile's life.
  void Show(const std::string& text, double seconds);
  /// `text` followed by the whole seconds left, until none are.
  void Countdown(const std::string& text, double seconds);
  /// A countdown's line for `seconds` as written, such as "2" or " 2.5".
  std::string CountText(const std::string& text, const std::string& seconds) const;
  void Clear();

 private:
  NoticeProfile profile_;
};

}  // namespace ZUVI::SLOTS
