// The own seat's way to the next pick bonus: a frame on the room's HUD whose bar fills as the server counts the
// player's progress, with the points that the bonus will be played for. It is full while a bonus runs and empties
// when the bonus ends.
#pragma once

#include <cstdint>

#include "net/wire/records/bonus.h"

namespace ZUVI::BonusProgress {

/// The server's progress; another user's is not shown.
void ShowInfo(const CMD_S_BonusGameInfo& info);
/// A bonus begins for `points`: the frame is full.
void Fill(std::int64_t points);
/// The bonus is over: the bar is empty again.
void Empty();
/// What the bar shows, from 0 to 1, or -1 when the room has no frame.
float Shown();
/// While a pick bonus's board shows, the frame slides off the left edge; it slides back, after `delay`, once the
/// board goes.
void SlideOut();
void SlideIn(float delay);

}  // namespace ZUVI::BonusProgress
