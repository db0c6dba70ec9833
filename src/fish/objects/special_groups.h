// The figures that some same-kind lists swim in place of a formation: a twisting ring and fireworks in the 2D view, a
// spiral and a stopping school of clown fish in the 3D view, and the fish that flies at the glass in both.
#pragma once

#include <span>
#include <vector>

#include "fish/objects/path_data.h"
#include "net/wire/records/fish.h"

namespace ZUVI {

struct PlannedFish;

/// Which figure a list swims, if any; the dispatch checks the rows in this order.
enum class SpecialGroup { None, Spiral, FunRing, SpecialNemo, Fireworks };
SpecialGroup PickSpecialGroup(EnumViewMode view, std::span<const CMD_S_FishTrace> traces);

/// Each fish of the list on a path of its own around the set's base path. Empty when the data cannot serve it.
std::vector<PlannedFish> ReleaseGroupFunFish(const FishPathData& paths, std::span<const CMD_S_FishTrace> traces);
std::vector<PlannedFish> ReleaseSpiralFish(const FishPathData& paths, std::span<const CMD_S_FishTrace> traces);
std::vector<PlannedFish> ReleaseSpecialNemo(const FishPathData& paths, std::span<const CMD_S_FishTrace> traces);
std::vector<PlannedFish> ReleaseCaPhaoHoa(const FishPathData& paths, std::span<const CMD_S_FishTrace> traces);
/// The one fish that swims at the screen and cracks it; its exit is the far side's mirror of its entry.
std::vector<PlannedFish> ReleaseFishBrokenScreen(const FishPathData& paths, const CMD_S_FishTrace& trace);

/// Seconds that the figures take for their paths.
inline constexpr float kFunRingSeconds = 25;
inline constexpr float kSpiralSeconds = 10;
inline constexpr float kFireworksSeconds = 10;
inline constexpr float kBrokenScreenSeconds = 2;

}  // namespace ZUVI
