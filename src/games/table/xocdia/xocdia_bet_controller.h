// One round of the coin bowl on screen: the shake when the server starts the round, the count on 1 s ticks that
// opens and closes the bets, the bowl opening at 0, and the payout of the server's result string.
#pragma once

#include <string>

#include "framework/singleton.h"
#include "games/table/kit/round_sequence.h"
#include "games/table/kit/tick_countdown.h"

namespace ZUVI::XARN::XOCDIA {

class XocDiaBetController : public SingletonBehaviour<XocDiaBetController> {
 public:
  /// Seconds from the start record to the first tick, with the bowl closed or still open from the last round.
  static constexpr double kCountDelay = 2, kCountDelayOpen = 3.5;
  static constexpr double kShakeSound = 0.2, kShakeSoundOpen = 1.5;
  /// The payout's steps after the bowl opens.
  static constexpr double kBeforeCollect = 2, kCollect = 1.2, kPay = 1;

  void StartShakePlate(float timeCountDown);
  void ShowResult(int result);
  void StopCountdownTimer();
  /// One tick of the count.
  void StartCountdownTimer();
  void OpenBowl();
  void CloseBowl();

  /// Seconds left, read by the bet check.
  double timer() const { return count_.timer(); }
  bool canBet() const { return count_.open(); }

 private:
  void OnStarted() override;
  Task PayOut();

  std::string key_start_to_bet;
  std::string key_open_bowl;
  std::string key_shake_plate;
  TABLE::TickCountdown count_;
  TABLE::RoundSequence payout_{"payout"};
  bool bowlOpen_ = false;
};

}  // namespace ZUVI::XARN::XOCDIA
