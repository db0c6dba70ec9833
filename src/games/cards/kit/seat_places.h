// Where a seat of the table is drawn: the own seat at the bottom (place 0), the others round the table in turn.
#pragma once

namespace ZUVI::CARDS {

/// Seats and own seat count from 1; a player who is not seated sees the table from seat 1. -1 for no such seat.
int PlaceOfSeat(int seat, int ownSeat, int seats);
/// The seat drawn at `place`.
int SeatAtPlace(int place, int ownSeat, int seats);

}  // namespace ZUVI::CARDS
