// What the bonus panels see of the fish room's table: the seat of a user, its money, where its gun takes coins, and
// the room's idle check, which a bonus holds off.
#pragma once

#include <cstdint>

#include "base/math.h"

namespace ZUVI {
class Node;
}

namespace ZUVI::BonusTable {

/// The seat of a user at the table, or -1.
int SeatOf(std::int32_t userId);
/// Whether the seat is the own player's.
bool IsOwnSeat(int seat);
void SetMoney(int seat, std::int64_t money);
/// Where coins fly to for a seat; above the top of the screen for no seat.
Vec2 GunPoint(int seat);
/// While suspended, a quiet player is not sent out of the room.
void SuspendIdle(bool suspended);
/// A layer over a board, in screen pixels, for the payout's burst and amount to show above the board.
Node& AwardLayerOver(Node& board);
/// A round's end: the user's seat has the server's money, the idle check runs again and the progress bar empties.
void EndRound(std::int32_t userId, std::int64_t money);

}  // namespace ZUVI::BonusTable
