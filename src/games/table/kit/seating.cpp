/*
 * Turns a list of users into one user id per seat, 0 meaning free. RichestFirst copies the list in
 * the order given, without sorting it, and ignores who sat where. SelfFirst and FirstFree start
 * from a result of zeros and let KeepAndFill settle the rest.
 */
#include "games/table/kit/seating.h"

#include <algorithm>

namespace ZUVI::XARN::TABLE {
namespace {

bool Listed(std::span<const UserInRoom> users, std::int64_t id) {
  return std::any_of(users.begin(), users.end(), [id](const UserInRoom& user) { return user.userID == id; });
}

/// Keeps each listed user of `current` in place from `first` on, then gives the free seats to the others.
std::vector<std::int64_t> KeepAndFill(std::span<const UserInRoom> users, std::span<const std::int64_t> current,
                                      std::vector<std::int64_t> seated, std::size_t first) {
  for (std::size_t i = first; i < seated.size() && i < current.size(); ++i) {
    const std::int64_t id = current[i];
    // The search of `seated` stops a user from sitting twice: a player already put in seat 0 is
    // not copied again from an old seat 2.
    if (id != 0 && Listed(users, id) && std::find(seated.begin(), seated.end(), id) == seated.end()) seated[i] = id;
  }
  // Runs after all kept seats are set, so that no newcomer takes a held one. From seat 0, with {5,
  // 0, 9} before and users 9 and 4 now, 9 stays and 4 takes the first seat.
  for (const UserInRoom& user : users) {
    if (std::find(seated.begin(), seated.end(), user.userID) != seated.end()) continue;
    const auto free = std::find(seated.begin() + static_cast<std::ptrdiff_t>(std::min(first, seated.size())),
                                seated.end(), std::int64_t{0});
    if (free == seated.end()) break;
    *free = user.userID;
  }
  return seated;
}

}  // namespace

std::vector<std::int64_t> RichestFirst::Seat(std::span<const UserInRoom> users, std::int64_t,
                                             std::span<const std::int64_t>, std::size_t seats) const {
  std::vector<std::int64_t> seated(seats, 0);
  for (std::size_t i = 0; i < users.size() && i < seats; ++i) seated[i] = users[i].userID;
  return seated;
}

std::vector<std::int64_t> SelfFirst::Seat(std::span<const UserInRoom> users, std::int64_t self,
                                          std::span<const std::int64_t> current, std::size_t seats) const {
  std::vector<std::int64_t> seated(seats, 0);
  if (seats == 0) return seated;
  // When the player is not listed, seat 0 stays empty, because KeepAndFill works from seat 1 on.
  if (Listed(users, self)) seated[0] = self;
  return KeepAndFill(users, current, std::move(seated), 1);
}

std::vector<std::int64_t> FirstFree::Seat(std::span<const UserInRoom> users, std::int64_t,
                                          std::span<const std::int64_t> current, std::size_t seats) const {
  return KeepAndFill(users, current, std::vector<std::int64_t>(seats, 0), 0);
}

}  // namespace ZUVI::XARN::TABLE
