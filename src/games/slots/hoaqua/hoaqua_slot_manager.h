// One HoaQua spin from the request to the return of the controls: the reels run from the request, the answer is
// checked before anything lands (a malformed one is dropped, logged and the machine freed), the reels stop one after
// another on the server's symbols, a history row is written and each winning line is shown in turn with its coins,
// round after round until the next spin. Auto spin goes on once the last line has first shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/hoaqua/rules/hoaqua_rules.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/spin_cycle.h"

namespace ZUVI::SLOTS {
class ReelSet;
}

namespace ZUVI::XARN::HOAQUA {

/// The reels' look and pace.
inline constexpr double kFirstStop = 0.8;
inline constexpr double kStopStep = 0.2;
inline constexpr double kCheckDelay = 0.6;
inline constexpr double kTimeDelay = 2.5;  ///< From one winning line to the next.
inline constexpr double kLineShown = 2;
inline constexpr double kFirstLine = 1.5;
inline constexpr double kControlsBack = 0.5;

class HoaQuaSlotManager : public SingletonBehaviour<HoaQuaSlotManager>, public SLOTS::SpinMachine {
 public:
  SLOTS::SpinCycle& cycle() const;
  SLOTS::ReelSet& reels() const;

  void OnSpinSlotResult(const HoaQuaSpinSlotResultContent& record);
  /// Drops the spin's answer, with the reels as they stood, and lets the player spin again.
  void Refused(const std::string& why);
  /// Puts the last spin's lines, lights and banner out.
  void ResetAllValue();

  bool isSpinning() const { return !cycle().IsIdle(); }
  std::int64_t showWinMoney = 0;  ///< The win of the spin, as its lines have shown so far.
  int countItemWin = 0;

  // The spin's request, kept for its history row.
  std::vector<int> lineBetList;  ///< Line numbers from 1, ascending.
  std::string betLine;
  std::int64_t currentRequestCoin = 0;
  std::int64_t currentBetcoin = 0;

 private:
  // What the spin cycle asks of the machine.
  bool RequestSpin() override;
  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  bool RetriesAfterFault() override;
  void BeforeRetry() override;

  void OnInstanceCreated() override;
  void OnStarted() override;

  void CreateHistory(std::int64_t c);
  void ShowLineWin(const SLOTS::LineWin& win);

  std::vector<SLOTS::PayLine> lines_;
  SLOTS::Board board_;
  std::vector<double> multipliers_;
  std::vector<SLOTS::LineWin> wins_;
  std::vector<int> shownOnce_;
  std::int64_t won_ = 0;
};

}  // namespace ZUVI::XARN::HOAQUA
