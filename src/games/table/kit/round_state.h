// The states of a betting round as the client sees it, and whether a bet may be sent.
#pragma once

#include <cstdint>

namespace ZUVI::XARN::TABLE {

enum class RoundState {
  NoRound,
  Watching,  ///< Arrived during a round: its clock runs, but bets wait for the next one.
  Betting,
  Closed,  ///< The last seconds: bets are no longer sent, but notices still move chips.
  Reveal,
  Paid,  ///< The reveal is over: bets wait for the next round's start.
};

class TableRound {
 public:
  RoundState state() const { return state_; }
  bool isBetting() const { return state_ == RoundState::Betting; }
  /// Counts the rounds started, so that a sequence can tell whether its round is still the current one.
  std::uint64_t serial() const { return serial_; }

  void Watch() {
    if (state_ != RoundState::Betting && state_ != RoundState::Closed) state_ = RoundState::Watching;
    ++serial_;
  }
  void Open() {
    state_ = RoundState::Betting;
    ++serial_;
  }
  void Close() {
    if (state_ == RoundState::Betting) state_ = RoundState::Closed;
  }
  void Reveal() { state_ = RoundState::Reveal; }
  /// The reveal of round `serial` is over; a newer round keeps its state.
  void Revealed(std::uint64_t serial) {
    if (serial == serial_ && state_ == RoundState::Reveal) state_ = RoundState::Paid;
  }

 private:
  RoundState state_ = RoundState::NoRound;
  std::uint64_t serial_ = 0;
};

}  // namespace ZUVI::XARN::TABLE
