// Who sits where at a table: the roster is given to the seats by a policy, since tables seat differently (the
// richest first, the player first, or each in the first free seat).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "games/table/kit/roster.h"

namespace ZUVI::XARN::TABLE {

class SeatingPolicy {
 public:
  virtual ~SeatingPolicy() = default;
  /// The user of each of `seats` seats, 0 for an empty one. `current` is what the seats held before; `self` is the
  /// player.
  virtual std::vector<std::int64_t> Seat(std::span<const UserInRoom> users, std::int64_t self,
                                         std::span<const std::int64_t> current, std::size_t seats) const = 0;
};

/// The roster's order, richest first, fills the seats from the first; who does not fit has no seat.
class RichestFirst final : public SeatingPolicy {
 public:
  std::vector<std::int64_t> Seat(std::span<const UserInRoom> users, std::int64_t self,
                                 std::span<const std::int64_t> current, std::size_t seats) const override;
};

/// The player takes the first seat; everyone else keeps the seat held and newcomers take the first free one after
/// it, in the roster's order. Who is no longer listed leaves a free seat.
class SelfFirst final : public SeatingPolicy {
 public:
  std::vector<std::int64_t> Seat(std::span<const UserInRoom> users, std::int64_t self,
                                 std::span<const std::int64_t> current, std::size_t seats) const override;
};

/// Everyone keeps the seat held; a newcomer takes the first free one, in the roster's order.
class FirstFree final : public SeatingPolicy {
 public:
  std::vector<std::int64_t> Seat(std::span<const UserInRoom> users, std::int64_t self,
                                 std::span<const std::int64_t> current, std::size_t seats) const override;
};

}  // namespace ZUVI::XARN::TABLE
