// The seats of a table in their order: the seat of a user, who sits where now, and the loop that gives the seats
// the users that a seating policy chose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/object.h"
#include "games/table/kit/seating.h"

namespace ZUVI::XARN::TABLE {

/// The place of the seat that shows `userId`; none for 0, a user without a seat or a seat that is gone.
template <class Seat>
std::optional<std::size_t> SeatIndexOf(const std::vector<Ref<Seat>>& seats, std::int64_t userId) {
  if (userId == 0) return std::nullopt;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (seats[i] && seats[i]->userID == userId) return i;
  }
  return std::nullopt;
}

template <class Seat>
Seat* SeatOf(const std::vector<Ref<Seat>>& seats, std::int64_t userId) {
  const std::optional<std::size_t> index = SeatIndexOf(seats, userId);
  return index ? seats[*index].get() : nullptr;
}

/// Each seat's user, 0 for an empty seat or one that is gone.
template <class Seat>
std::vector<std::int64_t> SeatedNow(const std::vector<Ref<Seat>>& seats) {
  std::vector<std::int64_t> users;
  for (const Ref<Seat>& seat : seats) users.push_back(seat ? seat->userID : 0);
  return users;
}

/// Which seats a new seating touches: those whose user changes, or all of them, to show each user afresh.
enum class Refresh { Changed, All };

/// Gives each seat the user that `policy` chooses for it: `change(seat, user)`, where user 0 empties the seat.
template <class Seat, class Change>
void SeatUsers(const std::vector<Ref<Seat>>& seats, const SeatingPolicy& policy, std::span<const UserInRoom> users,
               std::int64_t self, Change change, Refresh refresh = Refresh::Changed) {
  const std::vector<std::int64_t> current = SeatedNow(seats);
  const std::vector<std::int64_t> seated = policy.Seat(users, self, current, seats.size());
  for (std::size_t i = 0; i < seats.size() && i < seated.size(); ++i) {
    if (seats[i] && (refresh == Refresh::All || seated[i] != current[i])) change(*seats[i], seated[i]);
  }
}

}  // namespace ZUVI::XARN::TABLE
