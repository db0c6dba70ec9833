#include "games/table/kit/seating.h"

namespace ZUVI::XARN::TABLE {

std::vector<std::int64_t> RichestFirst::Seat(std::span<const UserInRoom> users, std::int64_t,
                                             std::span<const std::int64_t>, std::size_t seats) const {
  std::vector<std::int64_t> seated(seats, 0);
  for (std::size_t i = 0; i < users.size() && i < seats; ++i) seated[i] = users[i].userID;
  return seated;
}

}  // namespace ZUVI::XARN::TABLE
