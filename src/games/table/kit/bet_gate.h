// When a tap on a bet spot may send a bet. Tables open and close their betting differently: from a round's start
// until its last seconds, from the scene's start until the end result, or by checks on the clock's ticks.
#pragma once

#include "games/table/kit/betting_clock.h"
#include "games/table/kit/round_state.h"

namespace ZUVI::XARN::TABLE {

class BetGate {
 public:
  virtual ~BetGate() = default;
  virtual bool Accepts(const TableRound& round, const BettingClock& clock) const = 0;
};

/// Open from a round's start until the clock closes it; one who came during a round waits for the next.
class OpenUntilClose final : public BetGate {
 public:
  bool Accepts(const TableRound& round, const BettingClock& clock) const override {
    return round.state() == RoundState::Betting && !clock.Closed();
  }
};

}  // namespace ZUVI::XARN::TABLE
