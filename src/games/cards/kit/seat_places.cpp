/*
 * Rotates seat numbers into drawing places and back, so the own seat lands on place 0.
 */
#include "games/cards/kit/seat_places.h"

namespace ZUVI::CARDS {

int PlaceOfSeat(int seat, int ownSeat, int seats) {
  if (seats < 1 || seat < 1 || seat > seats) return -1;
  const int own = ownSeat >= 1 && ownSeat <= seats ? ownSeat : 1;
  // With 4 seats and own seat 3, seat 1 gives -2, which adding 4 brings to place 2.
  return ((seat - own) % seats + seats) % seats;
}

int SeatAtPlace(int place, int ownSeat, int seats) {
  if (seats < 1 || place < 0 || place >= seats) return -1;
  const int own = ownSeat >= 1 && ownSeat <= seats ? ownSeat : 1;
  return (own - 1 + place) % seats + 1;
}

}  // namespace ZUVI::CARDS
