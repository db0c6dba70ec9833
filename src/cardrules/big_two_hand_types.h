// What BigTwo offers the own player on his turn: the row of hand-type buttons, what each press selects, and the
// combination that the first touches of a turn complete.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "cardrules/big_two.h"

namespace ZUVI::CARD::BIGTWO {

/// The types that get a button when the own player leads: each one the hand holds, from the pair up.
std::vector<CardType> LeadButtonTypes(const Cards& hand);
/// The types that get a button when the own player follows `table`: each one of which the hand holds a combination
/// that beats it. A single gets none, since a single is picked by touching it.
std::vector<CardType> FollowButtonTypes(const Cards& hand, const Cards& table);

/// Where each button of the row has got to. Each type keeps its own place, which only its own presses move, and a
/// new row starts every type from its first combination.
class HandTypeSelection {
 public:
  /// The combination that a press of the button of `type` selects: while leading, the next one of its kind; while
  /// following `table`, the next one that beats it, going round to the first after the last. Empty when there is
  /// none.
  Cards Press(CardType type, const Cards& hand, const Cards& table, bool leading);
  void Reset() { next_ = {}; }

  std::size_t NextOf(CardType type) const { return next_[static_cast<std::size_t>(type)]; }

 private:
  std::array<std::size_t, kHandTypeCount> next_{};
};

/// The leader touched `first` and then `second`: the first listed combination of the strongest type that holds both.
Cards CompleteLead(const Cards& hand, int first, int second);
/// A follower touched `card`: the first listed combination of the table's type that holds it and beats the table.
Cards CompleteFollow(const Cards& hand, const Cards& table, int card);

}  // namespace ZUVI::CARD::BIGTWO
