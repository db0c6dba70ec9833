// A feature that the server plays out and pays once the player has left it, by a dropped link or the back key: the
// player's coins when it was left, kept for the machine, so that it can say what the feature paid once the player is
// back. The coins are the whole wallet's, so the figure holds as long as nothing else paid in between.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ZUVI::SLOTS {

/// The feature open at `machine` is left, with the player's coins at `coins`. A second leave keeps the first's coins.
void LeaveFeature(const std::string& machine, std::int64_t coins);
/// The player is back at `machine` with `coins`: what the feature left there has paid, told once. Nothing when none
/// was left, or while the coins show nothing paid yet.
std::optional<std::int64_t> TakeFeaturePaid(const std::string& machine, std::int64_t coins);
/// The player plays on at `machine`: a feature left there that has shown no payment is no longer waited for.
void ForgetLeftFeature(const std::string& machine);

}  // namespace ZUVI::SLOTS
