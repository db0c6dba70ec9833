// When a tap on a bet spot may send a bet. Tables open and close their betting differently: from a round's start
// until its last seconds, from the scene's start until the end result, or by ordered checks on a count of 1 s ticks.
#pragma once

#include <cstdint>

#include "games/table/kit/round_state.h"

namespace ZUVI::XARN::TABLE {

/// What a gate knows when a spot is tapped.
struct BetMoment {
  RoundState state = RoundState::NoRound;
  double remaining = 0;    ///< Seconds left on the table's count.
  bool ticksOpen = false;  ///< A tick of the count has opened the bets, and the bowl has not closed them.
  std::int64_t coins = 0;
  std::int64_t minBet = 0;
  std::int64_t maxBet = 0;
  std::int64_t totalBet = 0;  ///< The player's bets of the round.
};

/// What a tap leads to: a bet sent, or the refusal that the table shows.
enum class BetVerdict {
  Send,
  Closed,        ///< Betting is not open, or its time is over.
  TopUp,         ///< Too few coins to play: the top-up offer.
  AtMaximum,     ///< The round's bets already reach the maximum.
  BelowMinimum,  ///< The coins do not exceed the minimum stake, or the bets passed the maximum.
};

class BetGate {
 public:
  virtual ~BetGate() = default;
  virtual BetVerdict Check(const BetMoment& moment) const = 0;
  bool Accepts(const BetMoment& moment) const { return Check(moment) == BetVerdict::Send; }
};

/// Open from a round's start until `closeAt` seconds are left; one who came during a round waits for the next.
class UntilLastSeconds final : public BetGate {
 public:
  explicit UntilLastSeconds(double closeAt = 2) : closeAt_(closeAt) {}
  BetVerdict Check(const BetMoment& moment) const override {
    return moment.state == RoundState::Betting && moment.remaining > closeAt_ ? BetVerdict::Send : BetVerdict::Closed;
  }

 private:
  double closeAt_;
};

/// Open from the scene's start, and again from each round's start, until the round's end result; shut from the
/// reveal, its payout included, until the next round starts.
class UntilEndResult final : public BetGate {
 public:
  BetVerdict Check(const BetMoment& moment) const override {
    return moment.state == RoundState::Reveal || moment.state == RoundState::Paid ? BetVerdict::Closed
                                                                                  : BetVerdict::Send;
  }
};

/// The checks of a table whose count opens the bets on its ticks, in their order: coins for the minimum, the
/// maximum reached, the last `closeAt` seconds, the minimum against the coins, and the ticks' own flag.
class TickChecked final : public BetGate {
 public:
  explicit TickChecked(double closeAt = 2) : closeAt_(closeAt) {}
  BetVerdict Check(const BetMoment& m) const override {
    if (m.coins < m.minBet) return BetVerdict::TopUp;
    if (m.totalBet == m.maxBet) return BetVerdict::AtMaximum;
    if (m.remaining <= closeAt_) return BetVerdict::Closed;
    if (m.minBet >= m.coins || m.totalBet > m.maxBet) return BetVerdict::BelowMinimum;
    return m.ticksOpen ? BetVerdict::Send : BetVerdict::Closed;
  }

 private:
  double closeAt_;
};

}  // namespace ZUVI::XARN::TABLE
