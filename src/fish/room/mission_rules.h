// The fish room's kill-fish mission as the game server words it: "kind|current|target|finished|award taken|completed"
// in a list or a reward, "current|target|finished" in a progress notice.
#pragma once

#include <optional>
#include <string_view>

namespace ZUVI {

struct KillFishMission {
  int fishKind = 0;
  int current = 0;
  int target = 0;
  bool finished = false;
  bool awardTaken = false;
  bool completed = false;
};

/// Applies a mission text to `mission`. Returns whether the text was whole: a text with the wrong number of fields
/// changes nothing; a number that reads -1 or not at all is absent, and the values present are still stored; a flag
/// other than exactly "true" or "false" is left as it was.
bool ApplyKillFishMission(KillFishMission& mission, std::string_view text);
bool ApplyKillFishProgress(KillFishMission& mission, std::string_view text);

/// The fish's name in the completion message; the empty text for kinds without one.
std::string_view GetFishNameByKind(int kind);

}  // namespace ZUVI
